#pragma once
// The menus' own pictures, drawn by code: the game's emblem beside its name ("logo"), the
// icons set beside words a player scans ("icono_vida", "icono_tiempo", "icono_nivel",
// "icono_creditos"), a soft shadow for floors and buttons ("sombra"), the shade that
// darkens a live backdrop from an edge ("degradado") and the sheen over a picture ("brillo").

// Registers them all (again, harmlessly); registerGameScenes() does it with the screens.
void registrarDibujosMenu();
