// The action layer between the player's inputs and the game, and where the back key goes.
#include "estado/Acciones.h"
#include "platform/backends/Headless.h"
#include "platform/core/Component.h"
#include "platform/core/Engine.h"
#include "platform/core/Time.h"
#include "platform/ui/BackKey.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

// Shared record that the observers, the screen and the panel callbacks append to. The order of its
// entries is part of what the tests compare, so it is cleared before each test and each table
// case.
std::vector<std::string> registro;

// Notes, from the frame it starts in, what one action does in every frame.
class Observador : public Component {
public:
    Accion accion = Accion::CarrilDerecha;
    void update() override {
        // Frames are counted from the one the observer started in, so the expected texts do not
        // depend on how many frames ran before.
        const std::string f = "@" + std::to_string(Time::frameCount - primerCuadro);
        // Down, held and up are noted in this order, so two entries of one frame appear as
        // "held@3", "up@3" and not the reverse.
        if (Actions::down(accion)) registro.push_back("down" + f);
        if (Actions::held(accion)) registro.push_back("held" + f);
        if (Actions::up(accion)) registro.push_back("up" + f);
    }
    void start() override { primerCuadro = Time::frameCount; }
    int primerCuadro = 0;
};

class Acciones : public ::testing::Test {
protected:
    Acciones() {
        instalarAcciones();
        Engine::reset();
        headless = &Engine::useHeadless(1.0f / 60);
        registro.clear();
    }
    ~Acciones() override { Engine::reset(); }
    void observar(Accion a) {
        GameObject::create("observador")->addComponent<Observador>().accion = a;
        Engine::step(); // frame 0: it starts
    }
    HeadlessBackend* headless = nullptr;
};

using V = std::vector<std::string>;

// Each input gives the action the same edges, seen from the frame after the one it was
// written in (frame 1 here), whoever wrote it.
TEST_F(Acciones, EveryInputWritesItsActionWithItsOwnEdges) {
    // One input and the edges it should give. An empty despues means that nothing more is written,
    // so an "up" in such a case comes from the first input alone.
    struct Caso {
        const char* nombre;
        Accion accion;
        std::function<void(HeadlessBackend&)> escribir; // before frame 1
        std::function<void(HeadlessBackend&)> despues;  // before frame 3
        V esperado;
    };
    const Caso casos[] = {
        {"a key press",
         Accion::CarrilDerecha,
         [](HeadlessBackend& h) { h.queue(InputEvent::press(Key::D)); },
         {},
         V{"down@1", "held@1", "up@2"}},
        {"every bound key",
         Accion::CarrilIzquierda,
         [](HeadlessBackend& h) { h.queue(InputEvent::press(Key::Left)); },
         {},
         V{"down@1", "held@1", "up@2"}},
        {"a held key", Accion::Acelerador,
         [](HeadlessBackend& h) { h.queue(InputEvent::keyDown(Key::KeypadEnter)); },
         [](HeadlessBackend& h) { h.queue(InputEvent::keyUp(Key::KeypadEnter)); },
         V{"down@1", "held@1", "held@2", "up@3"}},
        // A second key on a held action goes down and up on its own, as separate keys always did.
        {"two keys on one action", Accion::Embrague,
         [](HeadlessBackend& h) {
             // Both keys go down before frame 1 and E is let go before frame 3. Frame 3 therefore
             // notes an "up" for E while Shift still holds the action, and "held" goes on to frame
             // 5 because Shift is not released.
             h.queue(InputEvent::keyDown(Key::E));
             h.queue(InputEvent::keyDown(Key::LeftShift));
         },
         [](HeadlessBackend& h) { h.queue(InputEvent::keyUp(Key::E)); },
         V{"down@1", "held@1", "held@2", "held@3", "up@3", "held@4", "held@5"}},
        {"an injected press",
         Accion::CarrilDerecha,
         [](HeadlessBackend&) { Actions::inject(ActionEvent::press(Accion::CarrilDerecha)); },
         {},
         V{"down@1", "held@1", "up@2"}},
        {"an injected hold", Accion::CambioArriba,
         [](HeadlessBackend&) { Actions::inject(ActionEvent::hold(Accion::CambioArriba)); },
         [](HeadlessBackend&) { Actions::inject(ActionEvent::release(Accion::CambioArriba)); },
         V{"down@1", "held@1", "held@2", "up@3"}},
        // Down and up between two frames: the game still sees it down first.
        {"a quick pad button",
         Accion::Ranura0,
         [](HeadlessBackend&) {
             // No frame runs between these two calls, so the button is already up again when frame
             // 1 looks at it.
             Actions::setPadButton(PadButton::A, true);
             Actions::setPadButton(PadButton::A, false);
         },
         {},
         V{"down@1", "held@1", "up@2"}},
        {"a pad trigger held", Accion::Acelerador,
         [](HeadlessBackend&) { Actions::setPadButton(PadButton::RightTrigger, true); },
         [](HeadlessBackend&) { Actions::padDisconnected(); }, V{"down@1", "held@1", "held@2", "up@3"}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        Engine::reset();
        // The pointer must be taken again after each reset, because it referred to the backend of
        // the previous engine setup.
        headless = &Engine::useHeadless(1.0f / 60);
        registro.clear();
        observar(c.accion);
        c.escribir(*headless);
        // These two steps are frames 1 and 2. The second input is then written, and the last three
        // frames are 3, 4 and 5.
        Engine::step();
        Engine::step();
        // Calling an empty std::function throws, so the cases without a second input are skipped
        // here.
        if (c.despues) c.despues(*headless);
        Engine::runFrames(3);
        EXPECT_EQ(registro, c.esperado);
    }
}

TEST_F(Acciones, APressOnTheScreenIsDownAtOnceAndUpNextFrame) {
    Engine::step();
    // There is no step between this press and the checks below: it counts within the current
    // frame, unlike queued input, which waits for the next one.
    Actions::press(Accion::Pausa);
    EXPECT_TRUE(Actions::down(Accion::Pausa));
    EXPECT_TRUE(Actions::held(Accion::Pausa));
    Engine::step();
    EXPECT_FALSE(Actions::held(Accion::Pausa));
    EXPECT_TRUE(Actions::up(Accion::Pausa));
}

TEST_F(Acciones, TiltChangesLaneOnceEachTimeItLeansPastTheThreshold) {
    observar(Accion::CarrilDerecha);
    // Queues a single reading and runs the given number of frames. The lean stays until the next
    // reading replaces it.
    auto inclinar = [&](float x, int cuadros) {
        headless->queue(InputEvent::setTilt({x, 0, -1}));
        Engine::runFrames(cuadros);
    };
    // Frames 1 to 3. The lean is past the later threshold, but steering by tilt has not been
    // switched on yet.
    inclinar(0.6f, 3); // off: nothing
    Actions::setTiltSteering(true, 0.35f);
    inclinar(0.6f, 3);  // frame 4: one press, however long it leans
    // Frames 7 and 8. At 0.2 the lean is below 0.35, which arms the lane change again for frame 9.
    inclinar(0.2f, 2);  // back inside the threshold
    inclinar(0.5f, 2);  // frame 9: another
    // The observer watches the right lane alone, so this lean to the left must add nothing to the
    // record.
    inclinar(-0.5f, 2); // the other way is the other lane
    EXPECT_EQ(registro, (V{"down@4", "held@4", "up@5", "down@9", "held@9", "up@10"}));
}

TEST_F(Acciones, TheKeyTableIsDataAndNamesRoundTrip) {
    observar(Accion::Pausa);
    Actions::setKeyBindings({{Key::Space, Accion::Pausa}});
    headless->queue(InputEvent::press(Key::Space));
    headless->queue(InputEvent::press(Key::D));
    Engine::step();
    EXPECT_TRUE(Actions::down(Accion::Pausa));
    EXPECT_FALSE(Actions::down(Accion::CarrilDerecha));
    Engine::reset();
    EXPECT_EQ(Actions::keyBindings().size(), accionesPorDefecto().keys.size());
    for (int i = 0; i < static_cast<int>(Accion::Count); ++i) {
        const auto a = static_cast<Accion>(i);
        EXPECT_EQ(accionFromName(accionName(a)), a);
    }
    EXPECT_EQ(accionFromName("Acelerador"), Accion::Acelerador);
    EXPECT_EQ(accionFromName("nitro"), std::nullopt);
}

// ---------------------------------------------------------------- the back key

class Pantalla : public Component, public BackHandler {
public:
    std::string nombre;
    bool toma = true;
    // Returning false means the press was taken and true passes it on. This is the reverse of
    // BackKey::press, which returns true when somebody took it.
    bool alPulsarAtras() override {
        registro.push_back(nombre);
        return !toma;
    }
};

TEST_F(Acciones, BackGoesToTheTopPanelThatTakesItThenToTheScreen) {
    struct Panel {
        const char* nombre;
        bool toma;
        bool activo = true;
    };
    struct Caso {
        const char* nombre;
        std::vector<Panel> abiertos; // in the order they opened
        bool pantallaToma;
        // Who must be asked, in order. A handler that takes the press ends the list, so those
        // after it must not appear.
        V preguntados;
        bool tomada;
    };
    const Caso casos[] = {
        {"no panel", {}, true, V{"pantalla"}, true},
        {"the last opened first", {{"a", true}, {"b", true}}, true, V{"b"}, true},
        {"a panel passes it on", {{"a", true}, {"b", false}}, true, V{"b", "a"}, true},
        {"an inactive panel is passed over", {{"a", true}, {"b", true, false}}, true, V{"a"}, true},
        {"nobody takes it", {{"a", false}}, false, V{"a", "pantalla"}, false},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        Engine::reset();
        registro.clear();
        auto& pantalla = GameObject::create("pantalla")->addComponent<Pantalla>();
        pantalla.nombre = "pantalla";
        pantalla.toma = c.pantallaToma;
        for (const Panel& p : c.abiertos) {
            GameObject* o = GameObject::create(p.nombre);
            // Any component can own a panel. No frame runs in this test, so this observer writes
            // nothing to the record itself.
            auto& panel = o->addComponent<Observador>();
            // The name and the answer are copied into the callback, so it does not depend on the
            // loop variable.
            BackKey::openPanel(panel, [n = std::string(p.nombre), toma = p.toma] {
                registro.push_back(n);
                return !toma;
            });
            // Switched off after it was opened, so the panel is registered but has to be skipped
            // when the key is pressed.
            o->setActive(p.activo);
        }
        EXPECT_EQ(BackKey::press(), c.tomada);
        EXPECT_EQ(registro, c.preguntados);
    }
}

TEST_F(Acciones, AClosedOrDestroyedPanelNoLongerHearsBack) {
    auto& pantalla = GameObject::create("pantalla")->addComponent<Pantalla>();
    pantalla.nombre = "pantalla";
    auto abrir = [](const char* nombre) -> Component& {
        auto& c = GameObject::create(nombre)->addComponent<Observador>();
        BackKey::openPanel(c, [n = std::string(nombre)] {
            registro.push_back(n);
            return false;
        });
        return c;
    };
    Component& a = abrir("a");
    Component& b = abrir("b");
    BackKey::closePanel(b);
    // With b closed, a is asked first and takes the press, so the screen is not reached.
    BackKey::press();
    GameObject::destroy(a.gameObject());
    // A frame runs between the destruction of a and the next press, which must then go to the
    // screen.
    Engine::step();
    BackKey::press();
    // The escape key in a frame reaches it through the engine too.
    headless->queue(InputEvent::press(Key::Escape));
    Engine::step();
    // A disabled screen is not asked either: the press below returns false and adds no third
    // "pantalla".
    pantalla.enabled = false;
    EXPECT_FALSE(BackKey::press());
    EXPECT_EQ(registro, (V{"a", "pantalla", "pantalla"}));
}

} // namespace
