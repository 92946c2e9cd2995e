#pragma once
// A place on a car that holds one model from a catalogue, swapped on "montar".
#include "estado/Mensajes.h"
#include "platform/core/Component.h"

#include <string>

class ContenedorObjetosV2;

class PuntoDeMontajeV2 : public Component {
public:
    // The object that carries the catalogue; when unset, the nearest catalogue in the
    // mount point's parents (the car model) is used.
    ObjectRef contenedor;
    // The model mounted last.
    ObjectRef objetoMontado;

    void montar(const std::string& id);

    static void expose(Operations<PuntoDeMontajeV2>& ops) {
        ops.add(mensajes::montar, &PuntoDeMontajeV2::montar);
    }

private:
    ContenedorObjetosV2* catalogo() const;
};
