#pragma once
// The local store's confirmation dialog: open while the store asks about a product, closed by
// the player's answer; the back key answers no.
#include "platform/core/Component.h"

#include <functional>
#include <string>

class Label;

class dialogoTiendaLocal : public Component {
public:
    GameObject* panel = nullptr;
    Label* pregunta = nullptr;
    // The question for a product id.
    std::function<std::string(const std::string&)> textoPregunta;

    void update() override;
    void onDestroy() override;
    void confirmar();
    void cancelar();

    static void expose(Operations<dialogoTiendaLocal>& ops) {
        ops.add("confirmar", &dialogoTiendaLocal::confirmar).add("cancelar", &dialogoTiendaLocal::cancelar);
    }

private:
    bool abierto_ = false;
};
