#pragma once
// The saved record of one car id; the profile keeps 60 of them. The race's car controller
// is the same record with the behaviour on top.
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <vector>

struct registroCarro {
    registroCarro() = default;
    // A car of this model with the model's statistics and gearbox, fresh from the dealer.
    explicit registroCarro(int id);

    int id = 0;
    std::string nombre;
    float manejo = 0;
    float precision = 0;
    float manejoActual = 0;
    float resitencia = 0;
    float resitenciaActual = 0;
    float aceleracion = 0;
    int nivelManejo = 0;
    int nivelResistencia = 0;
    int nivelVelocidad = 0;
    int nivelParachoque = 0;
    int nivelNitro = 0;
    int nivelRepara = 0;
    int idParachoques = 0;
    int idNitro = 0;
    int idReparacion = 0;
    bool bloqueado = true;
    bool visible = false;
    int idColor = 0;
    int idVistaPrevia = 0;
    int idRin = 0;
    int idMateriaParachoques = 1;
    int velocidadMaxima = 0;
    int velocidadMaximaActual = 0;
    float kilometraje = 0;
    std::vector<float> caja;
    int totalVelodidades = 0;
    int capacidadDeCarga = 0;
    bool oponentePiques = false;
    float ultimaAceleracion = 0;

    // The drag race's rival: painted at random and with no nitro of its own.
    void carroOponente();
    void inicializarCarro(int idModelo);
    void inicializarCaja();
};

void to_json(nlohmann::json& j, const registroCarro& registro);
