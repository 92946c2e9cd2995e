#pragma once
// The drag race's rev counter: the needle swings with the engine and turns red at the
// limit, where holding the revs costs the engine a little every second.
#include "platform/core/Component.h"

class Image;
class RectTransform;

class tacometro : public Component {
public:
    Image* aguja = nullptr;
    RectTransform* agujaRect = nullptr;
    bool danoMotor = false;

    void start() override;
    // The drag race director feeds its rev fraction and start-light countdown here every
    // frame; the lane races have no tachometer.
    void mostrar(float porcentaje, float tiempoParaIniciar);
};
