#pragma once
// The glyphs of the game's one typeface, rasterised once at a fixed size into a single
// alpha image as they are first asked for. Both the 2D text and the 3D TextMesh draw from
// it, scaling quads to the size they want; layout needs no window.
#include <cstdint>
#include <string_view>
#include <unordered_map>
#include <vector>

class GlyphAtlas {
public:
    // Pixel height of a line as rasterised; drawn sizes scale from this.
    static constexpr int rasterHeight = 64;
    static constexpr int atlasSize = 1024;

    struct Glyph {
        // Where it is in the atlas, pixels; a glyph image is one full line box tall.
        int x = 0, y = 0, w = 0, h = 0;
        // Pen movement to the next glyph, pixels at rasterHeight.
        float advance = 0;
    };

    static GlyphAtlas& instance();

    // False when the font could not be opened (then every glyph is empty with a fixed
    // advance, so layout still works).
    bool available();
    // The glyph of a code point, rasterised now if it is new.
    const Glyph& glyph(char32_t codepoint);
    // Advance of a whole string, pixels at rasterHeight.
    float width(std::string_view utf8);

    // One byte of coverage per pixel, atlasSize x atlasSize, rows from the top.
    const std::vector<uint8_t>& pixels() const { return pixels_; }
    // Bumped when a glyph is added, so the renderer knows when to upload again.
    uint64_t revision() const { return revision_; }

    static std::vector<char32_t> decode(std::string_view utf8);

private:
    GlyphAtlas();
    bool open();
    void* font_ = nullptr;
    bool tried_ = false;
    std::vector<uint8_t> pixels_;
    uint64_t revision_ = 0;
    int penX_ = 1, penY_ = 1;
    std::unordered_map<char32_t, Glyph> glyphs_;
};
