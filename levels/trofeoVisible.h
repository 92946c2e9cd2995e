#pragma once
// One trophy picture of the level screen: shown when the current level's record has it.
#include "estado/Mensajes.h"
#include "estado/registroNivel.h"
#include "levels/nombreTrofeo.h"
#include "platform/core/Component.h"

class Image;

class trofeoVisible : public Component {
public:
    nombreTrofeo selectTrofeo = nombreTrofeo::minPoderes;
    Image* trofeo = nullptr;

    void awake() override;
    void actualizarTexto() { actualizarTrofeo(); }
    void actualizarTrofeo();
    void desBloquear();
    void bloquear();

    // The record's flag for a trophy (1 means earned).
    static int bandera(const registroNivel& registro, nombreTrofeo t);

    static void expose(Operations<trofeoVisible>& ops) {
        ops.add(mensajes::actualizarTexto, &trofeoVisible::actualizarTexto)
            .add("desBloquear", &trofeoVisible::desBloquear)
            .add("bloquear", &trofeoVisible::bloquear);
    }
};
