#include "scenes/ControlesCarrera.h"

#include "components/botonConSonidoV1.h"
#include "components/controlMultiplexer.h"
#include "estado/Ajustes.h"
#include "platform/core/Scene.h"
#include "platform/ui/Ui.h"
#include "race/arrastrarCarril.h"
#include "race/botonMultiToque.h"
#include "race/inclinarCarril.h"
#include "race/juego.h"
#include "scenes/Estilo.h"

using namespace estilo;

namespace {

// Under the race interface's canvas, so a tap on any of its buttons never changes lane.
GameObject& lienzoControles(GameObject& raiz) {
    auto& c = raiz.addComponent<Canvas>();
    c.screenMatch = Canvas::ScreenMatch::Expand;
    c.sortingOrder = -1;
    raiz.addComponent<RectTransform>().stretch();
    return raiz;
}

void areasCarril(GameObject& raiz) {
    Scene s("controles");
    for (int lado = 0; lado < 2; ++lado) {
        const bool derecha = lado == 1;
        GameObject* o = s.create(derecha ? "CarrilDerecho" : "CarrilIzquierdo", &raiz.transform());
        auto& rt = o->addComponent<RectTransform>();
        rt.anchorMin = {derecha ? 0.5f : 0.0f, 0};
        rt.anchorMax = {derecha ? 1.0f : 0.5f, 1};
        rt.sizeDelta = {0, 0};
        imagen(o, "", {1, 1, 1, 0});
        o->addComponent<botonMultiToque>().modoBoton = derecha ? "derecha" : "izquierda";
        // A larger lane index is further right as the race cameras look.
        auto& b = o->addComponent<Button>();
        b.addListener([derecha] {
            if (juego* d = juego::director()) callOperation(*d, derecha ? "moverDerecha" : "moverIzquierda");
        });
        b.pressedTint = b.normalTint;
        // Built after the screen's buttons were given their click.
        o->addComponent<botonConSonidoV1>();
        GameObject* flecha =
            elemento(s, o, "Flecha", {derecha ? 1.0f : 0.0f, 0.5f}, {derecha ? 1.0f : 0.0f, 0.5f},
                     {derecha ? -24.0f : 24.0f, 60}, {88, 88});
        imagen(flecha, derecha ? "flecha_derecha" : "flecha_izquierda", {1, 1, 1, 0.45f}).raycastTarget =
            false;
    }
}

// The layout's own picture in a corner, faint, so the player sees how this race steers.
void recordatorio(GameObject& raiz, const char* dibujo) {
    Scene s("controles");
    GameObject* o =
        elemento(s, &lienzoControles(raiz), "Recordatorio", abajoIzq, abajoIzq, {24, -24}, {72, 72});
    imagen(o, dibujo, {1, 1, 1, 0.4f}).raycastTarget = false;
}

} // namespace

Template plantillaControlInclinar() {
    return Template{"ControlInclinar", [](GameObject& raiz) {
                        raiz.addComponent<inclinarCarril>();
                        recordatorio(raiz, "control_inclinar");
                    }};
}

Template plantillaControlBotones() {
    return Template{"ControlBotones", [](GameObject& raiz) { areasCarril(lienzoControles(raiz)); }};
}

Template plantillaControlArrastrar() {
    return Template{"ControlArrastrar", [](GameObject& raiz) {
                        raiz.addComponent<arrastrarCarril>();
                        recordatorio(raiz, "control_arrastrar");
                    }};
}

void construirControlesCarrera(Scene& escena) {
    leerAjustes();
    auto& m = escena.create("controlMultiplexer")->addComponent<controlMultiplexer>();
    m.acelerometro = plantillaControlInclinar();
    m.botones = plantillaControlBotones();
    m.arrastrar = plantillaControlArrastrar();
    m.v_controlActual = ajustesJuego.controlCarrera;
}
