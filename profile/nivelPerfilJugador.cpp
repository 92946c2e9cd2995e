#include "profile/nivelPerfilJugador.h"

#include "platform/ui/Ui.h"
#include "profile/PerfilJugador.h"

void nivelPerfilJugador::awake() {
    if (!nivelPerfil) nivelPerfil = getComponent<Label>();
}

void nivelPerfilJugador::start() {
    invokeRepeating("actualizarNivel", 0.1f, 0.5f);
}

void nivelPerfilJugador::actualizarNivel() {
    if (nivelPerfil) nivelPerfil->text = "Level: " + std::to_string(PerfilJugador::nivelPerfil);
}
