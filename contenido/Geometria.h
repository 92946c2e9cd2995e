#pragma once
// Shapes the race content is made of, on top of the mesh primitives: extruded side
// profiles (car bodies, ramps, roofs) and free up-facing quads (tapering road edges).
#include "platform/core/Color.h"
#include "platform/core/Math.h"
#include "platform/render/Mesh.h"

#include <vector>

namespace geometria {

// A convex side profile in (x, y), counter-clockwise seen from +z, extruded across z.
void extruir(Mesh& m, const std::vector<Vec2>& perfil, float zCentro, float ancho, Color color);

// Flat shapes facing up from corners given in order around them, either winding.
void trianguloArriba(Mesh& m, Vec3 a, Vec3 b, Vec3 c, Color color);
void cuadroArriba(Mesh& m, Vec3 a, Vec3 b, Vec3 c, Vec3 d, Color color);

// A strip of road surface between two z edges that may move linearly from x0 to x1.
// zDer0/zIzq0 are the right (lower z) and left (higher z) edges at x0, zDer1/zIzq1 at x1.
void franja(Mesh& m, float x0, float x1, float zDer0, float zIzq0, float zDer1, float zIzq1, float y,
            Color color);

// A sloped plane from the edge (zA, yA) to (zB, yB) between x0 and x1, facing up.
void talud(Mesh& m, float x0, float x1, float zA, float yA, float zB, float yB, Color color);

Color mezcla(Color a, Color b, float t);
Color oscuro(Color c, float factor);

} // namespace geometria
