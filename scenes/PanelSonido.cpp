#include "scenes/PanelSonido.h"

#include "components/manejadorAudioMixer.h"
#include "estado/textosMenu.h"
#include "platform/core/Scene.h"
#include "platform/render/RenderScale.h"
#include "platform/services/Prefs.h"
#include "platform/ui/Ui.h"
#include "scenes/Estilo.h"
#include "scenes/PanelConduccion.h"
#include "scenes/PanelesMenu.h"

#include <cmath>
#include <string>

using namespace estilo;

namespace paneles {

namespace {
Toggle& interruptor(Scene& s, GameObject* padre, const std::string& nombre, Vec2 pos,
                    const std::string& palabraClave) {
    GameObject* o = elemento(s, padre, nombre, {0.5f, 0}, {0.5f, 0}, pos, {400, 64});
    imagen(o, "panel", acentoGris);
    auto& t = o->addComponent<Toggle>();
    GameObject* marca = elemento(s, o, "Marca", {0, 0.5f}, {0, 0.5f}, {14, 0}, {40, 40});
    t.graphic = &imagen(marca, "panel", acentoVerde);
    palabra(etiqueta(s, elemento(s, o, "Nombre", {0, 0.5f}, {0, 0.5f}, {72, 0}, {320, 60}), "Texto", "", 28,
                     TextAnchor::MiddleLeft),
            palabraClave);
    return t;
}
} // namespace

GameObject* controlesSonido(Scene& s, GameObject* padre, Vec2 pos) {
    GameObject* c = elemento(s, padre, "ControlesSonido", centro, centro, pos, {440, 230});
    palabra(etiqueta(s, elemento(s, c, "Volumen", {0.5f, 0}, {0.5f, 0}, {0, 0}, {400, 40}), "Texto", "", 28),
            "volumen");
    GameObject* barra = elemento(s, c, "SliderVolumen", {0.5f, 0}, {0.5f, 0}, {0, 44}, {400, 40});
    imagen(barra, "panel", acentoGris);
    auto& slider = barra->addComponent<Scrollbar>();
    slider.size = 0.12f;
    GameObject* asa = elemento(s, barra, "Asa", {0, 0.5f}, {0, 0.5f}, {0, 0}, {48, 40});
    imagen(asa, "panel", acentoAzul).raycastTarget = false;
    slider.handle = asa->getComponent<RectTransform>();

    auto& m = c->addComponent<manejadorAudioMixer>();
    m.v_SliderVolumen = &slider;
    m.v_toggleMusica = &interruptor(s, c, "ToggleMusica", {0, 96}, "musica");
    m.v_toggleSFX = &interruptor(s, c, "ToggleSFX", {0, 166}, "efectos");
    return c;
}

namespace {
// The render quality: automatic, or a scale the player fixed.
std::string textoCalidad() {
    const float fija = Prefs::getFloat(AutoRenderScale::qualityKey, 0);
    return textosMenu::texto("calidad") + ": " +
           (fija > 0 ? std::to_string(static_cast<int>(std::lround(fija * 100))) + " %"
                     : textosMenu::texto("automatica"));
}

void siguienteCalidad() {
    // Automatic, then every fixed scale from the sharpest down, then automatic again.
    const float fija = Prefs::getFloat(AutoRenderScale::qualityKey, 0);
    float siguiente = fija > 0 ? 0.0f : AutoRenderScale::steps.front();
    for (std::size_t i = 0; fija > 0 && i + 1 < AutoRenderScale::steps.size(); ++i)
        if (std::fabs(AutoRenderScale::steps[i] - fija) < 0.01f) siguiente = AutoRenderScale::steps[i + 1];
    Prefs::setFloat(AutoRenderScale::qualityKey, siguiente);
}
} // namespace

GameObject* panelSonido(Scene& s, GameObject* canvas, std::function<void()> alCerrar) {
    GameObject* p = panelMenu(s, canvas, "PanelSonido", false);
    GameObject* c = caja(s, p, {1040, 540});
    palabra(etiqueta(s, elemento(s, c, "Titulo", arriba, arriba, {0, 20}, {500, 56}), "Texto", "", 40),
            "ajustes");
    controlesSonido(s, c, {-256, -34});
    controlesConduccion(s, c, {250, -30});
    rotular(boton(s, c, "ButtonCalidad", abajo, abajo, {-256, -104}, {400, 64}, acentoGris, "x",
                  &siguienteCalidad),
            &textoCalidad);
    rotular(boton(s, c, "ButtonCerrarSonido", abajo, abajo, {0, -20}, {280, 72}, acentoAzul, "x",
                  std::move(alCerrar)),
            [] { return textosMenu::texto("cerrar"); });
    return p;
}

} // namespace paneles
