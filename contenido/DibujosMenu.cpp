#include "contenido/DibujosMenu.h"

#include "platform/render/Painter.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace {

using namespace shape;

constexpr Color blanco{1, 1, 1, 1};
constexpr Color naranja{0.98f, 0.55f, 0.12f, 1};
constexpr Color naranjaOscuro{0.78f, 0.3f, 0.05f, 1};
constexpr Color sombra{0, 0, 0, 0.4f};

Color mezcla(Color a, Color b, float t) {
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}

// A road running into the distance inside a slanted badge: the game is its lanes. The lane
// dashes are worked out per pixel inside the road rather than drawn one by one, so the
// emblem costs a few passes over the picture at start-up.
Pictures::Bitmap logo() {
    Painter p(160, 160);
    const Shape escudo = polygon({{0.16f, 0.1f}, {0.94f, 0.1f}, {0.84f, 0.9f}, {0.06f, 0.9f}});
    p.fill(grow(escudo, 0.03f), sombra);
    p.fillWith(escudo, [](Vec2 q) { return mezcla(naranja, naranjaOscuro, q.y); });
    constexpr float arriba = 0.2f, abajo = 0.82f;
    const Shape camino = polygon({{0.46f, arriba}, {0.58f, arriba}, {0.8f, abajo}, {0.22f, abajo}});
    p.fillWith(camino, [](Vec2 q) {
        const float t = (q.y - arriba) / (abajo - arriba);
        const float izquierda = 0.46f + (0.22f - 0.46f) * t, derecha = 0.58f + (0.8f - 0.58f) * t;
        const float carril = (q.x - izquierda) / (derecha - izquierda) * 4;
        const float cerca = std::abs(carril - std::round(carril));
        // Dashes grow with nearness, as a road's do.
        const bool raya = std::round(carril) >= 1 && std::round(carril) <= 3 && cerca < 0.06f + 0.04f * t &&
                          std::fmod(std::sqrt(std::max(t, 0.0f)) * 6, 1.0f) < 0.55f;
        return raya ? blanco : Color{0.12f, 0.12f, 0.15f, 1};
    });
    // The speed streaks that make it move.
    p.fill(unite(unite(segment({0.02f, 0.34f}, {0.16f, 0.34f}, 0.018f),
                       segment({0.06f, 0.46f}, {0.18f, 0.46f}, 0.018f)),
                 segment({0.1f, 0.58f}, {0.2f, 0.58f}, 0.018f)),
           {1, 1, 1, 0.85f});
    return p.bitmap();
}

Pictures::Bitmap icono(Color base, const Shape& s) {
    Painter p(96, 96);
    p.fill(grow(s, 0.04f), sombra);
    p.fillWith(s, [&](Vec2 q) { return mezcla(mezcla(base, blanco, 0.25f), base, q.y); });
    return p.bitmap();
}

Shape corazon() {
    return unite(unite(circle({0.34f, 0.38f}, 0.2f), circle({0.66f, 0.38f}, 0.2f)),
                 polygon({{0.15f, 0.45f}, {0.85f, 0.45f}, {0.5f, 0.9f}}));
}

Shape reloj() {
    return subtract(circle({0.5f, 0.52f}, 0.4f), unite(segment({0.5f, 0.52f}, {0.5f, 0.28f}, 0.05f),
                                                       segment({0.5f, 0.52f}, {0.68f, 0.6f}, 0.05f)));
}

} // namespace

void registrarDibujosMenu() {
    const std::pair<const char*, Pictures::Drawer> tabla[] = {
        {"logo", [](int) { return logo(); }},
        {"icono_vida",
         [](int) {
             return icono({0.92f, 0.22f, 0.28f, 1}, corazon());
         }},
        {"icono_tiempo",
         [](int) {
             return icono({0.3f, 0.72f, 0.98f, 1}, reloj());
         }},
        {"icono_nivel",
         [](int) {
             return icono({1, 0.78f, 0.18f, 1}, star({0.5f, 0.52f}, 5, 0.44f, 0.2f));
         }},
        {"icono_creditos",
         [](int) {
             Painter p(96, 96);
             p.fill(circle({0.5f, 0.52f}, 0.44f), sombra);
             p.fillWith(circle({0.5f, 0.5f}, 0.42f), [](Vec2 q) {
                 return mezcla(Color{1, 0.9f, 0.4f, 1}, Color{0.85f, 0.55f, 0.05f, 1}, q.y);
             });
             p.fill(ring({0.5f, 0.5f}, 0.3f, 0.05f), {1, 1, 1, 0.7f});
             return p.bitmap();
         }},
        {"sombra",
         [](int) {
             Painter p(128, 64);
             p.fillWith(box({0.5f, 0.5f}, {0.5f, 0.5f}), [](Vec2 q) {
                 const float dx = (q.x - 0.5f) * 2, dy = (q.y - 0.5f) * 2;
                 const float d = std::clamp(1 - std::sqrt(dx * dx + dy * dy), 0.0f, 1.0f);
                 return Color{0, 0, 0, d * d * 0.8f};
             });
             return p.bitmap();
         }},
        {"degradado",
         [](int) {
             Painter p(4, 64);
             p.fillWith(box({0.5f, 0.5f}, {0.5f, 0.5f}), [](Vec2 q) {
                 const float t = 1 - q.y;
                 return Color{0.02f, 0.03f, 0.06f, 0.7f * t * t};
             });
             return p.bitmap();
         }},
        {"brillo",
         [](int) {
             Painter p(64, 64);
             p.fillWith(box({0.5f, 0.5f}, {0.5f, 0.5f}), [](Vec2 q) {
                 // Light at the top, dark at the foot, where a caption sits.
                 if (q.y < 0.35f) return Color{1, 1, 1, 0.16f * (1 - q.y / 0.35f)};
                 return Color{0, 0, 0, std::clamp((q.y - 0.5f) * 1.6f, 0.0f, 0.75f)};
             });
             return p.bitmap();
         }},
    };
    for (const auto& [nombre, dibujo] : tabla) Pictures::add(nombre, dibujo);
}
