#pragma once
// How much of a picture one colour covers: the share of pixels of its most common RGB value
// (alpha ignored). A screen that is mostly one flat colour reads as a form, not a game; the
// menus keep this at a quarter or less.
#include <cstdint>
#include <vector>

struct ColorDominante {
    uint8_t r = 0, g = 0, b = 0;
    // 0..1 of the pixels.
    double proporcion = 0;
};

ColorDominante colorDominante(int ancho, int alto, const std::vector<uint8_t>& rgba);
