#include "dragrace/luzSemaforo.h"

#include "dragrace/juego400mts.h"
#include "platform/ui/Ui.h"
#include "estado/Pique.h"

void luzSemaforo::awake() {
    if (!imagen) imagen = getComponent<Image>();
    if (imagen) imagen->color = gris;
}

void luzSemaforo::update() {
    if (!imagen) return;
    const float c = pique.tiempoParaIniciar;
    switch (id) {
    case 4:
        if (c < 4) imagen->color = amarillo;
        break;
    case 3:
        if (c < 3) imagen->color = amarillo;
        break;
    case 2:
        if (c < 2) imagen->color = amarillo;
        break;
    case 1:
        if (c < 1) imagen->color = verde;
        break;
    case 0:
        if (c < 0) imagen->color = rojo;
        break;
    default:
        break;
    }
}
