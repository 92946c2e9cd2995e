#pragma once
// The rim on one wheel: the selected car's rim, fitted when the model is made and again
// whenever the garage raises the rebuild flag. It mounts through the wheel's mount point.
#include "estado/Garaje.h"
#include "platform/core/Component.h"

class cauchos : public Component {
public:
    // Template number 1..20 of the rim on the wheel now.
    int rinActual = 0;

    void start() override { cargarRines(); }
    void update() override {
        if (garaje.cambiarRin) cargarRines();
    }
    void cargarRines();
    void ActualizarRuedas(const std::string& rin);

    // The rim template a car shows: 5 in quick play, else the selected car's rim + 1.
    static int rinElegido();

    static void expose(Operations<cauchos>& ops) { ops.add("ActualizarRuedas", &cauchos::ActualizarRuedas); }
};
