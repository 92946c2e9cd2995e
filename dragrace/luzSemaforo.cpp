#include "dragrace/luzSemaforo.h"

#include "dragrace/juego400mts.h"
#include "estado/Mensajes.h"
#include "estado/Pique.h"
#include "platform/ui/Ui.h"

void luzSemaforo::awake() {
    if (!imagen) imagen = getComponent<Image>();
    if (imagen) imagen->color = gris;
}

void luzSemaforo::update() {
    if (!imagen) return;
    const float c = pique.tiempoParaIniciar;
    switch (id) {
    case 4:
        if (c < 4) encender(amarillo);
        break;
    case 3:
        if (c < 3) encender(amarillo);
        break;
    case 2:
        if (c < 2) encender(amarillo);
        break;
    case 1:
        if (c < 1) encender(verde);
        break;
    case 0:
        if (pique.salidaDada()) encender(rojo);
        break;
    default:
        break;
    }
}

void luzSemaforo::encender(Color color) {
    imagen->color = color;
    if (encendida_) return;
    encendida_ = true;
    sendMessage(mensajes::activarEfecto);
}
