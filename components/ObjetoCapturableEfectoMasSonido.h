#pragma once
// What a collected object shows and plays: its burst of particles and its sound, found below
// it when the scene does not name them.
#include "components/Mensajes.h"
#include "components/efectoParticulas.h"
#include "components/efectoSonidoV1.h"
#include "platform/core/Component.h"

class ObjetoCapturableEfectoMasSonido : public Component {
public:
    efectoParticulas* particulas = nullptr;
    efectoSonidoV1* sonidos = nullptr;

    void activarEfectos() {
        if (!particulas) particulas = getComponentInChildren<efectoParticulas>();
        if (!sonidos) sonidos = getComponentInChildren<efectoSonidoV1>();
        if (particulas) particulas->activarEfecto();
        if (sonidos) sonidos->activarEfecto();
    }

    static void expose(Operations<ObjetoCapturableEfectoMasSonido>& ops) {
        ops.add(mensajes::activarEfectos, &ObjetoCapturableEfectoMasSonido::activarEfectos);
    }
};
