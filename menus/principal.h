#pragma once
// Developer screen: the plain main panel drawn by the immediate-mode interface.
#include "platform/ui/Ui.h"

class principal : public ImmediatePanel {
public:
    void onGui() override;
};
