#pragma once
// The saved record of one parachoques item (level and lock). On the car the same class
// mounts the reinforced bumper while the bumper power-up is active, and in the garage
// shows the equipped one when asked to.
#include "estado/registroItem.h"
#include "platform/core/Component.h"

class parachoques : public Component, public registroItem {
public:
    // Bumper models of bumper ids 0 to 7.
    Template skinParachoque, skinParachoque2, skinParachoque3, skinParachoque4, skinParachoque5,
        skinParachoque6, skinParachoque7, skinParachoque8;
    ObjectRef tmp;
    bool parachoquesCreado = false;
    int parachoquesActual = 0;

    void start() override;
    void update() override;
    void crearParachoques();

    static void expose(Operations<parachoques>& ops) {
        ops.add("crearParachoques", &parachoques::crearParachoques);
    }

private:
    const Template* modelo(int idParachoques) const;
    void desmontar();
};
