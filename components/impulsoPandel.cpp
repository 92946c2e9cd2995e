#include "components/impulsoPandel.h"

#include "platform/core/Time.h"
#include "platform/services/Log.h"

void impulsoPandel::awake() {
    v_inicioEspera = Time::now();
}

void impulsoPandel::sensorImpulso() {
    v_inicioEspera = Time::now();
    v_estaEsperando = true;
    v_EsperaActual = v_modo == modoImpulso::SensorConEspera ? v_duracionEspera : 0;
}

bool impulsoPandel::tocaPorFrecuencia() {
    const float ahora = Time::now();
    if (!(ahora > v_ultimoImpulso + v_frecuencia)) return false;
    v_ultimoImpulso = ahora;
    return true;
}

void impulsoPandel::enviar() {
    sendMessage(MessageName{v_mensaje.c_str()});
}

void impulsoPandel::fixedUpdate() {
    if (!activo) return;
    // With no interval the check holds every step: one message a step, never a storm.
    if (v_frecuencia <= 0 && !avisoFrecuencia_ && v_modo != modoImpulso::Sensor &&
        v_modo != modoImpulso::SensorConEspera && v_modo != modoImpulso::SensorConEsperaConFrecuencia) {
        avisoFrecuencia_ = true;
        Log::warn("efectos", "impulsoPandel '" + objectName() + "': v_frecuencia " +
                                 std::to_string(v_frecuencia) + " <= 0, one pulse per physics step");
    }
    const float ahora = Time::now();
    switch (v_modo) {
    case modoImpulso::Frecuencia:
        if (tocaPorFrecuencia()) enviar();
        break;
    case modoImpulso::Sensor:
    case modoImpulso::SensorConEspera:
        if (v_estaEsperando && ahora > v_inicioEspera + v_EsperaActual) {
            v_estaEsperando = false;
            enviar();
        }
        break;
    case modoImpulso::FrecuenciaConSendor:
        if (v_estaEsperando && ahora > v_inicioEspera + v_EsperaActual && tocaPorFrecuencia()) enviar();
        break;
    case modoImpulso::FrecuenciaConEspera:
        if (ahora > v_inicioEspera + v_duracionEspera && tocaPorFrecuencia()) enviar();
        break;
    case modoImpulso::SensorConEsperaConFrecuencia:
        break;
    }
}
