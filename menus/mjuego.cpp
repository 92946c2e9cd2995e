#include "menus/mjuego.h"

#include "platform/core/Scene.h"
#include "estado/variablesGolbales.h"
#include "estado/Global.h"

void mjuego::onGui() {
    const Vec2 p = Draw2D::screenSize();
    beginArea({0, p.y / 4, p.x, p.y / 2});
    beginHorizontal();
    if (button("Historia")) {
        Scenes::load("MenuCarro");
        global.modoJuego = 1;
    }
    if (button("Arcade")) {
        Scenes::load("MenuCarro");
        global.modoJuego = 2;
    }
    if (button("Random")) global.modoJuego = 3;
    endHorizontal();
    if (button("Prototipo")) Scenes::load("prototipo");
    if (button("Atras")) Scenes::load("menuPrincipal");
    endArea();
}
