#pragma once
// Places pickups and credit coins on the road ahead: by distance in story races, every few
// seconds in the other modes. The generator's own x is where they appear.
#include "platform/core/Component.h"

class GenerarPoderes : public Component {
public:
    Template reparacion, parachoques, nitro, creditos;
    float tiempo = 0;
    float ultimoCredito = 0;
    float ultimoPoder = 0;
    float tiempoMinimoSpam = 0;
    float tiempoMaximoSpam = 0;

    void start() override;
    void update() override;
    void generarNivel();
    void generarRamdon();

    static void expose(Operations<GenerarPoderes>& ops) {
        ops.add("generarNivel", &GenerarPoderes::generarNivel)
            .add("generarRamdon", &GenerarPoderes::generarRamdon);
    }

private:
    // In a random lane, open or not, unrotated.
    void colocar(const Template& plantilla);
};
