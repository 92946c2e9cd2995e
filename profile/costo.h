#pragma once
// Every price of the economy, rebuilt by Inicializar with the sale prices of the current
// weekday, plus the per-model car statistics and the upgrade formulas.
#include "platform/core/Component.h"

#include <nlohmann/json_fwd.hpp>
#include <vector>

class carro;

class costo : public Component {
public:
    void awake() override { Inicializar(); }

    static std::vector<int> carro;
    static std::vector<int> pintura;
    static std::vector<int> rin;
    static std::vector<int> apuestaPique;
    static std::vector<int> parachoques;
    static std::vector<int> nitro;
    static std::vector<int> reparacion;
    static std::vector<int> materialp;
    static std::vector<int> carga;
    static std::vector<float> mejora;
    static std::vector<int> mejoraPerfil;
    static int costoReparar;
    static int costoPintura;

    static void Inicializar();
    static bool tablasListas();
    static void costoCarro();
    static void costoPArachoque();
    static void costoNitro();
    static void costoReparacion();
    static void costoMaterial();
    static void costoMejoraPerfil();
    static void costoCarga();

    // Model statistics applied by the car record's constructor.
    static void estadisticasModelo(::carro& c);
    static std::vector<float> cajaDeCambios(int totalVelodidades);

    // Effective values from the upgrade levels.
    static int vidaMaxima(const ::carro& c);
    static float manejoEnCarrera(const ::carro& c);
    static int velocidadMaximaEnCarrera(const ::carro& c);
    // Upgrade prices; -1 when the level is already the maximum.
    static int precioMejoraResistencia(int idCarro, int nivelActual);
    static int precioMejoraVelocidad(int idCarro, int nivelActual);
    static int precioMejoraManejo(int idCarro, int nivelActual);
    static int precioMejoraItem(int precioItem, int nivelActual);

    // Every static by its name, for --dump-state.
    static nlohmann::json volcarEstado();
    static void restablecer();
};
