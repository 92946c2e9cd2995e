#pragma once
// The body paint of the player's car and of the drag-race cars: the selected car's paint,
// or a random one in quick play and on the drag opponent. Outside a race it is applied
// every frame, so a garage preview shows at once.
#include "estado/registroCarro.h"
#include "platform/core/Component.h"

class ColorCarroseriaFijo : public Component {
public:
    int colorJuegoRapido = 0;
    const registroCarro* c = nullptr;

    void awake() override;
    void update() override;
    void cambiarColor();
    // The paint index this body shows now.
    int colorElegido() const;
};
