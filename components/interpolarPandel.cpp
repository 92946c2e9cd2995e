#include "components/interpolarPandel.h"

#include "platform/core/Time.h"
#include "platform/services/Log.h"

#include <algorithm>

void interpolarPandel::reset() {
    if (v_inicio) transform().setPosition(v_inicio->position());
    interpolarActivo = false;
    enEspera = true;
}

void interpolarPandel::activar() {
    if (!enEspera) return;
    v_tiempoInicio = Time::now();
    enEspera = false;
    interpolarActivo = true;
}

void interpolarPandel::fixedUpdate() {
    if (!interpolarActivo || !v_inicio || !v_fin) return;
    float t = 1;
    if (v_duracion > 0) {
        t = std::clamp((Time::now() - v_tiempoInicio) / v_duracion, 0.0f, 1.0f);
    } else if (!avisoDuracion_) {
        // No time to take: the move is already over.
        avisoDuracion_ = true;
        Log::warn("efectos", "interpolarPandel '" + objectName() + "': v_duracion " +
                                 std::to_string(v_duracion) + " <= 0, jumps to the end");
    }
    const Vec3 a = v_inicio->position(), b = v_fin->position();
    transform().setPosition(a + (b - a) * t);
    if (t >= 1) interpolarActivo = false;
}
