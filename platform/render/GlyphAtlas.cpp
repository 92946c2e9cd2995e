#include "platform/render/GlyphAtlas.h"

#include "platform/services/Log.h"

#include <SDL_ttf.h>

#include <algorithm>
#include <cstdlib>
#include <string>

namespace {
const char* const fontPaths[] = {
    "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf",
    "/usr/share/fonts/TTF/DejaVuSans.ttf",
    "/usr/local/share/fonts/DejaVuSans.ttf",
};
} // namespace

GlyphAtlas& GlyphAtlas::instance() {
    static GlyphAtlas atlas;
    return atlas;
}

GlyphAtlas::GlyphAtlas() : pixels_(static_cast<std::size_t>(atlasSize) * atlasSize, 0) {}

bool GlyphAtlas::open() {
    if (tried_) return font_ != nullptr;
    tried_ = true;
    if (!TTF_WasInit() && TTF_Init() != 0) {
        Log::warn("text", std::string("cannot start the font library: ") + TTF_GetError());
        return false;
    }
    std::vector<std::string> paths;
    if (const char* env = std::getenv("CARRIL_FONT")) paths.emplace_back(env);
    for (const char* p : fontPaths) paths.emplace_back(p);
    for (const auto& p : paths) {
        // The size is in points at 72 dpi, so roughly the pixel height of a line.
        if (TTF_Font* f = TTF_OpenFont(p.c_str(), rasterHeight * 3 / 4)) {
            font_ = f;
            return true;
        }
    }
    Log::warn("text", "DejaVu Sans not found; text will not show (install fonts-dejavu-core)");
    return false;
}

bool GlyphAtlas::available() {
    return open();
}

std::vector<char32_t> GlyphAtlas::decode(std::string_view s) {
    std::vector<char32_t> out;
    out.reserve(s.size());
    for (std::size_t i = 0; i < s.size();) {
        const auto c = static_cast<unsigned char>(s[i]);
        // The lead byte gives the length; a stray byte or a sequence cut off by the end becomes
        // one '?' and skips one byte. For C3 A9, n is 2 and cp goes from 3 to (3 << 6) | 0x29 =
        // 0xE9.
        int n = c < 0x80 ? 1 : (c >> 5) == 6 ? 2 : (c >> 4) == 14 ? 3 : (c >> 3) == 30 ? 4 : 0;
        if (n == 0 || i + n > s.size()) {
            out.push_back(U'?');
            ++i;
            continue;
        }
        char32_t cp = n == 1 ? c : n == 2 ? (c & 0x1F) : n == 3 ? (c & 0x0F) : (c & 0x07);
        for (int k = 1; k < n; ++k) cp = (cp << 6) | (static_cast<unsigned char>(s[i + k]) & 0x3F);
        out.push_back(cp);
        i += n;
    }
    return out;
}

const GlyphAtlas::Glyph& GlyphAtlas::glyph(char32_t cp) {
    if (auto it = glyphs_.find(cp); it != glyphs_.end()) return it->second;
    Glyph g;
    // Half a line, 32 pixels, stays in force when the font or its metrics are unavailable.
    g.advance = rasterHeight * 0.5f;
    if (open()) {
        auto* font = static_cast<TTF_Font*>(font_);
        int minx = 0, maxx = 0, miny = 0, maxy = 0, advance = 0;
        if (TTF_GlyphMetrics32(font, static_cast<Uint32>(cp), &minx, &maxx, &miny, &maxy, &advance) == 0)
            g.advance = static_cast<float>(advance);
        SDL_Color white{255, 255, 255, 255};
        SDL_Surface* raw =
            cp == U' ' ? nullptr : TTF_RenderGlyph32_Blended(font, static_cast<Uint32>(cp), white);
        // RGBA32 fixes the byte order on every platform, so coverage can be read from byte 3 of
        // each pixel below.
        SDL_Surface* s = raw ? SDL_ConvertSurfaceFormat(raw, SDL_PIXELFORMAT_RGBA32, 0) : nullptr;
        if (raw) SDL_FreeSurface(raw);
        if (s) {
            const int w = std::min(s->w, atlasSize - 2), h = std::min(s->h, atlasSize - 2);
            // With penX_ at 990 and w at 40, 1031 passes 1024, so the glyph starts a new row 72
            // pixels lower.
            if (penX_ + w + 1 > atlasSize) {
                penX_ = 1;
                penY_ += rasterHeight + 8;
            }
            // Once the rows run out, a glyph is cached with zero size but its real advance, and
            // revision_ stays put.
            if (penY_ + h + 1 <= atlasSize) {
                SDL_LockSurface(s);
                for (int y = 0; y < h; ++y) {
                    const auto* row =
                        static_cast<const uint8_t*>(s->pixels) + static_cast<std::ptrdiff_t>(y) * s->pitch;
                    for (int x = 0; x < w; ++x)
                        pixels_[static_cast<std::size_t>(penY_ + y) * atlasSize + penX_ + x] = row[x * 4 + 3];
                }
                SDL_UnlockSurface(s);
                g.x = penX_;
                g.y = penY_;
                g.w = w;
                g.h = h;
                penX_ += w + 2;
                ++revision_;
            }
            SDL_FreeSurface(s);
        }
    }
    // References into an unordered_map survive later insertions, so a caller can hold one glyph
    // while asking for another.
    return glyphs_.emplace(cp, g).first->second;
}

// Measuring rasterises glyphs not seen before, so it can raise the revision.
float GlyphAtlas::width(std::string_view utf8) {
    float w = 0;
    for (char32_t cp : decode(utf8)) w += glyph(cp).advance;
    return w;
}
