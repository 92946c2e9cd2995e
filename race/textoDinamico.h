#pragma once
// A label whose text the game fills from its state, by kind: the screen gives the label its
// reading (Label::source), and the panel's text refresh reads it again.
#include "estado/Mensajes.h"
#include "platform/core/Component.h"

#include <string>

class Label;

class textoDinamico : public Component {
public:
    Label* texto = nullptr;
    std::string tipoTexto;
    void start() override;
    void actualizarTexto();

    static void expose(Operations<textoDinamico>& ops) {
        ops.add(mensajes::actualizarTexto, &textoDinamico::actualizarTexto);
    }
};
