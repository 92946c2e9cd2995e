#include "contenido/Icono.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace icono {

namespace {

struct Rgba {
    float r, g, b, a;
};

Rgba mezclar(Rgba a, Rgba b, float t) {
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}

// Distance from (x, y) to a rounded box centred at (cx, cy): negative inside.
float cajaRedondeada(float x, float y, float cx, float cy, float mitadAncho, float mitadAlto, float radio) {
    const float qx = std::abs(x - cx) - mitadAncho + radio, qy = std::abs(y - cy) - mitadAlto + radio;
    const float fuera = std::hypot(std::max(qx, 0.0f), std::max(qy, 0.0f));
    return fuera + std::min(std::max(qx, qy), 0.0f) - radio;
}

// The colour of one point of the icon, in a unit square with y down; a = 0 off the icon.
Rgba puntoDelIcono(float x, float y) {
    if (cajaRedondeada(x, y, 0.5f, 0.5f, 0.5f, 0.5f, 0.2f) > 0) return {0, 0, 0, 0};
    constexpr float horizonte = 0.46f;
    // Dusk: warm at the horizon, deep blue above; a low sun.
    Rgba c =
        mezclar({0.16f, 0.18f, 0.42f, 1}, {0.98f, 0.58f, 0.30f, 1}, std::clamp(y / horizonte, 0.0f, 1.0f));
    const float sol = std::hypot(x - 0.5f, y - horizonte);
    if (y < horizonte && sol < 0.13f) c = mezclar(c, {1.0f, 0.86f, 0.45f, 1}, 0.9f);
    if (y >= horizonte) {
        // Grass on both sides, darker near the viewer.
        c = mezclar({0.30f, 0.55f, 0.32f, 1}, {0.16f, 0.34f, 0.22f, 1}, (y - horizonte) / (1 - horizonte));
        // The road narrows to the horizon's middle; t is 0 there and 1 at the bottom edge.
        const float t = (y - horizonte) / (1 - horizonte);
        const float mitad = 0.03f + 0.55f * t;
        const float u = (x - 0.5f) / mitad;
        if (std::abs(u) <= 1) {
            c = {0.22f, 0.23f, 0.27f, 1};
            // The two edge lines and three lane lines, dashed towards the viewer.
            for (float linea : {-1.0f, -0.5f, 0.0f, 0.5f, 1.0f}) {
                const float ancho = (std::abs(linea) == 1 ? 0.05f : 0.03f);
                const bool trazo = std::abs(linea) == 1 || std::fmod(std::pow(t, 0.5f) * 9, 1.0f) < 0.55f;
                if (std::abs(u - linea) < ancho && trazo) c = {0.95f, 0.93f, 0.85f, 1};
            }
        }
    }
    // The player's car from behind, in the lane right of the middle.
    const float cx = 0.62f, base = 0.86f;
    if (cajaRedondeada(x, y, cx, base - 0.12f, 0.17f, 0.09f, 0.04f) < 0) c = {0.86f, 0.14f, 0.16f, 1};
    if (cajaRedondeada(x, y, cx, base - 0.25f, 0.12f, 0.06f, 0.04f) < 0) c = {0.80f, 0.12f, 0.14f, 1};
    if (cajaRedondeada(x, y, cx, base - 0.25f, 0.09f, 0.035f, 0.02f) < 0) c = {0.45f, 0.65f, 0.85f, 1};
    for (float lado : {-1.0f, 1.0f})
        if (cajaRedondeada(x, y, cx + lado * 0.12f, base - 0.15f, 0.035f, 0.02f, 0.01f) < 0)
            c = {1.0f, 0.85f, 0.35f, 1};
    for (float lado : {-1.0f, 1.0f})
        if (cajaRedondeada(x, y, cx + lado * 0.12f, base - 0.01f, 0.04f, 0.035f, 0.015f) < 0)
            c = {0.08f, 0.08f, 0.09f, 1};
    return c;
}

} // namespace

std::vector<uint8_t> dibujar(int lado) {
    if (lado <= 0) return {};
    // Four by four samples a pixel, so edges stay smooth at 16 pixels as at 512.
    constexpr int muestras = 4;
    std::vector<uint8_t> rgba(static_cast<std::size_t>(lado) * lado * 4);
    for (int py = 0; py < lado; ++py)
        for (int px = 0; px < lado; ++px) {
            std::array<float, 4> suma{};
            for (int sy = 0; sy < muestras; ++sy)
                for (int sx = 0; sx < muestras; ++sx) {
                    const float x =
                        (static_cast<float>(px) + (static_cast<float>(sx) + 0.5f) / muestras) / lado;
                    const float y =
                        (static_cast<float>(py) + (static_cast<float>(sy) + 0.5f) / muestras) / lado;
                    const Rgba c = puntoDelIcono(x, y);
                    // Premultiplied, so a transparent sample adds no colour.
                    suma[0] += c.r * c.a;
                    suma[1] += c.g * c.a;
                    suma[2] += c.b * c.a;
                    suma[3] += c.a;
                }
            const auto at = (static_cast<std::size_t>(py) * lado + px) * 4;
            const float a = suma[3];
            for (int k = 0; k < 3; ++k)
                rgba[at + k] =
                    static_cast<uint8_t>(std::lround(a > 0 ? 255 * std::clamp(suma[k] / a, 0.0f, 1.0f) : 0));
            rgba[at + 3] = static_cast<uint8_t>(std::lround(255 * a / (muestras * muestras)));
        }
    return rgba;
}

} // namespace icono
