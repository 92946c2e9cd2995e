#include "dragrace/embrague.h"

#include "dragrace/Mensajes.h"
#include "dragrace/juego400mts.h"
#include "estado/Pique.h"
#include "platform/ui/Ui.h"

void embrague::awake() {
    if (!boton) boton = getComponent<Button>();
}

void embrague::update() {
    if (boton && pique.tiempoParaIniciar > 0) boton->interactable = !pique.automatico;
}

void embrague::presionar() {
    if (GameObject* o = juego400.get()) o->sendMessage(mensajes::embragueDown);
}

void embrague::soltar() {
    if (GameObject* o = juego400.get()) o->sendMessage(mensajes::embragueUp);
}
