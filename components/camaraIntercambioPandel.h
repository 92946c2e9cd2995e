#pragma once
// Shows another camera for a while, then gives the view back to the one it replaced.
#include "components/Mensajes.h"
#include "platform/core/Component.h"
#include "platform/render/Render.h"

class camaraIntercambioPandel : public Component {
public:
    bool buscarMainCamaraAutomatica = true;
    Camera* mainCamera = nullptr;
    Camera* currentCamera = nullptr;
    float duracion = 0;

    void awake() override {
        if (buscarMainCamaraAutomatica) mainCamera = Camera::main();
    }
    void activar() {
        if (mainCamera) mainCamera->enabled = false;
        if (currentCamera) currentCamera->enabled = true;
        invoke(mensajes::desActivar, duracion);
    }
    void desActivar() {
        if (currentCamera) currentCamera->enabled = false;
        if (mainCamera) mainCamera->enabled = true;
    }

    static void expose(Operations<camaraIntercambioPandel>& ops) {
        ops.add(mensajes::activar, &camaraIntercambioPandel::activar)
            .add(mensajes::desActivar, &camaraIntercambioPandel::desActivar);
    }
};
