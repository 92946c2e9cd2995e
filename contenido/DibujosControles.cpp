#include "contenido/DibujosControles.h"

#include "platform/render/Painter.h"
#include "platform/render/Pictures.h"

#include <cmath>

namespace {

using namespace shape;

constexpr Color blanco{1, 1, 1, 1};
constexpr Color pantalla{0.16f, 0.48f, 0.9f, 1};
constexpr int lado = 128;

// A phone lying sideways, its screen blue.
Shape telefono(Vec2 centro) {
    return box(centro, {0.36f, 0.2f}, 0.05f);
}

Vec2 girar(Vec2 p, Vec2 c, float grados) {
    const float a = grados * 3.14159265f / 180, s = std::sin(a), k = std::cos(a);
    return {c.x + (p.x - c.x) * k - (p.y - c.y) * s, c.y + (p.x - c.x) * s + (p.y - c.y) * k};
}

Pictures::Bitmap inclinar(int) {
    Painter p(lado, lado);
    const Vec2 c{0.5f, 0.55f};
    // The phone turned 15 degrees, drawn as a polygon so its corners turn with it.
    auto esquina = [&](float x, float y) { return girar({c.x + x, c.y + y}, c, -15); };
    p.fill(
        polygon({esquina(-0.36f, -0.2f), esquina(0.36f, -0.2f), esquina(0.36f, 0.2f), esquina(-0.36f, 0.2f)}),
        blanco);
    p.fill(
        polygon({esquina(-0.3f, -0.15f), esquina(0.3f, -0.15f), esquina(0.3f, 0.15f), esquina(-0.3f, 0.15f)}),
        pantalla);
    // The arc of the lean above it.
    p.fill(subtract(ring({0.5f, 0.75f}, 0.5f, 0.05f), box({0.5f, 0.75f}, {0.6f, 0.35f})), blanco);
    p.fill(polygon({{0.1f, 0.33f}, {0.2f, 0.22f}, {0.24f, 0.36f}}), blanco);
    return p.bitmap();
}

Pictures::Bitmap botones(int) {
    Painter p(lado, lado);
    p.fill(telefono({0.5f, 0.5f}), blanco);
    p.fill(box({0.5f, 0.5f}, {0.3f, 0.15f}, 0.02f), pantalla);
    p.fill(polygon({{0.24f, 0.5f}, {0.36f, 0.4f}, {0.36f, 0.6f}}), blanco);
    p.fill(polygon({{0.76f, 0.5f}, {0.64f, 0.4f}, {0.64f, 0.6f}}), blanco);
    return p.bitmap();
}

Pictures::Bitmap arrastrar(int) {
    Painter p(lado, lado);
    p.fill(telefono({0.5f, 0.42f}), blanco);
    p.fill(box({0.5f, 0.42f}, {0.3f, 0.15f}, 0.02f), pantalla);
    // The swipe's trail and its arrow head, then the fingertip at its start.
    p.fill(segment({0.3f, 0.42f}, {0.66f, 0.42f}, 0.025f), blanco);
    p.fill(polygon({{0.74f, 0.42f}, {0.64f, 0.34f}, {0.64f, 0.5f}}), blanco);
    p.fill(unite(circle({0.32f, 0.72f}, 0.08f), segment({0.32f, 0.72f}, {0.32f, 0.95f}, 0.08f)), blanco);
    return p.bitmap();
}

} // namespace

void registrarDibujosControles() {
    Pictures::add("control_inclinar", &inclinar);
    Pictures::add("control_botones", &botones);
    Pictures::add("control_arrastrar", &arrastrar);
}
