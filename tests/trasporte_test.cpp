// Transport contracts: the three offers' figures, the timed draw of cargo kinds, starting a
// contract and a whole delivery driven to its pay.
#include "estado/textosMenu.h"
#include "levels/mnivel.h"
#include "platform/core/Engine.h"
#include "platform/core/Numeric.h"
#include "platform/core/Scene.h"
#include "platform/ui/Ui.h"
#include "profile/cargaVisible.h"
#include "profile/trasporte.h"
#include "race/juego.h"
#include "scenes/Escenas.h"
#include "support.h"
#include "tools/pilotoAutomatico.h"
#include "tools/sesionCarrera.h"

#include <gtest/gtest.h>

#include "estado/Carrera.h"
#include "estado/Garaje.h"
#include "estado/NivelEnCurso.h"
#include "estado/Perfil.h"
#include "estado/Transporte.h"
#include <algorithm>
#include <sqlite3.h>
#include <string>
#include <vector>

namespace {

// Each test fixes the game state through static fields of the profile, the selected car and
// `trasporte`, calls the transport screen's own functions, and reads the results back from those
// same fields. The fixed clock makes the age of the last draw exact to the second. An offer has to
// be prepared after `abrir`, because opening wipes it, and before `iniciarTransporte`, which
// refuses without one. The later tests carry the prepared figures on into a driven run and into
// the pay formula.
constexpr int64_t kAhora = 1798000000;

class Transporte : public ::testing::Test {
protected:
    FreshGame game;
    Transporte() {
        Engine::reset();
        registerGameScenes();
        Clock::fixTime(kAhora);
        // The first screen brings up the profile, the tables and the selected car.
        Scenes::load(primeraEscena);
        Engine::step();
        // A delivery is driven in a car of the player's own: the first one for sale, bought.
        perfil.MiCarro[3].bloqueado = false;
    }
    ~Transporte() override { Engine::reset(); }
    void TearDown() override { todoMensajeTuvoReceptor(); }

    static registroCarro& carroActual() {
        if (!garaje.carroSeleccionado()) garaje.construirLista();
        return *garaje.carroSeleccionado();
    }
};

struct CasoOferta {
    const char* nombre;
    int oferta; // 0 small, 1 medium, 2 large
    // `t1`, `t2` and `t3` are the cargo kinds of the small, medium and large offers. All three are
    // set in every case because `t1` also decides the distance of the other two sizes.
    int t1, t2, t3, capacidad;
    int distancia, pago, precio;
    float vida;
    // Boxes used over the car's capacity. The first number stops at the capacity, so a medium
    // offer reads "2/4" in a car for four and "1/1" in a car for one.
    const char* cajas;
    // Follows the size of the offer alone: 1, 2 or 6, even when the car can carry fewer.
    int mostradas;
};

class Ofertas : public Transporte, public ::testing::WithParamInterface<CasoOferta> {};

TEST_P(Ofertas, FiguresFollowCargoAndCapacity) {
    const CasoOferta& c = GetParam();
    carroActual().capacidadDeCarga = c.capacidad;
    perfil.transporte1 = c.t1;
    perfil.transporte2 = c.t2;
    perfil.transporte3 = c.t3;
    if (c.oferta == 0) trasporte::trasportePequeno();
    if (c.oferta == 1) trasporte::trasporteMediano();
    if (c.oferta == 2) trasporte::trasporteGrande();
    EXPECT_EQ(transporte.distanciaTransporte, c.distancia);
    EXPECT_FLOAT_EQ(transporte.pagoTeorico, static_cast<float>(c.pago));
    EXPECT_FLOAT_EQ(transporte.costoReal, static_cast<float>(c.precio));
    EXPECT_FLOAT_EQ(transporte.vidaTrasporte, c.vida);
    EXPECT_FLOAT_EQ(transporte.vidaActualTrasporte, c.vida);
    EXPECT_EQ(transporte.cargaUsada, c.cajas);
    EXPECT_EQ(transporte.numeroDeCajas, c.mostradas);
    EXPECT_EQ(perfil.idCarga, std::clamp(c.oferta == 0 ? c.t1 : c.oferta == 1 ? c.t2 : c.t3, 0, 5));
}

INSTANTIATE_TEST_SUITE_P(
    Tabla, Ofertas,
    ::testing::Values(CasoOferta{"smallIgnoresCapacity", 0, 0, 1, 2, 4, 1600, 396, 198, 50, "1/4", 1},
                      CasoOferta{"smallFarCargo", 0, 5, 0, 0, 1, 3240, 744, 372, 50, "1/1", 1},
                      CasoOferta{"mediumTwoBoxes", 1, 0, 1, 2, 4, 2400, 1392, 417, 80, "2/4", 2},
                      CasoOferta{"mediumOneBoxCar", 1, 0, 3, 2, 1, 2400, 642, 192, 80, "1/1", 2},
                      // Every size goes as far as the small offer's cargo, whatever its own kind.
                      CasoOferta{"largeOneBoxCar", 2, 0, 1, 5, 1, 3600, 910, 227, 120, "1/1", 6},
                      CasoOferta{"largeFull", 2, 2, 1, 1, 8, 5220, 4122, 1030, 120, "6/8", 6},
                      // Kinds set out of range (by hand or a shorter table) read the nearest kind.
                      CasoOferta{"outOfRangeKinds", 1, -3, 99, 0, 2, 2400, 1292, 387, 80, "2/2", 2}),
    [](const auto& info) { return std::string(info.param.nombre); });

TEST_F(Transporte, DrawIsDueEveryHundredSecondsAndSurvivesBadDates) {
    struct Caso {
        const char* nombre;
        std::string fecha;
        bool sortea;
    };
    for (const Caso& c : {Caso{"99 s ago", Clock::formatUtc(kAhora - 99), false},
                          Caso{"100 s ago", Clock::formatUtc(kAhora - 100), true},
                          Caso{"unreadable", "ayer por la tarde", false},
                          Caso{"in the future", Clock::formatUtc(kAhora + 5000), true}}) {
        SCOPED_TRACE(c.nombre);
        perfil.transporte1 = perfil.transporte2 = perfil.transporte3 = -1;
        perfil.fechaUltimoTransporte = c.fecha;
        Prefs::setString("fechaUltimoTransporte", c.fecha);
        transporte.pagoTeorico = 77;
        Log::startCapture();
        trasporte::abrir();
        // Opening always clears the prepared offer.
        EXPECT_FLOAT_EQ(transporte.pagoTeorico, 0);
        EXPECT_EQ(transporte.distanciaTransporte, 0);
        if (c.sortea) {
            for (int k : {perfil.transporte1, perfil.transporte2, perfil.transporte3}) {
                EXPECT_GE(k, 0);
                EXPECT_LT(k, 6);
            }
            EXPECT_EQ(perfil.fechaUltimoTransporte, Clock::formatUtc(kAhora));
            EXPECT_EQ(Prefs::getString("fechaUltimoTransporte"), Clock::formatUtc(kAhora));
            EXPECT_EQ(Prefs::getInt("transporte2"), perfil.transporte2);
        } else {
            EXPECT_EQ(perfil.transporte1, -1);
            EXPECT_EQ(Prefs::getString("fechaUltimoTransporte"), c.fecha);
        }
        bool avisado = false;
        for (const std::string& linea : Log::captured())
            avisado |= linea.find("cannot be read") != std::string::npos;
        EXPECT_EQ(avisado, c.fecha == "ayer por la tarde");
    }
}

TEST_F(Transporte, StartNeedsAPreparedOfferAndTheCredits) {
    trasporte::abrir();
    const int credito = perfil.credito;
    EXPECT_FALSE(trasporte::iniciarTransporte(&mnivel::elegirNivel));
    EXPECT_EQ(perfil.credito, credito);

    perfil.transporte1 = 0;
    trasporte::trasportePequeno(); // costs 198
    perfil.credito = 197;
    EXPECT_FALSE(trasporte::iniciarTransporte(&mnivel::elegirNivel));
    EXPECT_EQ(perfil.credito, 197);

    perfil.credito = 198;
    EXPECT_TRUE(trasporte::iniciarTransporte(&mnivel::elegirNivel));
    EXPECT_EQ(perfil.credito, 0);
    EXPECT_EQ(nivelEnCurso.nivelID, 20);
    EXPECT_EQ(nivelEnCurso.distanciaEstatica, 1600);
    Engine::step();
    EXPECT_EQ(Scenes::activeName(), "transCiudad");
}

// A delivery is driven in the player's own car, as a race is: the one last played, else the
// first owned; with none owned it does not start and the screen says so.
TEST_F(Transporte, ADeliveryIsDrivenInThePlayersOwnCar) {
    struct Caso {
        const char* nombre;
        std::vector<int> propios;
        int ultimoJugado;
        int hojeado;  // the car last browsed in the garage
        int esperado; // -1: none
    };
    const Caso casos[] = {
        {"last played", {3, 5}, 5, 7, 5},
        {"browsed and owned, last played not", {5, 7}, 0, 7, 7},
        {"first owned", {5}, 0, 3, 5},
        {"none owned", {}, 0, 3, -1},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        for (registroCarro& r : perfil.MiCarro) r.bloqueado = true;
        for (int id : c.propios) perfil.MiCarro[id].bloqueado = false;
        perfil.modeloCarro = c.hojeado;
        garaje.construirLista();
        perfil.modeloCarro = c.ultimoJugado;
        ASSERT_EQ(garaje.idCarroActual(), c.hojeado);
        trasporte::abrir();
        trasporte::trasportePequeno();
        const int credito = perfil.credito;
        EXPECT_EQ(trasporte::hayCarroPropio(), c.esperado >= 0);
        EXPECT_EQ(trasporte::iniciarTransporte(nullptr), c.esperado >= 0);
        if (c.esperado >= 0) {
            EXPECT_EQ(garaje.idCarroActual(), c.esperado) << "the car the delivery takes";
            EXPECT_EQ(perfil.modeloCarro, c.esperado);
        } else {
            EXPECT_EQ(perfil.credito, credito) << "nothing is charged";
        }
        perfil.credito = 5000;
    }
}

// The contract's cost is in the file from the delivery's start, as a bet is: neither a quit
// nor a kill during the delivery gives it back.
TEST_F(Transporte, TheCostIsSavedWhenTheDeliveryStarts) {
    trasporte::abrir();
    perfil.transporte1 = 0;
    trasporte::trasportePequeno();
    perfil.credito = 1000;
    ASSERT_TRUE(trasporte::iniciarTransporte(nullptr));
    EXPECT_EQ(perfil.credito, 1000 - 198);
    sqlite3* otro = nullptr;
    ASSERT_EQ(sqlite3_open(Prefs::path().c_str(), &otro), SQLITE_OK);
    sqlite3_stmt* st = nullptr;
    sqlite3_prepare_v2(otro, "SELECT value FROM prefs WHERE key = 'credito'", -1, &st, nullptr);
    ASSERT_EQ(sqlite3_step(st), SQLITE_ROW);
    EXPECT_EQ(sqlite3_column_int(st, 0), 1000 - 198) << "as another program reads the file";
    sqlite3_finalize(st);
    sqlite3_close(otro);
}

TEST_F(Transporte, DeliveryIsPaidByTheCargoLeftAndSaved) {
    // The built-in driver takes more hits in the city than a player who reaches the delivery:
    // the car gets life to spare, so the run ends at the distance and the cargo tells the pay.
    carroActual().resitenciaActual = 1000;
    Random::seed(4);
    // The nearest cargo, so the delivery is short.
    trasporte::abrir();
    perfil.transporte1 = 0;
    trasporte::trasportePequeno();
    std::string error;
    ASSERT_TRUE(sesionCarrera::preparar("transCiudad", 1, std::nullopt, error)) << error;
    GameObject::create("pilotoAutomatico")->addComponent<pilotoAutomatico>();
    const int trasCobro = perfil.credito;
    const ResultadoCarrera r = sesionCarrera::correr(900, 0);
    ASSERT_EQ(r.final, "finish") << sesionCarrera::resumen(r);
    EXPECT_GE(r.recorrido, static_cast<float>(transporte.distanciaTransporte));
    // The share of the pay the cargo kept; a cargo beaten below nothing costs its share, down
    // to no credits at all.
    const int esperado =
        truncToInt(transporte.vidaActualTrasporte / transporte.vidaTrasporte * transporte.pagoTeorico);
    const int pagoCarrera = truncToInt(static_cast<double>(carrera.puntosPartida) * 0.092);
    EXPECT_EQ(perfil.credito, std::max(0, trasCobro + pagoCarrera + esperado)) << sesionCarrera::resumen(r);
    EXPECT_NE(sesionCarrera::resumen(r).find("pay=" + std::to_string(esperado)), std::string::npos);
    EXPECT_EQ(Prefs::getInt("credito"), perfil.credito);
    EXPECT_EQ(Prefs::getInt("nivelPerfil"), perfil.nivelPerfil);
    EXPECT_GE(perfil.nivelPerfil, 20);
}

// A cargo wrecked below nothing costs its share of the pay, down to no credits at all, and
// the result's delivery row says what it paid or cost.
TEST_F(Transporte, AWreckedCargoCostsItsShareAndTheResultSaysSo) {
    struct Caso {
        float queda; // of 50
        int credito; // after the contract is paid
    };
    for (const Caso& c : {Caso{25, 1000}, Caso{-16, 1000}, Caso{-65, 10}}) {
        SCOPED_TRACE(c.queda);
        Scenes::load(primeraEscena);
        Engine::step();
        trasporte::abrir();
        perfil.transporte1 = 0;
        trasporte::trasportePequeno();
        perfil.credito = c.credito + 198;
        std::string error;
        ASSERT_TRUE(sesionCarrera::preparar("transCiudad", 1, std::nullopt, error)) << error;
        Engine::runFrames(3);
        ASSERT_EQ(perfil.credito, c.credito);
        transporte.vidaActualTrasporte = c.queda;
        carrera.recorrido = static_cast<float>(transporte.distanciaTransporte) + 1;
        Engine::step();
        ASSERT_TRUE(carrera.finJuego);
        const int pago = truncToInt(c.queda / 50 * 396);
        EXPECT_EQ(juego::pagoEntrega(), pago);
        const int porPuntos = truncToInt(static_cast<double>(carrera.puntosPartida) * 0.092);
        EXPECT_EQ(perfil.credito, std::max(0, c.credito + porPuntos + pago));
        EXPECT_EQ(Prefs::getInt("credito"), perfil.credito);
        Engine::runFor(1.0f);
        GameObject* fila = objetoLlamado("Entrega");
        ASSERT_NE(fila, nullptr);
        const Label* valor = fila->transform().find("Valor")->gameObject()->getComponent<Label>();
        EXPECT_EQ(valor->text,
                  pago >= 0 ? "+" + std::to_string(pago)
                            : std::to_string(pago) + " (" + textosMenu::texto("cargaDestrozada") + ")");
    }
}

TEST_F(Transporte, PayIsTheShareOfTheCargoLeft) {
    transporte.pagoTeorico = 397;
    transporte.vidaTrasporte = 50;
    for (const auto& [queda, pago] :
         {std::pair{50.0f, 397}, {25.0f, 198}, {1.0f, 7}, {0.0f, 0}, {-16.0f, -127}, {-65.0f, -516}}) {
        transporte.vidaActualTrasporte = queda;
        EXPECT_EQ(juego::pagoEntrega(), pago) << queda;
    }
}

} // namespace
