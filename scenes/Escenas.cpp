#include "scenes/Escenas.h"

#include "platform/Scene.h"

void construirMenuPrincipal(Scene& escena);

void registerGameScenes() {
    Scenes::add("MenuPrincipal", &construirMenuPrincipal);
}
