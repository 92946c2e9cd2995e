#pragma once
#include "platform/core/Component.h"

class Image;
class Button;
class Label;

// One power-up slot: its picture follows what the slot holds, and slots beyond the
// profile's usable count show a padlock and take no taps.
class ranuraPoder : public Component {
public:
    int posicion = 0;
    Image* icono = nullptr;
    Image* candado = nullptr;
    Button* boton = nullptr;
    // The slot's key, shown while the player is on the keyboard.
    Label* tecla = nullptr;
    void update() override;
    // The first usable slot that holds a power-up, or -1: what the Space key uses.
    static int primeraLlena();
    // The picture of a slot's content (the empty slot for anything unknown).
    static const char* pictureFor(int poder);
};
