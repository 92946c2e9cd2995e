/*
 * Runs the interface from layout to input and drawing. Canvases register themselves in a shared
 * list; one walk over that list, in drawing order, serves both the draw list and the hit test, so
 * what is seen on top is also what is tapped. Early in the frame routeEvents turns pointer state
 * and taps into presses and onTap calls, and later record turns images and labels into Draw2D
 * calls. Layout is kept in canvas units and computed on demand, while hit tests and draw items use
 * window pixels, so the canvas scale is applied at that border.
 */
#include "platform/ui/Ui.h"

#include "platform/core/Engine.h"
#include "platform/render/GlyphAtlas.h"
#include "platform/input/Input.h"
#include "platform/render/Pictures.h"
#include "platform/core/Time.h"

#include <algorithm>
#include <cmath>

namespace {

// Raw pointers in the order the canvases woke. Canvas::awake adds to the list, and both onDestroy
// and the destructor remove, because an entry left behind would dangle.
std::vector<Canvas*>& canvases() {
    static std::vector<Canvas*> list;
    return list;
}

// The object being pressed, remembered between frames so that the release reaches it even when the
// pointer has moved elsewhere.
ObjectRef pressedObject;

bool anyCanvasRunning() {
    for (Canvas* o : canvases())
        if (o->isActiveAndEnabled()) return true;
    return false;
}

// The search begins at the parent and skips objects without a RectTransform, so plain grouping
// objects may stand between two elements.
const RectTransform* parentRect(const GameObject& o) {
    for (Transform* t = o.transform().parent(); t; t = t->parent())
        if (auto* r = t->gameObject()->getComponent<RectTransform>()) return r;
    return nullptr;
}

// Grows or shrinks around the pivot, which stays put: 100 wide at x 0 with pivot 0.5 and scale 2
// gives 200 wide at x -50.
Rect scaled(Rect r, Vec2 scale, Vec2 pivot) {
    const float px = r.x + r.w * pivot.x, py = r.y + r.h * pivot.y;
    return {px - (px - r.x) * scale.x, py - (py - r.y) * scale.y, r.w * scale.x, r.h * scale.y};
}

bool visible(const Component& c) {
    return c.gameObject() && !c.gameObject()->isDestroyed() && c.isActiveAndEnabled();
}

// Every element of a canvas in drawing order: an object before its children.
template <class F> void walk(const GameObject& o, F&& f) {
    // Returning here drops the whole subtree, so children of an inactive object are neither drawn
    // nor hit.
    if (!o.activeInHierarchy() || o.isDestroyed()) return;
    f(o);
    for (Transform* c : o.transform().children()) walk(*c->gameObject(), f);
}

Canvas* canvasOfImpl(const GameObject& o) {
    for (const Transform* t = &o.transform(); t; t = t->parent())
        if (auto* c = t->gameObject()->getComponent<Canvas>()) return c;
    return nullptr;
}

// Lower sortingOrder comes first and so lies underneath; the stable sort leaves equal orders in
// the order of registration.
std::vector<Canvas*> sortedCanvases() {
    std::vector<Canvas*> out;
    for (Canvas* c : canvases()) {
        if (!visible(*c)) continue;
        // A canvas inside another one draws as part of it.
        if (c->gameObject()->transform().parent() &&
            canvasOfImpl(*c->gameObject()->transform().parent()->gameObject()))
            continue;
        out.push_back(c);
    }
    std::stable_sort(out.begin(), out.end(),
                     [](const Canvas* a, const Canvas* b) { return a->sortingOrder < b->sortingOrder; });
    return out;
}

// A disabled graphic is skipped alone; the walk still goes on to the children of its object. The
// callback must not change the hierarchy, since the walk is iterating over it.
template <class F> void forEachGraphic(F&& f) {
    for (Canvas* c : sortedCanvases())
        walk(*c->gameObject(), [&](const GameObject& o) {
            o.forEachComponent([&](Component* comp) {
                if (auto* g = componentCast<Graphic>(comp); g && g->enabled) f(*g);
            });
        });
}

float scaleOf(const GameObject& o) {
    const Canvas* c = canvasOfImpl(o);
    return c ? c->scaleFactor() : 1.0f;
}

Color multiply(Color a, Color b) {
    return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a};
}

// Counter-clockwise as the player sees it; window y grows downwards.
Vec2 rotateOnScreen(Vec2 p, Vec2 pivot, float degrees) {
    const float a = degrees * 3.14159265f / 180.0f;
    const float c = std::cos(a), s = std::sin(a);
    const float dx = p.x - pivot.x, dy = p.y - pivot.y;
    // At 90 degrees a point 10 to the right of the pivot has dx 10, dy 0 and lands 10 above it, as
    // the smaller y is higher up.
    return {pivot.x + dx * c + dy * s, pivot.y - dx * s + dy * c};
}

// The filled part of a dial: a fan from the centre, starting straight up and running along
// the rectangle's edge, with a point at every corner it passes.
Ui::DrawItem radialFan(const Image& img, Rect r, Color c, float fill, bool counterClockwise) {
    const Vec2 centre{r.x + r.w / 2, r.y + r.h / 2};
    const float hw = r.w / 2, hh = r.h / 2;
    const float tau = 6.2831853f;
    // Sends a ray from the centre at angle a, measured from straight up, and returns where it
    // meets the rectangle. The nearer of the side and the top or bottom wins: for 100 by 50 at
    // angle 0, dx is 0 and dy -1, so t is 25 and the point is the middle of the top edge. A
    // direction close to zero counts as never reaching its edge, which avoids dividing by zero.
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
        // Texture coordinates come from the point's place in the full rectangle, so a partly
        // filled dial uncovers the picture without stretching it.
        d.uvs.push_back({r.w > 0 ? (p.x - r.x) / r.w : 0, r.h > 0 ? (p.y - r.y) / r.h : 0});
    };
    add(centre);
    const float end = fill * tau;
    // The angle from straight up to the first corner, 45 degrees for a square; the other three
    // follow by symmetry.
    const float corner = std::atan2(hw, hh);
    const float corners[] = {corner, tau / 2 - corner, tau / 2 + corner, tau - corner};
    add(edge(0));
    // Corners must be added in rising angle and only before the end. A square filled to a quarter
    // ends at 90 degrees and takes the one at 45, so the fan is centre, top middle, corner, side
    // middle.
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
    // Replaces the alpha from multiply, since effectiveAlpha already holds colour and tint and
    // adds the groups and the clamp.
    c.a = Ui::effectiveAlpha(img);
    if (c.a <= 0) return;
    if (img.preserveAspect && !img.picture.empty()) {
        if (const auto* t = Textures::get(Pictures::texture(img.picture)); t && t->height > 0 && r.h > 0) {
            const float aspect = static_cast<float>(t->width) / t->height;
            // Compares the shapes to find which side has room to spare, then centres the picture
            // there: a square picture in 200 by 100 becomes 100 wide, moved in by 50. Without a
            // loaded texture the rectangle is left as it is.
            if (r.w / r.h > aspect) {
                const float w = r.h * aspect;
                r = {r.x + (r.w - w) / 2, r.y, w, r.h};
            } else {
                const float h = r.w / aspect;
                r = {r.x, r.y + (r.h - h) / 2, r.w, h};
            }
        }
    }
    if (img.type == Image::Type::Filled) {
        // The rectangle and the uv part are cut by the same share, so the picture is cropped, not
        // squeezed. Filled to 0.25 from the end, an image 100 wide starts 75 further right, is 25
        // wide and shows u from 0.75 to 1.
        const float f = img.fillAmount();
        if (f <= 0) return;
        const bool fromEnd = img.fillOrigin == Image::Origin::End;
        switch (img.fillMethod) {
        case Image::FillMethod::Horizontal:
            if (fromEnd) {
                // The start must move before the width is cut below, because the shift is a share
                // of the full width.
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
            // A full dial needs no fan and goes on to the plain quad.
            if (f < 1) {
                out.push_back(radialFan(img, r, c, f, fromEnd));
                return;
            }
            break;
        }
    }
    // Taken again from the element, because r may have been cut by the fill or the aspect; the
    // image then turns around the element's own pivot however much of it shows.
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
        // A rectangle cannot hold a turn, so a rotated quad is sent as a fan of its four corners,
        // each carrying its own uv. Points and uvs must stay in the same order.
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
    // On screen the corner is sliceSize in canvas units times the scale, but at most half of
    // either side. A size of 20 at scale 2 is 40; in an element 60 wide and 200 tall it becomes
    // 30, the middle column gets width 0 and is skipped below.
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
    // Lines are broken in canvas units with the unscaled font size, while size, step and r here
    // are in pixels; the breaks therefore do not depend on the scale.
    const std::vector<std::string> lines = l.lines();
    const float size = l.fontSize * s;
    const float step = size * l.lineSpacing;
    // The last line adds its height without the spacing: three lines of size 20 with spacing 1.5
    // have a step of 30 and take 80.
    const float total = size + step * (static_cast<float>(lines.size()) - 1);
    const int a = static_cast<int>(l.alignment);
    // Relies on the alignment values counting left to right and then top to bottom in rows of
    // three: 5 is column 2, row 1, the middle of the right side.
    const int column = a % 3, row = a / 3;
    float y = row == 0 ? r.y : row == 1 ? r.y + (r.h - total) / 2 : r.y + r.h - total;
    const float x = column == 0 ? r.x : column == 1 ? r.x + r.w / 2 : r.x + r.w;
    // The row is already worked into y, so the anchor has to carry the column alone.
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

// ---------------------------------------------------------------- layout

RectTransform& RectTransform::stretch() {
    anchorMin = {0, 0};
    anchorMax = {1, 1};
    anchoredPosition = {0, 0};
    sizeDelta = {0, 0};
    return *this;
}

RectTransform& RectTransform::place(Vec2 anchor, Vec2 pivotAt, Vec2 position, Vec2 size) {
    anchorMin = anchorMax = anchor;
    pivot = pivotAt;
    anchoredPosition = position;
    sizeDelta = size;
    return *this;
}

Rect RectTransform::layoutRect() const {
    // Without an object there is nothing to measure against and the rectangle is empty. Without a
    // parent rectangle or a canvas, p stays zero and the element is placed around the origin by
    // its offsets.
    Rect p{0, 0, 0, 0};
    if (!gameObject()) return p;
    if (const RectTransform* parent = parentRect(*gameObject()))
        p = parent->layoutRect();
    else if (const Canvas* c = canvasOfImpl(*gameObject())) {
        const Vec2 s = c->size();
        p = {0, 0, s.x, s.y};
    }
    // The canvas's own rectangle is the whole canvas.
    if (getComponent<Canvas>()) {
        const Vec2 s = getComponent<Canvas>()->size();
        return {0, 0, s.x, s.y};
    }
    // Anchors choose a share of the parent, sizeDelta widens it or, if negative, narrows it, and
    // the pivot is placed within that share. Anchors 0 to 1 in a parent 800 wide with sizeDelta
    // -20 and pivot 0.5 give 780 wide at x 10; equal anchors make the share zero, so sizeDelta is
    // then the whole size.
    const float ax = p.x + p.w * anchorMin.x, ay = p.y + p.h * anchorMin.y;
    const float aw = p.w * (anchorMax.x - anchorMin.x), ah = p.h * (anchorMax.y - anchorMin.y);
    const float w = aw + sizeDelta.x, h = ah + sizeDelta.y;
    const float px = ax + aw * pivot.x + anchoredPosition.x;
    const float py = ay + ah * pivot.y + anchoredPosition.y;
    return {px - w * pivot.x, py - h * pivot.y, w, h};
}

Rect RectTransform::rect() const {
    // The element's own scale enters here and not in layoutRect, so it does not spread to the
    // layout of its children.
    return scaled(layoutRect(), scale, pivot);
}

// The rectangle in window pixels, the space of pointer positions and of the draw list; rect() is
// the one in canvas units.
Rect RectTransform::screenRect() const {
    const Rect r = rect();
    const float s = gameObject() ? scaleOf(*gameObject()) : 1.0f;
    return {r.x * s, r.y * s, r.w * s, r.h * s};
}

// ---------------------------------------------------------------- canvas

float Canvas::scaleFactor() const {
    const Vec2 screen = Draw2D::screenSize();
    // Without a usable reference or window size the scale is 1, so size() has no zero to divide
    // by.
    if (referenceResolution.x <= 0 || referenceResolution.y <= 0 || screen.x <= 0 || screen.y <= 0) return 1;
    // Expand takes the smaller ratio, so the whole reference area fits: 800 by 600 on 1600 by 900
    // gives 1.5, not 2.
    if (screenMatch == ScreenMatch::Expand)
        return std::min(screen.x / referenceResolution.x, screen.y / referenceResolution.y);
    // Blending in log space keeps a screen twice as wide and half as tall at scale 1.
    const float m = std::clamp(matchWidthOrHeight, 0.0f, 1.0f);
    const float lw = std::log2(screen.x / referenceResolution.x);
    const float lh = std::log2(screen.y / referenceResolution.y);
    // m 0 follows the width and m 1 the height. For a reference of 800 by 600 on 1600 by 300 the
    // logs are 1 and -1, and m 0.5 lands on 0, a scale of 1.
    return std::exp2(lw + (lh - lw) * m);
}

// The window measured in canvas units: 1600 pixels at scale 2 are 800 units, which is what
// children of the canvas are laid out in.
Vec2 Canvas::size() const {
    const float s = scaleFactor();
    const Vec2 screen = Draw2D::screenSize();
    return {screen.x / s, screen.y / s};
}

void Canvas::awake() {
    auto& list = canvases();
    // The check keeps a canvas that wakes twice from being listed, and so drawn, twice.
    if (std::find(list.begin(), list.end(), this) == list.end()) list.push_back(this);
    // Graphics and hit tests need a RectTransform, so a canvas without one is given one; an
    // existing one is left alone.
    if (!getComponent<RectTransform>()) gameObject()->addComponent<RectTransform>().stretch();
}

void Canvas::onDestroy() {
    auto& list = canvases();
    list.erase(std::remove(list.begin(), list.end(), this), list.end());
}

Canvas::~Canvas() {
    // A canvas may be deleted without onDestroy having run. Removing it again after onDestroy
    // finds nothing and changes nothing.
    auto& list = canvases();
    list.erase(std::remove(list.begin(), list.end(), this), list.end());
}

void Ui::record() {
    // Items are drawn in list order, later ones over earlier ones, so the list must not be
    // regrouped, by texture for example.
    for (const Ui::DrawItem& d : Ui::collectDrawList()) {
        const TextureId tex = d.picture.empty() ? 0 : Pictures::texture(d.picture);
        if (d.kind == Draw2D::Kind::Quad)
            Draw2D::quad(d.rect, d.color, tex, d.uv);
        else if (d.kind == Draw2D::Kind::Fan)
            Draw2D::fan(d.points, d.uvs, d.color, tex);
        else
            Draw2D::text(d.text, {d.rect.x, d.rect.y}, d.size, d.color, d.anchor);
    }
}

std::vector<Canvas*> Canvas::all() {
    return canvases();
}

// ---------------------------------------------------------------- graphics

void Image::setFillAmount(float v) {
    // NaN passes through std::clamp unchanged, so it is caught first and counts as empty.
    fill_ = std::isnan(v) ? 0 : std::clamp(v, 0.0f, 1.0f);
}

// Uses the width function if one is set. Otherwise it guesses 0.55 of the size for each decoded
// character: ten at size 20 measure 110.
float TextMeasure::measure(std::string_view utf8, float size) {
    if (width) return width(utf8, size);
    return static_cast<float>(GlyphAtlas::decode(utf8).size()) * size * 0.55f;
}

// Splits at newlines, then fills each paragraph word by word up to the width of the element.
// Without wrapping, or without a positive width, paragraphs stay whole.
std::vector<std::string> Label::lines() const {
    std::vector<std::string> out;
    std::size_t start = 0;
    const float maxWidth = getComponent<RectTransform>() ? getComponent<RectTransform>()->layoutRect().w : 0;
    // The <= lets the end of the text count as a start, so a trailing newline yields a last empty
    // line and an empty text yields one empty line.
    while (start <= text.size()) {
        std::size_t end = text.find('\n', start);
        if (end == std::string::npos) end = text.size();
        const std::string paragraph = text.substr(start, end - start);
        if (!wrap || maxWidth <= 0 || TextMeasure::measure(paragraph, fontSize) <= maxWidth) {
            out.push_back(paragraph);
        } else {
            std::string line;
            std::size_t i = 0;
            while (i <= paragraph.size()) {
                std::size_t sp = paragraph.find(' ', i);
                if (sp == std::string::npos) sp = paragraph.size();
                const std::string word = paragraph.substr(i, sp - i);
                const std::string candidate = line.empty() ? word : line + " " + word;
                // The test for an empty line lets a word wider than the element stand on a line of
                // its own instead of being cut; without it an empty line would be pushed before
                // that word.
                if (!line.empty() && TextMeasure::measure(candidate, fontSize) > maxWidth) {
                    out.push_back(line);
                    line = word;
                } else {
                    line = candidate;
                }
                i = sp + 1;
            }
            // The loop pushes a line when the next word does not fit, so the last one is still
            // waiting here.
            out.push_back(line);
        }
        start = end + 1;
    }
    return out;
}

// ---------------------------------------------------------------- selectables

bool Selectable::isInteractable() const {
    // The element's own flag is not enough: any enabled group counted above it can switch it off
    // as well.
    return interactable && gameObject() && Ui::groupState(*gameObject()).interactable;
}

void Selectable::start() {
    // A graphic chosen beforehand is kept; the object's own one is the fallback.
    if (!targetGraphic) targetGraphic = getComponent<Graphic>();
    applyLook();
}

void Selectable::setPressed(bool p) {
    pressed_ = p;
    applyLook();
}

void Selectable::applyLook() {
    if (!targetGraphic) return;
    // Disabled comes before pressed, so an element switched off while held does not look pressed.
    // The tint is kept apart from the graphic's color, which stays as it was set.
    targetGraphic->tint = !isInteractable() ? disabledTint : pressed_ ? pressedTint : normalTint;
}

void Button::click() {
    // Listeners run before the named operation, and the target is looked up after them, so a
    // listener can still change either.
    for (auto& f : onClick)
        if (f) f();
    if (operation.empty()) return;
    if (GameObject* o = target.get())
        o->forEachComponent([&](Component* c) {
            if (c->operations() && c->operations()->has(operation)) callOperation(*c, operation, argument);
        });
}

void Toggle::setIsOn(bool on) {
    // Compared before isOn is written. Listeners are told of real changes alone and already see
    // the new state, while the graphic is brought into line even when nothing changed.
    const bool changed = on != isOn;
    isOn = on;
    if (graphic) graphic->enabled = isOn;
    if (changed)
        for (auto& f : onValueChanged)
            if (f) f(isOn);
}

void Toggle::update() {
    // Repeated on each update, so a value written to isOn without setIsOn also shows; the
    // listeners hear nothing of it.
    if (graphic) graphic->enabled = isOn;
    Selectable::update();
}

void Scrollbar::setValue(float v) {
    v = std::isnan(v) ? 0 : std::clamp(v, 0.0f, 1.0f);
    // Snaps to evenly spaced stops with both ends included: five steps give 0, 0.25, 0.5, 0.75 and
    // 1, so 0.3 becomes 1.2, rounds to 1 and ends at 0.25.
    if (numberOfSteps > 1) v = std::round(v * (numberOfSteps - 1)) / (numberOfSteps - 1);
    // Compared after snapping, so a move that stays within the same step does not call the
    // listeners.
    if (v == value_) return;
    value_ = v;
    for (auto& f : onValueChanged)
        if (f) f(value_);
}

void Scrollbar::onTap(Vec2 canvasPoint) {
    const auto* rt = getComponent<RectTransform>();
    if (!rt) return;
    const Rect r = rt->rect();
    const bool horizontal = direction == Direction::LeftToRight || direction == Direction::RightToLeft;
    // The distance the handle can travel. A handle as long as the bar leaves none, and the return
    // below avoids dividing by zero.
    const float track = (horizontal ? r.w : r.h) * (1 - size);
    if (track <= 0) return;
    const float along = horizontal ? canvasPoint.x - r.x : canvasPoint.y - r.y;
    // Puts the middle of the handle under the tap: on a bar 100 long with size 0.2 the track is
    // 80, and a tap at 50 gives (50 - 10) / 80 = 0.5. Taps near the ends fall outside 0 to 1 and
    // are clamped by setValue.
    float v = (along - (horizontal ? r.w : r.h) * size / 2) / track;
    // Positions are measured from the left or the top, so the two opposite directions are turned
    // round; update() does the same when it places the handle.
    if (direction == Direction::RightToLeft || direction == Direction::BottomToTop) v = 1 - v;
    setValue(v);
}

void Scrollbar::update() {
    Selectable::update();
    if (!handle) return;
    const float s = std::clamp(size, 0.0f, 1.0f);
    const float v =
        (direction == Direction::RightToLeft || direction == Direction::BottomToTop) ? 1 - value_ : value_;
    // The handle covers a share s of the bar and slides over the rest: value 0.5 with size 0.2
    // puts its anchors at 0.4 and 0.6.
    const float lo = v * (1 - s);
    if (direction == Direction::LeftToRight || direction == Direction::RightToLeft) {
        handle->anchorMin = {lo, 0};
        handle->anchorMax = {lo + s, 1};
    } else {
        handle->anchorMin = {0, lo};
        handle->anchorMax = {1, lo + s};
    }
    // Offsets are cleared so that the anchors alone place the handle.
    handle->anchoredPosition = {0, 0};
    handle->sizeDelta = {0, 0};
}

// ---------------------------------------------------------------- immediate panel

void ImmediatePanel::update() {
    areas_.clear();
    // One area the size of the screen lies at the bottom, so widgets called without beginArea
    // still have a place. The stack is emptied after onGui, so areas left open do not reach the
    // next update.
    beginArea({0, 0, Draw2D::screenSize().x, Draw2D::screenSize().y});
    onGui();
    areas_.clear();
}

void ImmediatePanel::beginArea(Rect area) {
    areas_.push_back({area, {area.x, area.y}, false, 0});
}

void ImmediatePanel::endArea() {
    // Never removes the bottom area, so surplus calls are harmless.
    if (areas_.size() > 1) areas_.pop_back();
}

void ImmediatePanel::beginHorizontal() {
    if (areas_.empty()) return;
    // Copied and not referenced, because push_back may move the stored areas. The row keeps the
    // cursor and gets the width to the right of it.
    Area row = areas_.back();
    row.r = {row.cursor.x, row.cursor.y, row.r.x + row.r.w - row.cursor.x, lineHeight};
    row.horizontal = true;
    row.rowHeight = lineHeight;
    areas_.push_back(row);
}

void ImmediatePanel::endHorizontal() {
    // A call that does not match an open row is ignored.
    if (areas_.size() < 2 || !areas_.back().horizontal) return;
    const Area row = areas_.back();
    areas_.pop_back();
    // The area underneath kept its cursor while the row was filled and now moves past it, with the
    // same gap of 4 as between single widgets.
    areas_.back().cursor.y += row.rowHeight + 4;
}

Rect ImmediatePanel::nextRect(float width) {
    if (areas_.empty()) return {};
    Area& a = areas_.back();
    // In a row a widget gets the width it asked for and the cursor moves right; in a column it
    // gets the full width of the area and the cursor moves down. Nothing checks for the end of the
    // area, so widgets can run past it.
    if (a.horizontal) {
        const Rect r{a.cursor.x, a.cursor.y, width, lineHeight};
        a.cursor.x += width + 4;
        return r;
    }
    const Rect r{a.cursor.x, a.cursor.y, a.r.w, lineHeight};
    a.cursor.y += lineHeight + 4;
    return r;
}

void ImmediatePanel::label(std::string_view text) {
    const float size = lineHeight * 0.7f;
    const Rect r = nextRect(TextMeasure::measure(text, size) + 8);
    Draw2D::text(text, {r.x + 4, r.y + (r.h - size) / 2}, size, {1, 1, 1, 1});
}

void ImmediatePanel::box(Rect r) {
    Draw2D::quad(r, {0.05f, 0.05f, 0.08f, 0.8f});
}

bool ImmediatePanel::button(std::string_view text) {
    const float size = lineHeight * 0.7f;
    const Rect r = nextRect(TextMeasure::measure(text, size) + 24);
    // Holding the pointer over the button changes its colour alone; the result comes from the taps
    // below.
    const bool held = Input::pointerHeld() && r.contains(Input::pointerPosition());
    Draw2D::quad(r, held ? Color{0.35f, 0.35f, 0.4f, 0.9f} : Color{0.15f, 0.15f, 0.2f, 0.85f});
    Draw2D::text(text, {r.x + r.w / 2, r.y + (r.h - size) / 2}, size, {1, 1, 1, 1}, TextAnchor::UpperCenter);
    for (Vec2 t : Input::taps())
        if (r.contains(t)) return true;
    return false;
}

// ---------------------------------------------------------------- routing and drawing

namespace Ui {

Canvas* canvasOf(const GameObject& object) {
    return canvasOfImpl(object);
}

GroupState groupState(const GameObject& object) {
    GroupState s;
    for (const Transform* t = &object.transform(); t; t = t->parent()) {
        bool stop = false;
        for (CanvasGroup* g : t->gameObject()->getComponents<CanvasGroup>()) {
            if (!g->enabled) continue;
            // Alphas multiply up the tree, so 0.5 inside 0.5 gives 0.25, and a false flag anywhere
            // on the way stays false.
            s.alpha *= std::clamp(g->alpha, 0.0f, 1.0f);
            s.interactable = s.interactable && g->interactable;
            s.blocksRaycasts = s.blocksRaycasts && g->blocksRaycasts;
            stop = stop || g->ignoreParentGroups;
        }
        // Leaves after the whole object is counted, so ignoreParentGroups cuts off the objects
        // above but not other groups beside it.
        if (stop) break;
    }
    return s;
}

float effectiveAlpha(const Graphic& g) {
    if (!g.gameObject()) return 0;
    // An alpha above 1 is a colour choice (an overlay still fading in), shown as opaque.
    return std::clamp(g.color.a * g.tint.a, 0.0f, 1.0f) * groupState(*g.gameObject()).alpha;
}

std::vector<DrawItem> collectDrawList() {
    std::vector<DrawItem> out;
    // Graphics that are neither Image nor Label add nothing to the list, yet they still take part
    // in hitTest.
    forEachGraphic([&](const Graphic& g) {
        if (auto* img = componentCast<Image>(&g))
            emitImage(*img, out);
        else if (auto* l = componentCast<Label>(&g))
            emitLabel(*l, out);
    });
    return out;
}

const Graphic* hitTest(Vec2 p) {
    const Graphic* hit = nullptr;
    // The last graphic drawn under the point is the one on top.
    forEachGraphic([&](const Graphic& g) {
        if (!g.raycastTarget) return;
        const auto* rt = g.getComponent<RectTransform>();
        if (!rt || !rt->screenRect().contains(p)) return;
        // A graphic whose groups let raycasts through is passed over, so one drawn beneath it can
        // still be hit.
        if (!groupState(*g.gameObject()).blocksRaycasts) return;
        hit = &g;
    });
    return hit;
}

Selectable* routeTap(Vec2 p) {
    const Graphic* g = hitTest(p);
    if (!g) return nullptr;
    // The graphic hit is often a part of the control, such as a button's label, so the search goes
    // up from it. When it belongs to no Selectable the tap ends here and is not offered to
    // graphics underneath.
    Selectable* s = g->getComponentInParent<Selectable>();
    if (!s || !s->enabled || !s->isInteractable()) return nullptr;
    const float k = scaleOf(*s->gameObject());
    // Handlers work in canvas units: a tap at pixel 300, 100 on a canvas of scale 2 arrives as
    // 150, 50.
    s->onTap({p.x / k, p.y / k});
    return s;
}

void routeEvents() {
    if (!anyCanvasRunning()) return;
    if (Input::pointerDown()) {
        // Cleared first, so a pointer going down on empty space does not leave the former object
        // marked as pressed.
        pressedObject = {};
        if (const Graphic* g = hitTest(Input::pointerPosition()))
            if (Selectable* s = g->getComponentInParent<Selectable>(); s && s->isInteractable()) {
                s->setPressed(true);
                pressedObject = s->gameObject();
            }
    }
    // Comes after the press above, so a pointer that goes down and up within one frame is pressed
    // and let go in the same call.
    if (GameObject* o = pressedObject.get()) {
        const bool still = Input::pointerHeld() && !Input::pointerUp();
        if (!still) {
            for (Selectable* s : o->getComponents<Selectable>()) s->setPressed(false);
            pressedObject = {};
        }
    }
    // Copied: a tap may load another screen or build new elements.
    const std::vector<Vec2> taps = Input::taps();
    for (Vec2 t : taps) routeTap(t);
}

} // namespace Ui

namespace {
// Taps are routed before the frame's physics and updates see them, and the drawing is
// recorded once everything has moved; both once a frame whatever the number of canvases.
[[maybe_unused]] const bool registered = Engine::addModule({"ui",
                                                            [] {
                                                                canvases().clear();
                                                                pressedObject = {};
                                                            },
                                                            {{FramePhase::UiEvents, &Ui::routeEvents},
                                                             {FramePhase::UiRecord, &Ui::record}}});
} // namespace
