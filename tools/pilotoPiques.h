#pragma once
// The built-in driver of the drag race, for headless runs and tests. It plays through the
// player's controls: it taps the lowest bet it can pay, holds the accelerator (keeping
// the revs just under full scale during the countdown), changes up inside the 85-100 %
// window of the tachometer, using the clutch first with the manual gearbox, and fires
// both nitro slots once the car is moving.
#include "platform/core/Component.h"

class pilotoPiques : public Component {
public:
    // Bet on the manual gearbox and drive it with the clutch.
    bool manual = false;
    // The tachometer fraction at which it changes up, and the band it revs in before the start.
    float cambioEn = 0.93f;
    float revolucionesMin = 0.86f, revolucionesMax = 0.95f;
    float revolucionesTope = 0.98f;
    // Seconds after the start at which each nitro slot is fired.
    float nitro0 = 1.0f, nitro1 = 4.5f;

    void update() override;

private:
    void apostar();
    void acelerar(bool pisar);
    void pulsar(const char* nombreBoton, const char* operacion, int argumento);

    bool acelerando_ = false;
    // 0 idle, 1 clutch down (change next frame), 2 changed (clutch up next frame).
    int fase_ = 0;
    // The gear a change was asked from, so one window asks only once.
    int marchaPedida_ = -1;
};
