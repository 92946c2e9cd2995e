/*
 * Copies the shared pending cost into a label every frame, so the code that changes the cost need
 * not know the label.
 */
#pragma once
// The price of the pending garage change.
#include "platform/core/Component.h"
#include "platform/ui/Ui.h"
#include "race/variablesGolbales.h"

#include <string>

class infoCostoEquipar : public Component {
public:
    Label* costoEquipar = nullptr;

    void update() override {
        if (costoEquipar) costoEquipar->text = std::to_string(variablesGolbales::costoEquipar);
    }
};
