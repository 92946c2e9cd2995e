#pragma once
// One skill button of the skills screen. Bought skills show white, the rest grey; tapping
// one selects it for the skill message, whose buy control buys the selected skill.
#include "platform/core/Component.h"

class Image;

class mejoraPerfil : public Component {
public:
    // The skill this button shows; -1 for a button with no skill, which does nothing.
    int idMejora = -1;
    Image* imagen = nullptr;

    void awake() override;
    void update() override;
    void seleccionar();
    static void comprarMejora();

    // Whether skill k exists and is bought.
    static bool comprada(int k);
    // Whether k names one of the skills.
    static bool valida(int k);
    // Skills from this index on change nothing in the game: they are neither shown nor sold.
    static constexpr int conEfecto = 26;
    static bool ofrecida(int k) { return valida(k) && k < conEfecto; }

    static void expose(Operations<mejoraPerfil>& ops) {
        ops.add("seleccionar", &mejoraPerfil::seleccionar);
        ops.add("comprarMejora", &mejoraPerfil::comprarMejoraBoton);
    }
    void comprarMejoraBoton() { comprarMejora(); }

private:
    void colorear();
};
