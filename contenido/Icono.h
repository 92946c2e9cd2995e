#pragma once
// The game's icon, drawn in code: a car seen from behind on a four-lane road at dusk, on a
// rounded square. The same drawing at every size a desktop asks for.
#include <cstdint>
#include <vector>

namespace icono {
// RGBA8 rows from the top, `lado` pixels square (transparent outside the rounded square).
std::vector<uint8_t> dibujar(int lado);
} // namespace icono
