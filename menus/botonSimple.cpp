#include "menus/botonSimple.h"

#include "estado/Mensajes.h"
#include "platform/core/GameObject.h"
#include "race/juego.h"

void botonSimple::awake() {
    if (GameObject* o = GameObject::find("juego")) juegoAcual = o->getComponent<juego>();
}

void botonSimple::alTocar() {
    if (modoBoton == "derecha") {
        if (juegoAcual) juegoAcual->moverIzquierda();
    } else if (modoBoton == "izquierda") {
        if (juegoAcual) juegoAcual->moverDerecha();
    } else if (modoBoton == "poder0" || modoBoton == "poder1") {
        const int slot = modoBoton == "poder0" ? 0 : 1;
        if (juegoAcual)
            juegoAcual->activarPoder(slot);
        else if (GameObject* d = juego400.get())
            d->sendMessage(mensajes::activarPoder, slot);
    } else if (modoBoton == "poder2" || modoBoton == "poder3") {
        if (juegoAcual) juegoAcual->activarPoder(modoBoton == "poder2" ? 2 : 3);
    }
}
