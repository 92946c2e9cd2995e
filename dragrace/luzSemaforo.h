#pragma once
// One of the five start lights. It lights as the countdown passes its mark and stays lit
// until the screen is loaded again: three yellows, then green, then red when the race is on.
#include "platform/core/Color.h"
#include "platform/core/Component.h"

class Image;

class luzSemaforo : public Component {
public:
    int id = 0;
    Image* imagen = nullptr;

    static constexpr Color gris{0.5f, 0.5f, 0.5f, 1};
    static constexpr Color amarillo{1, 0.92156863f, 0.015686275f, 1};
    static constexpr Color verde{0, 1, 0, 1};
    static constexpr Color rojo{1, 0, 0, 1};

    void awake() override;
    void update() override;

private:
    // A light beeps (its sound effect, by "activarEfecto") once, as it comes on.
    bool encendida_ = false;
    void encender(Color color);
};
