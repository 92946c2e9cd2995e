#pragma once
// The price of the pending garage change.
#include "estado/variablesGolbales.h"
#include "platform/core/Component.h"
#include "platform/ui/Ui.h"

#include "estado/Global.h"
#include <string>

class infoCostoEquipar : public Component {
public:
    Label* costoEquipar = nullptr;

    void start() override {
        if (costoEquipar) costoEquipar->source = [] { return std::to_string(global.costoEquipar); };
    }
};
