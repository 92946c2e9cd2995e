#pragma once
// The race cameras: a table of views the camera button cycles through, and the view from
// in front of the car.
#include "platform/core/Component.h"

#include <vector>

class manejarCamara : public Component {
public:
    std::vector<Vec3> posCamara;
    std::vector<Vec3> rotCamara;
    std::vector<int> anguloCamara;
    int numeroCamaras = 0;

    void start() override;
    void cambiarCamara();
    void camaraActual();
    void camaraFrontal();
    void definirCamaras();

    static void expose(Operations<manejarCamara>& ops) {
        ops.add("cambiarCamara", &manejarCamara::cambiarCamara)
            .add("camaraActual", &manejarCamara::camaraActual)
            .add("camaraFrontal", &manejarCamara::camaraFrontal)
            .add("definirCamaras", &manejarCamara::definirCamaras);
    }

private:
    void aplicar();
};
