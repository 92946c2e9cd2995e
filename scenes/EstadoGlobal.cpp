#include "scenes/EstadoGlobal.h"

#include "estado/PerfilJugador.h"
#include "estado/costo.h"
#include "estado/idioma.h"
#include "estado/variablesGolbales.h"
#include "platform/core/Scene.h"
#include "scenes/SonidoEscena.h"

GameObject* crearEstadoGlobal(Scene& escena) {
    GameObject* globales = escena.create("variablesGolbales");
    globales->addComponent<variablesGolbales>();
    globales->addComponent<costo>();
    globales->addComponent<PerfilJugador>();
    globales->addComponent<idioma>();
    sonidoEscena::crearDatosAudio(escena);
    return globales;
}
