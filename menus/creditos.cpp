/*
 * Rereads the credits each frame, so a change needs no notification.
 */
#include "menus/creditos.h"

#include "platform/ui/Ui.h"
#include "profile/PerfilJugador.h"

void creditos::update() {
    if (creditosTotales) creditosTotales->text = "C: " + std::to_string(PerfilJugador::credito);
}
