#pragma once
// A buy button of a shop list that only remembers which item it stands for.
#include "garage/Mensajes.h"
#include "platform/core/Component.h"

#include <string>

class botonComprar : public Component {
public:
    int id = 0;
    std::string tipo;

    void actualizarCostoArma(int idItem) { id = idItem; }
    void comprar() {}

    static void expose(Operations<botonComprar>& ops) {
        ops.add("actualizarCostoArma", &botonComprar::actualizarCostoArma).add(mensajes::comprar, &botonComprar::comprar);
    }
};
