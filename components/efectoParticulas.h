#pragma once
// A particle system switched by pulses: start it, stop it, or alternate the two.
#include "components/Mensajes.h"
#include "estado/Mensajes.h"
#include "platform/core/Component.h"
#include "platform/render/Render.h"

class efectoParticulas : public Component {
public:
    enum class modo { activar, desactivar, pingpong };

    // The one on the same object when the scene gives none.
    ParticleSystem* v_particulas = nullptr;
    // A playing effect starts over when asked again.
    bool sePuedeInterrumpir = false;
    // -1 answers every id.
    int v_id = -1;
    modo v_modo = modo::activar;

    void awake() override {
        if (!v_particulas) v_particulas = getComponent<ParticleSystem>();
    }
    void sensorImpulso() { sensorImpulsoID(-1); }
    void sensorImpulsoID(int id) {
        if (v_id != -1 && v_id != id) return;
        switch (v_modo) {
        case modo::activar:
            activarEfecto();
            break;
        case modo::desactivar:
            desActivarEfecto();
            break;
        case modo::pingpong:
            if (v_particulas && v_particulas->isPlaying())
                v_particulas->stop();
            else
                activarEfecto();
            break;
        }
    }
    void activarEfecto() {
        if (!v_particulas) return;
        if (!v_particulas->isPlaying() || sePuedeInterrumpir) v_particulas->play();
    }
    void activarEfectoId(int id) {
        if (id == v_id) activarEfecto();
    }
    void desActivarEfecto() {
        if (v_particulas && v_particulas->isPlaying()) v_particulas->stop();
    }

    static void expose(Operations<efectoParticulas>& ops) {
        ops.add(mensajes::sensorImpulso, &efectoParticulas::sensorImpulso)
            .add(mensajes::sensorImpulsoID, &efectoParticulas::sensorImpulsoID)
            .add(mensajes::activarEfecto, &efectoParticulas::activarEfecto)
            .add(mensajes::activarEfecto, &efectoParticulas::activarEfectoId)
            .add(mensajes::desActivarEfecto, &efectoParticulas::desActivarEfecto);
    }
};
