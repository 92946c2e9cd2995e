#include "contenido/Dibujos.h"

#include "platform/render/Painter.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string_view>
#include <utility>

namespace {

using namespace shape;

constexpr Color white{1, 1, 1, 1};
constexpr Color shadow{0, 0, 0, 0.35f};

Color mix(Color a, Color b, float t) {
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}

// Every family has one colour, shared by its slot, its icon and its flash.
constexpr Color colorNitro{0.12f, 0.55f, 1.0f, 1};
constexpr Color colorBumper{0.2f, 0.75f, 0.35f, 1};
constexpr Color colorRepair{0.95f, 0.35f, 0.25f, 1};
constexpr Color colorGold{1.0f, 0.78f, 0.18f, 1};
constexpr Color colorChallenge{0.55f, 0.35f, 0.9f, 1};
constexpr Color colorNeutral{0.25f, 0.28f, 0.34f, 1};

// --- symbols, drawn in white inside the middle of the picture ---

Shape flame() {
    // Three tongues, the middle one tallest, so it never reads as a drop.
    const Shape body = unite(circle({0.5f, 0.62f}, 0.19f), polygon({{0.31f, 0.62f},
                                                                    {0.33f, 0.34f},
                                                                    {0.42f, 0.44f},
                                                                    {0.5f, 0.12f},
                                                                    {0.59f, 0.42f},
                                                                    {0.67f, 0.3f},
                                                                    {0.69f, 0.62f}}));
    return subtract(
        body, unite(circle({0.5f, 0.68f}, 0.08f), polygon({{0.42f, 0.67f}, {0.5f, 0.44f}, {0.58f, 0.67f}})));
}
Shape shield() {
    return polygon(
        {{0.24f, 0.24f}, {0.5f, 0.15f}, {0.76f, 0.24f}, {0.73f, 0.55f}, {0.5f, 0.85f}, {0.27f, 0.55f}});
}
Shape wrench() {
    const Shape head = subtract(circle({0.64f, 0.36f}, 0.16f), box({0.72f, 0.28f}, {0.07f, 0.07f}, 0.01f));
    return unite(segment({0.3f, 0.72f}, {0.6f, 0.4f}, 0.07f), head);
}
Shape bolt() {
    return polygon({{0.56f, 0.12f},
                    {0.3f, 0.56f},
                    {0.48f, 0.56f},
                    {0.42f, 0.88f},
                    {0.71f, 0.42f},
                    {0.53f, 0.42f},
                    {0.62f, 0.12f}});
}
Shape burst() {
    return star({0.5f, 0.5f}, 8, 0.33f, 0.17f);
}
Shape coinMark() {
    return subtract(ring({0.5f, 0.5f}, 0.2f, 0.07f), box({0.7f, 0.5f}, {0.1f, 0.07f}));
}
Shape slash() {
    return segment({0.22f, 0.22f}, {0.78f, 0.78f}, 0.055f);
}
Shape arrowUp() {
    return unite(polygon({{0.5f, 0.14f}, {0.78f, 0.46f}, {0.22f, 0.46f}}),
                 box({0.5f, 0.62f}, {0.1f, 0.2f}, 0.02f));
}
Shape drop() {
    return unite(circle({0.5f, 0.6f}, 0.2f), polygon({{0.31f, 0.55f}, {0.5f, 0.14f}, {0.69f, 0.55f}}));
}
Shape wheel() {
    Shape s = unite(ring({0.5f, 0.5f}, 0.28f, 0.09f), circle({0.5f, 0.5f}, 0.07f));
    for (int i = 0; i < 5; ++i) {
        const float a = -1.5708f + 6.28318f * i / 5;
        s = unite(s, segment({0.5f, 0.5f}, {0.5f + std::cos(a) * 0.26f, 0.5f + std::sin(a) * 0.26f}, 0.03f));
    }
    return s;
}
Shape flag() {
    return unite(segment({0.3f, 0.16f}, {0.3f, 0.86f}, 0.035f), box({0.52f, 0.32f}, {0.22f, 0.15f}, 0.01f));
}
Shape checks() {
    // The dark squares of the chequered flag.
    Shape s = box({-1, -1}, {0.01f, 0.01f});
    for (int i = 0; i < 4; ++i)
        for (int j = 0; j < 3; ++j)
            if ((i + j) % 2) s = unite(s, box({0.355f + i * 0.11f, 0.2f + j * 0.1f}, {0.055f, 0.05f}));
    return s;
}
Shape padlock() {
    const Shape shackle = subtract(ring({0.5f, 0.4f}, 0.15f, 0.075f), box({0.5f, 0.62f}, {0.3f, 0.2f}));
    const Shape legs = unite(box({0.35f, 0.47f}, {0.0375f, 0.08f}), box({0.65f, 0.47f}, {0.0375f, 0.08f}));
    return unite(unite(shackle, legs), box({0.5f, 0.66f}, {0.25f, 0.19f}, 0.05f));
}
Shape keyhole() {
    return unite(circle({0.5f, 0.62f}, 0.055f),
                 polygon({{0.47f, 0.63f}, {0.53f, 0.63f}, {0.55f, 0.76f}, {0.45f, 0.76f}}));
}
Shape check() {
    return unite(segment({0.27f, 0.52f}, {0.44f, 0.68f}, 0.065f),
                 segment({0.44f, 0.68f}, {0.74f, 0.32f}, 0.065f));
}
Shape cup() {
    const Shape bowl = unite(polygon({{0.29f, 0.18f}, {0.71f, 0.18f}, {0.68f, 0.42f}, {0.32f, 0.42f}}),
                             circle({0.5f, 0.4f}, 0.18f));
    const Shape handles = unite(ring({0.28f, 0.31f}, 0.085f, 0.04f), ring({0.72f, 0.31f}, 0.085f, 0.04f));
    const Shape stem = box({0.5f, 0.64f}, {0.05f, 0.08f});
    const Shape base =
        unite(box({0.5f, 0.76f}, {0.15f, 0.04f}, 0.01f), box({0.5f, 0.84f}, {0.2f, 0.04f}, 0.01f));
    return unite(unite(bowl, handles), unite(stem, base));
}
Shape pauseBars() {
    return unite(box({0.39f, 0.5f}, {0.065f, 0.2f}, 0.02f), box({0.61f, 0.5f}, {0.065f, 0.2f}, 0.02f));
}
Shape cameraShape() {
    const Shape body =
        unite(box({0.5f, 0.56f}, {0.3f, 0.2f}, 0.05f), box({0.42f, 0.33f}, {0.1f, 0.06f}, 0.02f));
    return subtract(body, ring({0.5f, 0.56f}, 0.11f, 0.05f));
}
Shape chevron(bool right) {
    const float s = right ? 1.0f : -1.0f;
    const Vec2 tip{0.5f + 0.14f * s, 0.5f};
    return unite(segment({0.5f - 0.1f * s, 0.24f}, tip, 0.07f),
                 segment(tip, {0.5f - 0.1f * s, 0.76f}, 0.07f));
}

// --- the shared frames ---

// A rounded tile with a vertical shade, as the power-up buttons are drawn.
void tile(Painter& p, Color base) {
    const Shape outer = box({0.5f, 0.5f}, {0.46f, 0.46f}, 0.14f);
    p.fill(grow(outer, 0.02f), shadow);
    p.fillWith(outer, [&](Vec2 q) {
        return mix(mix(base, white, 0.25f), mix(base, {0, 0, 0, 1}, 0.25f), q.y);
    });
    p.fill(subtract(outer, box({0.5f, 0.5f}, {0.42f, 0.42f}, 0.11f)), {1, 1, 1, 0.35f});
}
// A round badge, as the level icons are drawn.
void badge(Painter& p, Color base) {
    p.fill(circle({0.5f, 0.5f}, 0.48f), shadow);
    p.fillWith(circle({0.5f, 0.5f}, 0.45f), [&](Vec2 q) {
        return mix(mix(base, white, 0.2f), mix(base, {0, 0, 0, 1}, 0.2f), q.y);
    });
    p.fill(ring({0.5f, 0.5f}, 0.43f, 0.03f), {1, 1, 1, 0.4f});
}
void symbol(Painter& p, const Shape& s, Color c = white) {
    p.fill(grow(s, 0.025f), {0, 0, 0, 0.25f});
    p.fill(s, c);
}
// Level of an item: one pip per level along the bottom.
void pips(Painter& p, int n) {
    n = std::clamp(n, 0, 6);
    for (int i = 0; i < n; ++i) {
        const float x = 0.5f + (static_cast<float>(i) - (n - 1) / 2.0f) * 0.1f;
        p.fill(circle({x, 0.86f}, 0.04f), colorGold);
    }
}

// A screen-edge glow: clear in the middle, `c` toward the edges.
Pictures::Bitmap flash(Color c) {
    Painter p(256, 144);
    p.fillWith(box({0.5f, 0.5f}, {1, 1}), [&](Vec2 q) {
        const float dx = (q.x - 0.5f) * 2, dy = (q.y - 0.5f) * 2;
        const float r = std::sqrt(dx * dx * 0.5f + dy * dy * 0.5f);
        const float t = std::clamp((r - 0.35f) / 0.65f, 0.0f, 1.0f);
        return Color{c.r, c.g, c.b, t * t * (3 - 2 * t) * 0.85f};
    });
    return p.bitmap();
}

// One colour per bumper: the overlay says which bumper is fitted.
constexpr std::array<Color, 9> bumperColors{{{0.2f, 0.75f, 0.35f, 1},
                                             {0.2f, 0.6f, 0.9f, 1},
                                             {0.6f, 0.4f, 0.95f, 1},
                                             {0.95f, 0.75f, 0.2f, 1},
                                             {0.95f, 0.45f, 0.2f, 1},
                                             {0.85f, 0.25f, 0.55f, 1},
                                             {0.3f, 0.85f, 0.85f, 1},
                                             {0.75f, 0.75f, 0.8f, 1},
                                             {1.0f, 0.85f, 0.45f, 1}}};

Pictures::Bitmap icon(Color base, const Shape& s, int level = 0, bool crossed = false) {
    Painter p(128, 128);
    badge(p, base);
    symbol(p, s);
    // Dark with a white rim, so the "at most" mark shows on every badge colour.
    if (crossed) {
        p.fill(grow(slash(), 0.03f), white);
        p.fill(slash(), {0.22f, 0.05f, 0.05f, 1});
    }
    pips(p, level);
    return p.bitmap();
}

Pictures::Bitmap slot(Color base, const Shape& s) {
    Painter p(128, 128);
    tile(p, base);
    symbol(p, s);
    return p.bitmap();
}

// --- the skills and the cargo ---

Shape heart() {
    return unite(unite(circle({0.39f, 0.42f}, 0.13f), circle({0.61f, 0.42f}, 0.13f)),
                 polygon({{0.27f, 0.47f}, {0.73f, 0.47f}, {0.5f, 0.78f}}));
}
Shape gauge() {
    // A speedometer: the upper arc and a needle swung toward the top.
    const Shape arc = subtract(ring({0.5f, 0.58f}, 0.26f, 0.06f), box({0.5f, 0.8f}, {0.4f, 0.16f}));
    return unite(unite(arc, segment({0.5f, 0.58f}, {0.66f, 0.4f}, 0.045f)), circle({0.5f, 0.58f}, 0.07f));
}
Shape steering() {
    Shape s = unite(ring({0.5f, 0.5f}, 0.28f, 0.07f), circle({0.5f, 0.5f}, 0.08f));
    s = unite(s, segment({0.24f, 0.5f}, {0.76f, 0.5f}, 0.04f));
    return unite(s, segment({0.5f, 0.5f}, {0.5f, 0.77f}, 0.04f));
}
Shape clockFace() {
    return unite(unite(ring({0.5f, 0.5f}, 0.27f, 0.06f), segment({0.5f, 0.5f}, {0.5f, 0.33f}, 0.04f)),
                 segment({0.5f, 0.5f}, {0.63f, 0.56f}, 0.04f));
}
Shape mechanic() {
    // A person: head and shoulders.
    return unite(circle({0.5f, 0.34f}, 0.12f),
                 subtract(circle({0.5f, 0.78f}, 0.27f), box({0.5f, 0.95f}, {0.4f, 0.1f})));
}
Shape quickRepair() {
    // A wrench crossed by a small bolt: a repair done at once.
    return unite(wrench(), polygon({{0.3f, 0.16f},
                                    {0.18f, 0.38f},
                                    {0.27f, 0.38f},
                                    {0.22f, 0.54f},
                                    {0.38f, 0.32f},
                                    {0.29f, 0.32f},
                                    {0.36f, 0.16f}}));
}
Shape question() {
    const Shape hook = subtract(ring({0.5f, 0.38f}, 0.14f, 0.06f), box({0.36f, 0.5f}, {0.14f, 0.12f}));
    return unite(unite(hook, segment({0.56f, 0.5f}, {0.5f, 0.6f}, 0.045f)), circle({0.5f, 0.74f}, 0.05f));
}
Shape crate() {
    const Shape outer = box({0.5f, 0.52f}, {0.28f, 0.26f}, 0.03f);
    const Shape planks =
        unite(segment({0.27f, 0.3f}, {0.73f, 0.74f}, 0.035f), segment({0.73f, 0.3f}, {0.27f, 0.74f}, 0.035f));
    return subtract(outer, subtract(box({0.5f, 0.52f}, {0.22f, 0.2f}), planks));
}
Shape fruit() {
    return unite(circle({0.5f, 0.58f}, 0.22f),
                 polygon({{0.5f, 0.36f}, {0.6f, 0.2f}, {0.72f, 0.22f}, {0.6f, 0.34f}}));
}
Shape glass() {
    // A wine glass: the fragile load.
    return unite(unite(polygon({{0.32f, 0.18f}, {0.68f, 0.18f}, {0.62f, 0.44f}, {0.38f, 0.44f}}),
                       circle({0.5f, 0.4f}, 0.12f)),
                 unite(box({0.5f, 0.62f}, {0.03f, 0.14f}), box({0.5f, 0.78f}, {0.14f, 0.03f}, 0.01f)));
}

// Skill k: its group's colour and symbol, one pip per rank within the group.
Pictures::Bitmap skill(int k) {
    struct Grupo {
        int primero, ultimo;
        Color color;
        Shape (*forma)();
    };
    static const Grupo grupos[] = {
        {0, 2, colorNitro, &flame},
        {3, 5, colorRepair, &wrench},
        {6, 8, colorBumper, &shield},
        {9, 11, {0.95f, 0.55f, 0.15f, 1}, &gauge},
        {12, 15, {0.88f, 0.2f, 0.42f, 1}, &heart},
        {16, 18, {0.15f, 0.7f, 0.7f, 1}, &steering},
        {23, 25, colorGold, &quickRepair},
        {26, 29, colorNeutral, &question},
    };
    k = std::clamp(k, 0, 29);
    // The mechanics interleave: 19 and 21 repair faster, 20 and 22 add a mechanic.
    if (k >= 19 && k <= 22) {
        const Color c{0.45f, 0.5f, 0.75f, 1};
        return k % 2 ? icon(c, clockFace(), (k - 19) / 2 + 1) : icon(c, mechanic(), (k - 20) / 2 + 1);
    }
    for (const Grupo& g : grupos)
        if (k >= g.primero && k <= g.ultimo) return icon(g.color, g.forma(), k - g.primero + 1);
    return icon(colorNeutral, question());
}

// Cargo kind k, on the power-up tile so it never reads as a skill.
Pictures::Bitmap cargo(int k) {
    struct Tipo {
        Color color;
        Shape (*forma)();
    };
    static const Tipo tipos[] = {
        {{0.72f, 0.5f, 0.28f, 1}, &crate}, {{0.2f, 0.5f, 0.85f, 1}, &drop},
        {{0.35f, 0.7f, 0.25f, 1}, &fruit}, {{0.85f, 0.7f, 0.15f, 1}, &bolt},
        {{0.4f, 0.42f, 0.5f, 1}, &wheel},  {{0.7f, 0.35f, 0.8f, 1}, &glass},
    };
    const Tipo& t = tipos[static_cast<std::size_t>(std::clamp(k, 0, 5))];
    return slot(t.color, t.forma());
}

// The side of a cargo box of kind k: wooden planks with dark gaps and the kind's colour
// painted across the middle one. It repeats seamlessly both ways, since a box's faces take
// their texture from where they are in the world.
Pictures::Bitmap cargoBox(int k) {
    static const Color marcas[] = {{0.45f, 0.28f, 0.12f, 1}, {0.2f, 0.5f, 0.85f, 1}, {0.35f, 0.7f, 0.25f, 1},
                                   {0.85f, 0.7f, 0.15f, 1},  {0.4f, 0.42f, 0.5f, 1}, {0.7f, 0.35f, 0.8f, 1}};
    const Color marca = marcas[static_cast<std::size_t>(std::clamp(k, 0, 5))];
    Painter p(64, 64);
    constexpr float pi2 = 6.2831853f;
    p.fillWith(box({0.5f, 0.5f}, {0.5f, 0.5f}), [&](Vec2 q) {
        const float fila = q.y * 3;
        const float tabla = std::floor(fila), dentro = fila - tabla;
        if (dentro < 0.08f) return Color{0.3f, 0.19f, 0.1f, 1};
        if (tabla == 1 && dentro > 0.3f && dentro < 0.78f) return marca;
        // Grain along the plank, a whole number of waves across so the edges meet.
        const float veta = 0.05f * std::sin(pi2 * (3 * q.x + tabla * 0.37f)) +
                           0.03f * std::sin(pi2 * (11 * q.x + dentro * 2 + tabla));
        return mix(Color{0.78f, 0.58f, 0.34f, 1}, Color{0.6f, 0.42f, 0.22f, 1}, 0.5f + veta * 5);
    });
    return p.bitmap();
}

// The families drawn with a number; the bumper's flash also draws number 0 by its plain name.
Pictures::Numbering numbering(std::string_view family) {
    if (family == "flash_parachoques") return Pictures::Numbering::Optional;
    const bool numbered = family == "nitro" || family == "parachoques" || family == "reparacion" ||
                          family == "nivel" || family == "mejora" || family == "carga" ||
                          family == "cajaCarga";
    return numbered ? Pictures::Numbering::Required : Pictures::Numbering::None;
}

} // namespace

void registrarDibujos() {
    const std::pair<const char*, Pictures::Drawer> table[] = {
        {"slot_vacio",
         [](int) {
             Painter p(128, 128);
             const Shape outer = box({0.5f, 0.5f}, {0.46f, 0.46f}, 0.14f);
             p.fill(outer, {0.08f, 0.09f, 0.12f, 0.55f});
             p.fill(subtract(outer, box({0.5f, 0.5f}, {0.42f, 0.42f}, 0.11f)), {1, 1, 1, 0.45f});
             p.fill(circle({0.5f, 0.5f}, 0.05f), {1, 1, 1, 0.3f});
             return p.bitmap();
         }},
        {"slot_nitro", [](int) { return slot(colorNitro, flame()); }},
        {"slot_parachoques", [](int) { return slot(colorBumper, shield()); }},
        {"slot_reparacion", [](int) { return slot(colorRepair, wrench()); }},
        {"candado",
         [](int) {
             Painter p(128, 128);
             const Shape lock = padlock();
             p.fill(grow(lock, 0.03f), {0, 0, 0, 0.45f});
             p.fillWith(lock, [](Vec2 q) {
                 return mix(Color{1, 0.85f, 0.35f, 1}, Color{0.8f, 0.55f, 0.1f, 1}, q.y);
             });
             p.fill(keyhole(), {0.25f, 0.17f, 0.05f, 1});
             return p.bitmap();
         }},
        {"tick",
         [](int) {
             Painter p(128, 128);
             badge(p, {0.2f, 0.72f, 0.3f, 1});
             symbol(p, check());
             return p.bitmap();
         }},
        {"trofeo",
         [](int) {
             Painter p(128, 128);
             const Shape s = cup();
             p.fill(grow(s, 0.025f), {0, 0, 0, 0.4f});
             p.fillWith(s, [](Vec2 q) {
                 return mix(Color{1, 0.9f, 0.45f, 1}, Color{0.85f, 0.55f, 0.05f, 1}, q.y);
             });
             p.fill(star({0.5f, 0.33f}, 5, 0.07f, 0.03f), {1, 1, 1, 0.9f});
             return p.bitmap();
         }},
        {"barra",
         [](int) {
             Painter p(256, 32);
             const Shape bar = box({0.5f, 0.5f}, {0.5f, 0.5f}, 0.06f);
             p.fillWith(bar, [](Vec2 q) { return mix(white, Color{0.78f, 0.78f, 0.78f, 1}, q.y); });
             p.fill(box({0.5f, 0.2f}, {0.46f, 0.03f}, 0.02f), {1, 1, 1, 0.6f});
             return p.bitmap();
         }},
        {"panel",
         [](int) {
             Painter p(128, 128);
             p.fill(box({0.5f, 0.5f}, {0.5f, 0.5f}, 0.12f), white);
             return p.bitmap();
         }},
        {"circulo",
         [](int) {
             Painter p(128, 128);
             p.fill(circle({0.5f, 0.5f}, 0.48f), white);
             return p.bitmap();
         }},
        {"flash_choque",
         [](int) {
             return flash({0.9f, 0.05f, 0.05f, 1});
         }},
        {"flash_nitro",
         [](int) {
             return flash({0.2f, 0.6f, 1.0f, 1});
         }},
        {"flash_reparacion",
         [](int) {
             return flash({0.25f, 0.95f, 0.35f, 1});
         }},
        {"flash_parachoques",
         [](int n) { return flash(bumperColors[static_cast<std::size_t>(std::clamp(n, 0, 8))]); }},
        {"pausa", [](int) { return icon(colorNeutral, pauseBars()); }},
        {"camara", [](int) { return icon(colorNeutral, cameraShape()); }},
        {"flecha_izquierda", [](int) { return icon(colorNeutral, chevron(false)); }},
        {"flecha_derecha", [](int) { return icon(colorNeutral, chevron(true)); }},
        {"moneda",
         [](int) {
             Painter p(128, 128);
             badge(p, colorGold);
             symbol(p, coinMark());
             return p.bitmap();
         }},
        {"avanza",
         [](int) {
             return icon({0.25f, 0.6f, 0.95f, 1}, arrowUp());
         }},
        {"desafio",
         [](int) {
             Painter p(128, 128);
             badge(p, colorChallenge);
             symbol(p, flag());
             p.fill(checks(), {0.1f, 0.1f, 0.15f, 1});
             return p.bitmap();
         }},
        {"especial",
         [](int) {
             return icon(colorGold, star({0.5f, 0.52f}, 5, 0.3f, 0.13f));
         }},
        {"pintura",
         [](int) {
             return icon({0.9f, 0.3f, 0.6f, 1}, drop());
         }},
        {"rin",
         [](int) {
             return icon({0.45f, 0.5f, 0.58f, 1}, wheel());
         }},
        {"objetivoMinMonedas", [](int) { return icon(colorGold, coinMark()); }},
        {"objetivoMinToques", [](int) { return icon(colorRepair, burst()); }},
        {"objetivoMaxToques", [](int) { return icon(colorRepair, burst(), 0, true); }},
        {"objetivoMinPoderes", [](int) { return icon(colorNitro, bolt()); }},
        {"objetivoMaxPoderes", [](int) { return icon(colorNitro, bolt(), 0, true); }},
        {"nitro", [](int n) { return icon(colorNitro, flame(), n); }},
        {"parachoques", [](int n) { return icon(colorBumper, shield(), n); }},
        {"reparacion", [](int n) { return icon(colorRepair, wrench(), n); }},
        {"mejora", [](int n) { return skill(n); }},
        {"carga", [](int n) { return cargo(n); }},
        {"cajaCarga", [](int n) { return cargoBox(n); }},
        {"caja",
         [](int) {
             // The box on the car and on the offers: a wooden crate.
             Painter p(128, 128);
             p.fill(box({0.5f, 0.5f}, {0.46f, 0.46f}, 0.04f), {0.6f, 0.4f, 0.2f, 1});
             p.fill(crate(), {0.85f, 0.65f, 0.38f, 1});
             return p.bitmap();
         }},
        // An upgrade level: four rising bars, the first n lit.
        {"nivel",
         [](int n) {
             Painter p(128, 128);
             for (int i = 0; i < 4; ++i) {
                 const float alto = 0.16f + 0.09f * static_cast<float>(i);
                 const Shape barra =
                     box({0.2f + 0.2f * static_cast<float>(i), 0.9f - alto}, {0.07f, alto}, 0.03f);
                 p.fill(grow(barra, 0.02f), shadow);
                 p.fill(barra, i < n ? colorGold : Color{0.25f, 0.27f, 0.32f, 1});
             }
             return p.bitmap();
         }},
    };
    for (const auto& [name, drawer] : table) Pictures::add(name, drawer, numbering(name));
}
