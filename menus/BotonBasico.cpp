/*
 * Passes the scene name on to Scenes::load as it stands.
 */
#include "menus/BotonBasico.h"

#include "platform/core/Scene.h"

void BotonBasico::cargarScena(const std::string& scena) {
    Scenes::load(scena);
}
