#include "prototype/qlm_control_por_carriles.h"

#include "estado/Acciones.h"
#include "platform/services/Log.h"
#include "prototype/sensor_carril.h"

namespace {
float fuerzaHacia(const std::vector<sensor_carril*>& sensores, const std::string& objetivo) {
    float suma = 0;
    for (const sensor_carril* s : sensores)
        if (s && s->toca(objetivo)) suma += s->fuerza;
    return suma;
}
} // namespace

void qlm_control_por_carriles::update() {
    const std::string& objetivo = listaDeCarriles[static_cast<size_t>(carrilObjetivo)];
    fuerzaHorizontal =
        fuerzaHacia(sensorManejoDerecho, objetivo) - fuerzaHacia(sensorManejoIzquierdo, objetivo);
    if (Actions::down(Accion::CarrilDerecha) && !DerechaBloqueada) {
        if (carrilObjetivo < 3) {
            carrilObjetivo += 1;
            DerechaBloqueada = true;
            invoke(mensajes::DesbloquearDerecha, CoolDown);
        }
        Log::debug("prototype", "actual " + listaDeCarriles[static_cast<size_t>(carrilObjetivo)]);
    } else if (Actions::down(Accion::CarrilIzquierda)) {
        if (carrilObjetivo > 0 && !IzquierdaBloqueada) {
            carrilObjetivo -= 1;
            IzquierdaBloqueada = true;
            invoke(mensajes::DesbloquearIzquierda, CoolDown);
        }
        Log::debug("prototype", "actual " + listaDeCarriles[static_cast<size_t>(carrilObjetivo)]);
    }
}
