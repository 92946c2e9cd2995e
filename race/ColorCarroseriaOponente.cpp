#include "race/ColorCarroseriaOponente.h"

#include "platform/services/Log.h"
#include "platform/services/Random.h"
#include "platform/render/Render.h"
#include "estado/variablesGolbales.h"
#include "estado/Global.h"

void ColorCarroseriaOponente::start() {
    cambiarColor(Random::range(0, 20));
}

void ColorCarroseriaOponente::cambiarColor(int color) {
    if (color < 0 || static_cast<std::size_t>(color) >= global.colorPintura.size()) return;
    auto* renderer = getComponent<MeshRenderer>();
    if (!renderer) return;
    for (Material& m : renderer->materials)
        if (m.name.find("carroseria") != std::string::npos)
            m.setColor("_BaseColor", global.colorPintura[color]);
}

void ColorCarroseriaOponente::contacto() {
    Log::debug("race", " me golpearon sss ");
}
