#pragma once
// A label bound to a key of the translation document: the label reads the key's text when
// it wakes, when the key changes and at every text refresh of its panel (or every frame).
#include "estado/Mensajes.h"
#include "platform/core/Component.h"

#include <string>
#include <vector>

class Label;

class textoIdiomaV2 : public Component {
public:
    Label* texto = nullptr;
    std::vector<Label*> textoInChildren;
    // A key of the document, or the very words to show when noTraducir is set.
    std::string tipoTexto;
    // Repeats the lookup in each update, so a language change shows without a call.
    bool actualizarEnTiempoReal = false;
    bool noTraducir = false;
    bool modificarTextoInChildren = false;

    void awake() override;
    void update() override {
        if (actualizarEnTiempoReal) actualizarTexto();
    }
    void actualizarTexto();
    void setTextoID(const std::string& idTexto);
    void setTexotLiteral(const std::string& mensaje);

    static void expose(Operations<textoIdiomaV2>& ops) {
        ops.add(mensajes::actualizarTexto, &textoIdiomaV2::actualizarTexto)
            .add(mensajes::setTextoID, &textoIdiomaV2::setTextoID)
            .add("setTexotLiteral", &textoIdiomaV2::setTexotLiteral);
    }

private:
    void buscarEtiquetas();
};
