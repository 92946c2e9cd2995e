#pragma once
// The language button of the menu: each tap moves to the next language and shows its flag.
#include "platform/core/Component.h"

#include <climits>
#include <string>
#include <vector>

class cambiarIdioma : public Component {
public:
    // One flag picture per language, in language-number order (scene data).
    std::vector<std::string> imagenesIdioma;
    // The picture element the flag goes into, by name until there is a UI toolkit; the UI work
    // draws imagenMostrada into it.
    std::string imagen;
    std::string imagenMostrada;

    void start() override;
    // Every frame, so the flag follows a language change made anywhere.
    void update() override;
    // Bound to the button's tap.
    void proximoIdioma();

    static void expose(Operations<cambiarIdioma>& ops) {
        ops.add("proximoIdioma", &cambiarIdioma::proximoIdioma);
    }

private:
    void mostrarBandera();
    // The language last reported as having no flag, so a bad number is logged once, not per frame.
    int sinBandera_ = INT_MIN;
};
