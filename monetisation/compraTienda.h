#pragma once
// The shop's side of the purchase dialog while the local store asks about a product: the
// screen fills the dialog for that product, the dialog's "comprar" with the item shown
// confirms it, and Cancelar or the back key answer no. It sits above the dialog, on an
// object that stays active, and opens `panel` only while the store asks.
#include "estado/Mensajes.h"
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"

#include <functional>
#include <optional>
#include <string>

class compraTienda : public Component {
public:
    GameObject* panel = nullptr;
    // Fills the dialog for a product id and gives the item id it shows, or -1 when it has none.
    std::function<int(const std::string& producto)> mostrar;
    // The translation service the dialog's keyed texts follow the game's language through.
    ObjectRef traducciones;

    void update() override;
    void onDestroy() override;
    // The dialog's announcement: buys only the item shown for the product asked about.
    void comprar(int idItem);
    void cancelar();
    bool abierto() const { return abierto_; }

    static void expose(Operations<compraTienda>& ops) {
        ops.add(mensajes::comprar, &compraTienda::comprar).add("cancelar", &compraTienda::cancelar);
    }

private:
    void mostrarPregunta(const std::string& producto);
    bool abierto_ = false;
    std::string producto_;
    int idItem_ = -1;
    int idioma_ = -1;
};
