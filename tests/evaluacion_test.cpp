// What the end of a race pays and writes: points, credits by ending and mode, the profile
// level, the level record with its objectives and trophies, the mileage reward and the
// delivery payment. The director here has no screen; its messages go nowhere.
#include "race/juego.h"

#include "garage/NavegarCarros.h"
#include "levels/Nivel.h"
#include "platform/core/Engine.h"
#include "platform/core/Numeric.h"
#include "profile/trasporte.h"
#include "race/carro.h"
#include "support.h"

#include <gtest/gtest.h>

#include "estado/Carrera.h"
#include "estado/Garaje.h"
#include "estado/Global.h"
#include "estado/NivelEnCurso.h"
#include "estado/Perfil.h"
#include "estado/Transporte.h"
#include <climits>
#include <string>
#include <vector>

namespace {

enum class Final { Choque, Meta };

class Evaluacion : public ::testing::Test {
protected:
    FreshGame fresco;

    Evaluacion() {
        Engine::reset();
        garaje = {};
        transporte = {};
        carrera.miCarril = 1, carrera.velocidad = 0;
        PerfilJugador::crearPerfil();
        costo::Inicializar();
        variablesGolbales::iniciar();
        garaje.construirLista();
        // No level of the catalogue: only what a test sets is in force.
        for (int* o : {&nivelEnCurso.objetivoMinMonedas, &nivelEnCurso.objetivoMinToques,
                       &nivelEnCurso.objetivoMaxToques, &nivelEnCurso.objetivoMinPoderes,
                       &nivelEnCurso.objetivoMaxPoderes})
            *o = -1;
        nivelEnCurso.logroMaxToques = nivelEnCurso.logroMaxPoderes = 99;
    }
    ~Evaluacion() override {
        garaje = {};
        transporte = {};
        carrera.miCarril = 1, carrera.velocidad = 0;
    }

    // The counters of the worked example: 975 points.
    static void contadoresDeEjemplo() {
        carrera.tiempo = 20.5f;
        carrera.recorrido = 300.7f;
        carrera.toquesPartida = 1;
        carrera.poderesPartida = 2;
        carrera.creditosPartida = 3;
    }

    // Ends the race the way the tick finds it.
    static void terminar(Final f) {
        perfil.juegoActivo = true;
        if (f == Final::Choque) {
            carrera.vida = 0;
        } else {
            carrera.vida = 10;
            if (!(static_cast<float>(nivelEnCurso.distanciaEstatica) < carrera.recorrido))
                nivelEnCurso.distanciaEstatica = truncToInt(carrera.recorrido) - 1;
        }
        juego director;
        director.verificaFinDejuego();
        ASSERT_TRUE(carrera.finJuego);
    }
    static registroNivel& nivel(int id) { return perfil.MiNivel[id]; }
};

TEST_F(Evaluacion, PointsFollowTheCounters) {
    contadoresDeEjemplo();
    EXPECT_EQ(carrera.calcularPuntos(), 975);
    carrera.recorrido = 3e9f; // a runaway distance saturates instead of wrapping
    EXPECT_EQ(carrera.calcularPuntos(), INT_MAX);
}

struct CasoPago {
    Final final;
    ModoJuego modo;
    int creditos;
    int puntosMaximoAntes, puntosMaximoDespues;
};

class EvaluacionPago : public Evaluacion, public ::testing::WithParamInterface<CasoPago> {};

TEST_P(EvaluacionPago, CreditsByEndingAndMode) {
    const CasoPago c = GetParam();
    global.modoJuego = c.modo;
    nivelEnCurso.nivelID = 10; // a level whose first reward gives nothing
    nivelEnCurso.distanciaEstatica = 800;
    nivel(10).puntosMaximo = c.puntosMaximoAntes;
    contadoresDeEjemplo();
    const int antes = perfil.credito;

    terminar(c.final);

    EXPECT_EQ(carrera.puntosPartida, 975);
    EXPECT_EQ(perfil.credito - antes, c.creditos);
    EXPECT_EQ(nivel(10).puntosMaximo, c.puntosMaximoDespues);
    // Saved with the credits already in: closing the game now loses nothing.
    EXPECT_EQ(Prefs::getInt("credito"), perfil.credito);
    EXPECT_EQ(Prefs::getString("nivel10"), PerfilJugador::ToStringNivel(10));
}

INSTANTIATE_TEST_SUITE_P(EvaluacionFinales, EvaluacionPago,
                         ::testing::Values(CasoPago{Final::Choque, ModoJuego::JuegoRapido, 89, 500, 500},
                                           CasoPago{Final::Choque, ModoJuego::Historia, 133, 500, 500},
                                           CasoPago{Final::Choque, ModoJuego::Arcade, 243, 500, 975},
                                           CasoPago{Final::Choque, ModoJuego::Desarrollo, 243, 2000, 2000},
                                           CasoPago{Final::Meta, ModoJuego::Historia, 89, 500, 500},
                                           CasoPago{Final::Meta, ModoJuego::JuegoRapido, 0, 500, 500},
                                           CasoPago{Final::Meta, ModoJuego::Arcade, 0, 500, 500}));

TEST_F(Evaluacion, CreditsStopAtTheLargestInt) {
    global.modoJuego = ModoJuego::Arcade;
    perfil.credito = INT_MAX - 10;
    contadoresDeEjemplo();
    terminar(Final::Choque);
    EXPECT_EQ(perfil.credito, INT_MAX);
}

TEST_F(Evaluacion, EndingIsEvaluatedOnce) {
    global.modoJuego = ModoJuego::Arcade;
    contadoresDeEjemplo();
    terminar(Final::Choque);
    const int credito = perfil.credito;
    juego().verificaFinDejuego();
    EXPECT_EQ(perfil.credito, credito);
}

TEST_F(Evaluacion, StoryCrashWritesTheWreckAndTheDistance) {
    global.modoJuego = ModoJuego::Historia;
    nivelEnCurso.nivelID = 3;
    nivelEnCurso.distanciaEstatica = 1400;
    carrera.recorrido = 612.9f;
    perfil.MiCarro[3].kilometraje = 2;
    terminar(Final::Choque);
    EXPECT_EQ(perfil.MiCarro[3].resitenciaActual, 0);
    EXPECT_FLOAT_EQ(perfil.MiCarro[3].kilometraje, 2.6129f);
    EXPECT_EQ(nivel(3).mejorDistanciaTotal, 612);
    EXPECT_EQ(nivel(3).completoObjetivo1, 0);
    EXPECT_EQ(Prefs::getString("carro3"), PerfilJugador::ToStringCarro(3));
}

TEST_F(Evaluacion, FinishWritesTheLevelButNoMileage) {
    global.modoJuego = ModoJuego::Historia;
    nivelEnCurso.nivelID = 3;
    nivelEnCurso.distanciaEstatica = 1400;
    carrera.recorrido = 1400.5f;
    carrera.vida = 10;
    perfil.MiCarro[3].kilometraje = 100;
    terminar(Final::Meta);
    EXPECT_EQ(perfil.MiCarro[3].resitenciaActual, 10);
    EXPECT_EQ(perfil.MiCarro[3].kilometraje, 100);
    EXPECT_FALSE(perfil.MiCarro[33].visible);
    EXPECT_EQ(nivel(3).mejorDistanciaTotal, 1400);
    EXPECT_EQ(nivel(3).completoObjetivo1, 1);
    EXPECT_EQ(nivel(3).desbloqueadaRecompensa1, 1);
    EXPECT_EQ(perfil.nivelPerfil, 3);
    EXPECT_FLOAT_EQ(perfil.porcentajeNivel, 0.01f);
}

struct CasoPorcentaje {
    int nivelId, nivelPerfil;
    float recorrido;
    int nivelPerfilDespues;
    float porcentajeDespues;
};

class EvaluacionPorcentaje : public Evaluacion, public ::testing::WithParamInterface<CasoPorcentaje> {};

TEST_P(EvaluacionPorcentaje, CrashKeepsTheBestShareOfTheLevel) {
    const CasoPorcentaje c = GetParam();
    global.modoJuego = ModoJuego::Historia;
    nivelEnCurso.nivelID = c.nivelId;
    nivelEnCurso.distanciaEstatica = 800;
    perfil.nivelPerfil = c.nivelPerfil;
    perfil.porcentajeNivel = 0.7f;
    carrera.recorrido = c.recorrido;
    terminar(Final::Choque);
    EXPECT_EQ(perfil.nivelPerfil, c.nivelPerfilDespues);
    EXPECT_FLOAT_EQ(perfil.porcentajeNivel, c.porcentajeDespues);
}

INSTANTIATE_TEST_SUITE_P(EvaluacionNiveles, EvaluacionPorcentaje,
                         ::testing::Values(CasoPorcentaje{0, 0, 450, 0, 0.7f},
                                           CasoPorcentaje{0, 0, 600, 0, 0.75f},
                                           CasoPorcentaje{4, 2, 600, 4, 0.75f},
                                           CasoPorcentaje{1, 2, 700, 2, 0.7f},  // an older level
                                           CasoPorcentaje{81, 2, 700, 2, 0.7f}, // an arcade zone
                                           // only a lane race of the story moves the profile level
                                           CasoPorcentaje{80, 2, 700, 2, 0.7f},
                                           CasoPorcentaje{20, 2, 700, 2, 0.7f}, // a delivery
                                           CasoPorcentaje{10, 2, 700, 2, 0.7f}, // the drag race
                                           CasoPorcentaje{21, 2, 700, 21, 0.875f}));

// The limit and the counter are pointers to static members, which lets a single test body cover
// every kind of objective. The value and the count are written through them just before the race
// ends.
struct CasoObjetivo {
    const char* que;
    int* limite;
    int valor;
    int* contador;
    int cuenta;
    bool cumple;
};

class EvaluacionObjetivo : public Evaluacion, public ::testing::WithParamInterface<CasoObjetivo> {};

TEST_P(EvaluacionObjetivo, SecondObjectiveOpensTheNextLevel) {
    const CasoObjetivo c = GetParam();
    global.modoJuego = ModoJuego::Historia;
    nivelEnCurso.nivelID = 5;
    nivelEnCurso.distanciaEstatica = 800;
    carrera.recorrido = 801;
    *c.limite = c.valor;
    *c.contador = c.cuenta;
    terminar(Final::Meta);
    EXPECT_EQ(carrera.ObjetivoCompletado, c.cumple);
    EXPECT_EQ(nivel(6).bloqueado, !c.cumple);
    EXPECT_EQ(nivel(5).completoObjetivo2, c.cumple ? 1 : 0);
    EXPECT_EQ(nivel(5).desbloqueadaRecompensa2, c.cumple ? 1 : 0);
}

INSTANTIATE_TEST_SUITE_P(
    EvaluacionLimites, EvaluacionObjetivo,
    ::testing::Values(
        CasoObjetivo{"maxToquesPass", &nivelEnCurso.objetivoMaxToques, 2, &carrera.toquesPartida, 1, true},
        CasoObjetivo{"maxToquesFail", &nivelEnCurso.objetivoMaxToques, 2, &carrera.toquesPartida, 2, false},
        CasoObjetivo{"minToquesFail", &nivelEnCurso.objetivoMinToques, 3, &carrera.toquesPartida, 2, false},
        CasoObjetivo{"minToquesPass", &nivelEnCurso.objetivoMinToques, 3, &carrera.toquesPartida, 3, true},
        CasoObjetivo{"minMonedasFail", &nivelEnCurso.objetivoMinMonedas, 5, &carrera.creditosPartida, 4,
                     false},
        CasoObjetivo{"minMonedasPass", &nivelEnCurso.objetivoMinMonedas, 5, &carrera.creditosPartida, 5,
                     true},
        CasoObjetivo{"minPoderesFail", &nivelEnCurso.objetivoMinPoderes, 2, &carrera.poderesPartida, 1,
                     false},
        CasoObjetivo{"maxPoderesFail", &nivelEnCurso.objetivoMaxPoderes, 1, &carrera.poderesPartida, 1,
                     false},
        CasoObjetivo{"maxPoderesPass", &nivelEnCurso.objetivoMaxPoderes, 1, &carrera.poderesPartida, 0,
                     true}),
    [](const auto& info) { return std::string(info.param.que); });

TEST_F(Evaluacion, MissedObjectiveLeavesAnOpenLevelOpen) {
    global.modoJuego = ModoJuego::Historia;
    nivelEnCurso.nivelID = 5;
    nivelEnCurso.distanciaEstatica = 800;
    carrera.recorrido = 801;
    nivelEnCurso.objetivoMinMonedas = 5;
    nivel(6).bloqueado = false;
    terminar(Final::Meta);
    EXPECT_FALSE(carrera.ObjetivoCompletado);
    EXPECT_FALSE(nivel(6).bloqueado);
}

TEST_F(Evaluacion, TrophiesCountFromTheRunAfterTheSecondObjective) {
    global.modoJuego = ModoJuego::Historia;
    nivelEnCurso.nivelID = 5;
    nivelEnCurso.logroMinMonedas = -1; // no exception for -1: always met
    nivelEnCurso.logroMaxToques = -1;  // never met
    nivelEnCurso.logroMinToques = 2;
    nivelEnCurso.logroMinPoderes = 1;
    nivelEnCurso.logroMaxPoderes = 1;
    auto unaCarrera = [] {
        carrera = {};
        nivelEnCurso.distanciaEstatica = 800;
        carrera.recorrido = 801;
        carrera.toquesPartida = 3;
        carrera.poderesPartida = 1;
        carrera.creditosPartida = 4;
        terminar(Final::Meta);
    };

    unaCarrera();
    EXPECT_EQ(nivel(5).desbloqueadaRecompensa2, 1);
    EXPECT_EQ(nivel(5).logroMinMonedasCompleto + nivel(5).logroMinToquesCompleto +
                  nivel(5).logroMinPoderesCompleto + nivel(5).logroMaxPoderesCompleto,
              0);
    EXPECT_EQ(nivel(5).mejorLogroMaxToques, 99);

    unaCarrera();
    const registroNivel& n = nivel(5);
    EXPECT_EQ(n.logroMinMonedasCompleto, 1);
    EXPECT_EQ(n.logroMinToquesCompleto, 1);
    EXPECT_EQ(n.logroMaxToquesCompleto, 0);
    EXPECT_EQ(n.logroMinPoderesCompleto, 1);
    EXPECT_EQ(n.logroMaxPoderesCompleto, 1);
    EXPECT_EQ(n.mejorLogroMaxToques, 3);
    EXPECT_EQ(n.mejorLogroMinToques, 3);
    EXPECT_EQ(n.mejorLogroMaxPoderes, 1);
    EXPECT_EQ(n.mejorLogroMinPoderes, 1);
    EXPECT_EQ(n.mejorLogroMinMonedas, 4);
}

struct CasoVariante {
    int idCarro;
    float kilometrajeAntes;
    float recorrido;
    int variante; // the record that must become visible, or -1
};

class EvaluacionVariante : public Evaluacion, public ::testing::WithParamInterface<CasoVariante> {};

TEST_P(EvaluacionVariante, MileageUnlocksOnlyVariantsThatExist) {
    const CasoVariante c = GetParam();
    garaje.listaIdCArros = {c.idCarro};
    garaje.actual = 0;
    perfil.MiCarro[c.idCarro].kilometraje = c.kilometrajeAntes;
    carrera.recorrido = c.recorrido;
    std::vector<bool> antes;
    for (const registroCarro& r : perfil.MiCarro) antes.push_back(r.visible);

    terminar(Final::Choque);

    for (size_t id = 0; id < antes.size(); ++id)
        EXPECT_EQ(perfil.MiCarro[id].visible, antes[id] || static_cast<int>(id) == c.variante)
            << "car " << id;
}

// The reward comes at 100 km inclusive and reveals the id plus 30: 99.8 + 0.3 reaches it and shows
// car 33, 99.8 + 0.1 does not, and exactly 100 is enough for car 25. Car 33 is itself a variant,
// and cars 12, 16 and 20 have none, so nothing may appear for them.
INSTANTIATE_TEST_SUITE_P(EvaluacionCarros, EvaluacionVariante,
                         ::testing::Values(CasoVariante{3, 99.8f, 300, 33}, CasoVariante{3, 99.8f, 100, -1},
                                           CasoVariante{25, 100, 0, 55}, CasoVariante{33, 150, 0, -1},
                                           CasoVariante{12, 100, 0, -1}, CasoVariante{16, 100, 0, -1},
                                           CasoVariante{20, 100, 0, -1}));

// Cargo life at the start, cargo life left, and the full pay, followed by the whole credits
// expected.
struct CasoEntrega {
    float vida, vidaActual, pagoTeorico;
    int pago;
};

class EvaluacionEntrega : public Evaluacion, public ::testing::WithParamInterface<CasoEntrega> {};

TEST_P(EvaluacionEntrega, DeliveryPaysForTheCargoLeft) {
    const CasoEntrega c = GetParam();
    global.modoJuego = ModoJuego::Historia;
    nivelEnCurso.nivelID = 20;
    nivelEnCurso.distanciaEstatica = 2400;
    carrera.recorrido = 2401;
    transporte.vidaTrasporte = c.vida;
    transporte.vidaActualTrasporte = c.vidaActual;
    transporte.pagoTeorico = c.pagoTeorico;
    EXPECT_EQ(juego::pagoEntrega(), c.pago);

    const int antes = perfil.credito;
    terminar(Final::Meta);
    // A wrecked cargo's penalty takes the credits down to 0 at most.
    EXPECT_EQ(perfil.credito,
              std::max(0, antes + truncToInt(static_cast<double>(carrera.puntosPartida) * 0.092) + c.pago));
}

INSTANTIATE_TEST_SUITE_P(EvaluacionCargas, EvaluacionEntrega,
                         ::testing::Values(CasoEntrega{80, 80, 1392, 1392}, CasoEntrega{80, 40, 1392, 696},
                                           CasoEntrega{50, 17, 396, 134},
                                           // a fall: five million off the cargo
                                           CasoEntrega{80, 80 - 5000000, 1392, -86998608},
                                           // a cargo wrecked below nothing costs its share
                                           CasoEntrega{50, -16, 396, -126},
                                           // no contract was prepared
                                           CasoEntrega{0, 0, 0, 0}));

// A delivery's distance outlives each repair's reload; each crash pays only for the metres
// driven since the last payment, and the arrival for those after the last crash.
TEST_F(Evaluacion, EachCrashOfADeliveryPaysOnlyTheMetresSinceTheLastPayment) {
    global.modoJuego = ModoJuego::Historia;
    nivelEnCurso.nivelID = 20;
    nivelEnCurso.distanciaEstatica = 1500;
    transporte.vidaTrasporte = transporte.vidaActualTrasporte = 80;
    transporte.pagoTeorico = 1392;
    carrera.recorrido = 0;
    float pagado = 0;
    for (const float metros : {360.0f, 650.0f, 954.0f, 1245.0f}) {
        SCOPED_TRACE(metros);
        juego recarga;
        recarga.awake();
        ASSERT_FLOAT_EQ(carrera.recorrido, pagado) << "the distance is kept across the reload";
        carrera.recorrido = metros;
        const int antes = perfil.credito;
        terminar(Final::Choque);
        EXPECT_EQ(carrera.puntosPartida, truncToInt(metros - pagado));
        EXPECT_EQ(perfil.credito - antes,
                  truncToInt(static_cast<float>(truncToInt(metros - pagado)) * 0.137f));
        pagado = metros;
    }
    juego recarga;
    recarga.awake();
    carrera.recorrido = 1501;
    terminar(Final::Meta);
    EXPECT_EQ(carrera.puntosPartida, truncToInt(1501 - pagado));
}

TEST_F(Evaluacion, DeliveryIsPaidOnlyInStory) {
    global.modoJuego = ModoJuego::Arcade;
    nivelEnCurso.nivelID = 20;
    nivelEnCurso.distanciaEstatica = 2400;
    carrera.recorrido = 2401;
    transporte.vidaTrasporte = transporte.vidaActualTrasporte = 80;
    transporte.pagoTeorico = 1392;
    const int antes = perfil.credito;
    terminar(Final::Meta);
    EXPECT_EQ(perfil.credito, antes);
}

} // namespace
