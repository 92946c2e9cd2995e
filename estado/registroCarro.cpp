#include "estado/registroCarro.h"

#include "estado/Bloque.h"

#include "estado/costo.h"

registroCarro::registroCarro(int id_) : id(id_) {
    manejo = 1;
    resitencia = 25;
    resitenciaActual = 25;
    aceleracion = 2;
    nivelManejo = 0;
    nivelResistencia = 0;
    nivelVelocidad = 0;
    idParachoques = 0;
    idNitro = 0;
    idReparacion = 0;
    bloqueado = true;
    visible = false;
    idColor = 0;
    idRin = 0;
    idMateriaParachoques = 1;
    velocidadMaxima = 100;
    kilometraje = 0;
    totalVelodidades = 6;
    capacidadDeCarga = 1;
    inicializarCarro(id_);
    inicializarCaja();
    oponentePiques = false;
}

void registroCarro::inicializarCarro(int idModelo) {
    id = idModelo;
    costo::estadisticasModelo(*this);
}

void registroCarro::inicializarCaja() {
    caja = costo::cajaDeCambios(totalVelodidades);
}

void registroCarro::carroOponente() {
    oponentePiques = true;
    idNitro = -1;
}

void to_json(nlohmann::json& nlohmann_json_j, const registroCarro& nlohmann_json_t) {
    VOLCAR_CAMPOS(id, nombre, manejo, precision, manejoActual, resitencia, resitenciaActual, aceleracion,
                  nivelManejo, nivelResistencia, nivelVelocidad, nivelParachoque, nivelNitro, nivelRepara,
                  idParachoques, idNitro, idReparacion, bloqueado, visible, idColor, idVistaPrevia, idRin,
                  idMateriaParachoques, velocidadMaxima, velocidadMaximaActual, kilometraje, caja,
                  totalVelodidades, capacidadDeCarga, oponentePiques, ultimaAceleracion)
}
