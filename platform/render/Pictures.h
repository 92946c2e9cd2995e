#pragma once
// Pictures drawn by code: whoever owns the art registers a drawer under a name, and the
// picture is rasterised into an RGBA image and registered as a texture of that name at its
// first use, so no picture files need to ship.
//
//     Pictures::add("punto", [](int) {
//         Painter p(64, 64);                                   // Painter.h
//         p.fill(shape::circle({0.5f, 0.5f}, 0.4f), {1, 1, 1, 1});
//         return p.bitmap();
//     });
//     Pictures::add("nivel", &drawLevel, Pictures::Numbering::Required); // "nivel0", "nivel3"...
//
// Pictures are assets: they outlive Engine::reset, as textures do.
#include "platform/render/Draw2D.h"

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

class Pictures {
public:
    struct Bitmap {
        int width = 0, height = 0;
        std::vector<uint8_t> rgba;
        // Pixel (x, y) from the top left; transparent black outside.
        Color at(int x, int y) const;
    };

    // Draws one picture; a numbered family gets the number written after its name.
    using Drawer = std::function<Bitmap(int number)>;
    // How a name carries a number (one or two digits): not at all; always (the plain family
    // name is no picture); or optionally (the plain name draws number 0).
    enum class Numbering { None, Required, Optional };

    // Registers (or replaces) the drawer of `name`, a family's name when it is numbered.
    // A texture already made from the old drawer stays as it was.
    static void add(std::string name, Drawer drawer, Numbering numbering = Numbering::None);
    // Whether a drawer is registered for this name.
    static bool known(std::string_view name);
    // The picture drawn now (an empty bitmap for an unknown name).
    static Bitmap draw(std::string_view name);
    // Its texture, drawn and registered on first use; 0 for an unknown name that is not
    // a registered texture either.
    static TextureId texture(std::string_view name);
    // Starts drawing every registered picture on a worker thread, so start-up does not wait
    // for them and the first frames find them drawn; texture() takes them from there (or
    // draws one itself if the worker has not reached it yet). Textures are still registered
    // on the caller's thread, at first use.
    static void drawAheadOfUse();
    // The registered names in order, the numbered families once each ("nivel0" when the
    // number is required, the plain name when it is optional).
    static std::vector<std::string> names();
};
