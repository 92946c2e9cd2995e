#pragma once
// Makes a part of the player's car see-through in the cockpit view, so it does not hide
// the road, and solid again in the other views.
#include "platform/core/Component.h"
#include "race/Mensajes.h"

class invisible : public Component {
public:
    void start() override;
    void actualizarTransparencia();

    static void expose(Operations<invisible>& ops) {
        ops.add(mensajes::actualizarTransparencia, &invisible::actualizarTransparencia);
    }
};
