// The mechanics on the fixed clock, the garage's repair clock and its three displays.
#include "estado/PerfilJugador.h"
#include "estado/costo.h"
#include "estado/variablesGolbales.h"
#include "garage/ConfigurarCarros.h"
#include "garage/NavegarCarros.h"
#include "platform/services/Clock.h"
#include "platform/services/Log.h"
#include "profile/reparacionRapida.h"
#include "race/carro.h"
#include "support.h"

#include <gtest/gtest.h>

#include "estado/Garaje.h"
#include "estado/Global.h"
#include "estado/Perfil.h"
#include <string>
#include <vector>

namespace {

// Seconds since 1970. Any fixed moment would do, as the tests use only differences from it.
constexpr int64_t ahora = 1'800'000'000;

class Reparaciones : public ::testing::Test {
protected:
    FreshGame fresco;
    Reparaciones() {
        Clock::fixTime(ahora);
        PerfilJugador::crearPerfil();
        costo::Inicializar();
        variablesGolbales::iniciar();
        garaje.construirLista();
    }
    static registroCarro& coche(int id) { return perfil.MiCarro[id]; }
    // Owns `id` with `faltan` points of life missing.
    static void danado(int id, float faltan) {
        registroCarro& c = coche(id);
        c.bloqueado = false;
        c.resitenciaActual = static_cast<float>(costo::vidaMaxima(c)) - faltan;
    }
};

TEST_F(Reparaciones, MechanicsRepairAPointPerPeriodAndTurnIdleTimeIntoQuickRepairs) {
    struct Caso {
        const char* que;
        int periodo, mecanicos, segundos;
        std::vector<std::pair<int, float>> danados; // car id, points missing
        float stock;
        std::vector<float> faltanDespues;
        float stockDespues;
        bool fechaAhora;
    };
    const Caso casos[] = {
        {"95 s at 30: three points, the remainder lost", 30, 1, 95, {{3, 5}}, 1, {2}, 1, true},
        {"nothing to repair: 0.1 per period", 30, 1, 95, {}, 1, {}, 1.3f, true},
        {"quick repairs stop at the cap", 30, 1, 300, {}, 2.5f, {}, 3, true},
        {"two mechanics, two cars, two periods", 30, 2, 60, {{3, 5}, {5, 5}}, 1, {3, 3}, 1, true},
        {"one mechanic serves the first car first", 30, 1, 60, {{3, 1}, {5, 5}}, 1, {0, 4}, 1, true},
        {"once mended, the other periods go to quick repairs", 30, 1, 90, {{3, 1}}, 1, {0}, 1.2f, true},
        {"half a point below is still damaged", 30, 1, 30, {{3, 0.5f}}, 1, {-0.5f}, 1, true},
        {"less than a period: nothing, date kept", 30, 1, 29, {{3, 5}}, 1, {5}, 1, false},
        {"a period of 0 repairs nothing", 0, 1, 500, {{3, 5}}, 1, {5}, 1, false},
        {"a clock gone back repairs nothing", 30, 1, -100, {{3, 5}}, 1, {5}, 1, false},
    };
    for (const Caso& k : casos) {
        SCOPED_TRACE(k.que);
        PerfilJugador::crearPerfil();
        perfil.velocidadMecanido = k.periodo;
        perfil.numeroMecanicos = k.mecanicos;
        perfil.reparacionRapida = k.stock;
        perfil.fechaUltimaReparacion = "antes";
        for (auto [id, faltan] : k.danados) danado(id, faltan);
        global.segundosDesdeLaUltimaReparacion = k.segundos;
        PerfilJugador::mecanicoRepara();
        for (std::size_t i = 0; i < k.danados.size(); ++i) {
            const registroCarro& c = coche(k.danados[i].first);
            EXPECT_FLOAT_EQ(static_cast<float>(costo::vidaMaxima(c)) - c.resitenciaActual, k.faltanDespues[i])
                << i;
        }
        EXPECT_NEAR(perfil.reparacionRapida, k.stockDespues, 1e-5f);
        EXPECT_EQ(perfil.fechaUltimaReparacion == Clock::utcNowText(), k.fechaAhora);
    }
}

TEST_F(Reparaciones, MechanicsHealToTheFullLifeWithTheSkillsExtraPoints) {
    perfil.vidaCuenta = 10;
    coche(3).bloqueado = false;
    coche(3).nivelResistencia = 1;
    coche(3).resitenciaActual = 25; // the quick repair's full life: 20 x 1.25
    global.segundosDesdeLaUltimaReparacion = 30 * 12;
    PerfilJugador::mecanicoRepara();
    EXPECT_EQ(coche(3).resitenciaActual, 35);
    EXPECT_NEAR(perfil.reparacionRapida, 3, 1e-6f) << "capped";
}

TEST_F(Reparaciones, QuickRepairNeedsMoreThanPointNinetyNine) {
    struct Caso {
        float stock;
        bool repara;
    };
    float diezDecimos = 0;
    for (int i = 0; i < 10; ++i) diezDecimos += 0.1f;
    for (const Caso& k : {Caso{0.99f, false}, Caso{diezDecimos, true}, Caso{1.3f, true}}) {
        SCOPED_TRACE(k.stock);
        danado(3, 5);
        perfil.reparacionRapida = k.stock;
        garaje.actual = 0;
        GameObject* o = GameObject::create("reparar");
        auto& r = o->addComponent<reparacionRapida>();
        r.repararRapido();
        EXPECT_EQ(coche(3).resitenciaActual == 20, k.repara);
        GameObject::destroy(o);
    }
}

// The garage clock: seconds since the stored date, a mechanic step and a save once a period
// has passed, including after the game was closed and opened again.
TEST_F(Reparaciones, GarageClockCatchesUpAcrossARestart) {
    danado(3, 5);
    perfil.fechaUltimaReparacion = Clock::utcNowText();
    PerfilJugador::guardarPerfil();
    ConfigurarCarros reloj;
    Clock::advance(20);
    reloj.ActualizarReloj();
    EXPECT_EQ(global.segundosDesdeLaUltimaReparacion, 20);
    EXPECT_FLOAT_EQ(coche(3).resitenciaActual, 15);

    // Closed for 100 s: the load does not catch up; the first clock call does.
    perfil = {};
    global.segundosDesdeLaUltimaReparacion = 0;
    global.juegoCargado = false;
    Clock::advance(100);
    PerfilJugador::iniciar();
    EXPECT_FLOAT_EQ(coche(3).resitenciaActual, 15);
    reloj.ActualizarReloj();
    EXPECT_EQ(global.segundosDesdeLaUltimaReparacion, 120);
    EXPECT_FLOAT_EQ(coche(3).resitenciaActual, 19);
    EXPECT_EQ(perfil.fechaUltimaReparacion, Clock::utcNowText());
    EXPECT_EQ(Prefs::getString("fechaUltimaR"), Clock::utcNowText()) << "the step was saved";
}

TEST_F(Reparaciones, AnUnreadableRepairDateCountsAsNowWithOneLogLine) {
    danado(3, 5);
    perfil.fechaUltimaReparacion = "ayer por la tarde";
    ConfigurarCarros reloj;
    Log::startCapture();
    reloj.ActualizarReloj();
    reloj.ActualizarReloj();
    EXPECT_FLOAT_EQ(coche(3).resitenciaActual, 15) << "no catch-up from an unknown time";
    EXPECT_EQ(perfil.fechaUltimaReparacion, Clock::utcNowText());
    int lineas = 0;
    for (const std::string& l : Log::captured())
        lineas += l.find("fechaUltimaReparacion") != std::string::npos;
    EXPECT_EQ(lineas, 1);
    Clock::advance(31);
    reloj.ActualizarReloj();
    EXPECT_FLOAT_EQ(coche(3).resitenciaActual, 16);
}

TEST_F(Reparaciones, DisplaysOfLifeQuickRepairsAndTotalTime) {
    global.modoJuego = ModoJuego::Historia;
    danado(3, 0);
    coche(3).nivelResistencia = 1; // M = 25
    coche(3).resitenciaActual = 7;
    global.segundosDesdeLaUltimaReparacion = 12;
    EXPECT_EQ(ConfigurarCarros::textoVida(coche(3)), "07/25 18s");
    coche(5).resitenciaActual = 3; // not owned: no countdown
    EXPECT_EQ(ConfigurarCarros::textoVida(coche(5)), "03/20 ");
    global.modoJuego = ModoJuego::Arcade;
    EXPECT_EQ(ConfigurarCarros::textoVida(coche(3)), "25");

    struct Stock {
        float r;
        const char* texto;
    };
    for (const Stock& s :
         {Stock{1.3f, "1 (30%)"}, Stock{0.05f, "0 (05%)"}, Stock{1.6f, "1 (60%)"}, Stock{3, "3 (100%)"}}) {
        perfil.reparacionRapida = s.r;
        EXPECT_EQ(ConfigurarCarros::textoReparacionRapida(), s.texto) << s.r;
    }

    // 18 points at 30 s; the skill's extra points count, cars not owned do not.
    perfil.vidaCuenta = 0;
    EXPECT_EQ(ConfigurarCarros::textoTiempoTotal(), "00:09:00");
    perfil.vidaCuenta = 2;
    EXPECT_EQ(ConfigurarCarros::textoTiempoTotal(), "00:10:00");
    perfil.velocidadMecanido = 3600;
    EXPECT_EQ(ConfigurarCarros::textoTiempoTotal(), "20:00:00");
    coche(3).resitenciaActual = 40;
    EXPECT_EQ(ConfigurarCarros::textoTiempoTotal(), "00:00:00");
}

} // namespace
