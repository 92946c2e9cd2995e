#pragma once
// What lines the road in each zone, and the obstacles that turn up on it. Scenery rides
// with the road and is removed behind the car; an obstacle shatters when the car hits it
// and costs the car some life.
#include "contenido/Zonas.h"
#include "platform/core/GameObject.h"
#include "platform/render/Mesh.h"

#include <functional>
#include <string>
#include <vector>

// One roadside generator of a zone: what it places, where (the generator's position; the
// scene puts it ahead of the car), the sideways scatter and the spacing range in metres.
struct GeneradorZona {
    Template objeto;
    Vec3 posicion;
    float libertad = 0;
    float minimo = 20, maximo = 40;
    bool obstaculo = false;
};

// World x at which roadside objects appear: just short of where the road ahead always
// reaches, so obstacles land on it and nothing hangs beyond its end.
inline constexpr float xGeneradores = 142;

std::vector<GeneradorZona> generadoresDeZona(Zona zona);

// Harmless scenery and harmful obstacles, built from a mesh.
Template plantillaEscenario(const std::string& nombre, Vec3 tamanoCaja, std::function<void(Mesh&)> modelo);
Template plantillaObstaculo(const std::string& nombre, int dano, Vec3 tamanoCaja, Color astillas,
                            std::function<void(Mesh&)> modelo);
