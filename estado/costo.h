#pragma once
// Every price of the economy, rebuilt by Inicializar with the sale prices of the current
// weekday, plus the per-model car statistics and the upgrade formulas.
#include "platform/core/Component.h"

#include "estado/Precios.h"
#include <nlohmann/json_fwd.hpp>
#include <vector>

struct registroCarro;

class costo : public Component {
public:
    void awake() override { Inicializar(); }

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
    static void estadisticasModelo(registroCarro& c);
    static std::vector<float> cajaDeCambios(int totalVelodidades);

    // Effective values from the upgrade levels.
    static int vidaMaxima(const registroCarro& c);
    // The life a repair restores, in the garage or as a race's retry: the maximum without
    // the skill's extra points, which the mechanics add one by one.
    static int vidaReparada(const registroCarro& c);
    static float manejoEnCarrera(const registroCarro& c);
    static int velocidadMaximaEnCarrera(const registroCarro& c);
    // Upgrade prices; -1 when the level is already the maximum.
    static int precioMejoraResistencia(int idCarro, int nivelActual);
    static int precioMejoraVelocidad(int idCarro, int nivelActual);
    static int precioMejoraManejo(int idCarro, int nivelActual);
    static int precioMejoraItem(int precioItem, int nivelActual);
};
