// The offers of the result menu after a wreck, on the real screens of both races: each
// button taken as a player takes it, then what the reloaded screen races with.
#include "dragrace/juego400mts.h"
#include "platform/core/Engine.h"
#include "platform/core/Scene.h"
#include "platform/input/Input.h"
#include "platform/ui/Ui.h"
#include "race/carro.h"
#include "race/juego.h"
#include "scenes/Escenas.h"
#include "support.h"
#include "tools/sesionCarrera.h"

#include <gtest/gtest.h>

#include "estado/Carrera.h"
#include "estado/Garaje.h"
#include "estado/Pantallas.h"
#include "estado/Perfil.h"
#include "estado/Pique.h"
#include "estado/Precios.h"
#include <string>

namespace {

enum class Pista { Carril, Pique };

struct CasoOferta {
    const char* nombre;
    Pista pista;
    const char* boton;
    // The profile when the button is taken.
    int creditoSobreReparar;
    float reparacionRapida;
    bool hayOtroCarro;
    // What the offer did.
    bool cobra;
    bool usaReparacionRapida;
    bool repara;
    bool cambiaCarro;
};

// Car 3 is the one wrecked; car 10, when owned, is the other whole car.
constexpr int chocado = 3, otro = 10;

class OfertaResultado : public ::testing::TestWithParam<CasoOferta> {
protected:
    FreshGame fresco;
    OfertaResultado() {
        Engine::reset();
        pique = {};
        Engine::useHeadless(1.0f / 60);
        registerGameScenes();
    }
    ~OfertaResultado() override {
        Engine::reset();
        pique = {};
    }
    void TearDown() override { todoMensajeTuvoReceptor(); }

    static registroCarro& car(int id) { return perfil.MiCarro[id]; }
    static void pulsar(const std::string& nombre) {
        GameObject* o = objetoLlamado(nombre);
        ASSERT_NE(o, nullptr) << nombre;
        Button* b = o->getComponent<Button>();
        ASSERT_NE(b, nullptr) << nombre;
        b->click();
    }
    // A tap in the middle of a button, in a frame, as the player's finger gives it; with more
    // fingers, each taps it in that same frame.
    static void tocar(const std::string& nombre, int dedos = 1) {
        GameObject* o = objetoLlamado(nombre);
        ASSERT_NE(o, nullptr) << nombre;
        const Rect r = o->getComponent<RectTransform>()->screenRect();
        for (int dedo = 1; dedo <= dedos; ++dedo)
            Input::inject(InputEvent::tap(r.x + r.w / 2, r.y + r.h / 2, dedo));
        Engine::step();
    }
    static int carroEnPantalla(Pista c) {
        GameObject* modelo =
            c == Pista::Carril ? juego::director()->jugador.get() : juego400mts::director()->jugador.get();
        const carro* k = modelo ? modelo->getComponent<carro>() : nullptr;
        return k ? k->id : -1;
    }

    // A story race with car 3, ended by a wreck, its result menu open.
    static void chocar(Pista c, bool hayOtroCarro) {
        std::string error;
        if (c == Pista::Carril)
            ASSERT_TRUE(sesionCarrera::preparar("autopista", 1, 0, error)) << error;
        else
            ASSERT_TRUE(sesionCarrera::preparar("carreras400mts", 1, 10, error)) << error;
        // As the garage's play button leaves it: the car chosen there is the profile's.
        perfil.modeloCarro = chocado;
        car(chocado).bloqueado = false;
        // Two resistance upgrades: the retry must give back the 30 the garage's repair gives,
        // not the model's 20.
        car(chocado).nivelResistencia = 2;
        car(otro).bloqueado = !hayOtroCarro;
        Engine::step();
        ASSERT_EQ(garaje.idCarroActual(), chocado);
        if (c == Pista::Carril) {
            carrera.danoDeChoque(100000);
        } else {
            perfil.credito = 5000;
            pulsar("ApuestaBajaAutomatica");
            pique.tiempoParaIniciar = -0.1f;
            carrera.vida = 0;
        }
        Engine::step();
        ASSERT_TRUE(carrera.finJuego);
        ASSERT_FLOAT_EQ(car(chocado).resitenciaActual, 0);
        // The result menu has opened and settled.
        Engine::runFor(1.0f);
    }

    void tomarOferta(int dedos);
};

TEST_P(OfertaResultado, EachRaceRepairsOrChangesTheCarAsOffered) {
    tomarOferta(1);
}

// Two fingers on the offer in one frame take it once: one charge, one quick repair.
TEST_P(OfertaResultado, TwoFingersInOneFrameTakeTheOfferOnce) {
    tomarOferta(2);
}

void OfertaResultado::tomarOferta(int dedos) {
    const CasoOferta k = GetParam();
    chocar(k.pista, k.hayOtroCarro);
    if (HasFatalFailure()) return;
    // With more fingers, enough for a second charge: only the rule can refuse it.
    const bool sobra = dedos > 1;
    perfil.credito = precios.costoReparar + k.creditoSobreReparar +
                     (sobra && k.creditoSobreReparar >= 0 ? precios.costoReparar : 0);
    perfil.reparacionRapida = k.reparacionRapida + (sobra && k.reparacionRapida > 0.99f ? 1.0f : 0.0f);
    const float reparacionesAntes = perfil.reparacionRapida;
    const int credito = perfil.credito;
    const int modeloAntes = perfil.modeloCarro;
    GameObject::create("marcaDeLaPantallaChocada");

    tocar(k.boton, dedos);
    Engine::step();

    const bool recarga = k.cobra || k.usaReparacionRapida || k.cambiaCarro;
    EXPECT_EQ(GameObject::find("marcaDeLaPantallaChocada") == nullptr, recarga) << "screen reloaded";
    EXPECT_EQ(credito - perfil.credito, k.cobra ? precios.costoReparar : 0) << "credits charged";
    EXPECT_FLOAT_EQ(perfil.reparacionRapida, reparacionesAntes - (k.usaReparacionRapida ? 1.0f : 0.0f));
    EXPECT_FLOAT_EQ(car(chocado).resitenciaActual, k.repara ? 30.0f : 0) << "car repaired as the garage does";
    const int esperado = k.cambiaCarro ? otro : chocado;
    EXPECT_EQ(garaje.idCarroActual(), esperado) << "current car";
    EXPECT_EQ(perfil.modeloCarro, k.cambiaCarro ? otro : modeloAntes) << "car recorded in the profile";
    if (recarga) {
        EXPECT_EQ(carroEnPantalla(k.pista), esperado) << "car raced on the reloaded screen";
    }
}

INSTANTIATE_TEST_SUITE_P(
    AmbasCarreras, OfertaResultado,
    ::testing::Values(CasoOferta{"LaneRepairForCredits", Pista::Carril, "PagarReparacion", 0, 0, true, true,
                                 false, true, false},
                      CasoOferta{"LaneRepairShortOfCredits", Pista::Carril, "PagarReparacion", -1, 0, true,
                                 false, false, false, false},
                      CasoOferta{"LaneQuickRepair", Pista::Carril, "ReparacionRapida", 0, 1, true, false,
                                 true, true, false},
                      CasoOferta{"LaneQuickRepairShortOfOne", Pista::Carril, "ReparacionRapida", 0, 0.99f,
                                 true, false, false, false, false},
                      CasoOferta{"LaneAnotherCar", Pista::Carril, "buttonContinuarConOtroCarro", 0, 1, true,
                                 false, false, false, true},
                      CasoOferta{"LaneNoOtherCar", Pista::Carril, "buttonContinuarConOtroCarro", 0, 1, false,
                                 false, false, false, false},
                      CasoOferta{"DragRepairForCredits", Pista::Pique, "PagarReparacion", 0, 0, true, true,
                                 false, true, false},
                      CasoOferta{"DragRepairShortOfCredits", Pista::Pique, "PagarReparacion", -1, 0, true,
                                 false, false, false, false},
                      CasoOferta{"DragQuickRepair", Pista::Pique, "ReparacionRapida", 0, 1, true, false, true,
                                 true, false},
                      CasoOferta{"DragQuickRepairShortOfOne", Pista::Pique, "ReparacionRapida", 0, 0.99f,
                                 true, false, false, false, false},
                      CasoOferta{"DragAnotherCar", Pista::Pique, "buttonContinuarConOtroCarro", 0, 1, true,
                                 false, false, false, true},
                      CasoOferta{"DragNoOtherCar", Pista::Pique, "buttonContinuarConOtroCarro", 0, 1, false,
                                 false, false, false, false}),
    [](const auto& info) { return std::string(info.param.nombre); });

// A story race left before its end keeps the damage it did: the car's life is in the store
// however the race was left, as it would be at the race's end.
TEST(CarreraAbandonada, LeavingAStoryRaceEarlySavesTheCarsLife) {
    struct Caso {
        const char* nombre;
        Pista pista;
        int dano;
        void (*salir)();
    };
    const Caso casos[] = {
        {"to the menu", Pista::Carril, 7, [] { Scenes::load(pantallas::menuPrincipal); }},
        {"to the garage", Pista::Carril, 7, [] { Scenes::load(pantallas::menuCarro); }},
        {"repeated from the pause", Pista::Carril, 7,
         [] { juego::pulsarBoton("ButtonRepetirNivelDesdePausa"); }},
        {"the window closed", Pista::Carril, 7, [] { Engine::reset(); }},
        {"no hit", Pista::Carril, 0, [] { Scenes::load(pantallas::menuPrincipal); }},
        {"drag race to the menu", Pista::Pique, 7, [] { Scenes::load(pantallas::menuPrincipal); }},
        {"drag race, the window closed", Pista::Pique, 7, [] { Engine::reset(); }},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        FreshGame fresco;
        Engine::reset();
        Engine::useHeadless(1.0f / 60);
        registerGameScenes();
        std::string error;
        if (c.pista == Pista::Carril)
            ASSERT_TRUE(sesionCarrera::preparar("autopista", 1, 0, error)) << error;
        else
            ASSERT_TRUE(sesionCarrera::preparar("carreras400mts", 1, 10, error)) << error;
        perfil.MiCarro[3].bloqueado = false;
        perfil.modeloCarro = 3;
        Engine::runFrames(3);
        ASSERT_EQ(garaje.idCarroActual(), 3);
        const float vida = perfil.MiCarro[3].resitenciaActual;
        if (c.dano > 0) carrera.danoDeChoque(c.dano);
        Engine::step();
        ASSERT_FALSE(carrera.finJuego);
        c.salir();
        Engine::step();
        const std::string guardado = Prefs::getString("carro3");
        const std::string esperado = c.dano > 0 ? std::to_string(static_cast<int>(vida) - c.dano)
                                                : std::to_string(static_cast<int>(vida));
        EXPECT_EQ(guardado.substr(guardado.rfind(',', guardado.size() - 2) + 1), esperado + ",") << guardado;
        Engine::reset();
    }
}

} // namespace
