#include "platform/ui/UiInternal.h"

#include "platform/input/Input.h"

using namespace ui_detail;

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

Selectable* routeTap(Vec2 p) {
    const Graphic* g = hitTest(p);
    if (!g) return nullptr;
    Selectable* s = g->getComponentInParent<Selectable>();
    if (!s || !s->enabled || !s->isInteractable()) return nullptr;
    const float k = scaleOf(*s->gameObject());
    s->onTap({p.x / k, p.y / k});
    return s;
}

void routeEvents() {
    if (!anyCanvasRunning()) return;
    if (Input::pointerDown()) {
        pressedObject() = {};
        if (const Graphic* g = hitTest(Input::pointerPosition()))
            if (Selectable* s = g->getComponentInParent<Selectable>(); s && s->isInteractable()) {
                s->setPressed(true);
                pressedObject() = s->gameObject();
            }
    }
    if (GameObject* o = pressedObject().get()) {
        const bool still = Input::pointerHeld() && !Input::pointerUp();
        if (!still) {
            for (Selectable* s : o->getComponents<Selectable>()) s->setPressed(false);
            pressedObject() = {};
        }
    }
    // Copied: a tap may load another screen or build new elements.
    const std::vector<Vec2> taps = Input::taps();
    for (Vec2 t : taps) routeTap(t);
}

} // namespace Ui
