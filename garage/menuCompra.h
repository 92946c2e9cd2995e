#pragma once
// The purchase dialog: one item with its translated title and description, its price in two
// currencies, the player's totals in both and the rows of what else it asks for. It only
// shows and announces: the screen that opens it fills it in, and whoever receives
// "comprar" (with the item's id) above the dialog decides and carries out the purchase.
// The title and description are keyed texts, told their key by message; the panel it sits
// on opens and closes by message too.
#include "garage/Item.h"
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"

#include <optional>
#include <string>
#include <vector>

class Button;
class Label;
class Transform;

class menuCompra : public Component {
public:
    Label* v_titulo = nullptr;
    Label* v_descripcion = nullptr;
    Label* v_costoMoneda1 = nullptr;
    Label* v_costoMoneda2 = nullptr;
    Label* v_totalMoneda1Texto = nullptr;
    Label* v_totalMoneda2Texto = nullptr;
    // Parent of the requirement rows, and the row they are copied from (scene data).
    Transform* v_contenedorDeRequerimientos = nullptr;
    Template v_plantillaRequerimiento;
    std::vector<ObjectRef> v_listaRequetimientos;
    std::optional<Item> v_itemActual;
    Button* v_botonComprar = nullptr;
    int v_totalMoneda1 = 0;
    int v_totalMoneda2 = 0;
    std::string v_icono;

    void awake() override;
    void start() override;

    void setItem(const Item& item);
    void setTotalMonedas(int totalMoneda1, int totalMoneda2);
    void OnClickBottonComprar();
    void showMenu();
    void hideMenu();

    static void expose(Operations<menuCompra>& ops) {
        ops.add("OnClickBottonComprar", &menuCompra::OnClickBottonComprar);
    }

private:
    GameObject* buscar(const std::string& nombre) const;
    bool conectado_ = false;
};
