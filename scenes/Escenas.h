#pragma once
// Every screen of the game is registered here, by name, before the first load, with the
// pictures the screens draw.

void registerGameScenes();

// The screen the game opens on.
inline constexpr const char* primeraEscena = "MenuPrincipal";
