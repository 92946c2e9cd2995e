#include "menus/creditos.h"

#include "platform/ui/Ui.h"
#include "estado/PerfilJugador.h"
#include "estado/Perfil.h"

void creditos::update() {
    if (creditosTotales) creditosTotales->text = "C: " + std::to_string(perfil.credito);
}
