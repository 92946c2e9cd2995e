// The main menu. Being the first screen, it carries the objects that bring up the
// process-wide state: the shared tables, the prices and the profile.
#include "localisation/idioma.h"
#include "platform/core/Scene.h"
#include "profile/PerfilJugador.h"
#include "profile/costo.h"
#include "race/variablesGolbales.h"
#include "menus/InicioRapido.h"

void construirMenuPrincipal(Scene& escena) {
    GameObject* globales = escena.create("variablesGolbales");
    globales->addComponent<variablesGolbales>();
    globales->addComponent<costo>();
    globales->addComponent<PerfilJugador>();
    globales->addComponent<idioma>();
    escena.create("InicioRapido")->addComponent<InicioRapido>();
}
