#pragma once
// Lays the road ahead of the player: one piece each time the race has advanced by a piece
// length, following the level's road schedule, with a transition piece where the road
// changes shape. Each new piece also decides which lanes traffic may use from then on.
#include "platform/core/Component.h"

#include <array>

class TerrenoControlador : public Component {
public:
    // The plain four-lane piece; every piece is laid with its rotation.
    Template terreno;
    Template terreno2, terreno3, terreno4, terreno5, terreno6, terreno7, terreno8, terreno9, terreno10;
    Template terreno11, terreno12, terreno13, terreno14, terreno15, terreno16, terreno17;
    Template terreno18, terreno19, terreno20;
    // Piece length in metres: the distance between two pieces.
    float proximoEntreTerreno = 0;
    float proximoTerreno = 0;
    // Section of the schedule being laid.
    int pistaActual = 0;
    int alternar = 0;
    bool modoInterfaz = false;

    void start() override;
    void fixedUpdate() override;

    void crearTerreno(float posX, int tipoTerreno);
    void crearInterfazTerreno();

    // The template of a road type, or nullptr for a type that lays nothing.
    const Template* plantilla(int tipoTerreno) const;
    // Lanes a road type leaves open to traffic (lane 0 leftmost); false for type 3 and
    // unknown types, which leave the lane table as it was.
    static bool carrilesAbiertos(int tipoTerreno, std::array<int, 4>& carriles);
    // The piece laid where a section of type `anterior` gives way to one of type `nuevo`.
    static int tipoTransicion(int anterior, int nuevo);
};
