#pragma once
// Every screen of the game is registered here, by name, before the first load, with the
// pictures the screens draw.
#include "estado/Pantallas.h"

void registerGameScenes();

// The screen the game opens on.
inline constexpr const char* primeraEscena = pantallas::menuPrincipal;
