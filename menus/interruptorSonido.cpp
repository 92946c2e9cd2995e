#include "menus/interruptorSonido.h"

#include "platform/audio/Audio.h"
#include "platform/services/Prefs.h"

bool interruptorSonido::activado() {
    // Anything but a stored 0 is on: a damaged value must not silence the game for good.
    return Prefs::getInt(clave, 1) != 0;
}

void interruptorSonido::alternar() {
    Prefs::setInt(clave, activado() ? 0 : 1);
    aplicar();
}

void interruptorSonido::aplicar() {
    Audio::listenerVolume = activado() ? 1.0f : 0.0f;
}
