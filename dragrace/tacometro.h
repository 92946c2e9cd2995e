#pragma once
// The drag race's rev counter: the needle swings with the engine and turns red at the
// limit, where holding the revs costs the engine a little every second.
#include "platform/core/Color.h"
#include "platform/core/Component.h"

class Image;
class RectTransform;

class tacometro : public Component {
public:
    Image* aguja = nullptr;
    RectTransform* agujaRect = nullptr;
    // The over-rev band of the dial: it flashes while the needle is in it, where the engine
    // takes damage.
    Image* zonaRoja = nullptr;
    Color colorZonaRoja{0.85f, 0.1f, 0.1f, 1};
    bool danoMotor = false;

    void start() override;
    // The drag race director feeds its rev fraction and start-light countdown here every
    // frame; the lane races have no tachometer.
    void mostrar(float porcentaje, float tiempoParaIniciar);
};
