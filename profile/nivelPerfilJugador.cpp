#include "profile/nivelPerfilJugador.h"

#include "localisation/idioma.h"
#include "platform/ui/Ui.h"
#include "profile/Mensajes.h"
#include "profile/PerfilJugador.h"

void nivelPerfilJugador::awake() {
    if (!nivelPerfil) nivelPerfil = getComponent<Label>();
}

void nivelPerfilJugador::start() {
    invokeRepeating(mensajes::actualizarNivel, 0.1f, 0.5f);
}

void nivelPerfilJugador::actualizarNivel() {
    // The word follows the language; before the text table is built it reads in English.
    const std::string& palabra = idioma::nivel.empty() ? std::string("Level") : idioma::nivel;
    if (nivelPerfil) nivelPerfil->text = palabra + ": " + std::to_string(PerfilJugador::nivelPerfil);
}
