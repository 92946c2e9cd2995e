#include "contenido/Geometria.h"

#include "estado/Perfil.h"
#include <algorithm>

namespace geometria {

void extruir(Mesh& m, const std::vector<Vec2>& perfil, float zCentro, float ancho, Color color) {
    const size_t n = perfil.size();
    if (n < 3) return;
    const float zf = zCentro + ancho * 0.5f, zb = zCentro - ancho * 0.5f;
    auto at = [&](size_t i, float z) { return Vec3{perfil[i].x, perfil[i].y, z}; };
    for (size_t i = 1; i + 1 < n; ++i) {
        m.addTriangle(at(0, zf), at(i, zf), at(i + 1, zf), color);
        m.addTriangle(at(0, zb), at(i + 1, zb), at(i, zb), color);
    }
    for (size_t i = 0; i < n; ++i) {
        const size_t j = (i + 1) % n;
        m.addTriangle(at(i, zf), at(i, zb), at(j, zb), color);
        m.addTriangle(at(i, zf), at(j, zb), at(j, zf), color);
    }
}

void trianguloArriba(Mesh& m, Vec3 a, Vec3 b, Vec3 c, Color color) {
    if (Vec3::cross(b - a, c - a).y >= 0)
        m.addTriangle(a, b, c, color);
    else
        m.addTriangle(a, c, b, color);
}

void cuadroArriba(Mesh& m, Vec3 a, Vec3 b, Vec3 c, Vec3 d, Color color) {
    trianguloArriba(m, a, b, c, color);
    trianguloArriba(m, a, c, d, color);
}

void franja(Mesh& m, float x0, float x1, float zDer0, float zIzq0, float zDer1, float zIzq1, float y,
            Color color) {
    const bool vacia0 = zIzq0 - zDer0 < 1e-4f, vacia1 = zIzq1 - zDer1 < 1e-4f;
    const Vec3 a{x0, y, zDer0}, b{x1, y, zDer1}, c{x1, y, zIzq1}, d{x0, y, zIzq0};
    if (vacia0 && vacia1) return;
    if (vacia0)
        trianguloArriba(m, a, b, c, color);
    else if (vacia1)
        trianguloArriba(m, a, b, d, color);
    else
        cuadroArriba(m, a, b, c, d, color);
}

void talud(Mesh& m, float x0, float x1, float zA, float yA, float zB, float yB, Color color) {
    cuadroArriba(m, {x0, yA, zA}, {x1, yA, zA}, {x1, yB, zB}, {x0, yB, zB}, color);
}

Color mezcla(Color a, Color b, float t) {
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}

Color oscuro(Color c, float f) {
    return {c.r * f, c.g * f, c.b * f, c.a};
}

} // namespace geometria
