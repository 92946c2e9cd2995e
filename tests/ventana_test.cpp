// The game's screens in a real window (offscreen), played with real SDL mouse and touch
// events pushed into SDL's own queue, so each goes the whole way: SDL, the window backend,
// Input, the interface and the game. Skipped where no window can be made.
#include "dragrace/juego400mts.h"
#include "estado/PerfilJugador.h"
#include "estado/variablesGolbales.h"
#include "garage/NavegarCarros.h"
#include "platform/backends/SdlBackend.h"
#include "platform/core/Engine.h"
#include "platform/core/Scene.h"
#include "platform/input/Input.h"
#include "platform/render/Picking.h"
#include "platform/ui/Ui.h"
#include "scenes/Escenas.h"
#include "support.h"
#include "tools/sesionCarrera.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include "estado/Global.h"
#include "estado/Perfil.h"
#include "estado/Pique.h"
#include <cctype>
#include <cmath>
#include <optional>
#include <string>

namespace {

// Drives menus, a drag race and the garage by queueing SDL events at the place where a named
// element is drawn, then stepping the engine so the backend picks them up. The fixture installs a
// new window backend for each test and restores the drag race's static state before and after,
// since it would otherwise pass from one test to the next. A test opens a scene first, measures
// its elements once they are laid out, pushes events, and checks game state only after at least
// one step. Window size and touch fractions both rest on `W` and `H`.
constexpr int W = 640, H = 360;

GameObject* objeto(const std::string& nombre) {
    return objetoLlamado(nombre);
}

// Compares without regard to case, on its own copies of the strings. The cast to `unsigned char`
// is needed because `tolower` is undefined for negative values, which a plain `char` may hold.
bool igual(std::string a, std::string b) {
    for (std::string* s : {&a, &b})
        for (char& c : *s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return a == b;
}

class Ventana : public ::testing::Test {
protected:
    FreshGame juegoNuevo;
    void SetUp() override {
        Engine::reset();
        pique = {};
        registerGameScenes();
        std::string error;
        auto b = SdlBackend::create(ventanaDePrueba(W, H), error);
        if (!b) GTEST_SKIP() << "no window can be made on this machine: " << error;
        Engine::setBackend(std::move(b));
    }
    void TearDown() override {
        Engine::reset();
        pique = {};
    }

    static void abrir(const std::string& escena, std::optional<int> modo = {},
                      std::optional<int> nivel = {}) {
        std::string error;
        // `ASSERT_TRUE` returns from this helper only, and needs it to return `void`.
        ASSERT_TRUE(sesionCarrera::preparar(escena, modo, nivel, error)) << error;
        Engine::runFrames(3);
    }
    // The middle of a named element, in window pixels.
    static Vec2 centro(const std::string& nombre) {
        GameObject* o = objeto(nombre);
        // An `ASSERT` cannot be used in a function that returns a value, so a missing element is
        // reported here and the next line returns the corner (0, 0).
        EXPECT_TRUE(o) << nombre;
        if (!o) return {};
        const Rect r = o->getComponent<RectTransform>()->screenRect();
        return {r.x + r.w / 2, r.y + r.h / 2};
    }

    // `which` SDL_TOUCH_MOUSEID: a click SDL would make up from a touch.
    static void raton(Uint32 tipo, Vec2 p, Uint32 which = 0) {
        SDL_Event e{};
        e.type = tipo;
        // `SDL_Event` is a union, so motion and button events have to fill different members.
        if (tipo == SDL_MOUSEMOTION) {
            e.motion.which = which;
            e.motion.x = static_cast<int>(p.x);
            e.motion.y = static_cast<int>(p.y);
        } else {
            e.button.which = which;
            e.button.button = SDL_BUTTON_LEFT;
            e.button.x = static_cast<int>(p.x);
            e.button.y = static_cast<int>(p.y);
        }
        // SDL copies the event into its queue, so a local variable is enough.
        SDL_PushEvent(&e);
    }
    // Touches come in fractions of the window; `touch` SDL_MOUSE_TOUCHID: a touch SDL would
    // make up from a click.
    static void dedo(Uint32 tipo, SDL_FingerID id, Vec2 p, SDL_TouchID touch = 1) {
        SDL_Event e{};
        e.type = tipo;
        e.tfinger.touchId = touch;
        e.tfinger.fingerId = id;
        // The middle of the window, x 320 of 640, is sent as 0.5.
        e.tfinger.x = p.x / W;
        e.tfinger.y = p.y / H;
        SDL_PushEvent(&e);
    }
    static void clic(Vec2 p) {
        raton(SDL_MOUSEBUTTONDOWN, p);
        raton(SDL_MOUSEBUTTONUP, p);
    }
};

TEST_F(Ventana, PlayOnTheMainMenuByMouseAndByFingerOpensTheModeChoice) {
    // Both rounds run in the same engine, so the second also shows that the menu can be opened
    // again from the mode choice.
    for (bool conDedo : {false, true}) {
        SCOPED_TRACE(conDedo ? "finger" : "mouse");
        abrir("MenuPrincipal");
        const Vec2 p = centro("ButtonJugar");
        if (conDedo) {
            dedo(SDL_FINGERDOWN, 40, p);
            // What SDL would also send for the same finger, were it let to: not a second press.
            raton(SDL_MOUSEBUTTONDOWN, p, SDL_TOUCH_MOUSEID);
            dedo(SDL_FINGERUP, 40, p);
            raton(SDL_MOUSEBUTTONUP, p, SDL_TOUCH_MOUSEID);
        } else {
            raton(SDL_MOUSEMOTION, p);
            raton(SDL_MOUSEBUTTONDOWN, p);
            dedo(SDL_FINGERDOWN, 0, p, SDL_MOUSE_TOUCHID);
            raton(SDL_MOUSEBUTTONUP, p);
            dedo(SDL_FINGERUP, 0, p, SDL_MOUSE_TOUCHID);
        }
        // Press and release are handled in a single step, and the taps and pointers are read
        // before another step can replace them.
        Engine::step();
        EXPECT_EQ(Input::taps().size(), 1u);
        ASSERT_EQ(Input::pointers().size(), 1u);
        // Fingers get small ids of the game's own: SDL's finger 40 becomes pointer 1, apart from
        // the mouse's fixed id.
        EXPECT_EQ(Input::pointers()[0].id, conDedo ? PointerId{1} : MousePointer);
        Engine::runFrames(20);
        EXPECT_TRUE(igual(Scenes::activeName(), "menuModoJuego")) << Scenes::activeName();
    }
}

TEST_F(Ventana, TwoFingersHoldTheDragRacePedalsWhileTheMouseChangesGear) {
    abrir("carreras400mts", 1, 10);
    perfil.credito = 5000;
    clic(centro("ApuestaBajaManual"));
    Engine::runFrames(2);
    ASSERT_TRUE(pique.ApuestaAceptada);
    pique.tiempoParaIniciar = -0.1f;
    const Vec2 embrague = centro("Embrague"), acelerador = centro("Acelerador");
    dedo(SDL_FINGERDOWN, 21, embrague);
    dedo(SDL_FINGERDOWN, 22, acelerador);
    Engine::runFrames(2);
    EXPECT_TRUE(pique.embrague);
    EXPECT_TRUE(pique.acelerando);

    const int marcha = pique.velocidadCaja;
    clic(centro("Cambio"));
    // A thumb rolling on the pedal is still on it.
    dedo(SDL_FINGERMOTION, 21, embrague + Vec2{30, 0});
    Engine::runFrames(2);
    EXPECT_EQ(pique.velocidadCaja, marcha + 1);
    EXPECT_TRUE(pique.embrague);
    EXPECT_TRUE(pique.acelerando);

    dedo(SDL_FINGERUP, 21, embrague + Vec2{30, 0});
    Engine::runFrames(2);
    EXPECT_FALSE(pique.embrague);
    EXPECT_TRUE(pique.acelerando);
    dedo(SDL_FINGERUP, 22, acelerador);
    Engine::runFrames(2);
    EXPECT_FALSE(pique.acelerando);
}

TEST_F(Ventana, AFingerTurnsTheGarageStandAndTheCarIsPickedWhereItShows) {
    global.modoJuego = ModoJuego::Historia;
    abrir("MenuCarro");
    auto* nav = objeto("Soporte")->getComponent<NavegarCarros>();
    ASSERT_TRUE(nav->carroActual.get());
    const Vec2 medio{W / 2.0f, H / 2.0f};
    EXPECT_EQ(objectAtScreenPoint(medio), nav->carroActual.get());
    nav->rotando = false;
    const float antes = nav->transform().eulerAngles().y;
    dedo(SDL_FINGERDOWN, 5, medio);
    Engine::step();
    dedo(SDL_FINGERMOTION, 5, medio + Vec2{40, 0});
    Engine::step();
    dedo(SDL_FINGERUP, 5, medio + Vec2{40, 0});
    Engine::step();
    const float giro = std::fmod(nav->transform().eulerAngles().y - antes + 540.0f, 360.0f) - 180.0f;
    EXPECT_NEAR(giro, -2, 1e-3f);
}

} // namespace
