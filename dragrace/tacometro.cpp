#include "dragrace/tacometro.h"

#include "estado/PerfilJugador.h"
#include "platform/core/Time.h"
#include "platform/ui/Ui.h"

#include "estado/Carrera.h"
#include "estado/Perfil.h"
#include <cmath>

void tacometro::start() {
    if (!aguja) aguja = getComponentInChildren<Image>();
    if (!agujaRect && aguja) agujaRect = aguja->getComponent<RectTransform>();
}

void tacometro::mostrar(float p, float tiempoParaIniciar) {
    if (agujaRect) agujaRect->rotation = -70.0f * p;
    if (zonaRoja) {
        // Four flashes a second, on the real clock, so a paused race still shows where it is.
        const bool encendida = !(p >= 1) || std::fmod(Time::unscaledTime, 0.25f) < 0.125f;
        zonaRoja->color = encendida ? colorZonaRoja : Color{1, 0.85f, 0.3f, 1};
    }
    if (!perfil.juegoActivo || !aguja) return;
    if (p < 0.85f) {
        aguja->color = {p, p, 0, 1};
    } else if (p < 1) {
        aguja->color = {0, 1, 0, 1};
    } else {
        aguja->color = {0.9f * p, 0.2f, 0, 1};
        if (tiempoParaIniciar <= 0) {
            // Physics time advances in steps that never land exactly on a second, so
            // "a whole second" is the step nearest to one.
            const float t = Time::fixedTime;
            const bool entero = std::fabs(t - std::round(t)) < Time::fixedDeltaTime * 0.5f;
            if (entero && !danoMotor) {
                carrera.danoDeChoque(3);
                danoMotor = true;
            } else if (!entero) {
                danoMotor = false;
            }
        }
    }
}
