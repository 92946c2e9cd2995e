#pragma once
// The garage's lens keeps the whole car on the stand in the part of the screen the panels
// leave free, whatever the model's size and the window's shape: each view keeps where it
// looks, and the lens backs away along its line of sight until the car fits, so a van or a
// lorry is framed as whole as a compact.
#include "platform/core/Component.h"

class Camera;

class encuadreCarro : public Component {
public:
    // The share of the screen's half height and half width the car may take about the
    // middle (the title above, the prices below, the menus beside it).
    float altoLibre = 0.5f;
    float anchoLibre = 0.45f;
    // How fast the lens settles on a new distance, per second.
    float rapidez = 6;

    void start() override;
    void lateUpdate() override;
    // Metres the lens is backed away from its view's place, now and where it is going.
    float retroceso() const { return retroceso_; }
    float retrocesoNecesario() const;

private:
    Vec3 posicionBase_{};
    float retroceso_ = 0;
    bool primero_ = true;
};
