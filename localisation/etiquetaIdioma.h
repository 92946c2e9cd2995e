#pragma once
// A label whose text is read every frame from wherever it lives in the current language (a
// language table field, a menu word, a level text), so a language change shows at once.
#include "estado/Mensajes.h"
#include "platform/core/Component.h"

#include <functional>
#include <string>

class Label;

class etiquetaIdioma : public Component {
public:
    Label* texto = nullptr;
    std::function<std::string()> leer;

    void awake() override;
    void update() override { actualizarTexto(); }
    void actualizarTexto();

    static void expose(Operations<etiquetaIdioma>& ops) {
        ops.add(mensajes::actualizarTexto, &etiquetaIdioma::actualizarTexto);
    }
};
