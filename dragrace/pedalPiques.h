#pragma once
// A control that is held, not tapped: it reports when the first pointer goes down on its
// object's button and when the last one that did goes up, each finger on its own, so one
// finger can hold a pedal while another works the other pedal or the gear lever. The only
// place the drag race's pedals read the pointer.
#include "platform/core/Component.h"
#include "platform/ui/Ui.h"

#include <functional>

class pedalPiques : public Component, public PointerHandler {
public:
    std::function<void()> alPresionar;
    std::function<void()> alSoltar;

    bool presionado() const { return dedos_ > 0; }

    void onPointerDown(const PointerEvent&) override;
    void onPointerUp(const PointerEvent&) override;

private:
    int dedos_ = 0;
};
