#pragma once
#include "platform/core/Component.h"

class Image;
class Button;

// One power-up slot: its picture follows what the slot holds, and slots beyond the
// profile's usable count show a padlock and take no taps.
class ranuraPoder : public Component {
public:
    int posicion = 0;
    Image* icono = nullptr;
    Image* candado = nullptr;
    Button* boton = nullptr;
    void update() override;
    // The picture of a slot's content (the empty slot for anything unknown).
    static const char* pictureFor(int poder);
};
