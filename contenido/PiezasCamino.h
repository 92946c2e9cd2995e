#pragma once
// Road pieces, one template per road type. A piece is centred on its origin and runs along
// x; asphalt covers exactly the lanes that are open, a tapering piece narrows or widens
// the asphalt between its two ends, and a closed lane is verge (or roadworks) of the zone.
// Each piece carries a static collider for the drivable surface, which ends a little past
// the verges: beyond it a car falls.
#include "contenido/Zonas.h"
#include "platform/core/GameObject.h"
#include "platform/render/Mesh.h"

#include <array>

// Length of a piece, which is also the distance the road advances between two pieces.
inline constexpr float largoPieza = 70;
// Every piece's road and verges reach this far on under the piece ahead of it, lower than
// it, and its drivable surface as far back under the one behind, so the road has no gap
// when a frame overshoots the moment a piece is laid (a frame of 1/30 s at 300 m/s of a
// long arcade run).
inline constexpr float solapePieza = 10;
// Half width of the drivable surface.
inline constexpr float mitadAnchoFirme = 6.5f;

// The lanes (0 leftmost .. 3 rightmost) a piece leaves as road where it meets the road
// behind it and where it meets the road ahead, and whether the closed lanes are roadworks.
struct FormaPieza {
    std::array<bool, 4> atras{true, true, true, true};
    std::array<bool, 4> delante{true, true, true, true};
    bool obras = false;
};

// Types 1..17 (type 3 is the plain piece); any other type gives the plain piece.
FormaPieza formaPieza(int tipo);

// The meshes of a piece of a type in a zone, in the piece's own space.
Mesh mallaAsfalto(int tipo, const EstiloZona& zona);
Mesh mallaArcen(int tipo, const EstiloZona& zona);
Mesh mallaBordes(int tipo, const EstiloZona& zona);
// The zone's own land shapes beside the road (fields, beach and sea, dunes, a frozen lake).
Mesh mallaPaisaje(const EstiloZona& zona);

// A bridge over the highway or a tunnel through the mountain, drawn over some pieces; empty
// in the other zones.
Mesh mallaPaso(const EstiloZona& zona);
// Whether the piece laid at this distance of the race carries it.
bool llevaPaso(float recorrido);

// The piece as it looks and as it is driven on, with nothing that moves it.
void construirSuperficiePieza(GameObject& raiz, int tipo, Zona zona);
void construirPieza(GameObject& raiz, int tipo, Zona zona);
// Named like the road controller's field: "terreno" for type 1, "terreno<N>" otherwise.
Template plantillaPieza(int tipo, Zona zona);
