// Road streaming: which piece is laid when, where, and which lanes it opens to traffic.
#include "support.h"

#include "platform/backends/Headless.h"
#include "platform/core/Engine.h"
#include "race/DestruirDetras.h"
#include "race/MovimientoTerreno.h"
#include "race/TerrenoControlador.h"

#include <gtest/gtest.h>

#include "estado/Carrera.h"
#include "estado/Global.h"
#include "estado/NivelEnCurso.h"
#include "estado/Perfil.h"
#include <array>
#include <string>
#include <utility>
#include <vector>

namespace {

// Runs a real TerrenoControlador in a headless engine and checks which road pieces it creates as
// the race distance grows. The fixture puts the controller at x = 200 and gives it twenty
// templates; a test writes a schedule of road sections into Nivel and steps once so the controller
// lays its opening pieces. avanzarHasta then raises juego::recorrido metre by metre and returns
// the names of the objects created, which identify their templates. The lanes open to traffic are
// read from variablesGolbales. This state is process-wide, so the fixture resets it around every
// test.
Template pieza(const std::string& nombre) {
    return Template{nombre, [](GameObject& o) { o.addComponent<MovimientoTerreno>(); }};
}

// Pieces are told apart by the template they come from: "t1" is `terreno`, "t7" is `terreno7`.
void ponerPlantillas(TerrenoControlador& c) {
    c.terreno = pieza("t1");
    Template* otras[] = {&c.terreno2,  &c.terreno3,  &c.terreno4,  &c.terreno5,  &c.terreno6,
                         &c.terreno7,  &c.terreno8,  &c.terreno9,  &c.terreno10, &c.terreno11,
                         &c.terreno12, &c.terreno13, &c.terreno14, &c.terreno15, &c.terreno16,
                         &c.terreno17, &c.terreno18, &c.terreno19, &c.terreno20};
    // The array starts at terreno2, hence the shift: otras[5] is terreno7 and gets "t7".
    for (int i = 0; i < 19; ++i) *otras[i] = pieza("t" + std::to_string(i + 2));
}

void ponerCamino(std::vector<std::pair<int, float>> secciones) {
    nivelEnCurso.tipoCaminoEstatico.assign(Nivel::largoCamino, 0);
    nivelEnCurso.distanciaCaminoEstatico.assign(Nivel::largoCamino, 0);
    for (std::size_t i = 0; i < secciones.size(); ++i) {
        nivelEnCurso.tipoCaminoEstatico[i] = secciones[i].first;
        nivelEnCurso.distanciaCaminoEstatico[i] = secciones[i].second;
    }
}

// Keeps the engine's order, in which later pieces come last; tests take front() and back() on that
// basis.
std::vector<GameObject*> piezas() {
    std::vector<GameObject*> out;
    for (GameObject* o : Engine::objects())
        if (!o->isDestroyed() && o->getComponent<MovimientoTerreno>()) out.push_back(o);
    return out;
}

class Terreno : public ::testing::Test {
protected:
    void SetUp() override {
        Engine::reset();
        // One physics step per frame.
        Engine::useHeadless(0.02f);
        // The race screens carry the global state, which builds the lane tables.
        variablesGolbales::iniciar();
        perfil.juegoActivo = true;
        GameObject* o = GameObject::create("terrenoControlador");
        o->transform().setPosition({200, 0, 0});
        controlador = &o->addComponent<TerrenoControlador>();
        ponerPlantillas(*controlador);
        // Piece models lie on their back; a turn about x keeps their left along -x.
        controlador->terreno.eulerAngles = {270, 0, 0};
        controlador->proximoEntreTerreno = 10;
    }
    void TearDown() override { Engine::reset(); }

    // Advances the race one metre per frame up to `hasta`, noting the pieces laid on the way.
    std::vector<std::string> avanzarHasta(float hasta) {
        std::vector<std::string> nuevas;
        while (carrera.recorrido < hasta) {
            const int antes = Engine::objectCount();
            carrera.recorrido += 1;
            Engine::step();
            const auto todas = Engine::objects();
            for (std::size_t i = static_cast<std::size_t>(antes); i < todas.size(); ++i)
                nuevas.push_back(todas[i]->name);
        }
        return nuevas;
    }

    FreshGame juegoFresco;
    TerrenoControlador* controlador = nullptr;
};

TEST_F(Terreno, StartLaysThreePlainPiecesWithTheTemplateRotation) {
    Engine::step();
    const auto p = piezas();
    ASSERT_EQ(p.size(), 3u);
    const float xs[] = {30, 100, 165};
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(p[i]->name, "t1");
        EXPECT_EQ(p[i]->transform().position(), Vec3(xs[i], 0, 0));
        EXPECT_NEAR(p[i]->transform().eulerAngles().x, 270, 1e-3);
    }
}

TEST_F(Terreno, FollowsTheScheduleWithOneTransitionAndStopsAtItsEnd) {
    ponerCamino({{1, 80}, {4, 120}});
    Engine::step();
    carrera.recorrido = 0;

    const std::vector<std::string> hasta120 = avanzarHasta(125);
    const std::vector<std::string> esperadas = {"t1", "t1", "t1", "t1", "t1", "t1", "t1", "t7", "t4", "t4"};
    EXPECT_EQ(hasta120, esperadas);
    EXPECT_EQ(controlador->pistaActual, 2);

    // Empty sections follow; the index runs to the end of the schedule and stays there.
    EXPECT_TRUE(avanzarHasta(2000).empty());
    EXPECT_EQ(controlador->pistaActual, Nivel::largoCamino);
}

TEST_F(Terreno, PiecesAreLaidAheadOfTheControllerWithTheRotationOfTheFirstPiece) {
    ponerCamino({{4, 1000}});
    Engine::step();
    const auto nuevas = avanzarHasta(12);
    ASSERT_EQ(nuevas, std::vector<std::string>{"t4"});
    GameObject* p = piezas().back();
    // The controller stands at x = 200, so the piece goes 4.45 m ahead of it. The race speed is
    // zero here, so it has not moved since.
    EXPECT_EQ(p->transform().position(), Vec3(204.45f, 0, 0));
    EXPECT_NEAR(p->transform().eulerAngles().x, 270, 1e-3);
}

// One row of the table: the types on both sides of a boundary, the template expected there and the
// lane flags after it, 1 for open.
struct Frontera {
    int anterior, nuevo;
    const char* pieza;
    std::array<int, 4> carriles;
};

class TerrenoFronteras : public Terreno, public ::testing::WithParamInterface<Frontera> {};

TEST_P(TerrenoFronteras, TheBoundaryPieceAndTheLanesItOpens) {
    const Frontera& f = GetParam();
    ponerCamino({{f.anterior, 15}, {f.nuevo, 1000}});
    Engine::step();
    carrera.recorrido = 0;
    const auto nuevas = avanzarHasta(23);
    // One piece of the first section at 11 m, the boundary piece at 22 m.
    ASSERT_EQ(nuevas.size(), 2u);
    EXPECT_EQ(nuevas[1], f.pieza);
    EXPECT_EQ(global.carrilDisponible, std::vector<int>(f.carriles.begin(), f.carriles.end()));
}

// Both directions of a listed transition leave the lanes of the narrower road: 1 to 4 and 4 to 1
// both give {0, 1, 1, 0}.
INSTANTIATE_TEST_SUITE_P(
    TerrenoTabla, TerrenoFronteras,
    ::testing::Values(Frontera{1, 4, "t7", {0, 1, 1, 0}}, Frontera{1, 2, "t5", {1, 1, 1, 0}},
                      Frontera{1, 9, "t12", {0, 0, 1, 1}}, Frontera{1, 10, "t14", {0, 1, 1, 0}},
                      Frontera{1, 11, "t16", {1, 1, 0, 0}}, Frontera{2, 1, "t6", {1, 1, 1, 0}},
                      Frontera{4, 1, "t8", {0, 1, 1, 0}}, Frontera{9, 1, "t13", {0, 0, 1, 1}},
                      Frontera{10, 1, "t15", {0, 1, 1, 0}}, Frontera{11, 1, "t17", {1, 1, 0, 0}},
                      // No transition between equal sections or unlisted pairs.
                      Frontera{1, 1, "t1", {1, 1, 1, 1}}, Frontera{2, 4, "t4", {0, 1, 1, 0}},
                      Frontera{9, 11, "t11", {1, 1, 0, 0}}));

TEST_F(Terreno, TypeThreeLaysAPlainPieceAndKeepsTheLanes) {
    ponerCamino({{9, 15}, {3, 1000}});
    Engine::step();
    carrera.recorrido = 0;
    EXPECT_EQ(avanzarHasta(34), (std::vector<std::string>{"t9", "t1", "t1"}));
    EXPECT_EQ(global.carrilDisponible, (std::vector<int>{0, 0, 1, 1}));
}

TEST_F(Terreno, UnknownTypesLayNothing) {
    ponerCamino({{18, 1000}});
    global.carrilDisponible = {0, 1, 1, 0};
    Engine::step();
    EXPECT_TRUE(avanzarHasta(60).empty());
    EXPECT_EQ(global.carrilDisponible, (std::vector<int>{0, 1, 1, 0}));
}

TEST_F(Terreno, NothingIsLaidWhileTheRaceIsStopped) {
    ponerCamino({{1, 1000}});
    Engine::step();
    perfil.juegoActivo = false;
    EXPECT_TRUE(avanzarHasta(60).empty());
    perfil.juegoActivo = true;
    EXPECT_FALSE(avanzarHasta(80).empty());
}

TEST_F(Terreno, AnEmptyScheduleLaysNothingBeyondTheFirstPieces) {
    nivelEnCurso.tipoCaminoEstatico.clear();
    nivelEnCurso.distanciaCaminoEstatico.clear();
    Engine::step();
    EXPECT_TRUE(avanzarHasta(100).empty());
}

TEST_F(Terreno, PiecesMoveTowardThePlayerAtTheRaceSpeedOnlyWhileTheRaceRuns) {
    Engine::runFrames(2);
    GameObject* p = piezas().front();
    const float x0 = p->transform().position().x;
    carrera.velocidadActual = 10;
    Engine::runFrames(50);
    EXPECT_NEAR(p->transform().position().x, x0 - 10, 1e-3);
    perfil.juegoActivo = false;
    Engine::runFrames(50);
    EXPECT_NEAR(p->transform().position().x, x0 - 10, 1e-3);
}

TEST_F(Terreno, PassedPiecesAreRemovedSoALongRunKeepsTheRoadShort) {
    controlador->terreno.build = [](GameObject& o) {
        o.addComponent<MovimientoTerreno>();
        o.addComponent<DestruirDetras>();
    };
    controlador->proximoEntreTerreno = 65;
    ponerCamino({{1, 50000}});
    carrera.velocidadActual = 40;
    std::size_t masPiezas = 0;
    // Ten minutes at 40 m/s: 24 km of road.
    for (int i = 0; i < 30000; ++i) {
        carrera.recorrido += carrera.velocidadActual * 0.02f;
        Engine::step();
        masPiezas = std::max(masPiezas, piezas().size());
    }
    EXPECT_LE(masPiezas, 8u);
    EXPECT_GE(piezas().size(), 3u);
}

} // namespace
