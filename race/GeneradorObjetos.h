#pragma once
// Places roadside scenery and obstacles ahead of the player, either all along the race
// (random spacing) or only inside distance windows.
#include "platform/core/Component.h"

#include <vector>

class GeneradorObjetos : public Component {
public:
    Template objeto;
    // Spacing between two objects, drawn from this range (metres).
    float recorridoMinimo = 0;
    float recorridoMaximo = 0;
    // Sideways scatter around the generator's z.
    float libertad = 0;
    // Objects all along the race.
    bool generarRandom = false;
    // Objects only inside the windows that start at tiempoFijo[i] metres and last
    // duracionGenerarContinuo metres each.
    bool continuo = false;
    std::vector<float> tiempoFijo;
    int tiempoFijoActual = 0;
    float duracionGenerarContinuo = 0;
    float itervaloContinuo = 0;
    // Distance of the next placement.
    float proximoObjeto = 0;

    void start() override;
    void update() override;

private:
    void colocarSiToca();
    void colocar();
};
