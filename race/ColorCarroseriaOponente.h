#pragma once
// Gives each traffic car a body colour from the paint table.
#include "platform/core/Component.h"

class ColorCarroseriaOponente : public Component {
public:
    void start() override;
    // Only the body materials (named "...carroseria...") change; glass, lights and wheels keep theirs.
    void cambiarColor(int color);
    void contacto();

    static void expose(Operations<ColorCarroseriaOponente>& ops) {
        ops.add("cambiarColor", &ColorCarroseriaOponente::cambiarColor)
            .add("contacto", &ColorCarroseriaOponente::contacto);
    }
};
