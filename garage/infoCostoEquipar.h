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

    void update() override {
        if (costoEquipar) costoEquipar->text = std::to_string(global.costoEquipar);
    }
};
