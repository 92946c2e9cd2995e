#pragma once
// A stretch of a zone's road standing still, for the menus: the live backdrop behind them
// and the pictures on their choices. Road, verges, edges and roadside scenery as the race
// lays them, a car in a lane and traffic in the others, but nothing drives, collides or is
// cleared away; whoever shows it moves what it wants.
#include "contenido/Zonas.h"
#include "platform/core/GameObject.h"

#include <vector>

struct Vitrina {
    GameObject* raiz = nullptr;
    // The car in the second lane, at the stretch's origin, facing +x.
    GameObject* carro = nullptr;
    // One car in each other lane, spread along the road.
    std::vector<GameObject*> trafico;
};

// Lanes from the left, as the road pieces lay them.
inline constexpr float zCarrilVitrina[4]{3.5f, 1.45f, -1.45f, -3.5f};

// Built under a root at `origen`; `modelo` is a player car model id, painted as the garage
// keeps the current car.
Vitrina construirVitrina(Zona zona, Vec3 origen, int modelo);
