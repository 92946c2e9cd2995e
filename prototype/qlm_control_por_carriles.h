#pragma once
// An experimental steering by lane markers: a target lane moved one step per press with a
// short cool-down, and the sideways pull the side sensors feel toward it (worked out every
// frame; nothing applies it yet).
#include "platform/core/Component.h"
#include "prototype/Mensajes.h"

#include <array>
#include <string>
#include <vector>

class sensor_carril;

class qlm_control_por_carriles : public Component {
public:
    int carrilObjetivo = 1;
    std::array<std::string, 4> listaDeCarriles{"a", "b", "c", "d"};
    std::vector<sensor_carril*> sensorManejoDerecho;
    std::vector<sensor_carril*> sensorManejoIzquierdo;
    float CoolDown = 0.1f;
    bool DerechaBloqueada = false;
    bool IzquierdaBloqueada = false;
    float fuerzaHorizontal = 0;

    void DesbloquearDerecha() { DerechaBloqueada = false; }
    void DesbloquearIzquierda() { IzquierdaBloqueada = false; }

    void update() override;

    static void expose(Operations<qlm_control_por_carriles>& ops) {
        ops.add(mensajes::DesbloquearDerecha, &qlm_control_por_carriles::DesbloquearDerecha)
            .add(mensajes::DesbloquearIzquierda, &qlm_control_por_carriles::DesbloquearIzquierda);
    }
};
