#pragma once
// One tick of the level screen: whether an objective was completed or a reward obtained.
#include "estado/Mensajes.h"
#include "levels/Mensajes.h"
#include "platform/core/Component.h"

#include <string>

class Image;

class estadoObjetivoRecompensa : public Component {
public:
    std::string si = "tick";
    std::string no = "circulo";
    // "objetivo1", "objetivo2", "recompensa1" or "recompensa2".
    std::string modoEstado;
    Image* icono = nullptr;

    void awake() override;
    void start() override { invokeRepeating(mensajes::actualizar, 3, 0.2f); }
    void actualizar();
    // Shown with the menu too, so the tick is right from the panel's first frame.
    void actualizarTexto() { actualizar(); }

    static void expose(Operations<estadoObjetivoRecompensa>& ops) {
        ops.add(mensajes::actualizar, &estadoObjetivoRecompensa::actualizar)
            .add(mensajes::actualizarTexto, &estadoObjetivoRecompensa::actualizarTexto);
    }
};
