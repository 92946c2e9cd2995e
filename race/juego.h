#pragma once
// The race director. For now only the race clock and the distance exist, which the arcade
// difficulty ramp reads; the race itself comes with the race screens.

class juego {
public:
    static float tiempo;
    static float recorrido;
    static void restablecer();
};
