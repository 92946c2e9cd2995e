#include "platform/ui/UiInternal.h"

#include "platform/ui/KeyFocus.h"

#include "platform/core/GameObject.h"
#include "platform/input/Input.h"
#include "platform/render/Picking.h"

#include <algorithm>

using namespace ui_detail;

namespace {

// The element a pointer going down on this graphic belongs to (see PointerHandler).
GameObject* elementOf(const Graphic& g) {
    for (Transform* t = &g.transform(); t; t = t->parent()) {
        GameObject* o = t->gameObject();
        if (Selectable* s = o->getComponent<Selectable>()) return s->isInteractable() ? o : nullptr;
        if (o->getComponent<PointerHandler>()) return o;
    }
    return nullptr;
}

bool over(const GameObject& element, Vec2 p) {
    const auto* rt = element.getComponent<RectTransform>();
    return rt && rt->screenRect().contains(p);
}

// A disabled handler gets no downs and drags, but still the up of a pointer it may have seen
// go down, so nothing it counts stays held.
template <class F> void toHandlers(GameObject& element, bool evenDisabled, F&& f) {
    // Copied: a handler may add or remove components of its object.
    std::vector<PointerHandler*> handlers;
    element.forEachComponent([&](Component* c) {
        if (auto* h = componentCast<PointerHandler>(c); h && (evenDisabled || c->enabled))
            handlers.push_back(h);
    });
    for (PointerHandler* h : handlers) f(*h);
}

PointerEvent eventFor(const Pointer& p, const Capture& c) {
    const GameObject* o = c.element.get();
    return {p.id, p.position, p.pressPosition, p.position - c.last, o && over(*o, p.position)};
}

bool heldByAnother(const GameObject& element, PointerId pointer) {
    return std::any_of(captures().begin(), captures().end(),
                       [&](const Capture& c) { return c.pointer != pointer && c.element.get() == &element; });
}

void pointerWentDown(const Pointer& p) {
    const Graphic* g = Ui::hitTest(p.pressPosition);
    GameObject* element = g ? elementOf(*g) : nullptr;
    if (!element) return;
    captures().push_back({p.id, element, p.pressPosition});
    if (Selectable* s = element->getComponent<Selectable>()) s->setPressed(true);
    const PointerEvent e{p.id, p.pressPosition, p.pressPosition, {}, true};
    toHandlers(*element, false, [&](PointerHandler& h) { h.onPointerDown(e); });
}

void letGo(const PointerEvent& e, GameObject& element) {
    if (!heldByAnother(element, e.pointer))
        for (Selectable* s : element.getComponents<Selectable>()) s->setPressed(false);
    toHandlers(element, true, [&](PointerHandler& h) { h.onPointerUp(e); });
}

// Drags and the release of a pointer an element holds; true once the element has let it go.
bool follow(const Pointer& p, Capture& c) {
    GameObject* element = c.element.get();
    if (!element) return true;
    if (p.position.x != c.last.x || p.position.y != c.last.y) {
        const PointerEvent e = eventFor(p, c);
        c.last = p.position;
        toHandlers(*element, false, [&](PointerHandler& h) { h.onDrag(e); });
        if (!(element = c.element.get())) return true;
    }
    if (p.held) return false;
    letGo(eventFor(p, c), *element);
    return true;
}

void routePointers() {
    // Copied, so that nothing a handler does can move the list under the loop.
    const std::vector<Pointer> pointers = Input::pointers();
    for (const Pointer& p : pointers) {
        const auto mine = [&](const Capture& k) { return k.pointer == p.id; };
        if (p.down) {
            // Up and down again within one frame: the old element is let go first.
            if (auto old = std::find_if(captures().begin(), captures().end(), mine);
                old != captures().end()) {
                const Capture c = *old;
                captures().erase(old);
                if (GameObject* o = c.element.get()) letGo({p.id, c.last, c.last, {}, over(*o, c.last)}, *o);
            }
            pointerWentDown(p);
        }
        auto it = std::find_if(captures().begin(), captures().end(), mine);
        if (it == captures().end()) continue;
        Capture c = *it;
        const bool done = follow(p, c);
        // Handlers may have changed the list: look this pointer up again.
        it = std::find_if(captures().begin(), captures().end(), mine);
        if (it == captures().end()) continue;
        if (done)
            captures().erase(it);
        else
            it->last = c.last;
    }
    // A pointer the backend forgot (a reset input) lets go without an up.
    std::erase_if(captures(),
                  [](const Capture& c) { return !Input::pointer(c.pointer) || !c.element.get(); });
}

} // namespace

namespace Ui {

const Graphic* hitTest(Vec2 p) {
    const Graphic* hit = nullptr;
    // The last graphic drawn under the point is the one on top.
    forEachGraphic([&](const Graphic& g) {
        if (!g.raycastTarget) return;
        const auto* rt = g.getComponent<RectTransform>();
        if (!rt || !rt->screenRect().contains(p)) return;
        if (!groupState(*g.gameObject()).blocksRaycasts) return;
        hit = &g;
    });
    return hit;
}

bool pointerOverUi(Vec2 screenPoint) {
    return hitTest(screenPoint) != nullptr;
}

GameObject* pointerTarget(PointerId pointer) {
    for (const Capture& c : captures())
        if (c.pointer == pointer) return c.element.get();
    return nullptr;
}

Selectable* routeTap(Vec2 p) {
    const Graphic* g = hitTest(p);
    if (!g) return nullptr;
    Selectable* s = g->getComponentInParent<Selectable>();
    if (!s || !s->enabled) return nullptr;
    if (!s->isInteractable()) {
        // Copied: a handler may change the list.
        const auto handlers = s->onRefusedTap;
        for (const auto& f : handlers)
            if (f) f();
        return nullptr;
    }
    const float k = scaleOf(*s->gameObject());
    s->onTap({p.x / k, p.y / k});
    return s;
}

void routeEvents() {
    const bool interfaceRuns = anyCanvasRunning();
    if (interfaceRuns) routePointers();
    if (interfaceRuns) routeFocusKeys();
    // Copied: a tap may load another screen or build new elements.
    const std::vector<Vec2> taps = Input::taps();
    for (Vec2 t : taps) {
        if (interfaceRuns && hitTest(t)) {
            routeTap(t);
            continue;
        }
        if (GameObject* o = objectAtScreenPoint(t)) o->sendMessage(onTapMessage);
    }
}

} // namespace Ui
