#include "platform/ui/UiInternal.h"

#include "platform/ui/KeyFocus.h"

#include "platform/render/Pictures.h"

#include <algorithm>
#include <cmath>

using namespace ui_detail;

namespace {

Color multiply(Color a, Color b) {
    return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a};
}

// Counter-clockwise as the player sees it; window y grows downwards.
Vec2 rotateOnScreen(Vec2 p, Vec2 pivot, float degrees) {
    // With y growing downwards the sine signs are swapped from the textbook form: at 90 degrees a
    // point 10 to the right of the pivot lands 10 above it.
    const float a = degrees * 3.14159265f / 180.0f;
    const float c = std::cos(a), s = std::sin(a);
    const float dx = p.x - pivot.x, dy = p.y - pivot.y;
    return {pivot.x + dx * c + dy * s, pivot.y - dx * s + dy * c};
}

// The filled part of a dial: a fan from the centre, starting straight up and running along
// the rectangle's edge, with a point at every corner it passes.
Ui::DrawItem radialFan(const Image& img, Rect r, Color c, float fill, bool counterClockwise) {
    const Vec2 centre{r.x + r.w / 2, r.y + r.h / 2};
    const float hw = r.w / 2, hh = r.h / 2;
    const float tau = 6.2831853f;
    // Follows a ray from the centre, with angle 0 pointing up, until it meets the nearer of the
    // vertical and horizontal sides. A ray parallel to a side would divide by zero, so that
    // distance becomes 1e30 and the other one wins.
    auto edge = [&](float a) {
        const float dx = std::sin(a) * (counterClockwise ? -1.0f : 1.0f), dy = -std::cos(a);
        const float t = std::min(std::abs(dx) > 1e-6f ? hw / std::abs(dx) : 1e30f,
                                 std::abs(dy) > 1e-6f ? hh / std::abs(dy) : 1e30f);
        return Vec2{centre.x + dx * t, centre.y + dy * t};
    };
    Ui::DrawItem d;
    d.kind = Draw2D::Kind::Fan;
    d.color = c;
    d.picture = img.picture;
    d.source = &img;
    auto add = [&](Vec2 p) {
        d.points.push_back(p);
        // Texture coordinates come from the position in the whole rectangle, so the picture stays
        // still while the fill uncovers it.
        d.uvs.push_back({r.w > 0 ? (p.x - r.x) / r.w : 0, r.h > 0 ? (p.y - r.y) / r.h : 0});
    };
    add(centre);
    const float end = fill * tau;
    // The angle from straight up to the first corner. In a square the corners lie at 45, 135, 225
    // and 315 degrees; a fill of 0.5 ends at 180, so the fan is the centre, the top point, two
    // corners and the bottom point.
    const float corner = std::atan2(hw, hh);
    const float corners[] = {corner, tau / 2 - corner, tau / 2 + corner, tau - corner};
    add(edge(0));
    for (float k : corners)
        if (k < end) add(edge(k));
    add(edge(end));
    return d;
}

void emitImage(const Image& img, std::vector<Ui::DrawItem>& out) {
    const auto* rt = img.getComponent<RectTransform>();
    if (!rt) return;
    Rect r = rt->screenRect();
    Rect uv{0, 0, 1, 1};
    Color c = multiply(img.color, img.tint);
    c.a = Ui::effectiveAlpha(img);
    if (c.a <= 0) return;
    if (img.preserveAspect && !img.picture.empty()) {
        if (const auto* t = Textures::get(Pictures::texture(img.picture)); t && t->height > 0 && r.h > 0) {
            const float aspect = static_cast<float>(t->width) / t->height;
            if (r.w / r.h > aspect) {
                const float w = r.h * aspect;
                r = {r.x + (r.w - w) / 2, r.y, w, r.h};
            } else {
                const float h = r.w / aspect;
                r = {r.x, r.y + (r.h - h) / 2, r.w, h};
            }
        }
    }
    if (img.cropToFill && !img.picture.empty()) {
        if (const auto* t = Textures::get(Pictures::texture(img.picture));
            t && t->height > 0 && r.h > 0 && r.w > 0) {
            const float aspect = static_cast<float>(t->width) / t->height, box = r.w / r.h;
            if (box > aspect)
                uv = {0, (1 - aspect / box) / 2, 1, aspect / box};
            else
                uv = {(1 - box / aspect) / 2, 0, box / aspect, 1};
        }
    }
    if (img.type == Image::Type::Filled) {
        const float f = img.fillAmount();
        if (f <= 0) return;
        const bool fromEnd = img.fillOrigin == Image::Origin::End;
        switch (img.fillMethod) {
        case Image::FillMethod::Horizontal:
            if (fromEnd) {
                r.x += r.w * (1 - f);
                uv.x = 1 - f;
            }
            r.w *= f;
            uv.w = f;
            break;
        case Image::FillMethod::Vertical:
            // Vertical fills grow from the bottom unless told to start at the top.
            if (!fromEnd) {
                r.y += r.h * (1 - f);
                uv.y = 1 - f;
            }
            r.h *= f;
            uv.h = f;
            break;
        case Image::FillMethod::Radial360:
            if (f < 1) {
                out.push_back(radialFan(img, r, c, f, fromEnd));
                return;
            }
            break;
        }
    }
    const Rect full = rt->screenRect();
    const Vec2 pivot{full.x + full.w * rt->pivot.x, full.y + full.h * rt->pivot.y};
    auto quad = [&](Rect at, Rect part) {
        Ui::DrawItem d;
        d.kind = Draw2D::Kind::Quad;
        d.rect = at;
        d.color = c;
        d.picture = img.picture;
        d.uv = part;
        d.source = &img;
        if (rt->rotation != 0) {
            d.kind = Draw2D::Kind::Fan;
            const Vec2 corners[] = {
                {at.x, at.y}, {at.x + at.w, at.y}, {at.x + at.w, at.y + at.h}, {at.x, at.y + at.h}};
            const Vec2 uvs[] = {{part.x, part.y},
                                {part.x + part.w, part.y},
                                {part.x + part.w, part.y + part.h},
                                {part.x, part.y + part.h}};
            for (int i = 0; i < 4; ++i) {
                d.points.push_back(rotateOnScreen(corners[i], pivot, rt->rotation));
                d.uvs.push_back(uvs[i]);
            }
        }
        out.push_back(std::move(d));
    };
    if (img.type != Image::Type::Sliced || img.picture.empty()) {
        quad(r, uv);
        return;
    }
    // Nine parts: corners keep their size, edges stretch one way, the middle both.
    const float b = std::clamp(img.sliceBorder, 0.0f, 0.5f);
    const float e = std::min({img.sliceSize * scaleOf(*img.gameObject()), r.w / 2, r.h / 2});
    const float xs[] = {r.x, r.x + e, r.x + r.w - e, r.x + r.w};
    const float ys[] = {r.y, r.y + e, r.y + r.h - e, r.y + r.h};
    const float us[] = {0, b, 1 - b, 1};
    for (int j = 0; j < 3; ++j)
        for (int i = 0; i < 3; ++i) {
            const Rect at{xs[i], ys[j], xs[i + 1] - xs[i], ys[j + 1] - ys[j]};
            if (at.w <= 0 || at.h <= 0) continue;
            quad(at, {us[i], us[j], us[i + 1] - us[i], us[j + 1] - us[j]});
        }
}

void emitLabel(const Label& l, std::vector<Ui::DrawItem>& out) {
    const auto* rt = l.getComponent<RectTransform>();
    if (!rt || l.text.empty()) return;
    Color c = multiply(l.color, l.tint);
    c.a = Ui::effectiveAlpha(l);
    if (c.a <= 0) return;
    const float s = scaleOf(*l.gameObject());
    const Rect r = rt->screenRect();
    const std::vector<std::string> lines = l.lines();
    const float size = l.fontSize * s;
    const float step = size * l.lineSpacing;
    // The last line adds its height but no further step: three lines of size 20 with spacing 1.5
    // take 20 + 2 * 30 = 80.
    const float total = size + step * (static_cast<float>(lines.size()) - 1);
    // Relies on the alignment values running row by row, three to a row: 5 is column 2, row 1, the
    // right end of the middle row.
    const int a = static_cast<int>(l.alignment);
    const int column = a % 3, row = a / 3;
    float y = row == 0 ? r.y : row == 1 ? r.y + (r.h - total) / 2 : r.y + r.h - total;
    const float x = column == 0 ? r.x : column == 1 ? r.x + r.w / 2 : r.x + r.w;
    // Only upper anchors are needed, since y already holds the top of each line after vertical
    // alignment.
    const TextAnchor anchors[] = {TextAnchor::UpperLeft, TextAnchor::UpperCenter, TextAnchor::UpperRight};
    for (const std::string& line : lines) {
        Ui::DrawItem d;
        d.kind = Draw2D::Kind::Text;
        d.rect = {x, y, 0, 0};
        d.color = c;
        d.text = line;
        d.size = size;
        d.anchor = anchors[column];
        d.source = &l;
        out.push_back(std::move(d));
        y += step;
    }
}

} // namespace

namespace Ui {

std::vector<DrawItem> collectDrawList() {
    std::vector<DrawItem> out;
    forEachGraphic([&](const Graphic& g) {
        if (auto* img = componentCast<Image>(&g))
            emitImage(*img, out);
        else if (auto* l = componentCast<Label>(&g))
            emitLabel(*l, out);
    });
    return out;
}

} // namespace Ui

void Ui::record() {
    for (const Ui::DrawItem& d : Ui::collectDrawList()) {
        const TextureId tex = d.picture.empty() ? 0 : Pictures::texture(d.picture);
        if (d.kind == Draw2D::Kind::Quad)
            Draw2D::quad(d.rect, d.color, tex, d.uv);
        else if (d.kind == Draw2D::Kind::Fan)
            Draw2D::fan(d.points, d.uvs, d.color, tex);
        else
            Draw2D::text(d.text, {d.rect.x, d.rect.y}, d.size, d.color, d.anchor);
    }
    drawFocus();
}
