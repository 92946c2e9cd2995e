#include "race/invisible.h"

#include "platform/render/Render.h"
#include "profile/PerfilJugador.h"
#include "race/juego.h"
#include "race/Mensajes.h"

void invisible::start() {
    invokeRepeating(mensajes::actualizarTransparencia, 0, 0.1f);
}

void invisible::actualizarTransparencia() {
    if (!PerfilJugador::juegoActivo) return;
    Color color;
    if (juego::modoCamara == 0)
        color = {1, 1, 1, 1};
    else if (juego::modoCamara == 1)
        color = {1, 1, 1, 0.08f};
    else
        return;
    if (auto* r = getComponent<MeshRenderer>())
        for (Material& m : r->materials) m.setColor("_Color", color);
}
