// The main menu. Being the first screen, it carries the objects that bring up the
// process-wide state: the shared tables, the prices and the profile.
#include "menus/InicioRapido.h"
#include "platform/core/Scene.h"
#include "scenes/EstadoGlobal.h"

void construirMenuPrincipal(Scene& escena) {
    crearEstadoGlobal(escena);
    escena.create("InicioRapido")->addComponent<InicioRapido>();
}
