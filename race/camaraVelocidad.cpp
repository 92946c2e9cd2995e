#include "race/camaraVelocidad.h"

#include "estado/Carrera.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "platform/render/Render.h"

#include <algorithm>
#include <cmath>

void camaraVelocidad::start() {
    camara_ = getComponent<Camera>();
}

float camaraVelocidad::ensancheA(float velocidad, bool conNitro) const {
    const float t = std::clamp(
        (velocidad - velocidadInicio) / std::max(velocidadPlena - velocidadInicio, 0.01f), 0.0f, 1.0f);
    return ensanche * t + (conNitro ? ensancheNitro : 0.0f);
}

void camaraVelocidad::lateUpdate() {
    if (!camara_) return;
    const bool conNitro = carrera.nitroActivo && !carrera.finJuego;
    const float objetivo = carrera.finJuego ? 0.0f : ensancheA(carrera.velocidadActual, conNitro);
    // Eased, so the nitro's kick opens the view quickly and it closes gently.
    const float k = 1 - std::exp(-(objetivo > ensancheActual_ ? 8.0f : 3.0f) * Time::deltaTime);
    ensancheActual_ += (objetivo - ensancheActual_) * k;
    if (ensancheActual_ < 0.01f && objetivo == 0) ensancheActual_ = 0;
    // The narrow top view widens in proportion.
    camara_->fieldOfViewBoost = ensancheActual_ * camara_->fieldOfView / 30.0f;

    // Someone else placed the camera since the last frame (a new view): that is where it rests.
    Transform& t = transform();
    if (t.position() != posicionPuesta_) reposo_ = t.position();
    const float desdeGolpe = 3.0f - (carrera.tiempoEfectoChoque - carrera.tiempo);
    Vec3 desvio{};
    if (desdeGolpe >= 0 && desdeGolpe < duracionSacudida && !carrera.paraChoquesActivo && !carrera.finJuego) {
        const float caida = 1 - desdeGolpe / duracionSacudida;
        const float a = amplitudSacudida * caida * caida;
        desvio = t.right() * (a * std::sin(desdeGolpe * 71.0f)) +
                 t.up() * (a * 0.7f * std::sin(desdeGolpe * 97.0f + 1));
    }
    posicionPuesta_ = reposo_ + desvio;
    t.setPosition(posicionPuesta_);

    if (estelas) {
        const float v = carrera.finJuego ? 0.0f : carrera.velocidadActual;
        const float alfa = std::clamp((v - 18) / 30, 0.0f, 1.0f) * 0.28f + (conNitro ? 0.3f : 0.0f);
        estelas->enabled = alfa > 0.01f;
        if (estelas->enabled) {
            Color c = estelas->material().color();
            c.a = alfa;
            estelas->material().setColor("_BaseColor", c);
            estelas->material().setColor("_Color", c);
            // The streaks run toward the lens, faster with the car, and wrap every 12 m.
            Transform& e = estelas->transform();
            Vec3 p = e.localPosition();
            p.z = -std::fmod(carrera.recorrido * 1.5f, 12.0f);
            e.setLocalPosition(p);
        }
    }
}
