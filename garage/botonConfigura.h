#pragma once
// One choice of the paint, rim, repair-kit, nitro and bumper sub-menus. Its number says
// which item it stands for; it shows the item's padlock, equipped mark and level, and a
// tap puts the item on the current car as a preview and names its price. The equip, upgrade
// and try controls act on what the buttons chose.
#include "garage/Mensajes.h"
#include "platform/core/Component.h"
#include <string>

class Image;

class botonConfigura : public Component {
public:
    // 0-19 paint, 20-39 rim, 50-61 repair kit, 70-75 nitro kit, 80-87 bumper; negative inert.
    int idBoton = -1;
    Image* imagen = nullptr;

    void start() override;
    void actualizarBoton();
    void tocar();
    void setId(int id) { idBoton = id; }

    // The equip control: pays and commits the pending item, or undoes the preview.
    static void equipar();
    // The upgrade control: one level of the committed kit or bumper of the open sub-menu.
    static void mejorar();
    // The try control: shows the effect of the open sub-menu's item for a moment.
    static void probar();

    // Whether the controls would act now (the disabled look follows these).
    static bool puedeEquipar();
    // A paid or unpaid item is previewed on an owned car: equip either commits it or puts
    // the committed one back and says why.
    static bool hayCambio();
    static bool puedeMejorar();
    // The next level's price of the open sub-menu's committed item; -1 when there is none.
    static int precioMejora();

    // What a number stands for: the sub-menu it belongs to (0 for none) and the item.
    struct Item {
        int modo = 0;
        int k = -1;
    };
    static Item item(int idBoton);
    // The item exists in every table the garage reads and writes for it.
    static bool valido(Item i);
    static bool bloqueado(Item i);
    // Upgrade level of kits and bumpers; 0 for paint and rims.
    static int nivel(Item i);
    static int precio(Item i);
    // What a locked item's padlock means, in the player's language.
    static std::string porQueBloqueado(Item i);

    static void expose(Operations<botonConfigura>& ops) {
        ops.add(mensajes::actualizarBoton, &botonConfigura::actualizarBoton)
            .add("tocar", &botonConfigura::tocar)
            .add("setId", &botonConfigura::setId)
            .add("equipar", &botonConfigura::equiparOp)
            .add("mejorar", &botonConfigura::mejorarOp)
            .add("probar", &botonConfigura::probarOp);
    }

private:
    void equiparOp() { equipar(); }
    void mejorarOp() { mejorar(); }
    void probarOp() { probar(); }
};
