#pragma once
// The profile level label: "Level: " and the highest story level reached, refreshed twice
// a second so a finished level shows without reopening the screen.
#include "platform/core/Component.h"
#include "profile/Mensajes.h"

class Label;

class nivelPerfilJugador : public Component {
public:
    Label* nivelPerfil = nullptr;

    void awake() override;
    void start() override;
    void actualizarNivel();

    static void expose(Operations<nivelPerfilJugador>& ops) {
        ops.add(mensajes::actualizarNivel, &nivelPerfilJugador::actualizarNivel);
    }
};
