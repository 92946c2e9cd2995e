#pragma once
// The menus' pictures of the game itself: the live road behind the menus, and a picture of
// each zone's race for the choices that lead to one. A zone's picture is rendered from its
// own road and scenery the first time a screen asks for it, kept as a PNG in the data folder
// and read back from there on later runs; until then, and with nothing that draws, a
// painted card in the zone's colours stands in.
#include "contenido/Zonas.h"

#include <string>

class Scene;

namespace vitrinas {

// The road of `zona` with the player's current car on it, passing traffic and a camera
// circling slowly, lit as the race lights it.
void fondoVivo(Scene& s, Zona zona = Zona::Autopista);
// The picture name of a zone's race ("miniatura_rural"), for an Image; asks for it to be
// made while this screen shows.
std::string miniatura(Zona zona);
// The zone a race screen or level is raced in (the highway for anything else).
Zona zonaDeEscena(const std::string& escena);
Zona zonaDeNivel(int nivel);

} // namespace vitrinas
