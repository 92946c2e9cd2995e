#include "platform/render/Painter.h"

#include <algorithm>
#include <cmath>

namespace {

float len(Vec2 v) {
    return std::sqrt(v.x * v.x + v.y * v.y);
}
float dot(Vec2 a, Vec2 b) {
    return a.x * b.x + a.y * b.y;
}

} // namespace

namespace shape {

Shape circle(Vec2 c, float r) {
    return [=](Vec2 p) { return len(p - c) - r; };
}
Shape ring(Vec2 c, float r, float thickness) {
    return [=](Vec2 p) { return std::fabs(len(p - c) - r) - thickness / 2; };
}
Shape box(Vec2 c, Vec2 half, float radius) {
    return [=](Vec2 p) {
        const Vec2 q{std::fabs(p.x - c.x) - half.x + radius, std::fabs(p.y - c.y) - half.y + radius};
        const Vec2 out{std::max(q.x, 0.0f), std::max(q.y, 0.0f)};
        return len(out) + std::min(std::max(q.x, q.y), 0.0f) - radius;
    };
}
Shape segment(Vec2 a, Vec2 b, float r) {
    return [=](Vec2 p) {
        const Vec2 pa = p - a, ba = b - a;
        const float h = std::clamp(dot(pa, ba) / std::max(dot(ba, ba), 1e-9f), 0.0f, 1.0f);
        return len(pa - ba * h) - r;
    };
}
Shape polygon(std::vector<Vec2> pts) {
    return [pts = std::move(pts)](Vec2 p) {
        float d = 1e9f;
        bool inside = false;
        for (std::size_t i = 0, j = pts.size() - 1; i < pts.size(); j = i++) {
            const Vec2 a = pts[j], b = pts[i];
            const Vec2 pa = p - a, ba = b - a;
            const float h = std::clamp(dot(pa, ba) / std::max(dot(ba, ba), 1e-9f), 0.0f, 1.0f);
            d = std::min(d, len(pa - ba * h));
            if ((a.y > p.y) != (b.y > p.y) && p.x < (b.x - a.x) * (p.y - a.y) / (b.y - a.y) + a.x)
                inside = !inside;
        }
        return inside ? -d : d;
    };
}
Shape unite(Shape a, Shape b) {
    return [=](Vec2 p) { return std::min(a(p), b(p)); };
}
Shape subtract(Shape a, Shape b) {
    return [=](Vec2 p) { return std::max(a(p), -b(p)); };
}
Shape grow(Shape a, float by) {
    return [=](Vec2 p) { return a(p) - by; };
}
Shape star(Vec2 c, int points, float outer, float inner, float turn) {
    std::vector<Vec2> pts;
    const float pi = 3.14159265f;
    for (int i = 0; i < points * 2; ++i) {
        const float a = turn - pi / 2 + pi * static_cast<float>(i) / points;
        const float r = i % 2 ? inner : outer;
        pts.push_back({c.x + std::cos(a) * r, c.y + std::sin(a) * r});
    }
    return polygon(std::move(pts));
}

} // namespace shape

Painter::Painter(int w, int h) : w_(w), h_(h), px_(static_cast<std::size_t>(w) * h, Color{0, 0, 0, 0}) {}

void Painter::fill(const Shape& s, Color c) {
    fillWith(s, [&](Vec2) { return c; });
}

void Painter::fillWith(const Shape& s, const std::function<Color(Vec2)>& colorAt) {
    const float unit = static_cast<float>(std::min(w_, h_));
    for (int y = 0; y < h_; ++y)
        for (int x = 0; x < w_; ++x) {
            const Vec2 p{(x + 0.5f) / w_, (y + 0.5f) / h_};
            const float cover = std::clamp(0.5f - s(p) * unit, 0.0f, 1.0f);
            if (cover <= 0) continue;
            const Color c = colorAt(p);
            blend(x, y, c, cover * c.a);
        }
}

Pictures::Bitmap Painter::bitmap() const {
    Pictures::Bitmap b{w_, h_, std::vector<uint8_t>(px_.size() * 4)};
    for (std::size_t i = 0; i < px_.size(); ++i) {
        const Color& c = px_[i];
        const float a = std::clamp(c.a, 0.0f, 1.0f);
        // Stored straight (not premultiplied), as the renderer expects.
        const float k = a > 0 ? 1 / a : 0;
        b.rgba[i * 4 + 0] = static_cast<uint8_t>(std::lround(std::clamp(c.r * k, 0.0f, 1.0f) * 255));
        b.rgba[i * 4 + 1] = static_cast<uint8_t>(std::lround(std::clamp(c.g * k, 0.0f, 1.0f) * 255));
        b.rgba[i * 4 + 2] = static_cast<uint8_t>(std::lround(std::clamp(c.b * k, 0.0f, 1.0f) * 255));
        b.rgba[i * 4 + 3] = static_cast<uint8_t>(std::lround(a * 255));
    }
    return b;
}

// Premultiplied while painting, so layers compose correctly.
void Painter::blend(int x, int y, Color c, float a) {
    Color& d = px_[static_cast<std::size_t>(y) * w_ + x];
    d.r = c.r * a + d.r * (1 - a);
    d.g = c.g * a + d.g * (1 - a);
    d.b = c.b * a + d.b * (1 - a);
    d.a = a + d.a * (1 - a);
}
