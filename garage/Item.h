#pragma once
// One thing the purchase dialog can offer: its id, the translation keys of its title and
// description, its price in the two currencies and what else it asks for.
#include <map>
#include <string>

class Item {
public:
    int v_id = 0;
    std::string v_nombreID;
    // "" when the item has no description.
    std::string v_descripcionID;
    int v_costoMoneda1 = 0;
    // 0 when the item has no second price.
    int v_costoMoneda2 = 0;
    // Name to amount, shown one row each in the map's order.
    std::map<std::string, int> v_requerimientos;

    Item(int id, std::string nombreID, std::string descripcionID, int costoMoneda1, int costoMoneda2,
         std::map<std::string, int> requerimientos)
        : v_id(id), v_nombreID(std::move(nombreID)), v_descripcionID(std::move(descripcionID)),
          v_costoMoneda1(costoMoneda1), v_costoMoneda2(costoMoneda2),
          v_requerimientos(std::move(requerimientos)) {}
    Item(int id, std::string nombreID, std::string descripcionID, int costoMoneda1, int costoMoneda2)
        : Item(id, std::move(nombreID), std::move(descripcionID), costoMoneda1, costoMoneda2, {}) {}
    Item(int id, std::string nombreID, std::string descripcionID, int costoMoneda1)
        : Item(id, std::move(nombreID), std::move(descripcionID), costoMoneda1, 0, {}) {}
    Item(int id, std::string nombreID, int costoMoneda1)
        : Item(id, std::move(nombreID), "", costoMoneda1, 0, {}) {}

    bool operator==(const Item&) const = default;
};
