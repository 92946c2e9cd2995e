#include "race/carro.h"

#include "profile/costo.h"

int carro::miCarril = 1;
float carro::velocidad = 0;

carro::carro(int id_) : id(id_) {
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
    costo::estadisticasModelo(*this);
    caja = costo::cajaDeCambios(totalVelodidades);
    oponentePiques = false;
}
