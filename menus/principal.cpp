#include "menus/principal.h"

#include "estado/Pantallas.h"
#include "platform/core/Scene.h"

void principal::onGui() {
    const Vec2 p = Draw2D::screenSize();
    beginArea({p.x / 4, p.y / 4, p.x / 2, p.y / 2});
    if (button("Play")) Scenes::load(pantallas::menuModoJuego);
    // "Acerca" has nothing to show yet.
    button("Acerca");
    endArea();
}
