#pragma once
// A camera that leans a little with the tilt of the phone (on a desktop, the emulated tilt),
// within its freedom on each axis. It turns from its place on its parent, so a rig that
// moves the camera keeps doing so.
#include "platform/core/Component.h"

class CamaraMovimientoGiroscopioAcelerometro : public Component {
public:
    // Degrees either way on each axis.
    Vec3 RangoLibertad{};
    float Velocidad = 1;
    // Tilt at or below this, in g, leaves the camera still.
    float Sensibilidad = 0.1f;
    Quat RotacionInicial{};
    Vec3 MovimientoExtra{};

    void awake() override { RotacionInicial = transform().localRotation(); }
    void update() override;
};
