#pragma once
// The garage's repair controls: spend one quick repair on the current car, or repair it
// fully for credits. A tap on the quick repair with none to spend opens the repair menu.
#include "platform/core/Component.h"

#include <string>

class reparacionRapida : public Component {
public:
    // The quick-repair control.
    void repararRapido();
    // A tap on the quick-repair object: a quick repair if one can be spent, else the menu.
    void tocar();
    void salirDeMenuReparacion();
    void repararConCreditos();

    // Whether each repair would happen now (the disabled look follows these).
    static bool puedeRepararRapido();
    static bool puedeRepararConCreditos();
    // The current car is owned and below the life a repair restores.
    static bool necesitaReparacion();
    // Why a tap on the quick repair does nothing now ("" when it would repair).
    static std::string porQueNoRepara();
    // The life a repair restores: full life without the skill's extra points.
    static float vidaReparada(const class registroCarro& c);

    static void expose(Operations<reparacionRapida>& ops) {
        ops.add("repararRapido", &reparacionRapida::repararRapido)
            .add("tocar", &reparacionRapida::tocar)
            .add("salirDeMenuReparacion", &reparacionRapida::salirDeMenuReparacion)
            .add("repararConCreditos", &reparacionRapida::repararConCreditos);
    }

private:
    void reparar();
};
