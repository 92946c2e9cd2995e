#pragma once
#include "estado/Mensajes.h"
#include "platform/core/Component.h"

// Which offers the story result shows: the next level and a repeat after a finish, the
// repairs and the other car after a crash.
class vistaResultadoHistoria : public Component {
public:
    void showMenu();
    void update() override;
    static void expose(Operations<vistaResultadoHistoria>& ops) {
        ops.add(mensajes::showMenu, &vistaResultadoHistoria::showMenu);
    }
};
