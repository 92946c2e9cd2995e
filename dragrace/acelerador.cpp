#include "dragrace/acelerador.h"

void acelerador::presionar() {
    if (GameObject* o = juego400.get()) o->sendMessage("aceleradorDown");
}

void acelerador::soltar() {
    if (GameObject* o = juego400.get()) o->sendMessage("aceleradorUP");
}
