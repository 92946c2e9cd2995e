// How the lane race is steered (the three layouts, chosen on the settings panel and kept in
// the store) and the menus' frame-rate governor on the fake clock.
#include "components/ConfiguracionRendimientoV1.h"
#include "components/controlMultiplexer.h"
#include "estado/Ajustes.h"
#include "estado/Carrera.h"
#include "estado/Perfil.h"
#include "estado/PerfilJugador.h"
#include "platform/backends/Headless.h"
#include "platform/core/Engine.h"
#include "platform/core/FrameRate.h"
#include "platform/core/Scene.h"
#include "platform/input/Actions.h"
#include "platform/input/Input.h"
#include "platform/ui/Ui.h"
#include "scenes/Escenas.h"
#include "support.h"
#include "tools/sesionCarrera.h"

#include <gtest/gtest.h>

#include <functional>
#include <optional>

namespace {

Template capa(const char* nombre) {
    return Template{nombre, [](GameObject&) {}};
}

GameObject* multiplexor(int control, bool conArrastrar = true) {
    return Component::instantiate(Template{"controlMultiplexer", [control, conArrastrar](GameObject& g) {
                                               auto& m = g.addComponent<controlMultiplexer>();
                                               m.acelerometro = capa("Inclinar");
                                               m.botones = capa("Botones");
                                               if (conArrastrar) m.arrastrar = capa("Arrastrar");
                                               m.v_controlActual = control;
                                           }});
}

class Controles : public ::testing::Test {
protected:
    FreshGame juego;
    Controles() {
        Engine::reset();
        registerGameScenes();
        headless = &Engine::useHeadless(1.0f / 60);
    }
    ~Controles() override { Engine::reset(); }

public:
    void tocar(const std::string& nombre) {
        Engine::runFrames(1);
        GameObject* o = objetoLlamado(nombre);
        ASSERT_TRUE(o && o->activeInHierarchy()) << nombre;
        const Rect r = o->getComponent<RectTransform>()->screenRect();
        headless->script({{0.0f, InputEvent::tap(r.x + r.w / 2, r.y + r.h / 2)}});
        Engine::runFrames(2);
    }
    HeadlessBackend* headless = nullptr;
};

TEST_F(Controles, TheSelectorPutsTheChosenLayoutIntoTheScene) {
    struct Caso {
        int control;
        const char* capa; // nullptr: none
        int queda;
    };
    const Caso casos[] = {{0, "Inclinar", 0},
                          {1, "Botones", 1},
                          {2, "Arrastrar", 2},
                          // The old joystick choice shows the buttons.
                          {3, "Botones", 1},
                          {4, nullptr, 4},
                          {-1, nullptr, -1}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.control);
        Engine::reset();
        Log::startCapture();
        auto& m = *multiplexor(c.control)->getComponent<controlMultiplexer>();
        for (const char* n : {"Inclinar", "Botones", "Arrastrar"})
            EXPECT_EQ(GameObject::find(n) != nullptr, c.capa && std::string(c.capa) == n) << n;
        EXPECT_EQ(m.controlAcual.get(), c.capa ? GameObject::find(c.capa) : nullptr);
        EXPECT_EQ(m.v_controlActual, c.queda);
        EXPECT_EQ(Log::contains("is no layout"), c.capa == nullptr);
    }
}

TEST_F(Controles, AMissingLayoutTakesTheCurrentOneAwayAndLeavesNone) {
    auto& m = *multiplexor(1, false)->getComponent<controlMultiplexer>();
    GameObject* botones = m.controlAcual.get();
    ASSERT_TRUE(botones);
    m.activarArrastrar();
    EXPECT_FALSE(m.controlAcual.get());
    EXPECT_EQ(m.v_controlActual, 1);
    EXPECT_TRUE(Log::contains("no 'arrastrar' layout"));
    Engine::runFrames(1);
    EXPECT_FALSE(GameObject::find("Botones")) << "the old one is gone";
}

// The race as the player steers it with each layout.
TEST_F(Controles, EachLayoutChangesLaneOnceFromItsOwnInput) {
    struct Caso {
        const char* nombre;
        int control;
        std::function<void(Controles&)> mover;
    };
    const Caso casos[] = {
        {"botones", 1, [](Controles& t) { t.tocar("CarrilDerecho"); }},
        {"inclinar", 0,
         [](Controles& t) {
             t.headless->script({{0.0f, InputEvent::setTilt({0.6f, 0, 0})}});
             Engine::runFrames(20);
         }},
        // However far the finger goes, one swipe is one lane.
        {"arrastrar", 2,
         [](Controles& t) {
             t.headless->script({{0.0f, InputEvent::pointerDown(300, 500, 1)},
                                 {0.05f, InputEvent::pointerMove(380, 500, 1)},
                                 {0.1f, InputEvent::pointerMove(700, 500, 1)},
                                 {0.15f, InputEvent::pointerMove(900, 500, 1)},
                                 {0.3f, InputEvent::pointerUp(900, 500, 1)}});
             Engine::runFor(0.5f);
         }},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        restablecerTodo();
        Engine::reset();
        registerGameScenes();
        headless = &Engine::useHeadless(1.0f / 60);
        elegirControlCarrera(c.control);
        std::string error;
        ASSERT_TRUE(sesionCarrera::preparar("autopista", 1, 0, error)) << error;
        Engine::runFor(2);
        const int antes = carrera.miCarril;
        c.mover(*this);
        Engine::runFor(1);
        EXPECT_EQ(carrera.miCarril, antes + 1);
        // The other layouts' inputs do nothing here.
        if (c.control != 1) {
            EXPECT_FALSE(objetoLlamado("CarrilDerecho"));
        }
    }
}

TEST_F(Controles, TheSettingsPanelKeepsTheChoiceInTheStore) {
    Scenes::load("MenuPrincipal");
    Engine::runFor(1);
    tocar("ButtonAjustesSonido");
    Engine::runFor(0.5f);
    tocar("ButtonControlArrastrar");
    EXPECT_EQ(Prefs::getInt("controlCarrera", -1), 2);
    tocar("ToggleMenusSuaves");
    EXPECT_EQ(Prefs::getInt("menusSuaves", -1), 1);
    // A new run reads them back.
    ajustesJuego = {};
    leerAjustes();
    EXPECT_EQ(ajustesJuego.controlCarrera, 2);
    EXPECT_TRUE(ajustesJuego.menusSuaves);
}

// A panel fading for ever, as a screen that never stops moving.
class parpadeo : public Component {
public:
    void update() override {
        if (auto* g = getComponent<CanvasGroup>()) g->alpha = g->alpha > 0.5f ? 0.3f : 0.7f;
    }
};

// A menu screen with nothing on it that moves by itself, whatever the game's menus come to show.
void pantallaQuieta(Scene& s) {
    GameObject* canvas = s.create("Canvas");
    canvas->addComponent<Canvas>();
    canvas->addComponent<RectTransform>().stretch();
    GameObject* texto = s.create("Texto", &canvas->transform());
    texto->addComponent<RectTransform>().place({0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {400, 60});
    texto->addComponent<Label>().text = "menu";
    s.create("ConfiguracionRendimiento")->addComponent<ConfiguracionRendimientoV1>();
}

TEST_F(Controles, EveryMenuScreenHasTheGovernorAndNoRaceDoes) {
    // A delivery is driven in a car of the player's own.
    perfilConCarroPropio();
    for (const char* pantalla :
         {"MenuPrincipal", "menuModoJuego", "MenuCarro", "MenuSeleccionNivel", "MenuSeleccionZona",
          "MenuMejoras", "MenuTransporte", "autopista", "transCiudad", "carreras400mts"}) {
        SCOPED_TRACE(pantalla);
        std::string error;
        ASSERT_TRUE(sesionCarrera::preparar(pantalla, std::nullopt, std::nullopt, error)) << error;
        bool gobernador = false;
        for (GameObject* o : Engine::objects())
            gobernador |= o->getComponent<ConfiguracionRendimientoV1>() != nullptr;
        const std::string nombre = pantalla;
        EXPECT_EQ(gobernador, nombre.rfind("Menu", 0) == 0 || nombre.rfind("menu", 0) == 0);
    }
}

TEST_F(Controles, TheGovernorSlowsOnlyAStillUntouchedMenu) {
    struct Caso {
        const char* nombre;
        const char* pantalla;
        std::function<void()> preparar;
        int a4s, a7s;
    };
    const Caso casos[] = {
        {"quieto", "PantallaQuieta", [] {}, 60, 14},
        {"menus suaves", "PantallaQuieta", [] { ajustesJuego.menusSuaves = true; }, 60, 60},
        {"algo se mueve", "PantallaQuieta",
         [] {
             GameObject* o = GameObject::create("parpadeo", &objetoLlamado("Canvas")->transform());
             o->addComponent<RectTransform>().stretch();
             o->addComponent<CanvasGroup>();
             o->addComponent<parpadeo>();
         },
         60, 60},
        {"una carrera en marcha", "PantallaQuieta", [] { perfil.juegoActivo = true; }, 60, 60},
        // The stand turns the car it shows for as long as the garage is open.
        {"el garaje gira", "MenuCarro", [] {}, 60, 60},
        // The live road behind the main menu is scenery: the menu itself is still.
        {"el menu principal sobre su carretera", "MenuPrincipal", [] {}, 60, 14},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        restablecerTodo();
        Engine::reset();
        registerGameScenes();
        Scenes::add("PantallaQuieta", &pantallaQuieta);
        headless = &Engine::useHeadless(1.0f / 60);
        std::string error;
        ASSERT_TRUE(sesionCarrera::preparar(c.pantalla, std::nullopt, std::nullopt, error)) << error;
        c.preparar();
        Engine::runFor(4);
        EXPECT_EQ(FrameRate::target, c.a4s);
        Engine::runFor(3);
        EXPECT_EQ(FrameRate::target, c.a7s);
    }
}

TEST_F(Controles, AnyInputWakesTheGovernorAndARaceStartsAtFullSpeed) {
    Scenes::add("PantallaQuieta", &pantallaQuieta);
    Scenes::load("PantallaQuieta");
    Engine::runFor(6);
    ASSERT_EQ(FrameRate::target, 14);
    struct Entrada {
        const char* nombre;
        std::function<void(HeadlessBackend&)> dar, soltar;
    };
    const Entrada entradas[] = {
        {"tap",
         [](HeadlessBackend& h) {
             h.script({{0.0f, InputEvent::tap(5, 700)}});
         },
         {}},
        {"key",
         [](HeadlessBackend& h) {
             h.script({{0.0f, InputEvent::press(Key::A)}});
         },
         {}},
        {"touch",
         [](HeadlessBackend& h) {
             h.script({{0.0f, InputEvent::pointerDown(5, 700, 1)}});
         },
         [](HeadlessBackend& h) {
             h.script({{0.0f, InputEvent::pointerUp(5, 700, 1)}});
         }},
        {"gamepad", [](HeadlessBackend&) { Actions::setPadButton(PadButton::Y, true); },
         [](HeadlessBackend&) { Actions::setPadButton(PadButton::Y, false); }},
    };
    for (const Entrada& e : entradas) {
        SCOPED_TRACE(e.nombre);
        e.dar(*headless);
        Engine::runFrames(2);
        EXPECT_EQ(FrameRate::target, 60);
        Engine::runFor(5.5f);
        EXPECT_EQ(FrameRate::target, 14) << "asleep again 5 s later";
        if (e.soltar) e.soltar(*headless);
        Engine::runFor(5.5f);
        ASSERT_EQ(FrameRate::target, 14);
    }
    std::string error;
    ASSERT_TRUE(sesionCarrera::preparar("autopista", 1, 0, error)) << error;
    Engine::runFor(10);
    EXPECT_EQ(FrameRate::target, 60);
}

TEST_F(Controles, TheFrameCounterShowsOnlyWithTheDeveloperSetting) {
    for (bool desarrollador : {false, true}) {
        SCOPED_TRACE(desarrollador);
        Prefs::setInt("desarrollador", desarrollador ? 1 : 0);
        Scenes::load("MenuPrincipal");
        Engine::runFor(2);
        GameObject* fps = objetoLlamado("fps");
        ASSERT_EQ(fps != nullptr, desarrollador);
        if (fps) {
            EXPECT_EQ(fps->getComponentInChildren<Label>()->text, "60|60");
        }
    }
}

TEST(ConfiguracionRendimiento, TheCounterWritesWholeNumbersAndNothingForZero) {
    EXPECT_EQ(ConfiguracionRendimientoV1::formato(59.6f), "60");
    EXPECT_EQ(ConfiguracionRendimientoV1::formato(14.2f), "14");
    EXPECT_EQ(ConfiguracionRendimientoV1::formato(0.3f), "");
}

} // namespace
