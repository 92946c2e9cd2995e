#include "platform/ui/UiInternal.h"

#include "platform/ui/KeyFocus.h"

#include "platform/core/Engine.h"

#include <algorithm>
#include <cmath>

namespace ui_detail {

std::vector<Canvas*>& canvases() {
    // Never destroyed: canvases still alive when the program exits unregister themselves
    // after the other statics are gone.
    static auto* list = new std::vector<Canvas*>;
    return *list;
}

std::vector<Capture>& captures() {
    static std::vector<Capture> list;
    return list;
}

bool anyCanvasRunning() {
    for (Canvas* o : canvases())
        if (o->isActiveAndEnabled()) return true;
    return false;
}

// Objects without a RectTransform are passed over, so a plain grouping object between two elements
// does not break the layout chain.
const RectTransform* parentRect(const GameObject& o) {
    for (Transform* t = o.transform().parent(); t; t = t->parent())
        if (auto* r = t->gameObject()->getComponent<RectTransform>()) return r;
    return nullptr;
}

// The pivot point stays where it is: a rectangle 100 wide at x 0 with pivot 0.5 and scale 2
// becomes 200 wide at x -50.
Rect scaled(Rect r, Vec2 scale, Vec2 pivot) {
    const float px = r.x + r.w * pivot.x, py = r.y + r.h * pivot.y;
    return {px - (px - r.x) * scale.x, py - (py - r.y) * scale.y, r.w * scale.x, r.h * scale.y};
}

bool visible(const Component& c) {
    return c.gameObject() && !c.gameObject()->isDestroyed() && c.isActiveAndEnabled();
}

Canvas* canvasOfImpl(const GameObject& o) {
    for (const Transform* t = &o.transform(); t; t = t->parent())
        if (auto* c = t->gameObject()->getComponent<Canvas>()) return c;
    return nullptr;
}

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
    // Stable, so canvases with equal sortingOrder stay in the order they were registered.
    std::stable_sort(out.begin(), out.end(),
                     [](const Canvas* a, const Canvas* b) { return a->sortingOrder < b->sortingOrder; });
    return out;
}

float scaleOf(const GameObject& o) {
    const Canvas* c = canvasOfImpl(o);
    return c ? c->scaleFactor() : 1.0f;
}

} // namespace ui_detail

using namespace ui_detail;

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
    // The anchors pick a share of the parent, sizeDelta is added to that share, and the pivot is
    // set down inside it. In a parent 800 wide, anchors 0 to 1 with sizeDelta -20, pivot 0.5 and
    // no offset give 780 wide at x 10.
    const float ax = p.x + p.w * anchorMin.x, ay = p.y + p.h * anchorMin.y;
    const float aw = p.w * (anchorMax.x - anchorMin.x), ah = p.h * (anchorMax.y - anchorMin.y);
    const float w = aw + sizeDelta.x, h = ah + sizeDelta.y;
    const float px = ax + aw * pivot.x + anchoredPosition.x;
    const float py = ay + ah * pivot.y + anchoredPosition.y;
    return {px - w * pivot.x, py - h * pivot.y, w, h};
}

Rect RectTransform::rect() const {
    // Scale is applied to this element alone; layoutRect climbs through the unscaled rectangles of
    // the parents, so children do not inherit it.
    return scaled(layoutRect(), scale, pivot);
}

Rect RectTransform::screenRect() const {
    const Rect r = rect();
    const float s = gameObject() ? scaleOf(*gameObject()) : 1.0f;
    return {r.x * s, r.y * s, r.w * s, r.h * s};
}

// ---------------------------------------------------------------- canvas

float Canvas::scaleFactor() const {
    const Vec2 screen = Draw2D::screenSize();
    // A missing reference or window size gives scale 1, which also keeps size() from dividing by
    // zero.
    if (referenceResolution.x <= 0 || referenceResolution.y <= 0 || screen.x <= 0 || screen.y <= 0) return 1;
    if (screenMatch == ScreenMatch::Expand)
        return std::min(screen.x / referenceResolution.x, screen.y / referenceResolution.y);
    // Blending in log space keeps a screen twice as wide and half as tall at scale 1.
    const float m = std::clamp(matchWidthOrHeight, 0.0f, 1.0f);
    const float lw = std::log2(screen.x / referenceResolution.x);
    const float lh = std::log2(screen.y / referenceResolution.y);
    // With m 0 the width decides, with 1 the height. A reference of 800 by 600 on a 1600 by 300
    // screen has logs 1 and -1, so m 0.5 gives 0 and a scale of 1.
    return std::exp2(lw + (lh - lw) * m);
}

Vec2 Canvas::size() const {
    const float s = scaleFactor();
    const Vec2 screen = Draw2D::screenSize();
    return {screen.x / s, screen.y / s};
}

void Canvas::awake() {
    auto& list = canvases();
    // Looked up first, so a canvas woken twice is listed once and is not drawn twice.
    if (std::find(list.begin(), list.end(), this) == list.end()) list.push_back(this);
    if (!getComponent<RectTransform>()) gameObject()->addComponent<RectTransform>().stretch();
}

void Canvas::onDestroy() {
    auto& list = canvases();
    list.erase(std::remove(list.begin(), list.end(), this), list.end());
}

Canvas::~Canvas() {
    // Repeats the removal of onDestroy for a canvas that is deleted without it; the list holds raw
    // pointers and a second removal finds nothing.
    auto& list = canvases();
    list.erase(std::remove(list.begin(), list.end(), this), list.end());
}

std::vector<Canvas*> Canvas::all() {
    return canvases();
}

namespace Ui {

Canvas* canvasOf(const GameObject& object) {
    return canvasOfImpl(object);
}

GroupState groupState(const GameObject& object) {
    GroupState s;
    // Asked for every graphic every frame: it walks the components in place, allocating nothing.
    for (const Transform* t = &object.transform(); t; t = t->parent()) {
        bool stop = false;
        t->gameObject()->forEachComponent([&](Component* c) {
            const CanvasGroup* g = componentCast<CanvasGroup>(c);
            if (!g || !g->enabled) return;
            s.alpha *= std::clamp(g->alpha, 0.0f, 1.0f);
            s.interactable = s.interactable && g->interactable;
            s.blocksRaycasts = s.blocksRaycasts && g->blocksRaycasts;
            stop = stop || g->ignoreParentGroups;
        });
        if (stop) break;
    }
    return s;
}

float effectiveAlpha(const Graphic& g) {
    if (!g.gameObject()) return 0;
    // An alpha above 1 is a colour choice (an overlay still fading in), shown as opaque.
    return std::clamp(g.color.a * g.tint.a, 0.0f, 1.0f) * groupState(*g.gameObject()).alpha;
}

} // namespace Ui

namespace {
// Taps are routed before the frame's physics and updates see them, and the drawing is
// recorded once everything has moved; both once a frame whatever the number of canvases.
[[maybe_unused]] const bool registered =
    Engine::addModule({"ui",
                       [] {
                           canvases().clear();
                           captures().clear();
                           resetFocus();
                       },
                       {{FramePhase::UiEvents, &Ui::routeEvents}, {FramePhase::UiRecord, &Ui::record}}});
} // namespace
