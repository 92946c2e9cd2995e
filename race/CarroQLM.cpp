#include "race/CarroQLM.h"
#include "estado/Mensajes.h"

#include "race/Mensajes.h"
#include "race/carro.h"

#include "estado/Garaje.h"
#include <string>

std::string CarroQLM::rinElegido() const {
    if (garaje.actual <= 0) return RuedaId;
    const registroCarro* registro = garaje.carroSeleccionado();
    // A browser index past its list has no record to read a rim from.
    if (!registro) return RuedaId;
    return std::to_string(registro->idRin + 101);
}

void CarroQLM::start() {
    if (GameObject* o = gameObject()) o->broadcastMessage(mensajes::montar, rinElegido());
}
