#include "estado/Bloque.h"
#include "estado/Mensajes.h"
#include "estado/Textos.h"
#include "levels/Nivel.h"

#include "estado/PerfilJugador.h"
#include "estado/idioma.h"
#include "estado/variablesGolbales.h"
#include "levels/mnivel.h"
#include "levels/mzonaarcade.h"
#include "platform/core/Engine.h"
#include "platform/core/Scene.h"
#include "platform/services/Analytics.h"
#include "platform/services/Log.h"
#include "platform/services/Prefs.h"
#include "profile/trasporte.h"
#include "race/juego.h"
#include "support.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "estado/Carrera.h"
#include "estado/Global.h"
#include "estado/NivelEnCurso.h"
#include "estado/Perfil.h"
#include "estado/Transporte.h"
#include <string>
#include <utility>
#include <vector>

namespace {

class NivelTest : public ::testing::Test {
protected:
    void SetUp() override { restablecerTodo(); }
    void TearDown() override {
        Log::stopCapture();
        restablecerTodo();
    }
    static void restablecerTodo() {
        nivelEnCurso = {};
        transporte = {};
        global = {};
        textos = {};
        perfil = {};
        carrera = {};
    }
    static void enIdioma(int id) {
        perfil.miIdioma = id;
        idioma::cambiarIdioma();
    }
    static void construir(int id) {
        Nivel n;
        n.crearNivel(id);
    }
};

// One catalogue row as the designers wrote it: -1 marks a second-objective threshold the
// level does not use.
struct FilaEsperada {
    int id;
    int distancia;
    float frecMin, frecMax;
    float simple, doble, triple;
    float velMin, velMax, terreno;
    float reparacion, parachoques;
    // The last of these, camino, is compared with caminoID, a field of the Nivel object and not a
    // static like the other two.
    int poderes, creditos, camino;
    // Each row sets one of these five and leaves the other four at -1. Level 9, for example, has
    // only the maximum of 2 hits.
    int objMinToques, objMaxToques, objMinPoderes, objMinMonedas, objMaxPoderes;
    int logMinToques, logMaxToques, logMinPoderes, logMinMonedas, logMaxPoderes;
    // Usually named after the threshold that is set, but it cannot be derived from it: level 3
    // sets a minimum of powers and shows "reparacion0", and level 31 sets a maximum of powers and
    // shows "desafio".
    const char* icono2;
    const char* iconoR1;
    const char* iconoR2;
};

// clang-format off
const FilaEsperada filasEsperadas[] = {
    { 0,  800, 25,  40, 10,  0,  0, 4,  6, 10, 0.2f, 0.4f, 800,  40,  0,  -1, -1, -1,  5, -1,   8, 1, 12,  5, 1, "objetivoMinMonedas", "pintura",  "desafio"},
    { 3, 1400, 18,  22, 10,  5,  0, 4,  6, 10, 1,    0,    450,  65,  0,  -1, -1,  1, -1, -1,  12, 1,  2,  8, 1, "reparacion0",        "rin",      "desafio"},
    { 9, 2500, 16,  20, 10, 10,  5, 4,  6, 14, 0.33f, 0.34f, 70, 60,  0,  -1,  2, -1, -1, -1,  14, 1, 14, 10, 1, "objetivoMaxToques",  "desafio",  "especial"},
    {10,  400, 400, 450, 10, 2,  0, 4,  6,  0, 0,    0,    500, 400,  0,  -1, -1,  5, -1, -1,  14, 1, 14,  6, 1, "objetivoMinPoderes", "especial", "desafio"},
    {11, 1500, 16,  20, 10,  8,  4, 4,  6, 12, 0.1f, 0.4f,  48,  62, 52,  -1, -1, 10, -1, -1,  16, 1, 12, 12, 1, "objetivoMinPoderes", "nitro2",   "desafio"},
    {12, 1600, 16,  20, 10, 10,  4, 4,  6, 12, 0.1f, 0.5f,  70,  60,  0,  -1, -1, -1, -1,  2,  15, 1, 14, 10, 1, "objetivoMaxPoderes", "parachoques2", "desafio"},
    {23, 2400, 15,  20,  6, 12, 14, 5,  7, 13, 0.2f, 0.6f,  55,  72, 51,  28, -1, -1, -1, -1,  36, 1, 15, 16, 1, "objetivoMinToques",  "rin",      "desafio"},
    {30, 2000, 20,  22, 10, 10, 12, 7,  9, 16, 0.2f, 0.3f,  70,  60, 51,  -1,  4, -1, -1, -1,  40, 1, 22, 25, 1, "objetivoMaxToques",  "pintura",  "desafio"},
    {31, 2800, 20,  22, 12, 10,  8, 6,  8, 16, 0.2f, 0.3f,  80,  40, 53,  -1, -1, -1, -1,  4,  49, 1, 24, 26, 1, "desafio",            "rin",      "desafio"},
    {38, 3400, 12,  20, 20, 10,  5, 8, 10, 17, 0.1f, 0.2f,  42,  50, 53,  -1, -1, -1, 28, -1,  70, 1, 28, 30, 1, "objetivoMinMonedas", "rin",      "desafio"},
    {40, 5400, 12,  15, 10, 12, 12, 4,  6, 16, 0.3f, 0.4f,  70,  60,  0, 100, -1, -1, -1, -1,  24, 1, 24, 25, 1, "objetivoMinToques",  "especial", "desafio"},
};
// clang-format on

TEST_F(NivelTest, StoryRowsMatchTheCatalogue) {
    for (const FilaEsperada& e : filasEsperadas) {
        SCOPED_TRACE("nivel " + std::to_string(e.id));
        // A zone built first proves that the story row overwrites every field it owns.
        Nivel n;
        n.crearNivel(86);
        nivelEnCurso.contraVia = true;
        nivelEnCurso.numeroDeCarriles = "6";
        n.crearNivel(e.id);

        EXPECT_EQ(nivelEnCurso.distanciaEstatica, e.distancia);
        EXPECT_FLOAT_EQ(nivelEnCurso.frecuenciaMinimaOponenteEstatica, e.frecMin);
        EXPECT_FLOAT_EQ(nivelEnCurso.frecuenciaMaximaOponenteEstatica, e.frecMax);
        EXPECT_FLOAT_EQ(nivelEnCurso.probabilidadSimpleEstatica, e.simple);
        EXPECT_FLOAT_EQ(nivelEnCurso.probabolidadDobleEstatica, e.doble);
        EXPECT_FLOAT_EQ(nivelEnCurso.probabilidadTripleEstatica, e.triple);
        EXPECT_FLOAT_EQ(nivelEnCurso.velocidadMinimaOponeneteEstatica, e.velMin);
        EXPECT_FLOAT_EQ(nivelEnCurso.velocidadMaximaOponeneteEstatica, e.velMax);
        EXPECT_FLOAT_EQ(nivelEnCurso.velocidadTerrenoEstatica, e.terreno);
        EXPECT_FLOAT_EQ(nivelEnCurso.probabilidadReparacion, e.reparacion);
        EXPECT_FLOAT_EQ(nivelEnCurso.probabilidadParachoques, e.parachoques);
        EXPECT_EQ(nivelEnCurso.distaciaGenerarPoderes, e.poderes);
        EXPECT_EQ(nivelEnCurso.distanciaGenerarCreditos, e.creditos);
        EXPECT_EQ(n.caminoID, e.camino);
        EXPECT_EQ(nivelEnCurso.objetivoMinToques, e.objMinToques);
        EXPECT_EQ(nivelEnCurso.objetivoMaxToques, e.objMaxToques);
        EXPECT_EQ(nivelEnCurso.objetivoMinPoderes, e.objMinPoderes);
        EXPECT_EQ(nivelEnCurso.objetivoMinMonedas, e.objMinMonedas);
        EXPECT_EQ(nivelEnCurso.objetivoMaxPoderes, e.objMaxPoderes);
        EXPECT_EQ(nivelEnCurso.logroMinToques, e.logMinToques);
        EXPECT_EQ(nivelEnCurso.logroMaxToques, e.logMaxToques);
        EXPECT_EQ(nivelEnCurso.logroMinPoderes, e.logMinPoderes);
        EXPECT_EQ(nivelEnCurso.logroMinMonedas, e.logMinMonedas);
        EXPECT_EQ(nivelEnCurso.logroMaxPoderes, e.logMaxPoderes);
        EXPECT_EQ(nivelEnCurso.iconoObjetivo1, "avanza");
        EXPECT_EQ(nivelEnCurso.iconoObjetivo2, e.icono2);
        EXPECT_EQ(nivelEnCurso.iconoRecompensa1, e.iconoR1);
        EXPECT_EQ(nivelEnCurso.iconoRecompensa2, e.iconoR2);
        EXPECT_FALSE(nivelEnCurso.contraVia);
        EXPECT_EQ(nivelEnCurso.numeroDeCarriles, "4");
        EXPECT_EQ(global.nivelActualId, e.id);
    }
}

TEST_F(NivelTest, EveryIdOfTheCatalogueBuildsItsOwnDistance) {
    transporte.distanciaTransporte = 777;
    for (int id = 0; id <= 86; ++id) {
        if (!existeNivel(id)) continue;
        nivelEnCurso.distanciaEstatica = -5;
        construir(id);
        EXPECT_GT(nivelEnCurso.distanciaEstatica, 0) << "nivel " << id;
        EXPECT_EQ(nivelEnCurso.tipoCaminoEstatico.size(), 25u) << "nivel " << id;
    }
}

TEST_F(NivelTest, DeliveryLevelReadsTheContractWhenBuilt) {
    enIdioma(1);
    transporte.distanciaTransporte = 1600;
    transporte.pagoTeorico = 396;
    construir(20);
    EXPECT_EQ(nivelEnCurso.distanciaEstatica, 1600);
    EXPECT_EQ(nivelEnCurso.objetivo1, "Runs over 1600");
    EXPECT_EQ(nivelEnCurso.objetivo2, "Deliver packages without damage");
    EXPECT_EQ(nivelEnCurso.recompensa1, "Credits 396 100%");
    EXPECT_EQ(nivelEnCurso.objetivoMaxToques, 2);
    EXPECT_EQ(nivelEnCurso.tipoCaminoEstatico[19], 1);
    EXPECT_FLOAT_EQ(nivelEnCurso.distanciaCaminoEstatico[19], 12000);
    EXPECT_EQ(nivelEnCurso.tipoCaminoEstatico[20], 9);

    transporte.distanciaTransporte = 5400;
    transporte.pagoTeorico = 910;
    construir(20);
    EXPECT_EQ(nivelEnCurso.distanciaEstatica, 5400);
    EXPECT_EQ(nivelEnCurso.recompensa1, "Credits 910 100%");
}

struct TextosEsperados {
    int idioma;
    int id;
    const char* objetivo1;
    const char* objetivo2;
    const char* recompensa1;
    const char* recompensa2;
};

TEST_F(NivelTest, TextsAreComposedInTheCurrentLanguage) {
    // clang-format off
    const TextosEsperados casos[] = {
        {0,  0, "Avanza mas de 800",  "Captura mas de 5 Creditos",   "Pintura Disponible",  "Nivel 1 Desbloqueado"},
        {1,  0, "Runs over 800",      "Capture more than 5 Credits", "Painting Available",  "Level 1 Unlocked"},
        {0,  4, "Avanza mas de 1300", "Choca mas de 4 Carros",       "Nitro Disponible",    "Nivel 5 Disponible"},
        {1,  9, "Runs over 2500",     "Less collides 2 Cars",        "Level 11 Available",  "Level 10 Unlocked"},
        {1, 12, "Runs over 1600",     "Less active 2 Skills",        "Bumper Available",    "Level 13 Unlocked"},
        {0, 29, "Avanza mas de 3800", "Choca mas de 50 Carros",      "Pintura 30 Desbloqueado", "Nivel 31 Desbloqueado"},
        {1, 30, "Runs over 2000",     "Less collides 4 Cars",        "Painting ",           "Level 31 Unlocked"},
        {0, 31, "Avanza mas de 2800", "Activa menos de 4 Habilidades", "Rin",               "Nivel 32 Desbloqueado"},
        {1, 34, "Runs over 2800",     "Active over 20 Skills",       "Painting Available",  "Level 35 Unlocked"},
    };
    // clang-format on
    for (const TextosEsperados& c : casos) {
        SCOPED_TRACE("idioma " + std::to_string(c.idioma) + ", nivel " + std::to_string(c.id));
        enIdioma(c.idioma);
        construir(c.id);
        EXPECT_EQ(nivelEnCurso.objetivo1, c.objetivo1);
        EXPECT_EQ(nivelEnCurso.objetivo2, c.objetivo2);
        EXPECT_EQ(nivelEnCurso.recompensa1, c.recompensa1);
        EXPECT_EQ(nivelEnCurso.recompensa2, c.recompensa2);
    }
}

TEST_F(NivelTest, TextsKeepTheLanguageTheyWereBuiltIn) {
    enIdioma(0);
    construir(7);
    enIdioma(1);
    EXPECT_EQ(nivelEnCurso.objetivo2, "Captura mas de 7 Creditos");
    construir(7);
    EXPECT_EQ(nivelEnCurso.objetivo2, "Capture more than 7 Credits");
}

TEST_F(NivelTest, ArcadeZoneOverwritesOnlyItsSubset) {
    enIdioma(1);
    Nivel n;
    n.crearNivel(22);
    const nlohmann::json historia = volcar(nivelEnCurso);

    n.crearNivel(82);
    EXPECT_EQ(global.nivelActual, "Campo");
    EXPECT_EQ(global.nivelActualId, 82);
    EXPECT_EQ(n.caminoID, 51);

    nlohmann::json zona = volcar(nivelEnCurso);
    const nlohmann::json escritos = {
        {"distanciaEstatica", 1},
        {"frecuenciaMinimaOponenteEstatica", 25.0},
        {"frecuenciaMaximaOponenteEstatica", 30.0},
        {"probabilidadSimpleEstatica", 10.0},
        {"probabolidadDobleEstatica", 0.0},
        {"probabilidadTripleEstatica", 0.0},
        {"velocidadMinimaOponeneteEstatica", 4.0},
        {"velocidadMaximaOponeneteEstatica", 6.0},
        {"velocidadTerrenoEstatica", 10.0},
        {"objetivoMinMonedas", 10},
        {"objetivoMinToques", -1},
        {"objetivoMaxToques", -1},
        {"objetivoMinPoderes", -1},
        {"objetivoMaxPoderes", -1},
        {"logroMinToques", 3},
        {"logroMaxToques", 0},
        {"logroMinPoderes", 1},
        {"logroMinMonedas", 12},
        {"logroMaxPoderes", -1},
    };
    for (const auto& [campo, valor] : escritos.items()) {
        EXPECT_EQ(zona[campo], valor) << campo;
        zona.erase(campo);
    }
    // Level 22 and zone 82 share schedule 51, so every field left must be level 22's.
    nlohmann::json resto = historia;
    for (const auto& [campo, valor] : escritos.items()) resto.erase(campo);
    EXPECT_EQ(zona, resto);
    EXPECT_EQ(zona["probabilidadReparacion"], 0.2);
    EXPECT_EQ(zona["probabilidadParachoques"], 0.3);
    EXPECT_EQ(zona["distaciaGenerarPoderes"], 75);
    EXPECT_EQ(zona["distanciaGenerarCreditos"], 50);
    EXPECT_EQ(zona["objetivo2"], "Capture more than 15 Credits");
    EXPECT_EQ(zona["iconoRecompensa1"], "parachoques3");
}

TEST_F(NivelTest, EachZoneNamesItsSceneAndSchedule) {
    const std::vector<std::pair<int, std::pair<const char*, int>>> casos = {
        {81, {"autopista", 50}}, {82, {"Campo", 51}},    {83, {"ciudadPlaya", 52}},
        {84, {"montana", 53}},   {85, {"desierto", 50}}, {86, {"montana_nevada", 55}},
    };
    for (const auto& [id, esperado] : casos) {
        Nivel n;
        n.crearNivel(id);
        EXPECT_EQ(global.nivelActual, esperado.first) << id;
        EXPECT_EQ(n.caminoID, esperado.second) << id;
    }
}

TEST_F(NivelTest, IdOutsideTheCatalogueKeepsThePreviousLevel) {
    enIdioma(1);
    Nivel n;
    n.crearNivel(13);
    const nlohmann::json antes = volcar(nivelEnCurso);
    for (int id : {41, 80, 87, -1, 99}) {
        SCOPED_TRACE(id);
        Log::startCapture();
        n.caminoID = 123;
        n.crearNivel(id);
        EXPECT_EQ(volcar(nivelEnCurso), antes);
        EXPECT_EQ(global.nivelActualId, id);
        EXPECT_EQ(n.caminoID, 123);
        EXPECT_EQ(Log::captured().size(), 1u);
        EXPECT_TRUE(Log::contains(std::to_string(id)));
        Log::stopCapture();
    }
}

TEST_F(NivelTest, RecordConstructionResetsFourParameters) {
    construir(3);
    nivelEnCurso.contraVia = true;
    nivelEnCurso.numeroDeCarriles = "2";
    Nivel r;
    EXPECT_FALSE(nivelEnCurso.contraVia);
    EXPECT_EQ(nivelEnCurso.numeroDeCarriles, "4");
    EXPECT_EQ(nivelEnCurso.distaciaGenerarPoderes, 50);
    EXPECT_EQ(nivelEnCurso.distanciaGenerarCreditos, 50);
    EXPECT_FLOAT_EQ(nivelEnCurso.probabilidadReparacion, 1);
    EXPECT_TRUE(r.bloqueado);
    EXPECT_EQ(r.mejorLogroMaxToques, 99);
}

struct CaminoEsperado {
    int codigo;
    // Pairs of road type and distance, in order. The distance rises from one pair to the next, and
    // in the filled schedules listed here the last is 50000.
    std::vector<std::pair<int, float>> tramos;
};

TEST_F(NivelTest, SchedulesFillFromTheStartAndLeaveTheRestZero) {
    const CaminoEsperado casos[] = {
        {0, {{1, 50000}}},
        {50, {{1, 1000}, {1, 2000}, {1, 50000}}},
        {51,
         {{1, 300},
          {2, 600},
          {1, 860},
          {2, 1100},
          {1, 1400},
          {2, 1600},
          {1, 1800},
          {2, 2200},
          {1, 2450},
          {2, 2700},
          {1, 2950},
          {2, 3300},
          {1, 3450},
          {2, 3700},
          {1, 4100},
          {2, 4700},
          {1, 50000}}},
        {55, {{1, 200},  {10, 400},  {1, 500},   {2, 700},   {1, 1000},  {10, 1200}, {1, 1500},
              {2, 1700}, {1, 2000},  {10, 2200}, {1, 2500},  {10, 2700}, {1, 2900},  {2, 3100},
              {1, 3300}, {11, 3700}, {1, 4100},  {10, 4300}, {1, 4600},  {2, 5000},  {1, 50000}}},
        {7, {}},
        {-3, {}},
    };
    for (const CaminoEsperado& c : casos) {
        SCOPED_TRACE(c.codigo);
        Nivel::crearCamino(56);
        Nivel::crearCamino(c.codigo);
        ASSERT_EQ(nivelEnCurso.tipoCaminoEstatico.size(), 25u);
        ASSERT_EQ(nivelEnCurso.distanciaCaminoEstatico.size(), 25u);
        for (size_t i = 0; i < 25; ++i) {
            const bool dentro = i < c.tramos.size();
            EXPECT_EQ(nivelEnCurso.tipoCaminoEstatico[i], dentro ? c.tramos[i].first : 0) << i;
            EXPECT_FLOAT_EQ(nivelEnCurso.distanciaCaminoEstatico[i], dentro ? c.tramos[i].second : 0) << i;
        }
    }
}

TEST_F(NivelTest, LevelsUseTheirSchedule) {
    const std::vector<std::pair<int, int>> casos = {{0, 0},   {10, 0},  {11, 52}, {12, 0},
                                                    {16, 52}, {19, 52}, {20, 56}, {21, 51},
                                                    {30, 51}, {31, 53}, {39, 53}, {40, 0}};
    for (const auto& [id, codigo] : casos) {
        Nivel n;
        n.crearNivel(id);
        EXPECT_EQ(n.caminoID, codigo) << id;
    }
    construir(13);
    EXPECT_EQ(nivelEnCurso.tipoCaminoEstatico[15], 9);
    EXPECT_FLOAT_EQ(nivelEnCurso.distanciaCaminoEstatico[15], 3700);
    construir(33);
    EXPECT_EQ(nivelEnCurso.tipoCaminoEstatico[3], 11);
    EXPECT_FLOAT_EQ(nivelEnCurso.distanciaCaminoEstatico[20], 50000);
}

TEST_F(NivelTest, ArcadeRampAtFifteenKilometres) {
    nivelEnCurso.nivelID = 81;
    construir(81);
    Nivel::rampaArcade(15000, 100);
    EXPECT_EQ(nivelEnCurso.distanciaEstatica, 15001);
    EXPECT_FLOAT_EQ(nivelEnCurso.velocidadTerrenoEstatica, 30);
    EXPECT_FLOAT_EQ(nivelEnCurso.frecuenciaMinimaOponenteEstatica, 10);
    EXPECT_FLOAT_EQ(nivelEnCurso.frecuenciaMaximaOponenteEstatica, 15);
    EXPECT_FLOAT_EQ(nivelEnCurso.probabilidadSimpleEstatica, 160);
    EXPECT_FLOAT_EQ(nivelEnCurso.probabolidadDobleEstatica, 305);
    EXPECT_FLOAT_EQ(nivelEnCurso.probabilidadTripleEstatica, 451);
    EXPECT_FLOAT_EQ(nivelEnCurso.velocidadMinimaOponeneteEstatica, 19);
    EXPECT_FLOAT_EQ(nivelEnCurso.velocidadMaximaOponeneteEstatica, 21);

    // The gap is down to 10 m: from now on it no longer follows the distance.
    Nivel::rampaArcade(16000, 101);
    EXPECT_FLOAT_EQ(nivelEnCurso.frecuenciaMinimaOponenteEstatica, 10);
    EXPECT_FLOAT_EQ(nivelEnCurso.frecuenciaMaximaOponenteEstatica, 15);
    EXPECT_EQ(nivelEnCurso.distanciaEstatica, 16001);
    EXPECT_FLOAT_EQ(nivelEnCurso.velocidadMinimaOponeneteEstatica, 20);
}

TEST_F(NivelTest, ArcadeRampEarlyInTheRun) {
    nivelEnCurso.nivelID = 84;
    construir(84);
    Nivel::rampaArcade(1234.9f, 2.5f);
    EXPECT_EQ(nivelEnCurso.distanciaEstatica, 1235);
    EXPECT_FLOAT_EQ(nivelEnCurso.velocidadTerrenoEstatica, 10.5f);
    EXPECT_NEAR(nivelEnCurso.frecuenciaMinimaOponenteEstatica, 23.7651f, 1e-4);
    EXPECT_NEAR(nivelEnCurso.frecuenciaMaximaOponenteEstatica, 28.7651f, 1e-4);
}

TEST_F(NivelTest, ArcadeRampNeverOverflowsTheDistance) {
    nivelEnCurso.nivelID = 85;
    construir(85);
    Nivel::rampaArcade(1e30f, 0);
    EXPECT_GT(nivelEnCurso.distanciaEstatica, 0);
}

TEST_F(NivelTest, ArcadeRampLeavesStoryLevelsAlone) {
    nivelEnCurso.nivelID = 40;
    construir(40);
    const nlohmann::json antes = volcar(nivelEnCurso);
    Nivel::rampaArcade(15000, 100);
    EXPECT_EQ(volcar(nivelEnCurso), antes);
}

TEST_F(NivelTest, DumpShowsParametersAsTheGameHoldsThem) {
    const nlohmann::json vacio = volcar(nivelEnCurso);
    EXPECT_EQ(vacio["nivelID"], 0);
    EXPECT_EQ(vacio["numeroDeCarriles"], "");
    EXPECT_TRUE(vacio["tipoCaminoEstatico"].empty());

    nivelEnCurso.nivelID = 5;
    construir(5);
    const nlohmann::json d = volcar(nivelEnCurso);
    EXPECT_EQ(d["nivelID"], 5);
    EXPECT_EQ(d["distanciaEstatica"], 900);
    // Floats come out as the decimal the catalogue gives, not as their double expansion.
    EXPECT_EQ(d["probabilidadReparacion"].dump(), "0.1");
    EXPECT_EQ(d["distanciaCaminoEstatico"][0], 50000.0);
    EXPECT_EQ(d["iconoRecompensa1"], "parachoques1");
}

// The level and zone screens with stand-in race screens that only note that they were
// opened; a race screen carries the level component, as the real ones do.
class NivelPantallas : public NivelTest {
protected:
    // Adds what the screens need on top of the base reset: an empty engine, preferences in a
    // temporary folder and the scenes. A failure to open the preferences is fatal, so the test
    // body does not run without them.
    void SetUp() override {
        NivelTest::SetUp();
        Engine::reset();
        ASSERT_TRUE(Prefs::open(dir / Prefs::fileName));
        abiertas.clear();
        for (const char* nombre : {"autopista", "ciudad", "rural", "montana", "desierto", "montana_nevada",
                                   "carreras400mts", "transCiudad", "menuCarro", "pruebas"}) {
            // The name is captured by value since the loop variable changes. It points to a string
            // literal, so it stays valid however late the scene is opened.
            Scenes::add(nombre, [this, nombre](Scene& s) {
                abiertas.push_back(nombre);
                s.create("nivel")->addComponent<Nivel>();
            });
        }
        Scenes::add("SeleccionNivel", [](Scene& s) { s.create("menu")->addComponent<mnivel>(); });
        Scenes::add("SeleccionZona", [](Scene& s) { s.create("menu")->addComponent<mzonaarcade>(); });
        // Left running for the whole test and ended by the base TearDown. Tests that count
        // messages start a new capture just before the action.
        Log::startCapture();
    }
    // Takes things down in the reverse order of SetUp: the objects go while preferences are still
    // open, and preferences close before the temporary folder is removed with the fixture.
    void TearDown() override {
        Engine::reset();
        Prefs::close();
        NivelTest::TearDown();
    }
    // The menu scenes add one component to this object, so the first is the screen itself.
    static Component& menu() {
        GameObject* o = GameObject::find("menu");
        EXPECT_NE(o, nullptr);
        return *o->components().front();
    }
    // A tap on a button of the menu bound to `operacion`.
    static void tocar(const char* operacion, const OpArg& arg = {}) {
        EXPECT_TRUE(callOperation(menu(), operacion, arg));
    }

    TempDir dir;
    std::vector<std::string> abiertas;
};

struct EscenaEsperada {
    int id;
    const char* escena;
};

TEST_F(NivelPantallas, StartOpensTheScreenOfTheChosenLevel) {
    const EscenaEsperada casos[] = {{0, "autopista"},  {9, "autopista"}, {10, "carreras400mts"},
                                    {11, "ciudad"},    {19, "ciudad"},   {21, "rural"},
                                    {29, "rural"},     {30, "montana"},  {39, "montana"},
                                    {40, "autopista"}, {20, nullptr},    {85, nullptr}};
    for (const EscenaEsperada& c : casos) {
        SCOPED_TRACE(c.id);
        Scenes::load("SeleccionNivel");
        abiertas.clear();
        tocar("setNivel", c.id);
        EXPECT_EQ(nivelEnCurso.nivelID, c.id);
        tocar("IniciarJuego");
        if (c.escena) {
            EXPECT_EQ(abiertas, std::vector<std::string>{c.escena});
        } else {
            EXPECT_TRUE(abiertas.empty());
        }
    }
    EXPECT_TRUE(Log::contains("400!!!"));
}

TEST_F(NivelPantallas, ChoosingALevelShowsItsTextsAtOnce) {
    enIdioma(1);
    Scenes::load("SeleccionNivel");
    tocar("setNivel", 23);
    EXPECT_EQ(nivelEnCurso.objetivo2, "Clashes over 28 Cars");
    EXPECT_EQ(global.nivelActualId, 23);
    EXPECT_EQ(static_cast<mnivel&>(menu()).n.caminoID, 51);
}

TEST_F(NivelPantallas, LevelsPastTheCatalogueCannotBeChosenOrStarted) {
    Scenes::load("SeleccionNivel");
    tocar("setNivel", 40);
    const nlohmann::json nivel40 = volcar(nivelEnCurso);
    for (int id : {41, 80, 87, -1}) {
        SCOPED_TRACE(id);
        Log::startCapture();
        tocar("setNivel", id);
        EXPECT_EQ(nivelEnCurso.nivelID, 40);
        EXPECT_EQ(volcar(nivelEnCurso), nivel40);
        EXPECT_EQ(Log::captured().size(), 1u);
    }

    // Reached from the race's next-level button after level 40: nothing to race there.
    nivelEnCurso.nivelID = 41;
    abiertas.clear();
    Log::startCapture();
    tocar("IniciarJuego");
    EXPECT_TRUE(abiertas.empty());
    EXPECT_EQ(Log::captured().size(), 1u);
}

TEST_F(NivelPantallas, BuildingALevelWithoutAScreenMatchesTheScreen) {
    enIdioma(0);
    Scenes::load("SeleccionNivel");
    tocar("setNivel", 17);
    const nlohmann::json enPantalla = volcar(nivelEnCurso);
    nivelEnCurso = {};
    EXPECT_TRUE(mnivel::elegirNivel(17));
    EXPECT_EQ(volcar(nivelEnCurso), enPantalla);
    EXPECT_FALSE(mnivel::elegirNivel(55));
    EXPECT_EQ(nivelEnCurso.nivelID, 17);
}

TEST_F(NivelPantallas, BackGoesToTheGarage) {
    for (const char* pantalla : {"SeleccionNivel", "SeleccionZona"}) {
        Scenes::load(pantalla);
        abiertas.clear();
        tocar("atras");
        EXPECT_EQ(abiertas, std::vector<std::string>{"menuCarro"}) << pantalla;
    }
}

TEST_F(NivelPantallas, ZoneChoiceSetsTheZoneAndOpensItsScreen) {
    nivelEnCurso.nivelID = 7;
    Scenes::load("SeleccionZona");
    tocar("IniciarJuego", std::string("rural"));
    EXPECT_EQ(abiertas, std::vector<std::string>{"rural"});
    EXPECT_EQ(nivelEnCurso.nivelID, 82);
    // The race screen builds the zone when it is created.
    EXPECT_EQ(global.nivelActual, "Campo");
    EXPECT_EQ(nivelEnCurso.distanciaEstatica, 1);
    ASSERT_EQ(Analytics::recorded("Arcade rural").size(), 1u);

    Scenes::load("SeleccionZona");
    abiertas.clear();
    tocar("IniciarJuego", std::string("pruebas"));
    EXPECT_EQ(abiertas, std::vector<std::string>{"pruebas"});
    EXPECT_EQ(nivelEnCurso.nivelID, 82);
    EXPECT_EQ(Analytics::recorded("Arcade pruebas").size(), 1u);
}

TEST_F(NivelPantallas, ArcadeRaceScreenRampsEveryFrame) {
    Scenes::load("SeleccionZona");
    tocar("IniciarJuego", std::string("montana_nevada"));
    EXPECT_EQ(nivelEnCurso.tipoCaminoEstatico[3], 2);
    carrera.recorrido = 2000;
    carrera.tiempo = 10;
    Engine::runFrames(1);
    EXPECT_EQ(nivelEnCurso.distanciaEstatica, 2001);
    EXPECT_FLOAT_EQ(nivelEnCurso.velocidadTerrenoEstatica, 12);
    EXPECT_FLOAT_EQ(nivelEnCurso.frecuenciaMinimaOponenteEstatica, 23);
}

} // namespace
