#pragma once
// What the interface's own files share; game code never includes this.
#include "platform/ui/Ui.h"

#include <vector>

namespace ui_detail {

// Every canvas that has woken, in the order they did.
std::vector<Canvas*>& canvases();
// The element each held pointer went down on, and where the element last saw it.
struct Capture {
    PointerId pointer = MousePointer;
    ObjectRef element;
    Vec2 last{};
};
std::vector<Capture>& captures();
bool anyCanvasRunning();
const RectTransform* parentRect(const GameObject& o);
Rect scaled(Rect r, Vec2 scale, Vec2 pivot);
bool visible(const Component& c);
Canvas* canvasOfImpl(const GameObject& o);
// Top-level canvases that show, in drawing order.
std::vector<Canvas*> sortedCanvases();
float scaleOf(const GameObject& o);

// Every element of a canvas in drawing order: an object before its children.
template <class F> void walk(const GameObject& o, F&& f) {
    if (!o.activeInHierarchy() || o.isDestroyed()) return;
    f(o);
    for (Transform* c : o.transform().children()) walk(*c->gameObject(), f);
}

template <class F> void forEachGraphic(F&& f) {
    for (Canvas* c : sortedCanvases())
        walk(*c->gameObject(), [&](const GameObject& o) {
            o.forEachComponent([&](Component* comp) {
                if (auto* g = componentCast<Graphic>(comp); g && g->enabled) f(*g);
            });
        });
}

} // namespace ui_detail
