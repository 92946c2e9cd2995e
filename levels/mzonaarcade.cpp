#include "levels/mzonaarcade.h"

#include "estado/NivelEnCurso.h"
#include "estado/Pantallas.h"
#include "levels/Nivel.h"
#include "platform/core/Scene.h"
#include "platform/services/Analytics.h"

void mzonaarcade::IniciarJuego(const std::string& zona) {
    Analytics::customEvent("Arcade " + zona);
    const int id = Nivel::idZonaArcade(zona);
    if (id >= 0) nivelEnCurso.nivelID = id;
    Scenes::load(zona);
}

void mzonaarcade::atras() {
    Scenes::load(pantallas::menuCarro);
}
