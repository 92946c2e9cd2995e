#include "profile/nivelPerfilJugador.h"

#include "estado/Perfil.h"
#include "estado/PerfilJugador.h"
#include "estado/Textos.h"
#include "platform/ui/Ui.h"
#include "profile/Mensajes.h"

void nivelPerfilJugador::awake() {
    if (!nivelPerfil) nivelPerfil = getComponent<Label>();
    if (!nivelPerfil) return;
    nivelPerfil->source = [] {
        // The word follows the language; before the text table is built it reads in English.
        const std::string& palabra = textos.nivel.empty() ? std::string("Level") : textos.nivel;
        return palabra + ": " + std::to_string(perfil.nivelPerfil);
    };
    nivelPerfil->refreshEveryFrame = false;
}

void nivelPerfilJugador::start() {
    invokeRepeating(mensajes::actualizarNivel, 0.1f, 0.5f);
}

void nivelPerfilJugador::actualizarNivel() {
    if (nivelPerfil) nivelPerfil->refresh();
}
