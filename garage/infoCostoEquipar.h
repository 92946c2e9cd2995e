#pragma once
// The price of the pending garage change.
#include "platform/core/Component.h"
#include "platform/ui/Ui.h"
#include "estado/variablesGolbales.h"

#include <string>
#include "estado/Global.h"

class infoCostoEquipar : public Component {
public:
    Label* costoEquipar = nullptr;

    void start() override {
        if (costoEquipar) costoEquipar->source = [] { return std::to_string(global.costoEquipar); };
    }
};
