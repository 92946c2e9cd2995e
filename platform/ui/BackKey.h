#pragma once
// Who gets the back key (Escape, the phone's back key, a gamepad's B): the open panels
// first, the one opened last first, then the screen. A screen takes it through a component
// that implements BackHandler; a panel puts itself on the stack while it is open.
#include <functional>

class Component;

class BackHandler {
public:
    virtual ~BackHandler() = default;
    // false: taken here, nobody else hears it; true: whoever is below may have it.
    virtual bool alPulsarAtras() { return true; }
};

namespace BackKey {
// A panel that wants the back key while it is open, with what it does with it (false:
// taken). Opened again, it goes back on top. A panel whose object is gone or inactive is
// passed over.
void openPanel(const Component& panel, std::function<bool()> alPulsarAtras);
void closePanel(const Component& panel);
bool isOpen(const Component& panel);
// One press, routed now: the panels top-most first, then every enabled BackHandler
// component of an active object, in creation order. True when one took it. The engine
// calls this in the Update phase of a frame where the back action went down.
bool press();
} // namespace BackKey
