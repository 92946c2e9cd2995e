#pragma once
// A progress bar made of pictures: each one below it shows once the progress reaches its id.
#include "components/Mensajes.h"
#include "components/controladorImagenConId.h"
#include "platform/core/Component.h"

class barraProgresoConImagenes : public Component {
public:
    void actualizarBarra(int progresoActual) {
        for (controladorImagenConId* c : getComponentsInChildren<controladorImagenConId>(true)) {
            if (!c->imagen) c->imagen = c->getComponent<Image>();
            if (c->imagen) c->imagen->color.a = progresoActual < c->id ? 0.0f : 1.0f;
        }
    }

    static void expose(Operations<barraProgresoConImagenes>& ops) {
        ops.add(mensajes::actualizarBarra, &barraProgresoConImagenes::actualizarBarra);
    }
};
