// The economy's report: what it reads from the races and what it concludes from them.
#include "support.h"
#include "tools/balance.h"
#include "tools/grafico.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <fstream>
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
    balance::Informe informe{niveles, pasos, {{"car 1", 1050}, {"car 2", 5000}}, 1000};
    const std::string t = balance::tabla(informe);
    EXPECT_NE(t.find("stuck at level 2"), std::string::npos) << t;
    EXPECT_NE(t.find("never"), std::string::npos) << t;
    const std::string c = balance::csv(informe);
    EXPECT_NE(c.find("level,1,2,1,1,4.000,120,0.500,0.500,30.00\n"), std::string::npos) << c;
    EXPECT_NE(c.find("afford,car 1,1050,0.50\n"), std::string::npos) << c;
    EXPECT_NE(c.find("afford,car 2,5000,\n"), std::string::npos) << c;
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

TEST(Balance, CommandRacesTheLevelsAndWritesTheTableAndPlots) {
    TempDir dir;
    const std::string cmd = std::string(CARRIL_BINARY) + " balance --levels 0 --seeds 2 --jobs 2 --out " +
                            dir.path().string() + " 2>&1";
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
    for (const char* png : {"credits-over-time.png", "finish-rate.png", "minutes-to-afford.png"})
        EXPECT_GT(std::filesystem::file_size(dir / png), 100u) << png;
    EXPECT_FALSE(std::filesystem::exists(dir / "datos")) << "the races' own folders go";

    const std::string malo =
        std::string(CARRIL_BINARY) + " balance --levels 50-60 --out " + (dir / "x").string() + " 2>&1";
    EXPECT_NE(std::system(malo.c_str()), 0);
}

} // namespace
