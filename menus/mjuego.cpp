/*
 * Draws the mode buttons across the middle half of the screen's height. Historia and Arcade load
 * the garage and set the shared game mode, while Random sets the mode and stays here.
 */
#include "menus/mjuego.h"

#include "platform/core/Scene.h"
#include "race/variablesGolbales.h"

void mjuego::onGui() {
    const Vec2 p = Draw2D::screenSize();
    beginArea({0, p.y / 4, p.x, p.y / 2});
    beginHorizontal();
    if (button("Historia")) {
        Scenes::load("MenuCarro");
        variablesGolbales::modoJuego = 1;
    }
    if (button("Arcade")) {
        Scenes::load("MenuCarro");
        variablesGolbales::modoJuego = 2;
    }
    if (button("Random")) variablesGolbales::modoJuego = 3;
    endHorizontal();
    if (button("Atras")) Scenes::load("menuPrincipal");
    endArea();
}
