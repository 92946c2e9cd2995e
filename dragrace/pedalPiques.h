#pragma once
// A control that is held, not tapped: it reports the press and the release of the
// pointer on its object's button. The only place the drag race's pedals read the pointer,
// so they switch to per-finger pointer events in one spot.
#include "platform/core/Component.h"

#include <functional>

class Selectable;

class pedalPiques : public Component {
public:
    std::function<void()> alPresionar;
    std::function<void()> alSoltar;

    bool presionado() const { return presionado_; }

    void start() override;
    void update() override;

private:
    Selectable* boton_ = nullptr;
    bool presionado_ = false;
};
