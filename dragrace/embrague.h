#pragma once
// The clutch pedal. Before the start it can be pressed only with the manual gearbox; the
// director takes the press only in the last 0.3 s of the countdown and after it.
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"

class Button;

class embrague : public Component {
public:
    ObjectRef juego400;
    Button* boton = nullptr;

    void awake() override;
    void update() override;
    void presionar();
    void soltar();

    static void expose(Operations<embrague>& ops) {
        ops.add("presionar", &embrague::presionar).add("soltar", &embrague::soltar);
    }
};
