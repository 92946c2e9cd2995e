#pragma once
// Drops an obstacle at one of its points, chosen at random, every two seconds after the
// first five.
#include "platform/core/Component.h"
#include "prototype/Mensajes.h"

#include <vector>

class generadorDeObstaculosQLM2018 : public Component {
public:
    std::vector<ObjectRef> puntosGeneracion;
    Template obstaculo;
    // Where the obstacles are put in the hierarchy (scene data; none: at the top).
    ObjectRef contenedor;

    void generarObstaculo();
    // Removes every obstacle still standing.
    void limpiar();
    const std::vector<ObjectRef>& generados() const { return generados_; }

    void start() override;

    static void expose(Operations<generadorDeObstaculosQLM2018>& ops) {
        ops.add(mensajes::generarObstaculo, &generadorDeObstaculosQLM2018::generarObstaculo);
    }

private:
    std::vector<ObjectRef> generados_;
};
