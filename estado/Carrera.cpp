#include "estado/Carrera.h"

#include "estado/Bloque.h"
#include "estado/Garaje.h"
#include "estado/Global.h"
#include "estado/Perfil.h"
#include "estado/Transporte.h"
#include "platform/core/Numeric.h"

#include <algorithm>

void to_json(nlohmann::json& nlohmann_json_j, const EstadoCarrera& nlohmann_json_t) {
    VOLCAR_CAMPOS(poderes, poderesPartida, toquesPartida, vida, vidaBase, creditosPartida, velocidadActual,
                  nitro, parachoque, reparacion, velocidadBase, puntosPartida, modoCamara, tiempoParachoques,
                  tiempoNitro, tiempoReparacion, tiempoHumo, tiempo, restanteEstatico, tiempoEfectoChoque,
                  tiempoEfectoNitro, tiempoEfectoRepacion, tiempoEfectoParachoques, recorrido,
                  paraChoquesActivo, nitroActivo, reparacionActivo, humoActivo, finJuego, ObjetivoCompletado,
                  menuResultadoVisible, recompensaNueva, nivelDesbloqueado, miCarril, velocidad, nuevoNitro,
                  nuevoReparacion)
}

bool registrarCarrera() {
    return registrarBloque("carrera", carrera);
}

void EstadoCarrera::danoDeChoque(int dano) {
    // An ended race keeps its car as it was: the fall check and contacts still fire on it.
    if (finJuego) return;
    if (paraChoquesActivo) {
        // A kit upgraded past full absorption takes no damage; a hit never heals.
        const int absorbido = std::max(0, truncToInt((1 - parachoque) * static_cast<float>(dano)));
        vida = addSaturated(vida, -static_cast<long long>(absorbido));
    } else {
        vida = addSaturated(vida, -static_cast<long long>(dano));
        transporte.vidaActualTrasporte -= static_cast<float>(dano / 2);
        if (velocidad > -1) velocidad += -0.1f * static_cast<float>(dano);
        if (static_cast<float>(vidaBase) * 0.25f > static_cast<float>(vida)) activarHumo();
    }
    // A wreck has no life left; it never owes any.
    vida = std::max(vida, 0);
    if (global.modoJuego == ModoJuego::Historia)
        if (registroCarro* car = garaje.carroSeleccionado()) car->resitenciaActual = static_cast<float>(vida);
}

void EstadoCarrera::activarNitro() {
    nitroActivo = true;
    tiempoNitro = 0;
    poderesPartida = addSaturated(poderesPartida, 1);
    tiempoEfectoNitro = tiempo + 3;
}

void EstadoCarrera::activarParaChoques() {
    paraChoquesActivo = true;
    tiempoParachoques = 0;
    poderesPartida = addSaturated(poderesPartida, 1);
    tiempoEfectoParachoques = tiempo + 4;
}

void EstadoCarrera::activarReparar() {
    reparacionActivo = true;
    tiempoReparacion = 0;
    poderesPartida = addSaturated(poderesPartida, 1);
    tiempoEfectoRepacion = tiempo + duracionReparacion;
    vida = addSaturated(addSaturated(vida, truncToInt(reparacion)), truncToInt(perfil.tMaximoReparar));
    if (vida > vidaBase) vida = vidaBase;
    if (global.modoJuego == ModoJuego::Historia)
        if (registroCarro* car = garaje.carroSeleccionado()) car->resitenciaActual = static_cast<float>(vida);
}

void EstadoCarrera::activarHumo() {
    humoActivo = true;
    tiempoHumo = 0;
}

void EstadoCarrera::conservarDano() const {
    if (finJuego || global.modoJuego != ModoJuego::Historia) return;
    registroCarro* car = garaje.carroSeleccionado();
    if (!car || car->bloqueado) return;
    car->resitenciaActual = std::min(car->resitenciaActual, static_cast<float>(std::max(vida, 0)));
    garaje.guardarPerfil();
}

int EstadoCarrera::calcularPuntos() const {
    return calcularPuntos(recorrido);
}

int EstadoCarrera::calcularPuntos(float metros) const {
    const float puntos = tiempo * 10.0f + metros + static_cast<float>(toquesPartida * 50LL) +
                         static_cast<float>(poderesPartida * 60LL) +
                         static_cast<float>(creditosPartida * 100LL);
    return std::max(0, truncToInt(puntos));
}
