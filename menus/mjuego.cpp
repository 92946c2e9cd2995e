#include "menus/mjuego.h"

#include "estado/Global.h"
#include "estado/Pantallas.h"
#include "estado/variablesGolbales.h"
#include "platform/core/Scene.h"

void mjuego::onGui() {
    const Vec2 p = Draw2D::screenSize();
    beginArea({0, p.y / 4, p.x, p.y / 2});
    beginHorizontal();
    if (button("Historia")) {
        Scenes::load(pantallas::menuCarro);
        global.modoJuego = ModoJuego::Historia;
    }
    if (button("Arcade")) {
        Scenes::load(pantallas::menuCarro);
        global.modoJuego = ModoJuego::Arcade;
    }
    if (button("Random")) global.modoJuego = ModoJuego::Desarrollo;
    endHorizontal();
    if (button("Prototipo")) Scenes::load(pantallas::prototipo);
    if (button("Efectos")) Scenes::load(pantallas::bancoEfectos);
    if (button("Atras")) Scenes::load(pantallas::menuPrincipal);
    endArea();
}
