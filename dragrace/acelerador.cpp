#include "dragrace/acelerador.h"

#include "estado/Mensajes.h"

void acelerador::presionar() {
    if (GameObject* o = juego400.get()) o->sendMessage(mensajes::aceleradorDown);
}

void acelerador::soltar() {
    if (GameObject* o = juego400.get()) o->sendMessage(mensajes::aceleradorUP);
}
