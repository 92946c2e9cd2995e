#pragma once
// Mounts a list of ids (or a range) on every mount point below it at once, each point
// taking the ids it accepts, so later ids replace earlier ones where a point takes both.
#include "platform/core/Component.h"

#include <vector>

class contenedorDeObjetos;

class puntoDeMontajeAutomaticoPorBloque : public Component {
public:
    std::vector<int> v_listaID;
    bool v_usarRango = false;
    // The range is v_min .. v_max - 1.
    int v_min = 0;
    int v_max = 0;
    contenedorDeObjetos* v_contenedorDatos = nullptr;
    bool v_sobrescribirContenedorDeDatos = true;

    void start() override;
};
