#pragma once
// Developer screen: the plain mode panel drawn by the immediate-mode interface.
#include "platform/ui/Ui.h"

class mjuego : public ImmediatePanel {
public:
    void onGui() override;
};
