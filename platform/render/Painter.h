#pragma once
// Vector shapes for pictures drawn by code, and the painter that rasterises them. Shapes are
// signed distances in picture units (0..1 across the picture, y down), negative inside;
// coverage comes from the distance in pixels, which anti-aliases edges at no extra cost.
#include "platform/render/Pictures.h"

#include <functional>
#include <vector>

using Shape = std::function<float(Vec2)>;

namespace shape {
Shape circle(Vec2 c, float r);
Shape ring(Vec2 c, float r, float thickness);
Shape box(Vec2 c, Vec2 half, float radius = 0);
Shape segment(Vec2 a, Vec2 b, float r);
Shape polygon(std::vector<Vec2> pts);
Shape unite(Shape a, Shape b);
Shape subtract(Shape a, Shape b);
Shape grow(Shape a, float by);
Shape star(Vec2 c, int points, float outer, float inner, float turn = 0);
} // namespace shape

class Painter {
public:
    Painter(int w, int h);

    // Paints `color` over what is there, through the shape's coverage.
    void fill(const Shape& s, Color c);
    void fillWith(const Shape& s, const std::function<Color(Vec2)>& colorAt);
    Pictures::Bitmap bitmap() const;

private:
    void blend(int x, int y, Color c, float a);
    int w_, h_;
    std::vector<Color> px_;
};
