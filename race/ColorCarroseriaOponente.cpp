#include "race/ColorCarroseriaOponente.h"

#include "components/pintarCarroseria.h"
#include "platform/services/Log.h"
#include "platform/services/Random.h"

void ColorCarroseriaOponente::start() {
    cambiarColor(Random::range(0, 20));
}

void ColorCarroseriaOponente::cambiarColor(int color) {
    pintarCarroseria(*gameObject(), color);
}

void ColorCarroseriaOponente::contacto() {
    Log::debug("race", " me golpearon sss ");
}
