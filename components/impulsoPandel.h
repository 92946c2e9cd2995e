#pragma once
// A pulse generator: sends its message every so often, or once a trigger pulse has waited
// its time, or periodically from the first pulse on, as its mode says.
#include "components/Mensajes.h"
#include "platform/core/Component.h"

#include <string>

class impulsoPandel : public Component {
public:
    enum class modoImpulso {
        Frecuencia,
        Sensor,
        SensorConEspera,
        FrecuenciaConSendor,
        FrecuenciaConEspera,
        SensorConEsperaConFrecuencia
    };

    modoImpulso v_modo = modoImpulso::Frecuencia;
    std::string v_mensaje = "activar";
    // Seconds between pulses.
    float v_frecuencia = 2;
    float v_duracionEspera = 0;
    bool activo = true;
    float v_ultimoImpulso = 0;
    float v_inicioEspera = 0;
    float v_EsperaActual = 0;
    bool v_estaEsperando = false;

    void awake() override;
    void fixedUpdate() override;
    void sensorImpulso();
    void activar() { activo = true; }
    void desactivar() { activo = false; }
    void reset() { v_estaEsperando = false; }

    static void expose(Operations<impulsoPandel>& ops) {
        ops.add(mensajes::sensorImpulso, &impulsoPandel::sensorImpulso)
            .add(mensajes::activar, &impulsoPandel::activar)
            .add(mensajes::desactivar, &impulsoPandel::desactivar)
            .add(mensajes::reset, &impulsoPandel::reset);
    }

private:
    bool tocaPorFrecuencia();
    void enviar();
    bool avisoFrecuencia_ = false;
};
