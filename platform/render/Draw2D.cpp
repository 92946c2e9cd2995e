#include "platform/render/Draw2D.h"

#include "platform/core/Engine.h"
#include "platform/core/Time.h"
#include "platform/render/GlyphAtlas.h"

#include <algorithm>
#include <memory>

// ---------------------------------------------------------------- Textures

namespace {
std::vector<std::unique_ptr<Textures::Image>>& images() {
    static std::vector<std::unique_ptr<Textures::Image>> list;
    return list;
}
uint64_t nextRevision = 1;
} // namespace

TextureId Textures::add(const std::string& name, int width, int height, std::vector<uint8_t> rgba) {
    auto& list = images();
    // Forces four bytes per pixel: 2 by 3 gives 24. Short data is padded with zeros, excess is
    // cut, and a negative side counts as 0.
    rgba.resize(static_cast<std::size_t>(std::max(width, 0)) * std::max(height, 0) * 4);
    // An existing name is replaced in place, so its id stays valid and only the revision changes.
    for (std::size_t i = 0; i < list.size(); ++i) {
        if (list[i]->name != name) continue;
        *list[i] = Image{name, width, height, std::move(rgba), nextRevision++};
        return static_cast<TextureId>(i + 1);
    }
    list.push_back(std::make_unique<Image>(Image{name, width, height, std::move(rgba), nextRevision++}));
    return static_cast<TextureId>(list.size());
}

TextureId Textures::find(std::string_view name) {
    const auto& list = images();
    for (std::size_t i = 0; i < list.size(); ++i)
        if (list[i]->name == name) return static_cast<TextureId>(i + 1);
    return 0;
}

const Textures::Image* Textures::get(TextureId id) {
    const auto& list = images();
    return id == 0 || id > list.size() ? nullptr : list[id - 1].get();
}

void Textures::clear() {
    // Ids start again at 1 afterwards, but nextRevision keeps counting, so a reused id never
    // repeats an earlier revision.
    images().clear();
}

// ---------------------------------------------------------------- Draw2D

namespace {
struct Queue {
    std::vector<Draw2D::Command> commands;
    int frame = -1;
};
Queue& queue() {
    static Queue q;
    return q;
}

[[maybe_unused]] const bool registered = Engine::addModule({"draw2d", [] { queue() = {}; }, {}});
std::vector<Draw2D::Command>& current() {
    auto& q = queue();
    // Even reading the list passes through here, so a read in a new frame finds it empty.
    if (q.frame != Time::frameCount) {
        q.commands.clear();
        q.frame = Time::frameCount;
    }
    return q.commands;
}
} // namespace

void Draw2D::quad(Rect r, Color color, TextureId texture, Rect uv) {
    Command c;
    c.kind = Kind::Quad;
    c.rect = r;
    c.color = color;
    c.texture = texture;
    c.uv = uv;
    current().push_back(std::move(c));
}

void Draw2D::fan(std::vector<Vec2> points, std::vector<Vec2> uvs, Color color, TextureId texture) {
    if (points.size() < 3) return;
    // One uv per point: missing ones are filled with default values and extra ones are cut.
    uvs.resize(points.size());
    Command c;
    c.kind = Kind::Fan;
    c.color = color;
    c.texture = texture;
    c.points = std::move(points);
    c.uvs = std::move(uvs);
    current().push_back(std::move(c));
}

void Draw2D::text(std::string_view utf8, Vec2 at, float pixelSize, Color color, TextAnchor anchor) {
    Command c;
    c.kind = Kind::Text;
    c.rect = {at.x, at.y, 0, 0};
    c.color = color;
    c.text = std::string(utf8);
    c.size = pixelSize;
    c.anchor = anchor;
    current().push_back(std::move(c));
}

Vec2 Draw2D::measureText(std::string_view utf8, float pixelSize) {
    // The atlas measures at its raster height, so text at half that size is half as wide.
    const float scale = pixelSize / GlyphAtlas::rasterHeight;
    return {GlyphAtlas::instance().width(utf8) * scale, utf8.empty() ? 0 : pixelSize};
}

Vec2 Draw2D::screenSize() {
    return Engine::backend().screenSize();
}

void Draw2D::setScreenSize(Vec2 size) {
    Engine::backend().setScreenSize(size);
}

const std::vector<Draw2D::Command>& Draw2D::commands() {
    // The reference shows later draws too, and its contents go at the next frame or take().
    return current();
}

std::vector<Draw2D::Command> Draw2D::take() {
    std::vector<Draw2D::Command> out;
    // The swap hands over the commands without copying and leaves the queue empty for further
    // drawing in the same frame.
    out.swap(current());
    return out;
}
