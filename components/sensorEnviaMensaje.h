#pragma once
// A trigger that sends a named message a while after a tagged object enters, and another
// after it leaves, no oftener than its minimum interval.
#include "components/Mensajes.h"
#include "platform/core/Component.h"

#include <string>

class sensorEnviaMensaje : public Component {
public:
    enum class modo { envia_a_hermano, envia_a_padre, envia_a_hijo };

    modo v_modo = modo::envia_a_hermano;
    std::string mensajeEnter = "nada";
    std::string mensajeExit = "nada";
    std::string filtroPorTag = "Player";
    float v_espera = 0;
    float v_frecuenciaMinima = 0;
    float v_inicioEsperaEnter = 0;
    float v_inicioEsperaExit = 0;
    float v_inicioFrecuenciaMinima = 0;
    bool v_estaEsperandoEnter = false;
    bool v_estaEsperandoExit = false;

    void onTriggerEnter(Collider& otro) override;
    void onTriggerExit(Collider& otro) override;
    void update() override;
    void nada() {}

    static void expose(Operations<sensorEnviaMensaje>& ops) {
        ops.add(mensajes::nada, &sensorEnviaMensaje::nada);
    }

private:
    bool anotar(Collider& otro, bool& esperando, float& inicio);
    void enviar(const std::string& mensaje);
};
