// The economy's report: what it reads from the races and what it concludes from them.
#include "support.h"
#include "tools/balance.h"
#include "tools/grafico.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <fstream>
#include <map>
#include <sys/wait.h>

namespace {

TEST(Balance, ReadsTheOutcomeOfEachKindOfRace) {
    struct Caso {
        const char* salida;
        bool leida, terminada, choque;
        float segundos;
        int creditos;
    };
    const Caso casos[] = {
        {"race: ending=finish time=62.95s distance=800.0m touches=0 power-ups=0 coins=2 points=1629 "
         "credits=+149\n",
         true, true, false, 62.95f, 149},
        {"race: ending=crash time=43.80s distance=564.0m touches=4 power-ups=1 coins=1 points=1362 "
         "credits=-192 "
         "delivery: cargo=44/50 pay=0 of 756 (contract cost 378)\n",
         true, false, true, 43.8f, -192},
        {"race: ending=none time=20.00s distance=1.0m touches=0 power-ups=0 coins=0 points=0 credits=+0\n",
         true, false, false, 20, 0},
        {"race: ending=finish time=23.58s distance=400.6m touches=0 power-ups=2 coins=0 points=0 "
         "credits=-100\n"
         "drag: result=lost bet=0 automatic stake=100\n",
         true, false, false, 23.58f, -100},
        {"race: ending=finish time=20.00s credits=+300\ndrag: result=won bet=0\n", true, true, false, 20,
         300},
        {"carril: there is no scene called 'x'\n", false, false, false, 0, 0},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.salida);
        const auto r = balance::leerResumen(c.salida);
        ASSERT_EQ(r.has_value(), c.leida);
        if (!r) continue;
        EXPECT_EQ(r->terminada, c.terminada);
        EXPECT_EQ(r->choque, c.choque);
        EXPECT_FLOAT_EQ(r->segundos, c.segundos);
        EXPECT_EQ(r->creditos, c.creditos);
    }
}

// Level 0 finished every time in a minute for 100; level 1 half the time, two minutes and 60
// a try; level 2 never; an arcade zone in between takes no part in the story.
std::vector<balance::Corrida> carreraDePrueba() {
    return {
        {0, 1, true, false, 60, 100}, {0, 2, true, false, 60, 100},  {81, 1, false, true, 30, 999},
        {1, 1, true, false, 120, 60}, {1, 2, false, true, 120, 60},  {2, 1, false, true, 30, 10},
        {2, 2, false, true, 30, 10},  {3, 1, true, false, 60, 1000},
    };
}

TEST(Balance, TheCareerRetriesEachLevelUntilItIsFinishedAndStopsWhereNoneIs) {
    const auto niveles = balance::agrupar(carreraDePrueba());
    ASSERT_EQ(niveles.size(), 5u);
    EXPECT_EQ(balance::nivelAtascado(niveles), 2)
        << "level 1 at half is not yet stuck; the zone never counts";
    const auto pasos = balance::carrera(niveles, 1000);
    ASSERT_EQ(pasos.size(), 2u) << "level 2 is never finished, so level 3 is never reached";
    EXPECT_FLOAT_EQ(pasos[0].minutos, 1);
    EXPECT_DOUBLE_EQ(pasos[0].creditos, 1100);
    EXPECT_FLOAT_EQ(pasos[1].minutos, 1 + 2 * 2) << "two tries of two minutes";
    EXPECT_DOUBLE_EQ(pasos[1].creditos, 1100 + 2 * 60);

    struct Caso {
        int precio;
        std::optional<float> minutos;
    };
    const Caso casos[] = {{900, 0.0f},  {1000, 0.0f}, {1050, 0.5f},
                          {1100, 1.0f}, {1160, 3.0f}, {1221, std::nullopt}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.precio);
        const auto m = balance::minutosParaPagar(pasos, 1000, c.precio);
        ASSERT_EQ(m.has_value(), c.minutos.has_value());
        if (m) {
            EXPECT_NEAR(*m, *c.minutos, 1e-4);
        }
    }
    balance::Informe informe{niveles, pasos, {{"car 1", 1050}, {"car 2", 5000}}, 1000, {}, {}, {}};
    const std::string t = balance::tabla(informe);
    EXPECT_NE(t.find("stuck at level 2"), std::string::npos) << t;
    EXPECT_NE(t.find("never"), std::string::npos) << t;
    const std::string c = balance::csv(informe);
    EXPECT_NE(c.find("level,1,2,1,1,4.000,120,0.500,0.500,30.00\n"), std::string::npos) << c;
    EXPECT_NE(c.find("afford,car 1,1050,0.50\n"), std::string::npos) << c;
    EXPECT_NE(c.find("afford,car 2,5000,\n"), std::string::npos) << c;
}

// A fresh profile on a Monday, with the day's prices, in a store of its own.
class TallerBalance : public ::testing::Test {
protected:
    void SetUp() override {
        restablecerTodo();
        Clock::fixDayOfWeek(1);
        Prefs::open(dir / Prefs::fileName);
        PerfilJugador::iniciar();
        costo::Inicializar();
    }
    void TearDown() override {
        Prefs::close();
        restablecerTodo();
    }
    static registroCarro& propio(int id) {
        perfil.MiCarro[id].bloqueado = false;
        perfil.modeloCarro = id;
        return perfil.MiCarro[id];
    }
    static void todoAlMaximo(registroCarro& c) {
        c.nivelResistencia = c.nivelVelocidad = c.nivelManejo = 3;
        c.resitenciaActual = static_cast<float>(costo::vidaReparada(c));
        for (auto* lista : {&perfil.MiNitro, &perfil.MiParaChoques, &perfil.MiReparacion})
            (*lista)[0].nivel = 3;
    }
    TempDir dir;
};

TEST_F(TallerBalance, TheRuleRepairsThenBuysTheCheapestUpgradeKeepingARepairThenABetterCar) {
    struct Caso {
        const char* que;
        int credito;
        std::function<void()> preparar;
        std::vector<std::string> compras; // "what price", in order
        int queda;
    };
    const Caso casos[] = {
        {"no car yet: the dearest one that leaves a repair in hand, then the cheapest upgrades (Monday's "
         "bumper is on sale)",
         5000,
         [] {},
         {"car 5 3200", "bumper 0 level 1 150", "repair kit 0 level 1 180", "bumper 0 level 2 225",
          "nitro kit 0 level 1 240"},
         1005},
        {"credits that just reach a car with a repair kept", 4200, [] {}, {"car 5 3200"}, 1000},
        {"one short of a car with a repair kept", 4199, [] {}, {}, 4199},
        {"a wrecked car takes the quick repair in stock first",
         900,
         [] {
             propio(5).resitenciaActual = 0;
             perfil.reparacionRapida = 1;
         },
         {"quick repair 0"},
         900},
        {"with no quick repair left it pays for one, and keeps no reserve for the next",
         1500,
         [] {
             propio(5).resitenciaActual = 3;
             perfil.reparacionRapida = 0;
         },
         {"repair 1000"},
         500},
        {"an unlocked nitro kit is fitted before a dearer upgrade of the car",
         2000,
         [] {
             todoAlMaximo(propio(5));
             perfil.MiNitro[1].bloqueado = false;
         },
         {"nitro kit 1 700"},
         1300},
        {"every upgrade bought: the dearest car the credits reach with a repair kept",
         10000,
         [] { todoAlMaximo(propio(5)); },
         {"car 7 8700"},
         1300},
        {"a dearer car is bought only above the one it has",
         6000,
         [] { todoAlMaximo(propio(11)); },
         {},
         6000},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.que);
        restablecerTodo();
        Clock::fixDayOfWeek(1);
        Prefs::deleteAll();
        PerfilJugador::iniciar();
        costo::Inicializar();
        c.preparar();
        perfil.credito = c.credito;
        std::vector<std::string> compras;
        for (const balance::Compra& x : balance::visitarTaller(0))
            compras.push_back(x.que + " " + std::to_string(x.precio));
        EXPECT_EQ(compras, c.compras);
        EXPECT_EQ(perfil.credito, c.queda);
        EXPECT_EQ(Prefs::getInt("credito"), c.queda) << "the garage saves what it sold";
    }
}

// Monday's car 5 costs 3200; each path's levels are 0.6, 0.9 and 1.4 times its share of that.
TEST_F(TallerBalance, TheCarsUpgradesAddUpOnItsPrice) {
    std::map<std::string, int> total;
    for (const balance::Precio& p : balance::preciosDeMejoras(5)) total[p.que] = p.precio;
    struct Caso {
        const char* que;
        int precio;
    };
    const Caso casos[] = {
        {"car 5 + resistance 1-1", 3200 + 960},
        {"car 5 + resistance 1-3", 3200 + 960 + 1440 + 2240},
        {"car 5 + speed 1-2", 3200 + 768 + 1152},
        {"car 5 + handling 1-3", 3200 + 864 + 1296 + 2016},
        {"car 5, every level", 3200 + 4640 + 3712 + 4176},
    };
    for (const Caso& c : casos) EXPECT_EQ(total[c.que], c.precio) << c.que;
    EXPECT_TRUE(balance::preciosDeMejoras(60).empty()) << "no car has that id";
}

// With no quick repair and no credits the player waits for the rest, away from the game.
TEST_F(TallerBalance, TheMechanicsRepairForTheTimeSpentRacingAndThenForTheWait) {
    registroCarro& c = propio(5);
    c.resitenciaActual = 10;
    perfil.reparacionRapida = 0;
    perfil.credito = 0;
    const auto compras = balance::visitarTaller(95);
    ASSERT_EQ(compras.size(), 1u);
    EXPECT_EQ(compras[0].que, "wait for the mechanics");
    EXPECT_FLOAT_EQ(compras[0].espera, 3.5f) << "95 s of racing repaired 3 of the 10 points, 30 s each";
    EXPECT_FLOAT_EQ(perfil.MiCarro[5].resitenciaActual, 20);
    EXPECT_EQ(perfil.credito, 0);
}

// Each "race" reads the profile the career left, as the game's own process would, and pays for
// it: level 1 wrecks the car every time and pays 100, the others are finished and pay 2000.
TEST(Balance, TheCareersProfileCarriesFromOneLevelToTheNext) {
    restablecerTodo();
    Clock::fixDayOfWeek(1);
    TempDir dir;
    struct Visto {
        int nivel, carro, credito;
        float vida;
    };
    std::vector<Visto> vistos;
    auto correr = [&](int nivel, int, const std::string& datos) -> std::optional<balance::Corrida> {
        ProcessState::resetAll();
        Prefs::open(std::filesystem::path(datos) / Prefs::fileName);
        PerfilJugador::iniciar();
        garaje.construirLista();
        registroCarro* c = garaje.carroSeleccionado();
        vistos.push_back({nivel, c->id, perfil.credito, c->resitenciaActual});
        balance::Corrida r;
        r.terminada = nivel != 1;
        r.choque = !r.terminada;
        r.segundos = 60;
        r.creditos = r.terminada ? 2000 : 100;
        perfil.credito += r.creditos;
        if (r.choque) c->resitenciaActual = 0;
        PerfilJugador::guardarPerfil();
        Prefs::close();
        return r;
    };
    const auto t = balance::jugarCarrera(7, {0, 81, 1, 2}, 3, (dir / "carrera").string(), correr);
    ASSERT_EQ(t.intentos.size(), 5u) << "level 0 once, level 1 three times, then level 2; never the zone";
    ASSERT_EQ(vistos.size(), 5u);
    EXPECT_EQ(vistos[0].carro, 5) << "the first garage visit bought car 5";
    for (const Visto& v : vistos) EXPECT_EQ(v.carro, 5) << "level " << v.nivel;
    int gastado = 0;
    for (const balance::Compra& c : t.intentos[1].compras) gastado += c.precio;
    EXPECT_EQ(vistos[1].credito, t.intentos[0].creditos - gastado)
        << "level 1 starts with what level 0 left, less what the garage sold in between";
    EXPECT_GT(vistos[1].vida, 0);
    EXPECT_EQ(t.intentos[2].compras.front().que, "quick repair") << "the wreck is repaired before the retry";
    EXPECT_GT(vistos[2].vida, 0);
    EXPECT_EQ(t.intentos[4].nivel, 2) << "a level never finished does not end the career";
    EXPECT_FLOAT_EQ(t.intentos[4].minutos, 5);
    EXPECT_EQ(t.intentos[4].ganado, 2000 + 3 * 100 + 2000);
    const auto m = balance::minutosConIngresos(t, 5000, 7000);
    ASSERT_TRUE(m.has_value());
    EXPECT_FLOAT_EQ(*m, 1) << "the income reaches 7000 as level 0 ends, whatever was spent";
    restablecerTodo();
}

// Careers of two seeds: level 11 finished once in four tries, level 12 never (level 13 has more
// traffic and is finished with the same life), level 14 never, with more traffic than any level
// finished.
TEST(Balance, ALevelNeverFinishedBlamesTheDriverWhereAsHardAFinishExists) {
    restablecerTodo();
    auto intento = [](int nivel, int k, bool fin) {
        balance::Intento i;
        i.nivel = nivel;
        i.intento = k;
        i.carro = 5;
        i.vidaMaxima = 25;
        i.corrida.terminada = fin;
        i.corrida.choque = !fin;
        i.corrida.distancia = fin ? 5000 : 400;
        return i;
    };
    balance::Trayectoria a{1,
                           {intento(11, 0, false), intento(11, 1, true), intento(12, 0, false),
                            intento(12, 1, false), intento(13, 0, true), intento(14, 0, false)}};
    balance::Trayectoria b{2,
                           {intento(11, 0, false), intento(11, 1, false), intento(12, 0, false),
                            intento(13, 0, true), intento(14, 0, false)}};
    const auto niveles = balance::agruparCarrera({a, b});
    ASSERT_EQ(niveles.size(), 4u);
    EXPECT_LT(balance::traficoDeNivel(12), balance::traficoDeNivel(13));
    EXPECT_LT(balance::traficoDeNivel(13), balance::traficoDeNivel(14));
    struct Caso {
        int nivel;
        bool culpaDelNivel;
        const char* evidencia;
    };
    const Caso casos[] = {
        {11, false, "the same cars finish it in 1 of 4 tries"},
        {12, false, "level 13"},
        {13, false, ""},
        {14, true, "more than the"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nivel);
        const auto n =
            std::find_if(niveles.begin(), niveles.end(), [&](const auto& x) { return x.nivel == c.nivel; });
        ASSERT_NE(n, niveles.end());
        EXPECT_EQ(n->culpaDelNivel, c.culpaDelNivel);
        if (*c.evidencia)
            EXPECT_NE(n->evidencia.find(c.evidencia), std::string::npos) << n->evidencia;
        else
            EXPECT_EQ(n->evidencia, "");
    }
    EXPECT_EQ(niveles[0].primeras, 0);
    EXPECT_EQ(niveles[0].carrerasTerminadas, 1);

    // With the sturdiest car's own races, a level it finishes is out of the career's reach, and
    // one it does not finish either is the driver's.
    balance::PruebaTope tope{{55, 57}, {}};
    for (bool fin : {true, false}) {
        balance::Corrida c;
        c.nivel = 14;
        c.terminada = fin;
        c.distancia = fin ? 1600 : 800;
        tope.corridas.push_back(c);
        c.nivel = 12;
        c.terminada = false;
        c.distancia = 800;
        c.toques = 3;
        tope.corridas.push_back(c);
    }
    const Caso conTope[] = {
        {11, false, "the same cars finish it in 1 of 4 tries"},
        {12, false,
         "no purchase gets it through; car 55 with every upgrade (life 57) finishes it in 0 of 2 too, "
         "wrecked after 3.0 touches at 50% of its 1600 m"},
        {14, true,
         "out of reach of the cars the career affords here (life 25); car 55 with every upgrade (life "
         "57) finishes it in 1 of 2"},
    };
    const auto juzgados = balance::agruparCarrera({a, b}, tope);
    for (const Caso& c : conTope) {
        SCOPED_TRACE(c.nivel);
        const auto n =
            std::find_if(juzgados.begin(), juzgados.end(), [&](const auto& x) { return x.nivel == c.nivel; });
        ASSERT_NE(n, juzgados.end());
        EXPECT_EQ(n->culpaDelNivel, c.culpaDelNivel);
        EXPECT_NE(n->evidencia.find(c.evidencia), std::string::npos) << n->evidencia;
    }
    restablecerTodo();
}

TEST(Balance, LevelListsNameLevelsThatExist) {
    struct Caso {
        const char* texto;
        std::optional<std::vector<int>> niveles;
    };
    const Caso casos[] = {
        {"3", std::vector<int>{3}},
        {"0-2,81-82", std::vector<int>{0, 1, 2, 81, 82}},
        {"39-90", std::vector<int>{39, 40, 81, 82, 83, 84, 85, 86}},
        {"2,2", std::vector<int>{2}},
        {"5-3", std::nullopt},
        {"50-60", std::nullopt},
        {"a-b", std::nullopt},
        {"", std::nullopt},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.texto);
        EXPECT_EQ(balance::leerNiveles(c.texto), c.niveles);
    }
}

// A bar reaches the height of its value and no higher, and the line passes through its points.
TEST(Balance, PlotsPutTheDataWhereTheAxesSay) {
    grafico g(400, 300);
    g.ejes(-0.5f, 2.5f, 0, 100, 1, 4);
    g.barras({0, 1, 2}, {100, 50, 0}, 0.8f, {0, 200, 0});
    auto verde = [&](int x, int y) { return g.pixel(x, y).g == 200 && g.pixel(x, y).r == 0; };
    EXPECT_TRUE(verde(g.columna(0), g.fila(99)));
    EXPECT_TRUE(verde(g.columna(1), g.fila(49)));
    EXPECT_FALSE(verde(g.columna(1), g.fila(52)));
    EXPECT_FALSE(verde(g.columna(2), g.fila(1))) << "a zero draws no bar";
    EXPECT_FALSE(verde(g.columna(0.5f), g.fila(10))) << "bars keep a gap between them";
    grafico l(400, 300);
    l.ejes(0, 10, 0, 10);
    l.linea({0, 10}, {0, 10}, {0, 0, 220});
    EXPECT_EQ(l.pixel(l.columna(5), l.fila(5)).b, 220);
    EXPECT_EQ(l.pixel(l.columna(2), l.fila(7)).b, 255) << "nothing away from the line";
}

// The report's folder may hold quotes and spaces: they reach the races as the folder's name.
TEST(Balance, CommandRacesTheLevelsAndWritesTheTableAndPlots) {
    TempDir base;
    const std::filesystem::path dir = base.path() / "the player's run";
    std::string entreComillas;
    for (char ch : dir.string()) entreComillas += ch == '\'' ? std::string("'\\''") : std::string(1, ch);
    const std::string cmd = std::string(CARRIL_BINARY) + " balance --levels 0 --seeds 2 --jobs 2 --out '" +
                            entreComillas + "' 2>&1";
    std::string texto;
    FILE* p = popen(cmd.c_str(), "r");
    ASSERT_TRUE(p);
    std::array<char, 4096> b;
    for (std::size_t n; (n = fread(b.data(), 1, b.size(), p)) > 0;) texto.append(b.data(), n);
    const int st = pclose(p);
    ASSERT_TRUE(WIFEXITED(st) && WEXITSTATUS(st) == 0) << texto;
    EXPECT_NE(texto.find("2/2 races"), std::string::npos) << texto;
    EXPECT_NE(texto.find("    0     2         2     100%"), std::string::npos) << texto;
    std::ifstream csv(dir / "balance.csv");
    const std::string c(std::istreambuf_iterator<char>(csv), {});
    EXPECT_NE(c.find("level,0,2,2,0,"), std::string::npos) << c;
    EXPECT_NE(texto.find("the buying career, 2 careers"), std::string::npos) << texto;
    EXPECT_NE(c.find("try,1,0,1,"), std::string::npos) << c;
    EXPECT_NE(c.find("bought,car "), std::string::npos) << "a fresh profile's credit buys a car\n" << c;
    for (const char* png : {"credits-over-time.png", "finish-rate.png", "minutes-to-afford.png",
                            "upgrades-bought.png", "career-finish-rate.png"})
        EXPECT_GT(std::filesystem::file_size(dir / png), 100u) << png;
    EXPECT_FALSE(std::filesystem::exists(dir / "datos")) << "the races' own folders go";

    const std::string malo = std::string(CARRIL_BINARY) + " balance --levels 50-60 --out " +
                             (base.path() / "x").string() + " 2>&1";
    EXPECT_NE(std::system(malo.c_str()), 0);
}

} // namespace
