#include "platform/ui/BackKey.h"

#include "platform/core/Engine.h"
#include "platform/input/Actions.h"

#include <algorithm>
#include <vector>

namespace {
struct Panel {
    // Only compared as an identity, never dereferenced; whether the panel still exists is asked of
    // object.
    const Component* owner;
    ObjectRef object;
    std::function<bool()> alPulsarAtras;
};

std::vector<Panel>& stack() {
    static std::vector<Panel> s;
    return s;
}

void dropGone() {
    auto& s = stack();
    s.erase(std::remove_if(s.begin(), s.end(), [](const Panel& p) { return !p.object.get(); }), s.end());
}

void routeFrame() {
    if (Actions::down(Actions::defaults().back)) BackKey::press();
}

// After every component's update, so the press lands where the back key always did: after
// the frame's physics, before its delayed calls.
[[maybe_unused]] const bool registered =
    Engine::addModule({"backkey", [] { stack().clear(); }, {{FramePhase::Update, &routeFrame}}});
} // namespace

namespace BackKey {

void openPanel(const Component& panel, std::function<bool()> alPulsarAtras) {
    // Removing the old entry first leaves one entry per panel and moves a reopened one to the top.
    closePanel(panel);
    stack().push_back({&panel, ObjectRef(panel.gameObject()), std::move(alPulsarAtras)});
}

void closePanel(const Component& panel) {
    auto& s = stack();
    s.erase(std::remove_if(s.begin(), s.end(), [&](const Panel& p) { return p.owner == &panel; }), s.end());
}

bool isOpen(const Component& panel) {
    dropGone();
    const auto& s = stack();
    return std::any_of(s.begin(), s.end(), [&](const Panel& p) { return p.owner == &panel; });
}

bool press() {
    dropGone();
    // A copy: a panel that takes the press may close itself or open another.
    const std::vector<Panel> panels = stack();
    for (auto it = panels.rbegin(); it != panels.rend(); ++it) {
        // Asked again for each panel, since a callback earlier in this press may have destroyed or
        // deactivated the object.
        GameObject* o = it->object.get();
        if (!o || !o->activeInHierarchy() || !it->alPulsarAtras) continue;
        if (!it->alPulsarAtras()) return true;
    }
    for (GameObject* o : Engine::objects()) {
        if (o->isDestroyed() || !o->activeInHierarchy()) continue;
        for (BackHandler* h : o->getComponents<BackHandler>()) {
            // BackHandler is not itself a Component, so enabled is reached by a cross-cast; a
            // handler that is no Component counts as enabled.
            const auto* c = dynamic_cast<const Component*>(h);
            if (c && !c->enabled) continue;
            if (!h->alPulsarAtras()) return true;
        }
    }
    return false;
}

} // namespace BackKey
