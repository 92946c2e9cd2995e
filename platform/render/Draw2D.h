#pragma once
// Screen-space drawing for the UI and the HUD: coloured or textured rectangles and lines of
// text, in window pixels with the origin at the top left (the same pixels Input reports).
//
//     Engine::addDrawHook([] {
//         Draw2D::quad({20, 20, 200, 40}, {0, 0, 0, 0.5f});                 // a panel
//         Draw2D::text("Vida 100", {30, 28}, 24, {1, 1, 1, 1});              // a label
//         Draw2D::quad({240, 20, 64, 64}, {1, 1, 1, 1}, Textures::find("moneda")); // an image
//     });
//
// Calls only record commands; the renderer draws them over the 3D scene when the frame is
// presented, in the order they were made (later ones on top), so a draw hook may be
// registered before or after the renderer's. Commands belong to the frame they were made in:
// the first call in a new frame drops the previous frame's list. With no renderer (headless)
// nothing is drawn and `commands()` reads the list back, so UI tests can check what a screen
// would draw.
//
// Images are RGBA8 pixels registered once under a name (`Textures::add`); materials of 3D
// objects name the same textures in "_MainTex". Text is DejaVu Sans; `measureText` works
// headless too, so layouts can be computed and tested without a window.
#include "platform/core/Color.h"
#include "platform/core/Math.h"
#include "platform/render/Render.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

struct Rect {
    float x = 0, y = 0, w = 0, h = 0;
    bool contains(Vec2 p) const { return p.x >= x && p.y >= y && p.x < x + w && p.y < y + h; }
    bool operator==(const Rect&) const = default;
};

// 0 means no texture (a plain colour).
using TextureId = uint32_t;

class Textures {
public:
    // Registers (or replaces) an image of `width` x `height` RGBA8 pixels, rows from the
    // top. Returns its id, which stays the same when the name is registered again.
    static TextureId add(const std::string& name, int width, int height, std::vector<uint8_t> rgba);
    // 0 when there is no texture of that name.
    static TextureId find(std::string_view name);

    struct Image {
        std::string name;
        int width = 0, height = 0;
        std::vector<uint8_t> rgba;
        // Bumped by every add, so the renderer knows when to upload again.
        uint64_t revision = 0;
    };
    // nullptr for 0 or an unknown id.
    static const Image* get(TextureId id);
    // Forgets every texture (Engine::reset does not: images are assets, not scene state).
    static void clear();
};

class Draw2D {
public:
    // Fan: triangles from the first point to each next pair (rotated quads, dial wedges).
    enum class Kind { Quad, Text, Fan };
    struct Command {
        Kind kind = Kind::Quad;
        Rect rect;   // quads: where; text: where the anchor point is (w, h are 0)
        Color color; // multiplied with the texture (quads) or the glyphs (text)
        TextureId texture = 0;
        // The part of the texture to show, in 0..1 with (0, 0) at the top left.
        Rect uv{0, 0, 1, 1};
        std::string text;
        float size = 0; // text: pixel height of a line
        TextAnchor anchor = TextAnchor::UpperLeft;
        // Fans: the points in window pixels and their texture coordinates, pair by pair.
        std::vector<Vec2> points;
        std::vector<Vec2> uvs;
    };

    // A filled rectangle, tinted `color`; with a texture, its `uv` part stretched over it.
    static void quad(Rect r, Color color, TextureId texture = 0, Rect uv = {0, 0, 1, 1});
    // A fan of triangles around points[0] (see Kind::Fan); `uvs` has one entry per point.
    static void fan(std::vector<Vec2> points, std::vector<Vec2> uvs, Color color, TextureId texture = 0);
    // One line of UTF-8 text whose line box is `pixelSize` tall, placed so that `anchor`
    // of its box falls on `at` (UpperLeft: `at` is the top left corner).
    static void text(std::string_view utf8, Vec2 at, float pixelSize, Color color,
                     TextAnchor anchor = TextAnchor::UpperLeft);
    // Width and height in pixels of `utf8` drawn at `pixelSize`.
    static Vec2 measureText(std::string_view utf8, float pixelSize);

    // Size of the drawing area in pixels: the current backend's (the window's, or 1280x720
    // with no window).
    static Vec2 screenSize();

    // This frame's commands, in order.
    static const std::vector<Command>& commands();

    // --- for the renderer ---
    // Sets the current backend's size (a headless test that wants another screen).
    static void setScreenSize(Vec2 size);
    // Hands over this frame's commands and empties the list.
    static std::vector<Command> take();
};
