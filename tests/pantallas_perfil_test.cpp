// The skills and transport screens played by taps, as a person does in the window.
#include "menus/menu.h"
#include "platform/backends/Headless.h"
#include "platform/core/Engine.h"
#include "platform/core/Scene.h"
#include "platform/ui/Ui.h"
#include "profile/iconoMejora.h"
#include "profile/mejoraPerfil.h"
#include "scenes/Escenas.h"
#include "support.h"

#include "estado/Carrera.h"
#include "estado/Global.h"
#include "estado/NivelEnCurso.h"
#include "estado/Perfil.h"
#include "estado/Pique.h"
#include "estado/Transporte.h"
#include "tools/sesionCarrera.h"
#include <functional>
#include <gtest/gtest.h>

namespace {

class PantallasPerfil : public ::testing::Test {
protected:
    FreshGame game;
    PantallasPerfil() {
        Engine::reset();
        headless = &Engine::useHeadless(1.0f / 60);
        registerGameScenes();
        Clock::fixTime(1798000000);
        Scenes::load(primeraEscena);
        Engine::step();
    }
    ~PantallasPerfil() override { Engine::reset(); }
    void TearDown() override { todoMensajeTuvoReceptor(); }

    static void abrir(const char* escena) {
        ASSERT_TRUE(Scenes::has(escena));
        Scenes::load(escena);
        for (int i = 0; i < 3; ++i) Engine::step();
    }
    // Taps the middle of the named object, as the window delivers a tap; with more fingers,
    // each taps it in the same frame.
    void tocar(const char* nombre, int dedos = 1) {
        GameObject* o = GameObject::find(nombre);
        ASSERT_NE(o, nullptr) << nombre;
        const Rect r = o->getComponent<RectTransform>()->screenRect();
        std::vector<TimedInputEvent> toques;
        for (int dedo = 1; dedo <= dedos; ++dedo)
            toques.push_back({0.0f, InputEvent::tap(r.x + r.w / 2, r.y + r.h / 2, dedo)});
        headless->script(toques);
        Engine::runFrames(2);
    }
    HeadlessBackend* headless = nullptr;
    // Active and, for a menu panel, open.
    static bool visible(const char* nombre) {
        GameObject* o = GameObject::find(nombre);
        if (!o || !o->activeInHierarchy()) return false;
        const menu* m = o->getComponent<menu>();
        return !m || m->IsOpen();
    }
};

TEST_F(PantallasPerfil, SkillIsBoughtThroughItsMessage) {
    abrir("MenuMejoras");
    EXPECT_FALSE(visible("MensajeMejora"));
    perfil.credito = 1000;
    tocar("Mejora0");
    EXPECT_TRUE(visible("MensajeMejora"));
    EXPECT_EQ(perfil.idIcono, 0);
    EXPECT_EQ(global.costoEquipar, 1000);
    tocar("Comprar");
    EXPECT_TRUE(mejoraPerfil::comprada(0));
    EXPECT_EQ(perfil.credito, 0);
    EXPECT_FLOAT_EQ(perfil.tMaximoNitro, 4);
    tocar("Cerrar");
    EXPECT_FALSE(visible("MensajeMejora"));
    // The next skill costs more than is left: the buy control does nothing.
    tocar("Mejora1");
    tocar("Comprar");
    EXPECT_FALSE(mejoraPerfil::comprada(1));
}

TEST_F(PantallasPerfil, SkillsWithoutAnEffectAreNotOffered) {
    abrir("MenuMejoras");
    EXPECT_NE(GameObject::find("Mejora25"), nullptr);
    perfil.credito = 5000;
    for (int k = 26; k < 30; ++k) {
        SCOPED_TRACE(k);
        EXPECT_EQ(GameObject::find(("Mejora" + std::to_string(k)).c_str()), nullptr) << "no button";
        // Not even an old selection buys one.
        perfil.idIcono = k;
        mejoraPerfil::comprarMejora();
        EXPECT_FALSE(mejoraPerfil::comprada(k));
    }
    EXPECT_EQ(perfil.credito, 5000);
}

TEST_F(PantallasPerfil, ContractIsTakenAndStartsTheDelivery) {
    perfil.MiCarro[3].bloqueado = false;
    abrir("MenuTransporte");
    const int credito = perfil.credito;
    tocar("IniciarTransporte"); // nothing prepared yet
    EXPECT_EQ(Scenes::activeName(), "MenuTransporte");
    tocar("Oferta1");
    EXPECT_GT(transporte.pagoTeorico, 0);
    const int precio = static_cast<int>(transporte.costoReal);
    tocar("IniciarTransporte");
    EXPECT_EQ(Scenes::activeName(), "transCiudad");
    EXPECT_EQ(perfil.credito, credito - precio);
    EXPECT_EQ(nivelEnCurso.distanciaEstatica, transporte.distanciaTransporte);
}

// A control that charges and opens a screen is spent by its first tap: two fingers on it in
// one frame pay once.
TEST_F(PantallasPerfil, TwoFingersOnAControlThatChargesPayOnce) {
    struct Caso {
        const char* nombre;
        std::function<void()> llegar;
        const char* boton;
        const char* pantalla; // the screen it leads to
        std::function<int()> precio;
    };
    const Caso casos[] = {
        {"delivery",
         [this] {
             perfil.MiCarro[3].bloqueado = false;
             abrir("MenuTransporte");
             tocar("Oferta1");
         },
         "IniciarTransporte", "transCiudad", [] { return static_cast<int>(transporte.costoReal); }},
        {"another rival",
         [] {
             perfil.MiCarro[3].bloqueado = false;
             perfil.modeloCarro = 3;
             std::string error;
             ASSERT_TRUE(sesionCarrera::preparar("carreras400mts", 1, 10, error)) << error;
             Engine::runFrames(3);
             perfil.credito = 5000;
             GameObject::find("ApuestaBajaAutomatica")->getComponent<Button>()->click();
             pique.tiempoParaIniciar = -0.1f;
             Engine::step();
             carrera.recorrido = 1000;
             Engine::step();
             ASSERT_TRUE(carrera.finJuego);
             Engine::runFor(1.0f);
         },
         "ButtonCambiarOponente", "carreras400mts", [] { return 30; }},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        c.llegar();
        if (HasFatalFailure()) return;
        const int credito = perfil.credito;
        const int precio = c.precio();
        ASSERT_GT(precio, 0);
        GameObject::create("marcaDeLaPantallaAnterior");
        tocar(c.boton, 2);
        EXPECT_EQ(GameObject::find("marcaDeLaPantallaAnterior"), nullptr)
            << "the screen it leads to is shown";
        EXPECT_EQ(Scenes::activeName(), c.pantalla);
        EXPECT_EQ(credito - perfil.credito, precio);
        EXPECT_EQ(Prefs::getInt("credito"), perfil.credito) << "the charge is saved";
    }
}

} // namespace
