#pragma once
// The delivery contract being prepared or driven. Only what the delivery level reads
// lives here for now: its distance and its pay without cargo damage.
class trasporte {
public:
    static float pagoTeorico;
    static int distanciaTransporte;

    // Back to the values of a fresh process (tests).
    static void restablecer();
};
