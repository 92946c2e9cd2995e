#include "scenes/PanelConduccion.h"

#include "estado/Ajustes.h"
#include "estado/textosMenu.h"
#include "platform/core/Scene.h"
#include "platform/ui/Ui.h"
#include "scenes/Estilo.h"

#include <string>

using namespace estilo;

namespace paneles {

GameObject* controlesConduccion(Scene& s, GameObject* padre, Vec2 pos) {
    leerAjustes();
    GameObject* c = elemento(s, padre, "ControlesConduccion", centro, centro, pos, {460, 300});
    palabra(etiqueta(s, elemento(s, c, "Titulo", {0.5f, 0}, {0.5f, 0}, {0, 0}, {440, 40}), "Texto", "", 28),
            "conduccion");
    struct Opcion {
        int control;
        const char* nombre;
        const char* dibujo;
        const char* palabra;
    };
    const Opcion opciones[] = {{0, "ButtonControlInclinar", "control_inclinar", "inclinar"},
                               {1, "ButtonControlBotones", "control_botones", "botones"},
                               {2, "ButtonControlArrastrar", "control_arrastrar", "arrastrar"}};
    float x = 0;
    for (const Opcion& o : opciones) {
        Button& b = boton(s, c, o.nombre, {0, 0}, {0, 0}, {x, 48}, {144, 160}, acentoGris, "",
                          [control = o.control] { elegirControlCarrera(control); });
        GameObject* dibujo = elemento(s, b.gameObject(), "Dibujo", arriba, arriba, {0, 8}, {104, 104});
        imagen(dibujo, o.dibujo, {1, 1, 1, 1}).raycastTarget = false;
        palabra(etiqueta(s, elemento(s, b.gameObject(), "Nombre", abajo, abajo, {0, -6}, {140, 36}), "Texto",
                         "", 24),
                o.palabra);
        // The chosen layout stands out.
        Image* fondo = b.gameObject()->getComponent<Image>();
        regla(b.gameObject(), [fondo, control = o.control] {
            fondo->color = ajustesJuego.controlCarrera == control ? acentoVerde : acentoGris;
        });
        x += 158;
    }

    GameObject* t = elemento(s, c, "ToggleMenusSuaves", {0.5f, 0}, {0.5f, 0}, {0, 228}, {460, 64});
    imagen(t, "panel", acentoGris);
    auto& toggle = t->addComponent<Toggle>();
    GameObject* marca = elemento(s, t, "Marca", {0, 0.5f}, {0, 0.5f}, {14, 0}, {40, 40});
    toggle.graphic = &imagen(marca, "panel", acentoVerde);
    palabra(etiqueta(s, elemento(s, t, "Nombre", {0, 0.5f}, {0, 0.5f}, {72, 0}, {380, 60}), "Texto", "", 28,
                     TextAnchor::MiddleLeft),
            "menusSuaves");
    toggle.isOn = ajustesJuego.menusSuaves;
    toggle.onValueChanged.push_back([](bool on) { elegirMenusSuaves(on); });
    return c;
}

} // namespace paneles
