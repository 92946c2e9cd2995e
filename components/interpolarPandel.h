#pragma once
// A one-shot mover: waits at its start, and on "activar" slides to its end in its time.
#include "components/Mensajes.h"
#include "platform/core/Component.h"

class interpolarPandel : public Component {
public:
    Transform* v_inicio = nullptr;
    Transform* v_fin = nullptr;
    float v_duracion = 3;
    float v_tiempoInicio = 0;
    bool interpolarActivo = false;
    bool direccion = true;
    bool enEspera = true;

    void awake() override { reset(); }
    void reset();
    void activar();
    void fixedUpdate() override;

    static void expose(Operations<interpolarPandel>& ops) {
        ops.add(mensajes::reset, &interpolarPandel::reset).add(mensajes::activar, &interpolarPandel::activar);
    }

private:
    bool avisoDuracion_ = false;
};
