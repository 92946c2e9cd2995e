#include "scenes/EstadoGlobal.h"

#include "estado/idioma.h"
#include "menus/interruptorSonido.h"
#include "platform/core/Scene.h"
#include "estado/PerfilJugador.h"
#include "estado/costo.h"
#include "estado/variablesGolbales.h"

GameObject* crearEstadoGlobal(Scene& escena) {
    GameObject* globales = escena.create("variablesGolbales");
    globales->addComponent<variablesGolbales>();
    globales->addComponent<costo>();
    globales->addComponent<PerfilJugador>();
    globales->addComponent<idioma>();
    globales->addComponent<interruptorSonido>();
    return globales;
}
