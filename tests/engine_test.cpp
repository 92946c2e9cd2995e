// The engine core: frame order, lifecycle, messages, delayed calls, destruction, scenes,
// lookups, detached components and scripted input, all on the headless backend.
#include "platform/backends/Headless.h"
#include "platform/core/Component.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/core/Time.h"
#include "platform/services/Log.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <source_location>
#include <string>
#include <utility>
#include <vector>

namespace {

// Shared by the whole file: components, hooks and the recording backend append here as the engine
// calls them, and the tests compare the order. Objects that die during a reset can write here too,
// so SetUp clears it after the reset.
std::vector<std::string> events;

void note(std::string e) {
    events.push_back(std::move(e));
}

class EngineFixture : public ::testing::Test {
protected:
    // Reset comes first because leftover objects would still write their onDestroy into the list;
    // only then are the list emptied and log capture begun, so a test starts with neither.
    void SetUp() override {
        Engine::reset();
        events.clear();
        Log::startCapture();
    }
    void TearDown() override {
        // Resets while the log is still being captured, so what the teardown itself logs stays in
        // the capture.
        Engine::reset();
        Log::stopCapture();
    }
};

// Writes every lifecycle call it gets, with its object's name.
class Recorder : public Component {
public:
    void awake() override { note(objectName() + ".awake"); }
    void start() override { note(objectName() + ".start"); }
    void update() override { note(objectName() + ".update"); }
    void fixedUpdate() override { note(objectName() + ".fixedUpdate"); }
    void lateUpdate() override { note(objectName() + ".lateUpdate"); }
    void onDestroy() override { note(objectName() + ".onDestroy"); }
};

int count(const std::string& e) {
    int n = 0;
    for (auto& x : events) n += x == e;
    return n;
}

// Matches from the first character only: rfind with position 0 cannot look further right. The
// prefix is plain text, so "a" would also pick up an object named "ab".
std::vector<std::string> eventsOf(const std::string& prefix) {
    std::vector<std::string> out;
    for (auto& e : events)
        if (e.rfind(prefix, 0) == 0) out.push_back(e);
    return out;
}

// A backend that writes where input and present fall in the frame.
class RecordingBackend : public Backend {
public:
    // A fixed frame length makes the number of physics steps predictable: 0.02 gives one step per
    // frame, while at 1/60 some frames have a step and others have none.
    explicit RecordingBackend(float dt) : dt_(dt) {}
    void pollInput(Input&) override { note("input"); }
    float frameTime() override { return dt_; }
    void present() override { note("present"); }

private:
    float dt_;
};

// ---------------------------------------------------------------- frame order

using EngineFrame = EngineFixture;

class FrameProbe : public Component {
public:
    int frame = 0;
    GameObject* victim = nullptr;
    void tick() { note("invoke"); }
    void start() override { note("start"); }
    void fixedUpdate() override { note("fixedUpdate"); }
    void update() override {
        note("update");
        if (++frame == 2) {
            invoke(MessageName{"tick"}, 0);
            destroy(victim);
            Scenes::load("siguiente");
        }
    }
    void lateUpdate() override { note("lateUpdate"); }
    static void expose(Operations<FrameProbe>& ops) { ops.add("tick", &FrameProbe::tick); }
};

class Victim : public Component {
public:
    void onDestroy() override { note("onDestroy"); }
};

TEST_F(EngineFrame, OneFrameRunsInTheDocumentedOrder) {
    // One physics step per frame exactly.
    Engine::setBackend(std::make_unique<RecordingBackend>(0.02f));
    Scenes::add("siguiente", [](Scene&) { note("sceneLoad"); });
    Engine::addFixedStepHook([](float) { note("physics"); });
    Engine::addDrawHook([] { note("draw"); });
    auto* probeObj = GameObject::create("probe");
    GameObject::dontDestroyOnLoad(probeObj);
    auto& probe = probeObj->addComponent<FrameProbe>();
    probe.victim = GameObject::create("victim");
    probe.victim->addComponent<Victim>();

    // No fixedUpdate in this frame although physics ran: the fixed phase comes before start, and a
    // component not yet started is passed over.
    Engine::step();
    EXPECT_EQ(events, (std::vector<std::string>{"input", "physics", "start", "update", "lateUpdate", "draw",
                                                "present"}));

    events.clear();
    // The three requests from update land in turn: the delayed call before lateUpdate, then the
    // destruction, then the scene load, all ahead of drawing. So the frame drawn already has the
    // new scene and no longer the victim.
    Engine::step();
    EXPECT_EQ(events, (std::vector<std::string>{"input", "physics", "fixedUpdate", "update", "invoke",
                                                "lateUpdate", "onDestroy", "sceneLoad", "draw", "present"}));
}

// Work added to each phase runs where the table puts it; a callback posted during a frame
// runs in the Calls phase of the next one, after the due delayed calls.
TEST_F(EngineFrame, PhaseWorkAndPostedCallbacksRunWhereTheTableSays) {
    Engine::setBackend(std::make_unique<RecordingBackend>(0.02f));
    const std::pair<FramePhase, const char*> phases[] = {
        {FramePhase::Input, "Input"},         {FramePhase::UiEvents, "UiEvents"},
        {FramePhase::Fixed, "Fixed"},         {FramePhase::Start, "Start"},
        {FramePhase::Update, "Update"},       {FramePhase::Calls, "Calls"},
        {FramePhase::Late, "Late"},           {FramePhase::Destroy, "Destroy"},
        {FramePhase::SceneLoad, "SceneLoad"}, {FramePhase::UiRecord, "UiRecord"},
        {FramePhase::Draw, "Draw"},           {FramePhase::Pace, "Pace"}};
    for (auto [phase, name] : phases) Engine::addWork(phase, [n = std::string(name)] { note(n); });
    Engine::post([] { note("posted before the frame"); });
    auto& probe = GameObject::create("probe")->addComponent<FrameProbe>();
    probe.victim = GameObject::create("victim");
    Scenes::add("siguiente", [](Scene&) { note("sceneLoad"); });

    Engine::step();
    // The recording backend draws nothing, so the interface records nothing.
    EXPECT_EQ(events,
              (std::vector<std::string>{"input", "Input", "UiEvents", "Fixed", "start", "Start", "update",
                                        "Update", "posted before the frame", "Calls", "lateUpdate", "Late",
                                        "Destroy", "SceneLoad", "Draw", "present", "Pace"}));

    events.clear();
    Engine::post([] {
        note("posted between frames");
        Engine::post([] { note("posted from a callback"); });
    });
    Engine::step();
    EXPECT_EQ(count("posted between frames"), 1);
    EXPECT_EQ(count("posted from a callback"), 0);
    EXPECT_LT(std::find(events.begin(), events.end(), "invoke"),
              std::find(events.begin(), events.end(), "posted between frames"));
    events.clear();
    Engine::step();
    EXPECT_EQ(count("posted from a callback"), 1);
    EXPECT_EQ(count("Calls"), 1);

    // Reset drops added work and posted callbacks; the modules' own work stays.
    Engine::post([] { note("posted before reset"); });
    const auto modules = Engine::modules();
    Engine::reset();
    events.clear();
    Engine::runFrames(2);
    EXPECT_TRUE(events.empty());
    EXPECT_EQ(Engine::modules(), modules);
}

// The screen is the backend's: a window's size does not outlive the window.
TEST_F(EngineFrame, ComponentsRunInObjectOrderWhateverOrderTheyWereAddedIn) {
    auto updates = [] {
        std::vector<std::string> out;
        // ".update" has 7 characters. Without the size test the unsigned subtraction would wrap
        // for an event shorter than that, and compare would throw.
        for (auto& e : events)
            if (e.size() > 7 && e.compare(e.size() - 7, 7, ".update") == 0) out.push_back(e);
        return out;
    };
    // Components go onto b and x first and onto a and c a frame later, yet the updates are
    // expected as a, b, c: the creation order of the objects decides, and x, marked before the
    // step, is left out.
    GameObject* a = GameObject::create("a");
    GameObject* b = GameObject::create("b");
    GameObject* x = GameObject::create("x");
    GameObject* c = GameObject::create("c");
    b->addComponent<Recorder>();
    x->addComponent<Recorder>();
    Engine::step();
    // One on an older object, one on the newest, and one object gone.
    a->addComponent<Recorder>();
    c->addComponent<Recorder>();
    GameObject::destroy(x);
    events.clear();
    Engine::step();
    EXPECT_EQ(updates(), (std::vector<std::string>{"a.update", "b.update", "c.update"}));
    GameObject::create("d")->addComponent<Recorder>();
    events.clear();
    Engine::step();
    EXPECT_EQ(updates(), (std::vector<std::string>{"a.update", "b.update", "c.update", "d.update"}));
}

// Gives an older object a Recorder from inside the update pass, once.
class Planter : public Component {
public:
    GameObject* target = nullptr;
    void update() override {
        note(objectName() + ".update");
        if (target) std::exchange(target, nullptr)->addComponent<Recorder>();
    }
};

TEST_F(EngineFrame, AComponentAddedToAnOlderObjectMidPassWaitsForTheNextFrameInItsPlace) {
    GameObject* a = GameObject::create("a");
    GameObject::create("p")->addComponent<Planter>().target = a;
    GameObject::create("b")->addComponent<Recorder>();
    Engine::runFrames(2);
    EXPECT_EQ(events, (std::vector<std::string>{"b.awake", "b.start", "p.update", "a.awake", "b.update",
                                                "b.lateUpdate", "b.fixedUpdate", "a.start", "a.update",
                                                "p.update", "b.update", "a.lateUpdate", "b.lateUpdate"}));
}

TEST_F(EngineFrame, ResetGivesTheDefaultScreenBack) {
    Engine::backend().setScreenSize({64, 48});
    EXPECT_EQ(Engine::backend().screenSize(), (Vec2{64, 48}));
    Engine::reset();
    EXPECT_EQ(Engine::backend().screenSize(), (Vec2{1280, 720}));
}

TEST_F(EngineFrame, CountsCallsOverManyFrames) {
    GameObject::create("a")->addComponent<Recorder>();
    Engine::runFrames(60); // one second at 1/60 s: 50 steps of 0.02 s
    EXPECT_EQ(count("a.awake"), 1);
    EXPECT_EQ(count("a.start"), 1);
    EXPECT_EQ(count("a.update"), 60);
    EXPECT_EQ(count("a.lateUpdate"), 60);
    // 50 in spite of the late start: at 1/60 s the first frame has not gathered 0.02 s, so no
    // physics step is lost before start has run. At 0.02 s a frame the first step would be missed.
    EXPECT_EQ(count("a.fixedUpdate"), 50);
    EXPECT_EQ(count("a.onDestroy"), 0);
    EXPECT_EQ(Time::frameCount, 60);
    EXPECT_NEAR(Time::time, 1.0f, 1e-4f);
    EXPECT_NEAR(Time::fixedTime, 1.0f, 1e-4f);
}

// expectedSteps is the scaled run time divided by 0.02, after the limits. For halfSpeed that is 60
// frames of 1/60 s at 0.5, so 0.5 s and 25 steps; for slowFrames it is 0.3 s and 15.
struct StepCase {
    const char* name;
    float frameTime;
    float timeScale;
    int frames;
    int maxSteps;
    int expectedSteps;
};

class EngineFrameSteps : public EngineFixture, public ::testing::WithParamInterface<StepCase> {};

TEST_P(EngineFrameSteps, FixedStepsFollowScaledTime) {
    const StepCase& c = GetParam();
    Engine::useHeadless(c.frameTime);
    Engine::maxFixedStepsPerFrame = c.maxSteps;
    int steps = 0;
    // The hook holds a reference to the local counter, so no frame may run after this body while
    // the hook is still registered. Inside a physics step deltaTime reads as the step length, not
    // the frame's, whatever the frame time or scale.
    Engine::addFixedStepHook([&](float dt) {
        EXPECT_FLOAT_EQ(dt, 0.02f);
        EXPECT_FLOAT_EQ(Time::deltaTime, 0.02f);
        EXPECT_TRUE(Time::inFixedTimeStep);
        ++steps;
    });
    Time::timeScale = c.timeScale;
    Engine::runFrames(c.frames);
    EXPECT_EQ(steps, c.expectedSteps);
    EXPECT_FALSE(Time::inFixedTimeStep);
}

// The 2 s stall yields 16 steps, under the limit of 20: the frame was counted as at least 0.32 s
// and less than 0.34 s. In the last case a 0.3 s frame holds 15 steps, and the limit of 5 leaves 2
// * 5 = 10.
INSTANTIATE_TEST_SUITE_P(Engine, EngineFrameSteps,
                         ::testing::Values(StepCase{"sixtyFps", 1.0f / 60, 1, 60, 20, 50},
                                           StepCase{"fiftyFps", 0.02f, 1, 10, 20, 10},
                                           StepCase{"paused", 1.0f / 60, 0, 60, 20, 0},
                                           StepCase{"halfSpeed", 1.0f / 60, 0.5f, 60, 20, 25},
                                           StepCase{"slowFrames", 0.1f, 1, 3, 20, 15},
                                           StepCase{"stallCappedByMaximumDeltaTime", 2.0f, 1, 1, 20, 16},
                                           StepCase{"stallCappedBySteps", 0.3f, 1, 2, 5, 10}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(EngineFrame, TimeScaleZeroStopsScaledTimeOnly) {
    Engine::runFrames(6);
    float t = Time::time;
    Time::timeScale = 0;
    // Six frames ran before the pause and six during it, so unscaled time reaches 12/60 s while
    // scaled time stays at t.
    Engine::runFrames(6);
    EXPECT_FLOAT_EQ(Time::deltaTime, 0);
    EXPECT_NEAR(Time::unscaledDeltaTime, 1.0f / 60, 1e-6f);
    EXPECT_FLOAT_EQ(Time::time, t);
    EXPECT_NEAR(Time::unscaledTime, 12.0f / 60, 1e-5f);
}

TEST_F(EngineFrame, RunForRunsWholeFrames) {
    Engine::useHeadless(0.25f);
    Engine::runFor(1.0f);
    EXPECT_EQ(Time::frameCount, 4);
    // 0.1 s is shorter than one frame of 0.25 s, and the run is rounded up to a whole frame: 4
    // becomes 5.
    Engine::runFor(0.1f);
    EXPECT_EQ(Time::frameCount, 5);
}

// ---------------------------------------------------------------- lifecycle

using EngineLifecycle = EngineFixture;

class Spawner : public Component {
public:
    bool spawned = false;
    void update() override {
        note("spawner.update");
        if (!spawned) {
            spawned = true;
            GameObject::create("child")->addComponent<Recorder>();
        }
    }
};

TEST_F(EngineLifecycle, StartRunsBeforeTheFirstUpdateOfAComponentAddedMidFrame) {
    GameObject::create("spawner")->addComponent<Spawner>();
    Engine::step();
    // Awake at once; start and update wait for the next frame.
    EXPECT_EQ(eventsOf("child"), (std::vector<std::string>{"child.awake"}));
    // The second frame holds one physics step, since 2/60 s passes 0.02 s, but it comes before the
    // child's start, so no fixedUpdate appears in the list.
    Engine::step();
    EXPECT_EQ(eventsOf("child"),
              (std::vector<std::string>{"child.awake", "child.start", "child.update", "child.lateUpdate"}));
}

TEST_F(EngineLifecycle, DisabledComponentStartsWhenEnabled) {
    auto& r = GameObject::create("a")->addComponent<Recorder>();
    r.enabled = false;
    // Disabling comes too late to hold back awake, which ran inside addComponent; it holds back
    // start and what follows.
    Engine::runFrames(3);
    EXPECT_EQ(eventsOf("a"), (std::vector<std::string>{"a.awake"}));
    r.enabled = true;
    Engine::step();
    EXPECT_EQ(eventsOf("a"), (std::vector<std::string>{"a.awake", "a.start", "a.update", "a.lateUpdate"}));
}

TEST_F(EngineLifecycle, InactiveObjectWaitsForAwakeAndStart) {
    auto* parent = GameObject::create("p");
    // The parent is switched off before the component is added, so awake cannot run at that point.
    // It then runs inside setActive(true), before the next frame, while start waits for the frame.
    parent->setActive(false);
    auto* o = GameObject::create("a", &parent->transform());
    o->addComponent<Recorder>();
    EXPECT_FALSE(o->activeInHierarchy());
    EXPECT_TRUE(o->activeSelf());
    Engine::runFrames(2);
    EXPECT_TRUE(events.empty());
    parent->setActive(true);
    EXPECT_EQ(eventsOf("a"), (std::vector<std::string>{"a.awake"}));
    Engine::step();
    EXPECT_EQ(count("a.start"), 1);
    EXPECT_EQ(count("a.update"), 1);
}

// Showing, hiding or moving any object up the chain changes what every object below it
// answers, also right after the same object was asked.
TEST_F(EngineLifecycle, ActiveInHierarchyFollowsEveryChangeUpTheChain) {
    auto* abuelo = GameObject::create("abuelo");
    auto* padre = GameObject::create("padre", &abuelo->transform());
    auto* hijo = GameObject::create("hijo", &padre->transform());
    auto* otro = GameObject::create("otro");
    hijo->addComponent<Recorder>();
    struct Paso {
        const char* que;
        std::function<void()> cambio;
        bool activo;
    };
    const std::vector<Paso> pasos{
        {"grandparent hidden", [&] { abuelo->setActive(false); }, false},
        {"grandparent shown", [&] { abuelo->setActive(true); }, true},
        {"parent moved under a hidden object",
         [&] { otro->setActive(false), padre->transform().setParent(&otro->transform()); }, false},
        {"parent moved back", [&] { padre->transform().setParent(&abuelo->transform()); }, true},
        {"child moved under the hidden object", [&] { hijo->transform().setParent(&otro->transform()); },
         false},
        {"hidden object shown", [&] { otro->setActive(true); }, true},
    };
    EXPECT_TRUE(hijo->activeInHierarchy());
    for (const Paso& p : pasos) {
        p.cambio();
        EXPECT_EQ(hijo->activeInHierarchy(), p.activo) << p.que;
        const int antes = count("hijo.update");
        Engine::step();
        EXPECT_EQ(count("hijo.update") - antes, p.activo ? 1 : 0) << p.que;
    }
}

class Tuned : public Component {
public:
    float vida = 0;
    // -1 tells an awake that never ran apart from one that ran before the builder set vida, which
    // would leave 0.
    float vidaEnAwake = -1;
    bool hermanoEnAwake = false;
    void awake() override {
        vidaEnAwake = vida;
        hermanoEnAwake = getComponent<Recorder>() != nullptr;
    }
};

// Inside a scene builder awake is held back until the builder is done; with a plain create it runs
// within addComponent. Hence the value 3 and the Recorder added later are both visible to awake.
TEST_F(EngineLifecycle, BuildersSetValuesBeforeAwake) {
    Scenes::add("pista", [](Scene& s) {
        auto* o = s.create("director");
        o->addComponent<Tuned>().vida = 3;
        o->addComponent<Recorder>();
    });
    Scenes::load("pista");
    auto* t = GameObject::find("director")->getComponent<Tuned>();
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(t->vidaEnAwake, 3);
    EXPECT_TRUE(t->hermanoEnAwake);
}

TEST_F(EngineLifecycle, AddComponentForwardsArgumentsAndReturnsTheComponent) {
    struct WithArgs : Component {
        WithArgs(int a, std::string b) : n(a), s(std::move(b)) {}
        int n;
        std::string s;
    };
    auto* o = GameObject::create("a");
    WithArgs& w = o->addComponent<WithArgs>(7, "siete");
    EXPECT_EQ(&w, o->getComponent<WithArgs>());
    EXPECT_EQ(w.n, 7);
    EXPECT_EQ(w.s, "siete");
    EXPECT_EQ(w.gameObject(), o);
}

// ---------------------------------------------------------------- named messages

using EngineMessages = EngineFixture;

class Receiver : public Component {
public:
    void sinNada() { note(objectName() + ".sinNada()"); }
    void entero(int v) { note(objectName() + ".entero(" + std::to_string(v) + ")"); }
    void real(float v) { note(objectName() + ".real(" + std::to_string(v) + ")"); }
    void texto(const std::string& v) { note(objectName() + ".texto(" + v + ")"); }
    void textoPorValor(std::string v) { note(objectName() + ".textoPorValor(" + v + ")"); }
    void logico(bool v) { note(objectName() + ".logico(" + (v ? "true" : "false") + ")"); }
    void activarEfecto() { note(objectName() + ".activarEfecto()"); }
    // Registered under the same name as the version without argument and writes that same name, so
    // the expected text tells the two apart by the number alone.
    void activarEfectoId(int id) { note(objectName() + ".activarEfecto(" + std::to_string(id) + ")"); }
    // activarEfecto is entered twice with different signatures; the argument of the message
    // decides which one runs. A method left out here cannot be reached by name.
    static void expose(Operations<Receiver>& ops) {
        ops.add("sinNada", &Receiver::sinNada)
            .add("entero", &Receiver::entero)
            .add("real", &Receiver::real)
            .add("texto", &Receiver::texto)
            .add("textoPorValor", &Receiver::textoPorValor)
            .add("logico", &Receiver::logico)
            .add("activarEfecto", &Receiver::activarEfecto)
            .add("activarEfecto", &Receiver::activarEfectoId);
    }
};

// A component that exposes nothing: it must be skipped without complaint.
class Mute : public Component {};

enum class Direction { Send, Upwards, Broadcast };

// An empty arg stands for no argument at all, which is different from 0. expected is in the order
// the objects are reached, and empty where nothing should receive.
struct MessageCase {
    const char* name;
    Direction direction;
    const char* message;
    OpArg arg;
    std::vector<std::string> expected;
};

class EngineMessagesTable : public EngineFixture, public ::testing::WithParamInterface<MessageCase> {};

TEST_P(EngineMessagesTable, ReachTheRightObjectsWithTheirArgument) {
    const MessageCase& c = GetParam();
    // root > mid > leaf, and a second child of mid that is inactive.
    auto* root = GameObject::create("root");
    auto* mid = GameObject::create("mid", &root->transform());
    auto* leaf = GameObject::create("leaf", &mid->transform());
    auto* off = GameObject::create("off", &mid->transform());
    for (auto* o : {root, mid, leaf, off}) {
        o->addComponent<Mute>();
        o->addComponent<Receiver>();
    }
    off->setActive(false);
    switch (c.direction) {
    case Direction::Send:
        mid->sendMessage(MessageName{c.message}, c.arg);
        break;
    case Direction::Upwards:
        mid->sendMessageUpwards(MessageName{c.message}, c.arg);
        break;
    case Direction::Broadcast:
        mid->broadcastMessage(MessageName{c.message}, c.arg);
        break;
    }
    EXPECT_EQ(events, c.expected);
    EXPECT_TRUE(Log::captured().empty());
}

// Arguments convert one way: an int reaches a float parameter as 3.000000, while 1.5 is not cut
// down for an int parameter and the message is missed. A receiver without parameters takes the
// call and drops the argument. With both overloads present, 4 calls the int one only.
INSTANTIATE_TEST_SUITE_P(
    Engine, EngineMessagesTable,
    ::testing::Values(
        MessageCase{"sendNone", Direction::Send, "sinNada", {}, {"mid.sinNada()"}},
        MessageCase{"sendInt", Direction::Send, "entero", 5, {"mid.entero(5)"}},
        MessageCase{"sendFloat", Direction::Send, "real", 2.5f, {"mid.real(2.500000)"}},
        MessageCase{"sendString", Direction::Send, "texto", "hola", {"mid.texto(hola)"}},
        MessageCase{"sendStringByValue",
                    Direction::Send,
                    "textoPorValor",
                    std::string("hola"),
                    {"mid.textoPorValor(hola)"}},
        MessageCase{"sendBool", Direction::Send, "logico", true, {"mid.logico(true)"}},
        MessageCase{"intReachesFloat", Direction::Send, "real", 3, {"mid.real(3.000000)"}},
        MessageCase{"argumentIgnoredByNoArgReceiver", Direction::Send, "sinNada", 9, {"mid.sinNada()"}},
        MessageCase{"noArgumentMissesIntReceiver", Direction::Send, "entero", {}, {}},
        MessageCase{"floatMissesIntReceiver", Direction::Send, "entero", 1.5f, {}},
        MessageCase{"overloadWithoutArgument", Direction::Send, "activarEfecto", {}, {"mid.activarEfecto()"}},
        MessageCase{"overloadWithInt", Direction::Send, "activarEfecto", 4, {"mid.activarEfecto(4)"}},
        MessageCase{"unknownIgnored", Direction::Send, "noExiste", {}, {}},
        MessageCase{"upwardsInt", Direction::Upwards, "entero", 1, {"mid.entero(1)", "root.entero(1)"}},
        MessageCase{
            "upwardsBool", Direction::Upwards, "logico", false, {"mid.logico(false)", "root.logico(false)"}},
        MessageCase{"upwardsUnknownIgnored", Direction::Upwards, "noExiste", 1, {}},
        MessageCase{"broadcastString", Direction::Broadcast, "texto", "x", {"mid.texto(x)", "leaf.texto(x)"}},
        MessageCase{"broadcastFloat",
                    Direction::Broadcast,
                    "real",
                    0.5f,
                    {"mid.real(0.500000)", "leaf.real(0.500000)"}},
        MessageCase{"broadcastUnknownIgnored", Direction::Broadcast, "noExiste", {}, {}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(EngineMessages, UnhandledMessageIsLoggedOnlyWhenAsked) {
    auto* o = GameObject::create("a");
    o->addComponent<Receiver>();
    EXPECT_EQ(o->sendMessage(MessageName{"noExiste"}), 0);
    EXPECT_TRUE(Log::captured().empty());
    EXPECT_EQ(o->sendMessage(MessageName{"noExiste"}, {}, MessageOptions::RequireReceiver), 0);
    EXPECT_TRUE(Log::contains("'noExiste'"));
    Log::startCapture();
    Engine::logUnhandledMessages = true;
    o->broadcastMessage(MessageName{"otro"}, 3);
    EXPECT_TRUE(Log::contains("'otro'"));
}

TEST_F(EngineMessages, DisabledComponentsStillReceive) {
    auto* o = GameObject::create("a");
    o->addComponent<Receiver>().enabled = false;
    EXPECT_EQ(o->sendMessage(MessageName{"entero"}, 2), 1);
    EXPECT_EQ(events, (std::vector<std::string>{"a.entero(2)"}));
}

TEST_F(EngineMessages, InactiveObjectGetsNothing) {
    auto* o = GameObject::create("a");
    o->addComponent<Receiver>();
    o->setActive(false);
    EXPECT_EQ(o->sendMessage(MessageName{"sinNada"}), 0);
    EXPECT_TRUE(events.empty());
}

// Addresses one component instead of the whole object, and reports whether it ran. Unlike
// sendMessage, an unknown name is logged without being asked for.
TEST_F(EngineMessages, CallOperationReachesOneComponent) {
    auto* o = GameObject::create("boton");
    auto& r = o->addComponent<Receiver>();
    EXPECT_TRUE(callOperation(r, "entero", 8));
    EXPECT_TRUE(callOperation(r, "sinNada"));
    EXPECT_FALSE(callOperation(r, "noExiste"));
    EXPECT_EQ(events, (std::vector<std::string>{"boton.entero(8)", "boton.sinNada()"}));
    EXPECT_TRUE(Log::contains("no operation 'noExiste'"));
}

class BaseEffect : public Component {
public:
    void apagar() { note("apagar"); }
    static void expose(Operations<BaseEffect>& ops) { ops.add("apagar", &BaseEffect::apagar); }
};

class DerivedEffect : public BaseEffect {
public:
    void encender() { note("encender"); }
    // This expose hides the one in BaseEffect, so without inherit the derived class would answer
    // to encender but not to apagar.
    static void expose(Operations<DerivedEffect>& ops) {
        ops.inherit<BaseEffect>().add("encender", &DerivedEffect::encender);
    }
};

TEST_F(EngineMessages, DerivedClassCanInheritItsBaseOperations) {
    auto* o = GameObject::create("a");
    o->addComponent<DerivedEffect>();
    o->sendMessage(MessageName{"encender"});
    o->sendMessage(MessageName{"apagar"});
    EXPECT_EQ(events, (std::vector<std::string>{"encender", "apagar"}));
}

// Declared here, so the game's check of its own declarations passes them by.
const DeclaredMessage nadieLoRecibe{"nadieLoRecibe"};
const DeclaredMessage receptorPorVenir{"receptorPorVenir", noReceiverYet};

struct UnreceivedCase {
    const char* name;
    MessageName message;
    bool recorded;
    bool logged;
};

class EngineUnreceived : public EngineFixture, public ::testing::WithParamInterface<UnreceivedCase> {};

TEST_P(EngineUnreceived, AMessageNoClassCanReceiveIsRecordedOnce) {
    const UnreceivedCase& c = GetParam();
    auto* o = GameObject::create("a");
    o->addComponent<Mute>();
    o->sendMessage(c.message);
    o->broadcastMessage(c.message, 2);
    o->sendMessageUpwards(c.message);
    const std::vector<std::string> expected =
        c.recorded ? std::vector<std::string>{c.message.name} : std::vector<std::string>{};
    EXPECT_EQ(Engine::unreceivedMessages(), expected);
    const std::string line = std::string("messages: no receiver anywhere: ") + c.message.name;
    EXPECT_EQ(std::count(Log::captured().begin(), Log::captured().end(), line), c.logged ? 1 : 0);
    Engine::reset();
    EXPECT_TRUE(Engine::unreceivedMessages().empty());
}

INSTANTIATE_TEST_SUITE_P(
    Engine, EngineUnreceived,
    ::testing::Values(UnreceivedCase{"declaredAndReceivedByNoClass", nadieLoRecibe, true, true},
                      // Quiet, as a message without a receiver on its object always was; still recorded.
                      UnreceivedCase{"undeclaredAndReceivedByNoClass", MessageName{"tampocoEste"}, true,
                                     false},
                      // Another class has it: this object simply is not one that listens.
                      UnreceivedCase{"receivedByAnotherClass", MessageName{"entero"}, false, false},
                      UnreceivedCase{"optionalReceiver",
                                     MessageName{"alTocarDePrueba", MessageName::Optional}, false, false},
                      UnreceivedCase{"declaredAwaitingItsReceiver", receptorPorVenir, false, false}),
    [](const auto& info) { return std::string(info.param.name); });

class OnlyBuiltElsewhere : public Component {
public:
    void soloDeclarada() {}
    static void expose(Operations<OnlyBuiltElsewhere>& ops) {
        ops.add("soloDeclarada", &OnlyBuiltElsewhere::soloDeclarada);
    }
};

} // namespace

// Never called: a class that code adds somewhere counts as a receiver before any of it runs.
void buildOnlyBuiltElsewhere(GameObject& o) {
    o.addComponent<OnlyBuiltElsewhere>();
}

namespace {

TEST_F(EngineMessages, EveryClassThatCodeAddsIsAReceiverBeforeItIsBuilt) {
    EXPECT_TRUE(someComponentClassReceives("soloDeclarada"));
    const std::vector<const char*> sites = receiverSites("soloDeclarada");
    ASSERT_EQ(sites.size(), 1u);
    EXPECT_STREQ(sites[0], std::source_location::current().file_name());
    EXPECT_FALSE(someComponentClassReceives("nadieLoRecibe"));
}

// ---------------------------------------------------------------- delayed and repeating calls

using EngineInvoke = EngineFixture;

constexpr MessageName disparoOp{"disparo"};

class Timed : public Component {
public:
    // Holds the scaled time of each call, so its size gives the count and its values the timing.
    std::vector<float> calls;
    void disparo() { calls.push_back(Time::time); }
    // Exists to be refused: a delayed call has no argument to give it.
    void conArgumento(int) {}
    static void expose(Operations<Timed>& ops) {
        ops.add("disparo", &Timed::disparo).add("conArgumento", &Timed::conArgumento);
    }
};

TEST_F(EngineInvoke, DelayedCallRunsOnceWhenDue) {
    auto& t = GameObject::create("a")->addComponent<Timed>();
    t.invoke(disparoOp, 0.5f);
    EXPECT_TRUE(t.isInvoking(disparoOp));
    Engine::runFrames(29);
    EXPECT_TRUE(t.calls.empty());
    Engine::step(); // the frame that reaches 0.5 s
    ASSERT_EQ(t.calls.size(), 1u);
    EXPECT_NEAR(t.calls[0], 0.5f, 1e-4f);
    EXPECT_FALSE(t.isInvoking(disparoOp));
    Engine::runFrames(60);
    EXPECT_EQ(t.calls.size(), 1u);
}

TEST_F(EngineInvoke, RepeatingCallKeepsItsRateUntilCancelled) {
    Engine::useHeadless(0.05f);
    auto& t = GameObject::create("a")->addComponent<Timed>();
    t.invokeRepeating(disparoOp, 0.1f, 0.2f);
    Engine::runFor(1.0f);
    ASSERT_EQ(t.calls.size(), 5u); // 0.1, 0.3, 0.5, 0.7, 0.9
    EXPECT_NEAR(t.calls[4], 0.9f, 1e-4f);
    t.cancelInvoke(disparoOp);
    EXPECT_FALSE(t.isInvoking(disparoOp));
    Engine::runFor(1.0f);
    EXPECT_EQ(t.calls.size(), 5u);
}

TEST_F(EngineInvoke, TimeScaleZeroHoldsDelayedCalls) {
    Engine::useHeadless(0.1f);
    auto& t = GameObject::create("a")->addComponent<Timed>();
    t.invokeRepeating(disparoOp, 0.2f, 0.2f);
    Engine::runFrames(2);
    EXPECT_EQ(t.calls.size(), 1u);
    Time::timeScale = 0;
    Engine::runFrames(20);
    EXPECT_EQ(t.calls.size(), 1u);
    Time::timeScale = 1;
    Engine::runFrames(2);
    EXPECT_EQ(t.calls.size(), 2u);
}

TEST_F(EngineInvoke, CancelAllAndUnknownNames) {
    auto& t = GameObject::create("a")->addComponent<Timed>();
    t.invoke(disparoOp, 1);
    t.invokeRepeating(disparoOp, 2, 1);
    EXPECT_TRUE(t.isInvoking());
    t.cancelInvoke();
    EXPECT_FALSE(t.isInvoking());
    t.invoke(MessageName{"noExiste"}, 0);
    EXPECT_TRUE(Log::contains("no operation 'noExiste'"));
    t.invoke(MessageName{"conArgumento"}, 0); // delayed calls take no argument
    EXPECT_FALSE(t.isInvoking());
}

TEST_F(EngineInvoke, DestroyedComponentsDropTheirCalls) {
    auto* o = GameObject::create("a");
    auto& t = o->addComponent<Timed>();
    t.invokeRepeating(disparoOp, 0, 0.1f);
    GameObject::destroy(o);
    Engine::runFrames(10);
    EXPECT_FALSE(Engine::isAlive(o));
}

// ---------------------------------------------------------------- destruction

using EngineDestroy = EngineFixture;

class SelfDestruct : public Component {
public:
    bool twice = false;
    // Goes on using its object after destroying it: destroy just marks, and the removal waits
    // until the end of the frame. The optional second call must not lead to a second onDestroy.
    void update() override {
        destroy(gameObject());
        if (twice) destroy(gameObject());
        note(gameObject()->isDestroyed() ? "marked" : "alive");
    }
    void onDestroy() override { note("onDestroy"); }
};

TEST_F(EngineDestroy, RemovedAtTheEndOfTheFrameWithOneOnDestroy) {
    auto* o = GameObject::create("coche");
    o->addComponent<SelfDestruct>().twice = true;
    auto* child = GameObject::create("rueda", &o->transform());
    child->addComponent<Recorder>();
    Engine::step();
    EXPECT_EQ(count("marked"), 1);
    EXPECT_EQ(count("onDestroy"), 1);
    EXPECT_EQ(count("rueda.onDestroy"), 1);
    // The child was marked with its parent, so it got no lateUpdate after the mark.
    EXPECT_EQ(count("rueda.lateUpdate"), 0);
    EXPECT_FALSE(Engine::isAlive(o));
    EXPECT_FALSE(Engine::isAlive(child));
    EXPECT_EQ(GameObject::find("coche"), nullptr);
    Engine::runFrames(3);
    EXPECT_EQ(count("onDestroy"), 1);
}

TEST_F(EngineDestroy, MarkedObjectIsHiddenFromFindButStillReadable) {
    auto* o = GameObject::create("coche");
    GameObject::destroy(o);
    EXPECT_TRUE(o->isDestroyed());
    EXPECT_EQ(o->name, "coche");
    EXPECT_EQ(GameObject::find("coche"), nullptr);
    EXPECT_TRUE(Engine::isAlive(o));
    Engine::step();
    EXPECT_FALSE(Engine::isAlive(o));
}

TEST_F(EngineDestroy, DelayedDestroyWaitsScaledTime) {
    Engine::useHeadless(0.1f);
    auto* o = GameObject::create("a");
    o->addComponent<Recorder>();
    // Four frames bring 0.4 s; ten paused ones add nothing, and the next reaches 0.5 s and removes
    // the object in that same frame.
    GameObject::destroy(o, 0.5f);
    Engine::runFrames(4);
    EXPECT_TRUE(Engine::isAlive(o));
    Time::timeScale = 0;
    Engine::runFrames(10);
    EXPECT_TRUE(Engine::isAlive(o));
    Time::timeScale = 1;
    Engine::step();
    EXPECT_FALSE(Engine::isAlive(o));
    EXPECT_EQ(count("a.onDestroy"), 1);
}

TEST_F(EngineDestroy, DestroyingAComponentKeepsItsObject) {
    auto* o = GameObject::create("a");
    auto& r = o->addComponent<Recorder>();
    o->addComponent<Mute>();
    // Marked before its first frame, so there is no update, but awake had already run and
    // onDestroy therefore follows.
    GameObject::destroy(&r);
    Engine::step();
    EXPECT_TRUE(Engine::isAlive(o));
    EXPECT_EQ(o->getComponent<Recorder>(), nullptr);
    EXPECT_NE(o->getComponent<Mute>(), nullptr);
    EXPECT_EQ(count("a.onDestroy"), 1);
    EXPECT_EQ(count("a.update"), 0);
}

TEST_F(EngineDestroy, NeverAwokenComponentGetsNoOnDestroy) {
    auto* o = GameObject::create("a");
    // Has to come before addComponent: an active object would run awake at once, and then
    // onDestroy would be due.
    o->setActive(false);
    o->addComponent<Recorder>();
    GameObject::destroy(o);
    Engine::step();
    EXPECT_TRUE(events.empty());
}

// ---------------------------------------------------------------- scenes

using SceneLoad = EngineFixture;

void buildMenu(Scene& s) {
    s.create("menu")->addComponent<Recorder>();
}

// Puts the Recorder on a child, so tests can reach it by the path pista/tramo and see that ending
// the scene goes down to children.
void buildPista(Scene& s) {
    auto* root = s.create("pista");
    GameObject::create("tramo", &root->transform())->addComponent<Recorder>();
}

TEST_F(SceneLoad, LoadingEndsThePreviousSceneButKeepsPersistentObjects) {
    Scenes::add("MenuPrincipal", &buildMenu);
    Scenes::add("autopista", &buildPista);
    Scenes::load("MenuPrincipal");
    auto* perfil = GameObject::create("perfil");
    perfil->addComponent<Recorder>();
    GameObject::dontDestroyOnLoad(perfil);
    // Not marked itself: it survives the load because its parent does.
    auto* hijo = GameObject::create("hijoDelPerfil", &perfil->transform());
    Engine::runFrames(2);

    // Called between frames, so the switch is complete on return and can be checked without a
    // step.
    Scenes::load("autopista");
    EXPECT_EQ(count("menu.onDestroy"), 1);
    EXPECT_EQ(count("perfil.onDestroy"), 0);
    EXPECT_EQ(GameObject::find("menu"), nullptr);
    EXPECT_EQ(GameObject::find("perfil"), perfil);
    EXPECT_TRUE(Engine::isAlive(hijo));
    EXPECT_NE(GameObject::find("pista/tramo"), nullptr);
    EXPECT_EQ(Scenes::activeName(), "autopista");

    events.clear();
    // The kept profile goes on updating but is not started a second time, while the new scene's
    // component gets its first start.
    Engine::step();
    EXPECT_EQ(count("perfil.update"), 1);
    EXPECT_EQ(count("perfil.start"), 0);
    EXPECT_EQ(count("tramo.start"), 1);
}

TEST_F(SceneLoad, NamesIgnoreLetterCase) {
    Scenes::add("MenuCarro", &buildMenu);
    EXPECT_TRUE(Scenes::has("menucarro"));
    EXPECT_TRUE(Scenes::has("MENUCARRO"));
    EXPECT_TRUE(Scenes::load("mEnUcArRo"));
    // The active name is the spelling given to add, not the one passed to load.
    EXPECT_EQ(Scenes::activeName(), "MenuCarro");
    EXPECT_NE(GameObject::find("menu"), nullptr);
}

TEST_F(SceneLoad, UnknownSceneChangesNothing) {
    Scenes::add("menu", &buildMenu);
    Scenes::load("menu");
    // A failed load returns false and leaves the old scene standing, objects and active name
    // included.
    EXPECT_FALSE(Scenes::load("noExiste"));
    EXPECT_TRUE(Log::contains("'noExiste'"));
    EXPECT_EQ(Scenes::activeName(), "menu");
    EXPECT_NE(GameObject::find("menu"), nullptr);
}

class Loader : public Component {
public:
    // frameCount is already 2 while the second frame's updates run. The load is asked for here and
    // checked again in lateUpdate, which has to find the old menu still there.
    void update() override {
        if (Time::frameCount == 2) {
            Scenes::load("pista");
            note(std::string("pending=") + (Scenes::loadPending() ? "yes" : "no"));
        }
    }
    void lateUpdate() override {
        if (Time::frameCount == 2)
            note(std::string("stillMenu=") + (GameObject::find("menu") ? "yes" : "no"));
    }
};

TEST_F(SceneLoad, LoadDuringAFrameHappensAtItsEnd) {
    Scenes::add("menu", &buildMenu);
    Scenes::add("pista", &buildPista);
    Scenes::load("menu");
    GameObject::find("menu")->addComponent<Loader>();
    Engine::runFrames(2);
    EXPECT_EQ(count("pending=yes"), 1);
    EXPECT_EQ(count("stillMenu=yes"), 1);
    EXPECT_EQ(Scenes::activeName(), "pista");
    EXPECT_FALSE(Scenes::loadPending());
    EXPECT_EQ(GameObject::find("menu"), nullptr);
}

TEST_F(SceneLoad, ReloadingTheActiveSceneBuildsItAgain) {
    Scenes::add("pista", &buildPista);
    Scenes::load("pista");
    // A raw pointer would not do: the rebuilt object could sit at the old address. The reference
    // has to come back empty even though an object of the same name exists again.
    ObjectRef first(GameObject::find("pista"));
    Scenes::load(Scenes::activeName());
    EXPECT_EQ(count("tramo.onDestroy"), 1);
    EXPECT_EQ(count("tramo.awake"), 2);
    EXPECT_NE(GameObject::find("pista"), nullptr);
    EXPECT_EQ(first.get(), nullptr);
}

TEST_F(SceneLoad, ResetStartsFresh) {
    Scenes::add("pista", &buildPista);
    Scenes::load("pista");
    GameObject::dontDestroyOnLoad(GameObject::create("perfil"));
    Time::timeScale = 0.5f;
    Engine::runFrames(5);
    // Goes further than a scene load: the persistent perfil goes as well, and so do the registered
    // scenes. Objects still get their onDestroy, which is why tramo's is counted.
    Engine::reset();
    EXPECT_EQ(Engine::objectCount(), 0);
    EXPECT_FALSE(Scenes::has("pista"));
    EXPECT_EQ(Scenes::activeName(), "");
    EXPECT_EQ(Time::frameCount, 0);
    EXPECT_EQ(Time::timeScale, 1);
    EXPECT_EQ(count("tramo.onDestroy"), 1);
}

// ---------------------------------------------------------------- templates and lookups

using EngineLookup = EngineFixture;

class Marker : public Component {
public:
    int id = 0;
};

// Root and child carry different ids, so a lookup's result shows where it stopped. The child's
// local height of 1 is the basis of the 1.5 checked after building at 0.5.
void buildOponente(GameObject& o) {
    o.tag = "oponente";
    o.addComponent<Marker>().id = 1;
    auto* carroceria = GameObject::create("carroceria", &o.transform());
    carroceria->addComponent<Marker>().id = 2;
    carroceria->transform().setLocalPosition({0, 1, 0});
}

TEST_F(EngineLookup, TemplatesAreBuiltAtAPositionAndRotation) {
    Template oponente{"oponente", &buildOponente};
    auto* o = GameObject::instantiate(oponente, {10, 0.5f, 2}, {0, 90, 0});
    ASSERT_NE(o, nullptr);
    EXPECT_EQ(o->name, "oponente");
    EXPECT_EQ(o->transform().position(), (Vec3{10, 0.5f, 2}));
    EXPECT_EQ(o->transform().eulerAngles(), (Vec3{0, 90, 0}));
    Transform* c = o->transform().find("carroceria");
    ASSERT_NE(c, nullptr);
    // 0.5 + 1; the turn of 90 about the vertical axis does not change heights.
    EXPECT_NEAR(c->position().y, 1.5f, 1e-5f);
    EXPECT_EQ(GameObject::findGameObjectsWithTag("oponente").size(), 1u);
}

TEST_F(EngineLookup, TemplateKeepsItsOwnRotationWhenNoneIsGiven) {
    Template terreno{"terreno", [](GameObject&) {}, {0, 0, 0}, {0, 270, 0}};
    auto* o = GameObject::instantiate(terreno);
    EXPECT_EQ(o->transform().eulerAngles(), (Vec3{0, 270, 0}));
    auto* parent = GameObject::create("tramos");
    // The template's own position is 0, so the world position of 5 shows that it was placed
    // relative to the parent.
    parent->transform().setPosition({5, 0, 0});
    auto* under = GameObject::instantiate(terreno, &parent->transform());
    EXPECT_EQ(under->transform().parent(), &parent->transform());
    EXPECT_EQ(under->transform().position(), (Vec3{5, 0, 0}));
}

TEST_F(EngineLookup, EmptyTemplateBuildsNothing) {
    Template vacio;
    EXPECT_FALSE(vacio);
    EXPECT_EQ(GameObject::instantiate(vacio, {0, 0, 0}, {0, 0, 0}), nullptr);
    EXPECT_EQ(Engine::objectCount(), 0);
    // A refused build leaves exactly one log line and no half-made object.
    EXPECT_EQ(Log::captured().size(), 1u);
}

// Lookups answer by the class a component was added as, by its bases and by interfaces
// it implements, and keep answering right after the answer was first worked out.
class Golpeable {
public:
    virtual ~Golpeable() = default;
};
class Pieza : public Component {};
class Rueda : public Pieza, public Golpeable {};
class Motor : public Pieza {};

TEST_F(EngineLookup, ComponentsAreFoundByTheirClassBasesAndInterfaces) {
    // The second round asks the same questions of a new object, when the answers per class are
    // already known; vez in the message names the round that failed.
    for (int vez = 0; vez < 2; ++vez) {
        auto* o = GameObject::create("carro");
        auto& motor = o->addComponent<Motor>();
        auto& rueda = o->addComponent<Rueda>();
        EXPECT_EQ(o->getComponent<Motor>(), &motor) << vez;
        EXPECT_EQ(o->getComponent<Rueda>(), &rueda) << vez;
        EXPECT_EQ(o->getComponent<Pieza>(), &motor) << vez;
        EXPECT_EQ(o->getComponents<Pieza>().size(), 2u) << vez;
        // Golpeable is not a Component and sits in Rueda as a second base, so the lookup has to
        // return a pointer adjusted to that base.
        EXPECT_EQ(o->getComponent<Golpeable>(), static_cast<Golpeable*>(&rueda)) << vez;
        EXPECT_EQ(o->getComponent<Recorder>(), nullptr) << vez;
        EXPECT_EQ(o->getComponent<Component>(), &motor) << vez;
    }
}

template <class T> std::vector<T*> listados() {
    std::vector<T*> out;
    for (T* c : Engine::componentsOf<T>()) out.push_back(c);
    return out;
}
// What a lookup on every object, in order, finds: what the class's list must hold.
template <class T> std::vector<T*> porObjetos() {
    std::vector<T*> out;
    for (GameObject* o : Engine::objects())
        for (T* c : o->getComponents<T>()) out.push_back(c);
    return out;
}

TEST_F(EngineLookup, ClassListsFollowCreationOrderAsComponentsComeAndGo) {
    auto* a = GameObject::create("a");
    a->addComponent<Motor>();
    auto* b = GameObject::create("b");
    auto* c = GameObject::create("c");
    c->addComponent<Rueda>();
    auto iguales = [](const char* cuando) {
        EXPECT_EQ(listados<Pieza>(), porObjetos<Pieza>()) << cuando;
        EXPECT_EQ(listados<Golpeable>(), porObjetos<Golpeable>()) << cuando;
        EXPECT_EQ(listados<Motor>(), porObjetos<Motor>()) << cuando;
    };
    iguales("first asked");
    EXPECT_EQ(listados<Pieza>().size(), 2u);
    // Added to older objects, so they belong before what is already listed.
    auto& ruedaB = b->addComponent<Rueda>();
    a->addComponent<Motor>();
    GameObject::create("d")->addComponent<Motor>();
    iguales("added to older objects");
    EXPECT_EQ(listados<Pieza>().size(), 5u);
    GameObject::destroy(&ruedaB);
    GameObject::destroy(c);
    iguales("marked, not yet removed");
    EXPECT_EQ(listados<Pieza>().size(), 5u);
    Engine::step();
    iguales("removed");
    EXPECT_EQ(listados<Pieza>().size(), 3u);
    EXPECT_TRUE(listados<Golpeable>().empty());
    Engine::reset();
    EXPECT_TRUE(listados<Pieza>().empty());
}

// A walk that loads a scene (which removes the scene's objects under it) and makes objects
// as it goes: it goes on from where it was, over what is left, and never reaches the objects
// made after it began.
TEST_F(EngineLookup, WalksKeepTheirPlaceWhenObjectsComeAndGo) {
    std::vector<GameObject*> objetos;
    auto poblar = [&] {
        Scenes::add("otra", [](Scene& s) { s.create("nueva")->addComponent<Motor>(); });
        objetos.clear();
        for (const char* nombre : {"p1", "s1", "p2", "s2"}) {
            GameObject* o = GameObject::create(nombre);
            o->addComponent<Motor>();
            if (nombre[0] == 'p') GameObject::dontDestroyOnLoad(o);
            objetos.push_back(o);
        }
    };
    // On the second object, which the load removes under the walk.
    auto alSegundo = [&] {
        GameObject::create("hecha")->addComponent<Motor>();
        objetos[2]->addComponent<Motor>(); // ahead of the walk: it is met
        objetos[0]->addComponent<Rueda>(); // behind it: it is not
        Scenes::load("otra");
    };

    poblar();
    std::vector<std::string> vistos;
    const ObjectList todos = Engine::objects();
    for (GameObject* o : todos) {
        vistos.push_back(o->name);
        if (vistos.size() == 2) alSegundo();
    }
    EXPECT_EQ(vistos, (std::vector<std::string>{"p1", "s1", "p2"}));
    EXPECT_EQ(todos.size(), 2u) << "the list leaves out what was made after it was taken";
    EXPECT_EQ(Engine::objects().size(), 3u) << "p1, p2 and the new scene's object";

    Engine::reset();
    poblar();
    vistos.clear();
    for (Pieza* p : Engine::componentsOf<Pieza>()) {
        vistos.push_back(p->objectName());
        if (vistos.size() == 2) alSegundo();
    }
    EXPECT_EQ(vistos, (std::vector<std::string>{"p1", "s1", "p2", "p2"}));
}

TEST_F(EngineLookup, ComponentsInChildrenAndParents) {
    auto* o = GameObject::instantiate(Template{"oponente", &buildOponente});
    auto* carroceria = o->transform().find("carroceria")->gameObject();
    // Both directions begin at the object itself: the search down stops at id 1 on the root, the
    // search up at id 2 on carroceria.
    EXPECT_EQ(o->getComponentInChildren<Marker>()->id, 1);
    EXPECT_EQ(carroceria->getComponentInParent<Marker>()->id, 2);
    EXPECT_EQ(o->getComponentsInChildren<Marker>().size(), 2u);
    EXPECT_EQ(carroceria->getComponentInParent<Recorder>(), nullptr);

    // From here the child counts only when inactive objects are asked for with true.
    carroceria->setActive(false);
    EXPECT_EQ(o->getComponentsInChildren<Marker>().size(), 1u);
    EXPECT_EQ(o->getComponentsInChildren<Marker>(true).size(), 2u);

    auto* faro = GameObject::create("faro", &o->transform());
    EXPECT_EQ(faro->getComponentInParent<Marker>()->id, 1);
    EXPECT_EQ(faro->getComponent<Marker>(), nullptr);
    // From a component, the same lookups start at its object.
    EXPECT_EQ(o->getComponent<Marker>()->getComponentsInChildren<Marker>(true).size(), 2u);
}

TEST_F(EngineLookup, FindByNamePathAndTag) {
    auto* hud = GameObject::create("hud");
    auto* panel = GameObject::create("panel", &hud->transform());
    auto* vida = GameObject::create("vida", &panel->transform());
    vida->tag = "Player";
    EXPECT_EQ(GameObject::find("vida"), vida);
    EXPECT_EQ(GameObject::find("hud/panel/vida"), vida);
    EXPECT_EQ(GameObject::find("/hud/panel"), panel);
    EXPECT_EQ(GameObject::find("panel/vida"), nullptr); // paths start at a root
    EXPECT_EQ(hud->transform().find("panel/vida"), &vida->transform());
    EXPECT_EQ(GameObject::findWithTag("Player"), vida);
    EXPECT_TRUE(vida->compareTag("Player"));
    // vida itself stays active; an inactive ancestor is enough to hide it from the global lookups.
    panel->setActive(false);
    EXPECT_EQ(GameObject::find("vida"), nullptr);
    EXPECT_EQ(GameObject::findWithTag("Player"), nullptr);
    // A transform finds inactive children too.
    EXPECT_EQ(hud->transform().find("panel/vida"), &vida->transform());
}

// ---------------------------------------------------------------- detached components

using DetachedComponent = EngineFixture;

class Registro : public Component {
public:
    int id = 0;
    std::string nombre;
    void reparar() { note("reparar"); }
    static constexpr MessageName repararOp{"reparar"};
    static void expose(Operations<Registro>& ops) { ops.add(repararOp, &Registro::reparar); }
};

TEST_F(DetachedComponent, RecordsLiveInVectorsOutsideAnyScene) {
    std::vector<Registro> carros(60);
    for (int i = 0; i < 60; ++i) carros[static_cast<std::size_t>(i)].id = i;
    // Forces a reallocation, so a component has to survive being moved or copied with its fields
    // intact while it has no object.
    carros.reserve(500); // moves every element
    EXPECT_EQ(carros[59].id, 59);
    EXPECT_EQ(carros[3].gameObject(), nullptr);
    EXPECT_EQ(carros[3].getComponent<Marker>(), nullptr);
    EXPECT_EQ(Engine::objectCount(), 0);
}

TEST_F(DetachedComponent, CopyOfAnAttachedComponentIsDetached) {
    auto* o = GameObject::create("coche");
    auto& vivo = o->addComponent<Registro>();
    vivo.id = 7;
    vivo.nombre = "Rayo";
    vivo.invoke(Registro::repararOp, 1);

    Registro copia = vivo;
    EXPECT_EQ(copia.id, 7);
    EXPECT_EQ(copia.nombre, "Rayo");
    EXPECT_EQ(copia.gameObject(), nullptr);
    EXPECT_FALSE(copia.isInvoking());
    EXPECT_TRUE(vivo.isInvoking(Registro::repararOp));

    Registro movida = std::move(copia);
    EXPECT_EQ(movida.gameObject(), nullptr);

    // Assigning a record into a live component copies the fields, not the object.
    Registro otro;
    otro.id = 9;
    vivo = otro;
    EXPECT_EQ(vivo.id, 9);
    EXPECT_EQ(vivo.gameObject(), o);
    EXPECT_TRUE(vivo.isInvoking(Registro::repararOp));
}

TEST_F(DetachedComponent, EngineOperationsAreHarmless) {
    Registro r;
    r.invoke(Registro::repararOp, 0);
    r.invokeRepeating(Registro::repararOp, 0, 1);
    r.sendMessage(Registro::repararOp);
    r.broadcastMessage(Registro::repararOp, 1);
    r.cancelInvoke();
    EXPECT_FALSE(r.isInvoking(Registro::repararOp));
    EXPECT_FALSE(r.isActiveAndEnabled());
    EXPECT_EQ(r.objectName(), "");
    r.transform().translate({1, 2, 3});
    EXPECT_EQ(r.transform().position(), Vec3::zero());
    EXPECT_FALSE(callOperation(r, "reparar"));
    Component::destroy(&r);
    Engine::runFrames(3);
    EXPECT_TRUE(events.empty());
    EXPECT_FALSE(Log::captured().empty());
}

// ---------------------------------------------------------------- scripted input

using EngineInput = EngineFixture;

class KeyWatcher : public Component {
public:
    // The order of the questions fixes the order of the notes within a frame, whatever order the
    // events came in.
    void update() override {
        if (Input::getKeyDown(Key::Left)) note("down@" + std::to_string(Time::frameCount));
        if (Input::getKey(Key::Left)) note("held@" + std::to_string(Time::frameCount));
        if (Input::getKeyUp(Key::Left)) note("up@" + std::to_string(Time::frameCount));
        if (Input::getKeyDown(KeyBack)) note("back@" + std::to_string(Time::frameCount));
        for (Vec2 t : Input::taps()) note("tap " + std::to_string(int(t.x)) + "," + std::to_string(int(t.y)));
    }
};

TEST_F(EngineInput, ScriptedEventsArriveInTheFrameThatReachesTheirTime) {
    auto& headless = Engine::useHeadless();
    GameObject::create("w")->addComponent<KeyWatcher>();
    // At 1/60 s, 0.5 s is frame 30 and 1.0 s frame 60. press lets go by itself one frame later,
    // hence up@31, while keyDown for Escape has no release and stays held to the end. back is
    // noted before the tap, though scripted after it, because the watcher asks for keys first.
    headless.script({{0.5f, InputEvent::press(Key::Left)},
                     {1.0f, InputEvent::tap(640, 360)},
                     {1.0f, InputEvent::keyDown(Key::Escape)},
                     {1.5f, InputEvent::setTilt({0.3f, 0, -1})}});
    Engine::runFor(2.0f);
    EXPECT_EQ(events, (std::vector<std::string>{"down@30", "held@30", "up@31", "back@60", "tap 640,360"}));
    EXPECT_TRUE(Input::getKey(Key::Escape));
    EXPECT_FLOAT_EQ(Input::tilt().x, 0.3f);
    EXPECT_TRUE(headless.scriptDone());
}

// The built-in driver and input scripts inject their keys; a window run must see them just
// as a headless one does, or the same seed drives two different races.
TEST_F(EngineInput, InjectedEventsReachAnyBackend) {
    Engine::setBackend(std::make_unique<RecordingBackend>(1.0f / 60));
    GameObject::create("w")->addComponent<KeyWatcher>();
    Engine::step();
    // Injected between frames, so it is seen in frame 2, after that frame's input poll; the
    // release follows by itself in frame 3.
    Input::inject(InputEvent::press(Key::Left));
    Input::inject(InputEvent::tap(10, 20));
    Engine::runFrames(2);
    EXPECT_EQ(events, (std::vector<std::string>{"input", "present", "input", "down@2", "held@2", "tap 10,20",
                                                "present", "input", "up@3", "present"}));
}

TEST_F(EngineInput, QueuedEventsArriveNextFrameAndKeyNamesParse) {
    Engine::runFrames(3);
    Engine::headless()->queue(InputEvent::keyDown(*keyFromName("Space")));
    Engine::step();
    EXPECT_TRUE(Input::getKeyDown(Key::Space));
    Engine::step();
    EXPECT_FALSE(Input::getKeyDown(Key::Space));
    EXPECT_TRUE(Input::getKey(Key::Space));
    EXPECT_EQ(keyFromName("back"), Key::Escape);
    EXPECT_EQ(keyFromName("nope"), std::nullopt);
    EXPECT_STREQ(keyName(Key::D), "d");
    // Every key reads back from its own name.
    for (int i = 0; i < static_cast<int>(Key::Count); ++i)
        EXPECT_EQ(keyFromName(keyName(static_cast<Key>(i))), static_cast<Key>(i))
            << keyName(static_cast<Key>(i));
    EXPECT_EQ(keyFromName("KeypadEnter"), Key::KeypadEnter);
}

// Two fingers and the mouse at once: each pointer keeps its own state, and the single-pointer
// queries follow the one that went down first until it goes up.
TEST_F(EngineInput, PointersKeepTheirOwnStateAndThePrimaryIsTheFirstDown) {
    auto& headless = Engine::useHeadless();
    auto estado = [](PointerId id) {
        const Pointer* p = Input::pointer(id);
        if (!p) return std::string("-");
        return std::string(p->down ? "D" : "") + (p->held ? "H" : "") + (p->up ? "U" : "") + " " +
               std::to_string(int(p->position.x)) + "," + std::to_string(int(p->delta.x));
    };
    // What each pointer and the primary queries read after the frame's events.
    struct Paso {
        std::string raton, dedo1, dedo2;
        bool abajo, sostenido, arriba;
        Vec2 posicion;
        std::vector<InputEvent> eventos;
    };
    using E = InputEvent;
    const Paso pasos[] = {
        {"DH 10,0",
         "DH 100,0",
         "-",
         true,
         true,
         false,
         {10, 0},
         {E::pointerDown(10, 0), E::pointerDown(100, 0, 1)}},
        // The second finger's moves and taps leave the primary as it is.
        {"H 10,0",
         "H 150,50",
         "-",
         false,
         true,
         false,
         {10, 0},
         {E::pointerMove(130, 0, 1), E::pointerMove(150, 0, 1), E::tap(150, 0, 1)}},
        {"U 12,2", "H 150,0", "-", false, false, true, {12, 0}, {E::pointerUp(12, 0)}},
        // With the primary gone, the next finger down is the primary.
        {"-", "H 150,0", "DH 300,0", true, true, false, {300, 0}, {E::pointerDown(300, 0, 2)}},
        {"-",
         "U 160,10",
         "U 300,0",
         false,
         false,
         true,
         {300, 0},
         {E::pointerUp(160, 0, 1), E::pointerUp(300, 0, 2)}},
        // Up and down again within one frame: down and up at once, and held.
        {"-",
         "DHU 7,0",
         "-",
         true,
         true,
         true,
         {7, 0},
         {E::pointerDown(5, 0, 1), E::pointerUp(5, 0, 1), E::pointerDown(7, 0, 1)}},
        {"-", "U 7,0", "-", false, false, true, {7, 0}, {E::pointerUp(7, 0, 1)}},
        {"-", "-", "-", false, false, false, {7, 0}, {}},
    };
    int n = 0;
    for (const Paso& paso : pasos) {
        SCOPED_TRACE("step " + std::to_string(n++));
        for (const InputEvent& e : paso.eventos) headless.queue(e);
        Engine::step();
        EXPECT_EQ(estado(MousePointer), paso.raton);
        EXPECT_EQ(estado(1), paso.dedo1);
        EXPECT_EQ(estado(2), paso.dedo2);
        EXPECT_EQ(Input::pointerDown(), paso.abajo);
        EXPECT_EQ(Input::pointerHeld(), paso.sostenido);
        EXPECT_EQ(Input::pointerUp(), paso.arriba);
        EXPECT_EQ(Input::pointerPosition(), paso.posicion);
    }
}
} // namespace
