// The car browser: the list of listed cars, stepping through it, the model on the stand,
// the random owned car of quick play and buying a car.
#include "estado/Bloque.h"
#include "garage/NavegarCarros.h"

#include "estado/Mensajes.h"
#include "garage/Mensajes.h"
#include "platform/core/Engine.h"
#include "platform/core/Scene.h"
#include "race/carro.h"
#include "support.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "estado/Garaje.h"
#include "estado/Global.h"
#include "estado/Perfil.h"
#include <set>
#include <string>
#include <vector>

namespace {

// Stands in for a car model: remembers its id and the messages the browser sends.
class Maqueta : public Component {
public:
    int idModelo = -1;
    int carril = 99;
    int actualizaciones = 0;
    void setCarril(int c) { carril = c; }
    void ActualizarUI() { ++actualizaciones; }
    static void expose(Operations<Maqueta>& ops) {
        ops.add(mensajes::setCarril, &Maqueta::setCarril).add(mensajes::ActualizarUI, &Maqueta::ActualizarUI);
    }
};

class Navegar : public ::testing::Test {
protected:
    // Declared first, so it is built before the constructor body below runs and is destroyed after
    // the destructor body has finished.
    FreshGame fresco;
    NavegarCarros* navegador = nullptr;
    Maqueta* panel = nullptr; // the price panel's stand-in, on the browser's object

    Navegar() {
        Engine::reset();
        garaje = {};
        PerfilJugador::crearPerfil();
        costo::Inicializar();
        variablesGolbales::iniciar();
    }
    ~Navegar() override {
        Engine::reset();
        garaje = {};
    }

    // A garage stand with a model for every id that has one.
    void montar(Vec3 giroDelSoporte = {}) {
        Scenes::add("garaje", [&, giroDelSoporte](Scene& s) {
            GameObject* soporte = s.create("soporte");
            soporte->transform().setEulerAngles(giroDelSoporte);
            navegador = &soporte->addComponent<NavegarCarros>();
            panel = &soporte->addComponent<Maqueta>();
            for (int id : EstadoGaraje::idsConModelo())
                *navegador->plantilla(id) = Template{"modelo" + std::to_string(id), [id](GameObject& o) {
                                                         o.addComponent<Maqueta>().idModelo = id;
                                                     }};
        });
        Scenes::load("garaje");
    }
    Maqueta* mostrado() const {
        GameObject* o = navegador->carroActual.get();
        return o && !o->isDestroyed() ? o->getComponent<Maqueta>() : nullptr;
    }
    static std::vector<int> listados() {
        return {garaje.listaIdCArros.begin(),
                garaje.listaIdCArros.begin() + perfil.limiteCarrosDesbloqueados};
    }
};

TEST_F(Navegar, FreshProfileListsTheThirteenCarsOnSale) {
    garaje.construirLista();
    EXPECT_EQ(listados(), (std::vector<int>{3, 5, 7, 10, 11, 12, 15, 16, 18, 19, 20, 22, 25}));
    EXPECT_EQ(garaje.listaIdCArros.size(), 60u);
    EXPECT_EQ(garaje.actual, 0);
    EXPECT_EQ(garaje.idCarroActual(), 3);
}

TEST_F(Navegar, SelectionFollowsTheLastCarPlayedWhenItIsListed) {
    garaje.actual = 4;
    perfil.modeloCarro = 0; // not listed: the index stays
    garaje.construirLista();
    EXPECT_EQ(garaje.actual, 4);

    perfil.MiCarro[33].visible = true;
    perfil.modeloCarro = 33;
    garaje.construirLista();
    EXPECT_EQ(garaje.actual, 13);
    EXPECT_EQ(perfil.limiteCarrosDesbloqueados, 14);
}

TEST_F(Navegar, NoListNoCurrentCar) {
    EXPECT_EQ(garaje.idCarroActual(), -1);
    EXPECT_EQ(garaje.carroSeleccionado(), nullptr);
}

TEST_F(Navegar, OpeningShowsTheCurrentCarOnTheStand) {
    perfil.juegoActivo = true;
    montar({0, 30, 0});
    EXPECT_FALSE(perfil.juegoActivo);
    ASSERT_NE(mostrado(), nullptr);
    EXPECT_EQ(mostrado()->idModelo, 3);
    EXPECT_EQ(mostrado()->carril, -1);
    const Transform& t = navegador->carroActual->transform();
    EXPECT_NEAR(t.position().y, 1, 1e-5f);
    EXPECT_NEAR(t.eulerAngles().y, 30, 1e-3f);
    EXPECT_GE(panel->actualizaciones, 1);
}

TEST_F(Navegar, StandTurnsTheModelUntilItIsTurnedByHand) {
    montar();
    Engine::runFor(0.5f);
    const float giro = navegador->carroActual->transform().eulerAngles().y;
    EXPECT_GT(giro, 10);
    // The model must have the same angle as the stand, not merely some turn of its own.
    EXPECT_NEAR(giro, navegador->transform().eulerAngles().y, 1e-3f);
    navegador->rotando = false;
    Engine::runFor(0.5f);
    EXPECT_NEAR(navegador->carroActual->transform().eulerAngles().y, giro, 1e-3f);
}

TEST_F(Navegar, SteppingStopsAtBothEndsOfTheList) {
    montar();
    const int antes = panel->actualizaciones;
    navegador->atrasCarro();
    EXPECT_EQ(garaje.actual, 0);
    EXPECT_EQ(panel->actualizaciones, antes);

    for (int k = 0; k < 20; ++k) navegador->siguienteCarro();
    EXPECT_EQ(garaje.actual, 12);
    EXPECT_EQ(panel->actualizaciones, antes + 20); // the panel refreshes even at the end
    Engine::step();
    EXPECT_EQ(mostrado()->idModelo, 25);
    int modelos = 0;
    for (GameObject* o : Engine::objects())
        if (!o->isDestroyed() && o->getComponent<Maqueta>() && o->getComponent<Maqueta>()->idModelo >= 0)
            ++modelos;
    EXPECT_EQ(modelos, 1);

    navegador->atrasCarro();
    EXPECT_EQ(mostrado()->idModelo, 22);
}

TEST_F(Navegar, CarWithoutAModelLeavesTheStandEmpty) {
    montar();
    EXPECT_EQ(navegador->selecconarCarro(4, true), nullptr);
    EXPECT_EQ(mostrado(), nullptr);
    EXPECT_FALSE(EstadoGaraje::tieneModelo(42));
    EXPECT_TRUE(EstadoGaraje::tieneModelo(55));
}

TEST_F(Navegar, RandomCarIsAlwaysAnOwnedOne) {
    montar();
    EXPECT_EQ(navegador->acualizarCarroRandom()->getComponent<Maqueta>()->idModelo, 3); // none owned

    for (int id : {7, 19, 52}) perfil.MiCarro[id].bloqueado = false;
    std::set<int> vistos;
    for (int k = 0; k < 60; ++k)
        vistos.insert(navegador->acualizarCarroRandom()->getComponent<Maqueta>()->idModelo);
    EXPECT_EQ(vistos, (std::set<int>{7, 19, 52}));
}

TEST_F(Navegar, BuyingTakesCreditsThatReachThePrice) {
    Clock::fixDayOfWeek(1); // car 3 is 4200 on a Monday
    costo::Inicializar();
    montar();
    perfil.credito = 4199;
    navegador->comprarCarro();
    EXPECT_TRUE(perfil.MiCarro[3].bloqueado);
    EXPECT_EQ(perfil.credito, 4199);

    perfil.credito = 4200;
    const int antes = panel->actualizaciones;
    navegador->comprarCarro();
    EXPECT_FALSE(perfil.MiCarro[3].bloqueado);
    EXPECT_EQ(perfil.credito, 0);
    EXPECT_EQ(global.costoEquipar, 0);
    EXPECT_EQ(panel->actualizaciones, antes + 1);
    EXPECT_EQ(Prefs::getInt("credito"), 0);
    EXPECT_EQ(Prefs::getString("carro3"), PerfilJugador::ToStringCarro(3));

    // An owned car is not sold again.
    perfil.credito = 10000;
    navegador->comprarCarro();
    EXPECT_EQ(perfil.credito, 10000);
}

TEST_F(Navegar, RestoreGivesTheValuesOfAFreshProcess) {
    const nlohmann::json fresco = volcar(garaje);
    montar();
    navegador->siguienteCarro();
    garaje.mensajeCompra = garaje.mensajeAyuda = 2;
    garaje = {};
    EXPECT_EQ(volcar(garaje), fresco);
}

} // namespace
