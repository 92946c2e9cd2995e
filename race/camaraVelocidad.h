#pragma once
// The sense of speed on the race camera, drawn only: the view widens with the car's speed
// and more on nitro, it shakes for a moment after a hit, and speed streaks rush past the
// lens at speed. The view table of manejarCamara stays the base it works from.
#include "platform/core/Component.h"

class Camera;
class MeshRenderer;

class camaraVelocidad : public Component {
public:
    // Streaks around the lens, children of the camera; faded in with speed.
    MeshRenderer* estelas = nullptr;
    // Speeds (m/s) where the widening starts and where it is full.
    float velocidadInicio = 6, velocidadPlena = 30;
    // Degrees added at full speed, and on top of that while the nitro burns.
    float ensanche = 10, ensancheNitro = 6;
    // How long a hit's shake lasts (s) and how far it moves the camera (m).
    float duracionSacudida = 0.35f, amplitudSacudida = 0.22f;

    void start() override;
    void lateUpdate() override;

    // The degrees the view widens by at a speed, with or without nitro.
    float ensancheA(float velocidad, bool conNitro) const;

private:
    Camera* camara_ = nullptr;
    Vec3 reposo_{}, posicionPuesta_{};
    float ensancheActual_ = 0;
};
