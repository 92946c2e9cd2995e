#include "contenido/Cielo.h"

#include "components/cieloSigueCamara.h"
#include "contenido/Ensamblaje.h"
#include "contenido/Geometria.h"
#include "platform/render/Render.h"

#include <cmath>

namespace {

using geometria::mezcla;

// A triangle in a plane of constant x, turned to face the camera, one colour per corner.
void triangulo(Mesh& m, Vec3 a, Vec3 b, Vec3 c, Color ca, Color cb, Color cc) {
    if (Vec3::cross(b - a, c - a).x > 0) {
        std::swap(b, c);
        std::swap(cb, cc);
    }
    const auto base = static_cast<uint32_t>(m.vertices.size());
    const Vec3 n{-1, 0, 0};
    m.vertices.push_back({a, n, ca});
    m.vertices.push_back({b, n, cb});
    m.vertices.push_back({c, n, cc});
    m.indices.insert(m.indices.end(), {base, base + 1, base + 2});
}

void cuadro(Mesh& m, float x, float z0, float z1, float y0, float y1, Color abajo, Color arriba) {
    triangulo(m, {x, y0, z0}, {x, y0, z1}, {x, y1, z1}, abajo, abajo, arriba);
    triangulo(m, {x, y0, z0}, {x, y1, z1}, {x, y1, z0}, abajo, arriba, arriba);
}

// A flat disc facing the camera, its rim `borde` and its middle `centro`.
void disco(Mesh& m, Vec3 c, float ry, float rz, int lados, Color centro, Color borde) {
    for (int i = 0; i < lados; ++i) {
        const float a0 = 2 * Mathf::PI * static_cast<float>(i) / static_cast<float>(lados);
        const float a1 = 2 * Mathf::PI * static_cast<float>(i + 1) / static_cast<float>(lados);
        triangulo(m, c, c + Vec3{0, std::sin(a0) * ry, std::cos(a0) * rz},
                  c + Vec3{0, std::sin(a1) * ry, std::cos(a1) * rz}, centro, borde, borde);
    }
}

// A ridge line from z0 to z1 through the given heights, standing on y = 0 and fading into
// the horizon at its foot.
void cordillera(Mesh& m, float x, float z0, float z1, const std::vector<float>& alturas, Color cima,
                Color pie, float nieve = 0, Color blanco = {1, 1, 1, 1}) {
    const size_t n = alturas.size();
    auto z = [&](size_t i) { return z0 + (z1 - z0) * static_cast<float>(i) / static_cast<float>(n - 1); };
    // Snow caps: a lighter band on the upper part of each tall peak, laid before the ridge
    // behind them so the ridge's pixels under a cap fail the depth test instead of being shaded.
    for (size_t i = 0; i + 1 < n; ++i) {
        const float za = z(i), zb = z(i + 1), ha = alturas[i], hb = alturas[i + 1];
        if (nieve > 0 && std::max(ha, hb) > nieve) {
            const float alto = std::max(ha, hb), zc = ha > hb ? za : zb;
            const float zo = ha > hb ? zb : za, bajo = ha > hb ? hb : ha;
            const float t = (alto - nieve) / std::max(alto - bajo, 0.01f);
            const Vec3 pico{x - 0.5f, alto, zc}, lado{x - 0.5f, nieve, zc + (zo - zc) * t};
            triangulo(m, pico, lado, {x - 0.5f, nieve, zc}, blanco, blanco, blanco);
        }
    }
    for (size_t i = 0; i + 1 < n; ++i) {
        const float za = z(i), zb = z(i + 1), ha = alturas[i], hb = alturas[i + 1];
        triangulo(m, {x, -4, za}, {x, -4, zb}, {x, hb, zb}, pie, pie, cima);
        triangulo(m, {x, -4, za}, {x, hb, zb}, {x, ha, za}, pie, cima, cima);
    }
}

void bloques(Mesh& m, float x, float z0, float z1, Color cima, Color pie) {
    // A skyline: blocks of a few heights, no two neighbours alike.
    const float alturas[] = {14, 26, 18, 40, 22, 30, 12, 34, 20, 46, 16, 28};
    float z = z0;
    for (int i = 0; z < z1; ++i) {
        const float ancho = 14 + static_cast<float>((i * 7) % 4) * 5;
        const float h = alturas[i % 12];
        // A few lit windows in warm rows, before the block they light so it is not shaded under them.
        for (float y = 5; y < h - 3; y += 7)
            cuadro(m, x - 0.3f, z + 3, z + ancho - 3, y, y + 1.4f, {1, 0.85f, 0.55f, 1},
                   {1, 0.85f, 0.55f, 1});
        cuadro(m, x, z, z + ancho, -4, h, pie, cima);
        z += ancho + 2;
    }
}

} // namespace

Mesh mallaCielo(const EstiloZona& e) {
    Mesh m;
    const float z0 = -520, z1 = 520;
    // Nearest first, so what lies behind fails the depth test instead of being drawn over:
    // a low sun off to the left, where the light comes from, its soft warm halo, the clouds,
    // then the gradient.
    const Color sol{1, 0.97f, 0.86f, 1};
    const Vec3 centro{xCielo - 2, 24, 140};
    disco(m, centro + Vec3{-1, 0, 0}, 10, 10, 14, sol, sol);
    disco(m, centro, 24, 24, 14, mezcla(sol, e.cielo, 0.4f), e.cielo);
    // Clouds: a few flat puffs, brighter on top.
    const Color nube = mezcla({1, 1, 1, 1}, e.cielo, 0.15f), sombra = mezcla(nube, e.cieloAlto, 0.25f);
    const Vec3 nubes[] = {{0, 40, -170}, {0, 52, -30}, {0, 34, 70}, {0, 58, 260}, {0, 30, -320}};
    for (int i = 0; i < 5; ++i) {
        const Vec3 c = nubes[i] + Vec3{xCielo - 4, 0, 0};
        const float s = 1 + 0.25f * static_cast<float>(i % 3);
        disco(m, c, 5 * s, 26 * s, 10, nube, sombra);
        disco(m, c + Vec3{-0.5f, 4 * s, -4 * s}, 5 * s, 12 * s, 8, nube, nube);
    }
    // Rows up from the horizon, the colour running fast at first, then slowly; below it the
    // frame's clear colour is already the horizon's, so no row is spent there.
    const float filas[] = {0, 12, 30, 60, 110, 190, 320};
    const int n = sizeof filas / sizeof filas[0];
    for (int i = 0; i + 1 < n; ++i) {
        auto color = [&](float y) {
            const float t = Mathf::clamp01(y / 320.0f);
            return mezcla(e.cielo, e.cieloAlto, std::pow(t, 0.55f));
        };
        cuadro(m, xCielo, z0, z1, filas[i], filas[i + 1], color(filas[i]), color(filas[i + 1]));
    }
    return m;
}

Mesh mallaSiluetas(const EstiloZona& e) {
    Mesh m;
    const Color cima = e.silueta, pie = mezcla(e.silueta, e.cielo, 0.6f);
    const float x = xCielo - 40;
    switch (e.zona) {
    case Zona::Autopista:
        cordillera(m, x, -500, 500, {8, 14, 10, 20, 12, 9, 16, 24, 14, 10, 18, 12, 8}, cima, pie);
        break;
    case Zona::Rural:
        cordillera(m, x, -500, 500, {10, 16, 20, 15, 11, 14, 22, 18, 12, 10, 15, 19, 12, 9}, cima, pie);
        cordillera(m, x - 30, -400, 400, {3, 7, 5, 9, 6, 4, 8, 5, 3}, mezcla(e.tierra, e.cielo, 0.45f),
                   mezcla(e.tierra, e.cielo, 0.7f));
        break;
    case Zona::Ciudad:
    case Zona::TransCiudad:
        // The skyline stands inland on the left; on the right the sea runs to the horizon.
        bloques(m, x, -20, 480, cima, pie);
        break;
    case Zona::Montana:
        cordillera(m, x, -520, 520, {30, 70, 45, 95, 60, 110, 50, 80, 120, 65, 90, 40, 75, 30}, cima, pie, 70,
                   mezcla({0.95f, 0.97f, 1, 1}, e.cielo, 0.3f));
        break;
    case Zona::Desierto: {
        // Mesas: flat tops on steep sides, scattered along the horizon.
        const float mesas[][3] = {
            {-420, -300, 26}, {-210, -130, 40}, {-60, 10, 18}, {90, 200, 34}, {300, 430, 22}};
        for (const auto& s : mesas) {
            cordillera(m, x, s[0] - 20, s[1] + 20, {0, s[2], s[2], s[2] * 0.96f, 0}, cima, pie);
        }
        cordillera(m, x + 10, -520, 520, {4, 7, 5, 8, 4, 6, 9, 5, 4}, mezcla(cima, e.cielo, 0.3f), pie);
        break;
    }
    case Zona::MontanaNevada:
        cordillera(m, x, -520, 520, {50, 100, 80, 140, 95, 120, 70, 150, 100, 85, 130, 60, 90, 55}, cima, pie,
                   60, mezcla({1, 1, 1, 1}, e.cielo, 0.15f));
        break;
    }
    return m;
}

void construirCielo(Scene& escena, const EstiloZona& e, bool sigueCamara) {
    GameObject* cielo = escena.create("Cielo");
    MeshRenderer& r = ensamblaje::ponerMalla(
        *cielo, ensamblaje::mallaCompartida("cielo/" + e.nombre, [&](Mesh& m) { m = mallaCielo(e); }),
        "cielo", {1, 1, 1, 1});
    r.material().setFloat("_Unlit", 1);
    r.material().setFloat("_NoFog", 1);
    r.castShadows = false;
    GameObject* fondo = escena.create("Siluetas");
    MeshRenderer& s = ensamblaje::ponerMalla(
        *fondo, ensamblaje::mallaCompartida("siluetas/" + e.nombre, [&](Mesh& m) { m = mallaSiluetas(e); }),
        "siluetas", {1, 1, 1, 1});
    s.material().setFloat("_Unlit", 1);
    s.material().setFloat("_NoFog", 1);
    s.castShadows = false;
    if (sigueCamara) {
        cielo->addComponent<cieloSigueCamara>();
        fondo->addComponent<cieloSigueCamara>();
    }
}

Mesh mallaEstelas() {
    Mesh m;
    // Around the edges of the view, clear of its middle where the car and the road are.
    const Vec2 lineas[] = {{-2.6f, 1.1f}, {-2.9f, 0.6f},  {-3.3f, 0.2f},  {-2.2f, 1.4f},
                           {2.6f, 1.2f},  {2.9f, 0.7f},   {3.3f, 0.25f},  {2.2f, 1.5f},
                           {-1.5f, 1.6f}, {-0.6f, 1.75f}, {0.7f, 1.7f},   {1.5f, 1.6f},
                           {-3.6f, 0.9f}, {3.6f, 1.0f},   {-0.1f, 1.85f}, {-3.9f, 0.5f}};
    for (int i = 0; i < 16; ++i) {
        const Vec2 p = lineas[i];
        const float largo = 1.8f + 0.6f * static_cast<float>(i % 3);
        for (int k = 0; k < 3; ++k) {
            const float z = 4 + static_cast<float>((i * 5) % 12) + 12.0f * static_cast<float>(k);
            m.addBox({p.x, p.y, z}, {0.018f, 0.018f, largo}, {1, 1, 1, 1});
        }
    }
    return m;
}
