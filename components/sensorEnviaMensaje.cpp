#include "components/sensorEnviaMensaje.h"

#include "platform/core/Time.h"
#include "platform/physics/Physics.h"

bool sensorEnviaMensaje::anotar(Collider& otro, bool& esperando, float& inicio) {
    if (esperando || !otro.compareTag(filtroPorTag)) return false;
    const float ahora = Time::now();
    if (!(ahora > v_inicioFrecuenciaMinima + v_frecuenciaMinima)) return false;
    inicio = ahora;
    v_inicioFrecuenciaMinima = ahora;
    esperando = true;
    return true;
}

void sensorEnviaMensaje::onTriggerEnter(Collider& otro) {
    anotar(otro, v_estaEsperandoEnter, v_inicioEsperaEnter);
}

void sensorEnviaMensaje::onTriggerExit(Collider& otro) {
    anotar(otro, v_estaEsperandoExit, v_inicioEsperaExit);
}

void sensorEnviaMensaje::update() {
    const float ahora = Time::now();
    if (v_estaEsperandoEnter && ahora > v_inicioEsperaEnter + v_espera) {
        v_estaEsperandoEnter = false;
        enviar(mensajeEnter);
    }
    if (v_estaEsperandoExit && ahora > v_inicioEsperaExit + v_espera) {
        v_estaEsperandoExit = false;
        enviar(mensajeExit);
    }
}

void sensorEnviaMensaje::enviar(const std::string& mensaje) {
    const MessageName nombre{mensaje.c_str()};
    switch (v_modo) {
    case modo::envia_a_hermano:
        sendMessage(nombre);
        break;
    case modo::envia_a_padre:
        sendMessageUpwards(nombre);
        break;
    case modo::envia_a_hijo:
        broadcastMessage(nombre);
        break;
    }
}
