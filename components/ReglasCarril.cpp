#include "components/ReglasCarril.h"

#include "estado/Carrera.h"
#include "estado/Perfil.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "platform/physics/Physics.h"

#include <cmath>

namespace reglasCarril {

void mantenerCarril(Transform& t, RigidBody& rb, float objetivo, float fuerza, float estabilizador) {
    const float z = t.position().z;
    const float m = rb.mass;
    const float dt = Time::deltaTime;
    if (z > objetivo + bandaCarril) {
        rb.addForce(Vec3::back() * (m * fuerza * dt), ForceMode::Impulse);
        t.rotate(Vec3::up(), giroPorEmpuje);
    } else if (z < objetivo - bandaCarril) {
        rb.addForce(Vec3::forward() * (m * fuerza * dt), ForceMode::Impulse);
        t.rotate(Vec3::up(), -giroPorEmpuje);
    } else if (z > objetivo - bandaCarril && z < objetivo + bandaCarril) {
        // At low frame rates the steadying term would more than cancel the sideways speed
        // and reverse it, so the car would rock inside its lane; it is held at a full stop.
        const float factor = std::fmax(estabilizador * fuerza * dt, -1.0f);
        rb.addForce(rb.velocity() * (factor * m), ForceMode::Impulse);
    }
}

void enderezar(Transform& t) {
    const float y = t.eulerAngles().y;
    if (y > 2 && y < 180)
        t.rotate(Vec3::up(), -1);
    else if (y >= 180 && y < 358)
        t.rotate(Vec3::up(), 1);
}

void acelerar(float& velocidad, float& ultimaAceleracion, float aceleracion, float tope) {
    const float intervalo = (aceleracion - perfil.aceleracionCuenta) * 0.4f;
    if (carrera.tiempo > ultimaAceleracion + intervalo && carrera.velocidadBase - 8 < tope) {
        velocidad += 0.1f;
        ultimaAceleracion = carrera.tiempo;
    }
}

} // namespace reglasCarril
