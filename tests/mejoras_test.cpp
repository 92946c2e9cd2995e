// The profile skills: what each bought set makes of the values the race reads, buying one
// on the skills screen, and a race that runs with them.
#include "platform/core/Engine.h"
#include "platform/core/Numeric.h"
#include "platform/ui/Ui.h"
#include "profile/iconoMejora.h"
#include "profile/mejoraPerfil.h"
#include "profile/nivelPerfilJugador.h"
#include "race/barraDinamica.h"
#include "scenes/Escenas.h"
#include "support.h"
#include "tools/pilotoAutomatico.h"
#include "tools/sesionCarrera.h"

#include <gtest/gtest.h>

#include "estado/Carrera.h"
#include "estado/Garaje.h"
#include "estado/Global.h"
#include "estado/Perfil.h"
#include "estado/Precios.h"
#include <vector>

namespace {

class Mejoras : public ::testing::Test {
protected:
    FreshGame game;
    Mejoras() {
        Engine::reset();
        registerGameScenes();
        Clock::fixTime(1798000000);
        variablesGolbales::iniciar();
        PerfilJugador::iniciar();
        costo::Inicializar();
        perfil.mensajeMejora = 0, perfil.idIcono = -1;
    }
    ~Mejoras() override {
        perfil.mensajeMejora = 0, perfil.idIcono = -1;
        Engine::reset();
    }
    void TearDown() override { todoMensajeTuvoReceptor(); }
    static void comprar(const std::vector<int>& ids) {
        for (int k : ids) perfil.mejoraPerfil[static_cast<size_t>(k)].bloqueado = false;
    }
};

// The table below fills this by position, so the order of the fields is part of its meaning:
// swapping two of the same type would still compile and would check the wrong value.
struct Valores {
    float nitro, reparar, parachoques, aceleracion;
    int vida;
    float manejo;
    int velocidadMecanico, mecanicos;
    float limiteRapidas;
};

// nombre becomes the suffix of the generated test name, so it must be unique within the table and
// use only letters, digits or underscores.
struct CasoMejoras {
    const char* nombre;
    std::vector<int> compradas;
    Valores esperado;
};

std::vector<int> todas() {
    std::vector<int> v;
    for (int k = 0; k < 30; ++k) v.push_back(k);
    return v;
}

class GruposDeMejoras : public Mejoras, public ::testing::WithParamInterface<CasoMejoras> {};

TEST_P(GruposDeMejoras, RecomputeSetsThenAdds) {
    // Values left from anywhere else must not survive the recomputation.
    perfil.tMaximoNitro = 99;
    perfil.velocidadMecanido = 7;
    perfil.numeroMecanicos = 9;
    comprar(GetParam().compradas);
    PerfilJugador::calcularMejorasCuenta();
    const Valores& e = GetParam().esperado;
    EXPECT_FLOAT_EQ(perfil.tMaximoNitro, e.nitro);
    EXPECT_FLOAT_EQ(perfil.tMaximoReparar, e.reparar);
    EXPECT_FLOAT_EQ(perfil.tMaximoParachoques, e.parachoques);
    EXPECT_NEAR(perfil.aceleracionCuenta, e.aceleracion, 1e-6);
    EXPECT_EQ(perfil.vidaCuenta, e.vida);
    EXPECT_NEAR(perfil.presicionManejo, e.manejo, 1e-6);
    EXPECT_EQ(perfil.velocidadMecanido, e.velocidadMecanico);
    EXPECT_EQ(perfil.numeroMecanicos, e.mecanicos);
    EXPECT_FLOAT_EQ(perfil.limiteReparacionRapida, e.limiteRapidas);
}

// What the recomputation yields with no skill bought. Every row of the table is either this with
// some fields changed or this unchanged.
constexpr Valores kBase{3, 0, 5, 0, 0, -0.2f, 30, 1, 3};

// Takes v by value, so kBase stays as it is and each call yields a separate expectation with one
// field replaced.
Valores con(Valores v, float Valores::*campo, float valor) {
    v.*campo = valor;
    return v;
}

INSTANTIATE_TEST_SUITE_P(
    Tabla, GruposDeMejoras,
    ::testing::Values(
        CasoMejoras{"none", {}, kBase}, CasoMejoras{"all", todas(), {6, 20, 10, 0.4f, 30, -0.5f, 20, 3, 6}},
        CasoMejoras{"nitroSetOnly", {0}, con(kBase, &Valores::nitro, 4)},
        CasoMejoras{"nitroAddWithoutSet", {1}, con(kBase, &Valores::nitro, 4)},
        CasoMejoras{"nitroSetAndAdd", {0, 1}, con(kBase, &Valores::nitro, 5)},
        CasoMejoras{"nitroSkipsMiddle", {0, 2}, con(kBase, &Valores::nitro, 5)},
        CasoMejoras{"repairAddsOnZero", {5}, con(kBase, &Valores::reparar, 10)},
        CasoMejoras{"repairAll", {3, 4, 5}, con(kBase, &Valores::reparar, 20)},
        CasoMejoras{"bumperAddWithoutSet", {7, 8}, con(kBase, &Valores::parachoques, 9)},
        CasoMejoras{"accelerationLast", {11}, con(kBase, &Valores::aceleracion, 0.2f)},
        CasoMejoras{"lifeTwo", {12, 15}, {3, 0, 5, 0, 16, -0.2f, 30, 1, 3}},
        // The recomputation's base is -0.2; only the set skill brings the -0.3 of a fresh profile.
        CasoMejoras{"laneAddOnBase", {17}, con(kBase, &Valores::manejo, -0.3f)},
        CasoMejoras{"laneSetAndBoth", {16, 17, 18}, con(kBase, &Valores::manejo, -0.5f)},
        CasoMejoras{"mechanics", {19, 20}, {3, 0, 5, 0, 0, -0.2f, 25, 2, 3}},
        CasoMejoras{"mechanicsSpeedWithoutSet", {21, 22}, {3, 0, 5, 0, 0, -0.2f, 25, 2, 3}},
        CasoMejoras{"quickRepairs", {23, 25}, con(kBase, &Valores::limiteRapidas, 5)},
        CasoMejoras{"noEffect", {26, 27, 28, 29}, kBase}),
    [](const auto& info) { return std::string(info.param.nombre); });

TEST_F(Mejoras, LoadIgnoresStoredMechanicsWithoutSkills) {
    Prefs::setInt("velocidadMecanico", 5);
    Prefs::setInt("numeroMecanicos", 40);
    PerfilJugador::cargarPerfil();
    EXPECT_EQ(perfil.velocidadMecanido, 30);
    EXPECT_EQ(perfil.numeroMecanicos, 1);
}

TEST_F(Mejoras, BuyingTakesThePriceOnceAndSaves) {
    ASSERT_EQ(precios.mejoraPerfil[3], 1000);
    struct Caso {
        int credito;
        bool compra;
        int queda;
    };
    for (const Caso c : {Caso{999, false, 999}, Caso{1000, true, 0}, Caso{5000, true, 4000}}) {
        SCOPED_TRACE(c.credito);
        perfil.mejoraPerfil[3].bloqueado = true;
        PerfilJugador::calcularMejorasCuenta();
        perfil.credito = c.credito;
        perfil.idIcono = 3;
        mejoraPerfil::comprarMejora();
        EXPECT_EQ(mejoraPerfil::comprada(3), c.compra);
        EXPECT_EQ(perfil.credito, c.queda);
        EXPECT_FLOAT_EQ(perfil.tMaximoReparar, c.compra ? 5 : 0);
        if (c.compra) {
            EXPECT_EQ(Prefs::getString("mejora3bloqueado"), "False");
            EXPECT_EQ(Prefs::getInt("credito"), c.queda);
        }
        // A second press of the same skill takes nothing.
        mejoraPerfil::comprarMejora();
        EXPECT_EQ(perfil.credito, c.queda);
    }
}

TEST_F(Mejoras, ButtonWithNoSkillDoesNothing) {
    GameObject* boton = GameObject::create("mejora");
    boton->addComponent<Image>();
    auto* m = &boton->addComponent<mejoraPerfil>();
    m->idMejora = -1;
    const int antes = global.costoEquipar;
    m->seleccionar();
    EXPECT_EQ(perfil.idIcono, -1);
    EXPECT_EQ(perfil.mensajeMejora, 0);
    EXPECT_EQ(global.costoEquipar, antes);
    const int credito = perfil.credito;
    mejoraPerfil::comprarMejora();
    EXPECT_EQ(perfil.credito, credito);

    // A real skill selects itself, shows its price and colours by whether it is bought.
    m->idMejora = 9;
    m->seleccionar();
    EXPECT_EQ(perfil.idIcono, 9);
    EXPECT_EQ(perfil.mensajeMejora, 2);
    EXPECT_EQ(global.costoEquipar, precios.mejoraPerfil[9]);
    m->update();
    EXPECT_FLOAT_EQ(boton->getComponent<Image>()->color.r, 0.5f);
    comprar({9});
    m->update();
    EXPECT_FLOAT_EQ(boton->getComponent<Image>()->color.r, 1.0f);
}

TEST_F(Mejoras, LevelLabelFollowsTheProfile) {
    GameObject* o = GameObject::create("nivel");
    auto* texto = &o->addComponent<Label>();
    o->addComponent<nivelPerfilJugador>();
    perfil.nivelPerfil = 7;
    for (int i = 0; i < 60; ++i) Engine::step();
    EXPECT_EQ(texto->text, "Level: 7");
}

// Every group reaches the race: life, the nitro and bumper durations and the repair bonus.
TEST_F(Mejoras, RaceRunsWithTheBoughtSkills) {
    comprar(todas());
    PerfilJugador::guardarPerfil();
    std::string error;
    ASSERT_TRUE(sesionCarrera::preparar("autopista", 2, std::nullopt, error)) << error;
    GameObject::create("pilotoAutomatico")->addComponent<pilotoAutomatico>();
    Engine::step();
    const registroCarro* car = garaje.carroSeleccionado();
    ASSERT_NE(car, nullptr);
    EXPECT_EQ(carrera.vidaBase, truncToInt(car->resitencia) + 30);

    carrera.activarNitro();
    carrera.activarParaChoques();
    const float inicio = carrera.tiempo;
    sesionCarrera::correr(0, 0, [&] { return carrera.tiempo - inicio > 5.8f; });
    EXPECT_TRUE(carrera.nitroActivo);
    sesionCarrera::correr(0, 0, [&] { return carrera.tiempo - inicio > 6.2f; });
    EXPECT_FALSE(carrera.nitroActivo);
    EXPECT_TRUE(carrera.paraChoquesActivo);
    sesionCarrera::correr(0, 0, [&] { return carrera.tiempo - inicio > 10.2f; });
    EXPECT_FALSE(carrera.paraChoquesActivo);

    carrera.vida = 1;
    carrera.activarReparar();
    EXPECT_GE(carrera.vida, 21);
}

} // namespace

namespace {

TEST_F(Mejoras, ProfileBarShowsTheShareOnce) {
    GameObject* o = GameObject::create("barra");
    o->addComponent<RectTransform>();
    auto* img = &o->addComponent<Image>();
    o->addComponent<barraDinamica>().modoBarra = "ExperienciaPerfil";
    perfil.porcentajeNivel = 0.5f;
    for (int i = 0; i < 3; ++i) Engine::step();
    // Filled to half and not also shrunk to half, which would show a quarter.
    EXPECT_FLOAT_EQ(img->fillAmount(), 0.5f);
    EXPECT_FLOAT_EQ(o->getComponent<RectTransform>()->scale.x, 1.0f);
}

} // namespace
