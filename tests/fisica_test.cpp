// The physics layer: triggers and contacts (who hears what, once per pair and step, also
// when something is destroyed or disabled inside), bodies moved by game code, forces and
// drag, kinematic bodies, compound shapes, scale, raycasts, determinism and clean-up.
#include "platform/backends/Headless.h"
#include "platform/core/Engine.h"
#include "platform/core/Time.h"
#include "platform/physics/Physics.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

namespace {

// Shared log of the callbacks the test components receive, in call order. It keeps growing through
// a whole test and is emptied in SetUp, so a count covers every step since the test began. Entries
// carry object names alone, so two objects with the same name in one test could not be told apart.
std::vector<std::string> heard;

// Writes every physics call it gets as "<receiver> <call> <other>".
class Listener : public Component {
public:
    // Optional extra reaction to a trigger enter. It runs after the entry is logged, so the enter
    // is recorded even when the reaction destroys the other object.
    std::function<void(Collider&)> onEnter;
    void onTriggerEnter(Collider& o) override {
        note("triggerEnter", o);
        if (onEnter) onEnter(o);
    }
    void onTriggerStay(Collider& o) override { note("triggerStay", o); }
    void onTriggerExit(Collider& o) override { note("triggerExit", o); }
    void onCollisionEnter(Collision& c) override {
        note("collisionEnter", *c.collider);
        lastEnter = c;
    }
    void onCollisionStay(Collision& c) override { note("collisionStay", *c.collider); }
    void onCollisionExit(Collision& c) override { note("collisionExit", *c.collider); }
    // Copy of the latest collision enter, kept so a test can look at contacts and impulse after
    // the frames have run. A later enter overwrites it, and its contacts are empty until the first
    // one.
    Collision lastEnter;

private:
    // The receiver comes first: a car entering a zone gives "zone triggerEnter car" on the zone's
    // listener and "car triggerEnter zone" on the car's.
    void note(const char* what, Collider& o) {
        heard.push_back(objectName() + " " + what + " " + o.objectName());
    }
};

// Counts whole-string matches, so the text must have exactly the form that note() builds; a
// misspelt event counts as 0 and would let an "expect none" check pass.
int count(const std::string& e) {
    int n = 0;
    for (auto& h : heard) n += h == e;
    return n;
}

// Resets the engine before and after each test, so objects, gravity and frame time set by one test
// do not reach the next. With 0.02 s frames, runFrames(50) is one simulated second, which the
// expected values below rely on.
class Fisica : public ::testing::Test {
protected:
    void SetUp() override {
        Engine::reset();
        heard.clear();
        // One physics step per frame.
        Engine::useHeadless(0.02f);
    }
    void TearDown() override { Engine::reset(); }

    // Builds a box whose size is given in full edge lengths, centred on the position. Without a
    // body the collider is static; with one it is dynamic and falls unless floating() or
    // isKinematic says otherwise.
    static GameObject* box(const std::string& name, Vec3 at, Vec3 size, bool body, bool trigger = false) {
        GameObject* o = GameObject::create(name);
        o->transform().setPosition(at);
        auto& c = o->addComponent<BoxCollider>();
        c.size = size;
        c.isTrigger = trigger;
        if (body) o->addComponent<RigidBody>();
        return o;
    }
    // The slab is 1 high and centred at -0.5, so its top lies at y = 0 and a unit box at rest on
    // it has its centre at 0.5.
    static GameObject* ground() { return box("ground", {0, -0.5f, 0}, {40, 1, 40}, false); }
    // Turns gravity off and hands back the body for further setup. The object must already have a
    // RigidBody, since the pointer is dereferenced unchecked.
    static RigidBody& floating(GameObject* o) {
        auto& rb = *o->getComponent<RigidBody>();
        rb.useGravity = false;
        return rb;
    }
};

// ---------------------------------------------------------------- triggers

TEST_F(Fisica, TriggerEnterStayExitOncePerPairAndStepOnBothObjects) {
    box("zone", {0, 0, 0}, {2, 2, 2}, false, true)->addComponent<Listener>();
    GameObject* car = box("car", {-3, 0, 0}, {1, 1, 1}, true);
    car->addComponent<Listener>();
    floating(car).setVelocity({10, 0, 0});
    // 6 m at 10 m/s: inside for x in (-1.5, 1.5), 15 steps of 0.2 m give about 15 steps in.
    Engine::runFrames(60);
    for (const char* who : {"zone", "car"}) {
        std::string other = std::string(who) == "zone" ? "car" : "zone";
        SCOPED_TRACE(who);
        EXPECT_EQ(count(std::string(who) + " triggerEnter " + other), 1);
        EXPECT_EQ(count(std::string(who) + " triggerExit " + other), 1);
        // About 15 steps overlap and the first of them is the enter, which leaves about 14 stays;
        // the range 12 to 16 allows for rounding at the two edges.
        EXPECT_GE(count(std::string(who) + " triggerStay " + other), 12);
        EXPECT_LE(count(std::string(who) + " triggerStay " + other), 16);
    }
    // Enter comes before every stay, exit after.
    std::vector<std::string> zone;
    // Keeps the entries whose receiver is the zone, as rfind with position 0 is a prefix test. The
    // car's entries are interleaved with them and would hide the order.
    for (auto& h : heard)
        if (h.rfind("zone ", 0) == 0) zone.push_back(h);
    // Must stop the test here, because front() and back() on an empty vector are undefined.
    ASSERT_FALSE(zone.empty());
    EXPECT_EQ(zone.front(), "zone triggerEnter car");
    EXPECT_EQ(zone.back(), "zone triggerExit car");
    // A trigger does not push.
    EXPECT_FLOAT_EQ(car->getComponent<RigidBody>()->velocity().x, 10);
}

// Handlers a class gets from a base of its own are its handlers too; a class with only some
// of them hears only those.
class SoloEntrada : public Component {
public:
    void onTriggerEnter(Collider& o) override { heard.push_back(objectName() + " enter " + o.objectName()); }
};
class EntradaHeredada : public SoloEntrada {};

TEST_F(Fisica, InheritedHandlersAreCalledAndOnlyTheOverriddenOnes) {
    box("zone", {0, 0, 0}, {2, 2, 2}, false, true)->addComponent<EntradaHeredada>();
    GameObject* car = box("car", {-3, 0, 0}, {1, 1, 1}, true);
    car->addComponent<SoloEntrada>();
    floating(car).setVelocity({10, 0, 0});
    Engine::runFrames(60);
    // Comparing the whole log shows more than the two enters: no stay or exit was logged for
    // handlers these classes lack, and the zone was told before the car.
    EXPECT_EQ(heard, (std::vector<std::string>{"zone enter car", "car enter zone"}));
}

// The car has a body but no collider of its own. The sensor spans x from 0.5 to 1.5 and the
// traffic box from 0.7 to 1.7, so they overlap from the first step, and both the sensor's object
// and the body's object must hear it.
TEST_F(Fisica, TriggerOnAChildOfABodyAlsoTellsTheBody) {
    GameObject* car = GameObject::create("car");
    car->addComponent<RigidBody>().useGravity = false;
    car->addComponent<Listener>();
    GameObject* sensor = GameObject::create("sensor", &car->transform());
    sensor->transform().setLocalPosition({1, 0, 0});
    sensor->addComponent<BoxCollider>().isTrigger = true;
    sensor->addComponent<Listener>();
    GameObject* traffic = box("traffic", {1.2f, 0, 0}, {1, 1, 1}, true);
    floating(traffic);
    Engine::runFrames(2);
    EXPECT_EQ(count("sensor triggerEnter traffic"), 1);
    EXPECT_EQ(count("car triggerEnter traffic"), 1);
    // The body's own sensor does not report the body.
    for (auto& h : heard) EXPECT_EQ(h.find("triggerEnter car"), std::string::npos) << h;
}

// One way for an object to stop overlapping a trigger. The function is applied to the car between
// frames, not from inside a callback.
struct LeaveCase {
    const char* name;
    std::function<void(GameObject*)> leave;
    // The one that left still hears its exit (its object is still there and active).
    bool leaverHearsExit;
};
// GoogleTest finds this overload by argument-dependent lookup and prints the case name in its
// messages instead of the raw bytes of the struct.
void PrintTo(const LeaveCase& c, std::ostream* os) {
    *os << c.name;
}

class FisicaLeaving : public Fisica, public ::testing::WithParamInterface<LeaveCase> {};

// The zone must get exactly one exit however the car goes, while the car hears its own only if its
// object survives and stays active. Three more frames then show that the pair is really forgotten.
TEST_P(FisicaLeaving, TriggerGetsOneExitWhenTheOtherStopsBeingThere) {
    box("zone", {0, 0, 0}, {4, 4, 4}, false, true)->addComponent<Listener>();
    GameObject* car = box("car", {0, 0, 0}, {1, 1, 1}, true);
    floating(car);
    car->addComponent<Listener>();
    Engine::runFrames(3);
    // Stops here if the overlap never began, since the exit counts below would then mean nothing.
    ASSERT_EQ(count("zone triggerEnter car"), 1);
    GetParam().leave(car);
    Engine::runFrames(3);
    EXPECT_EQ(count("zone triggerExit car"), 1);
    EXPECT_EQ(count("car triggerExit zone"), GetParam().leaverHearsExit ? 1 : 0);
    // And nothing more after.
    int stays = count("zone triggerStay car");
    Engine::runFrames(3);
    EXPECT_EQ(count("zone triggerStay car"), stays);
    EXPECT_EQ(count("zone triggerExit car"), 1);
}

// The last lambda makes the case name part of the test name, so names must be unique and use just
// letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Ways, FisicaLeaving,
    ::testing::Values(LeaveCase{"destroyed", [](GameObject* o) { GameObject::destroy(o); }, false},
                      LeaveCase{"colliderDestroyed",
                                [](GameObject* o) { GameObject::destroy(o->getComponent<BoxCollider>()); },
                                true},
                      LeaveCase{"colliderDisabled",
                                [](GameObject* o) { o->getComponent<BoxCollider>()->enabled = false; }, true},
                      LeaveCase{"deactivated", [](GameObject* o) { o->setActive(false); }, false},
                      LeaveCase{"teleportedAway",
                                [](GameObject* o) {
                                    // The collider stays alive and enabled and just ends up far
                                    // outside the zone's 4 m box, so both sides hear the exit.
                                    o->transform().setPosition({50, 0, 0});
                                },
                                true}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(Fisica, HandlerMayDestroyWhatEntered) {
    // Kill volume: everything that enters is destroyed from inside the callback; two enter
    // in the same step, and the frame runs several steps before the removal.
    Engine::useHeadless(0.1f);
    auto& kill = box("kill", {0, 0, 0}, {4, 4, 4}, false, true)->addComponent<Listener>();
    kill.onEnter = [](Collider& o) { GameObject::destroy(o.gameObject()); };
    for (const char* n : {"a", "b"}) {
        GameObject* o = box(n, {0, 0, 0}, {1, 1, 1}, true);
        floating(o);
        o->addComponent<Listener>();
    }
    Engine::runFrames(3);
    EXPECT_EQ(count("kill triggerEnter a"), 1);
    EXPECT_EQ(count("kill triggerEnter b"), 1);
    EXPECT_EQ(count("kill triggerExit a"), 1);
    EXPECT_EQ(count("kill triggerExit b"), 1);
    // Destroyed in the step they entered: they still hear that step, then nothing.
    EXPECT_EQ(count("a triggerEnter kill"), 1);
    EXPECT_EQ(count("a triggerExit kill"), 0);
    // The object still exists during the remaining steps of that frame, yet must hear nothing in
    // them; a stay here would mean that destroyed objects keep getting callbacks.
    EXPECT_EQ(count("a triggerStay kill"), 0);
    EXPECT_EQ(GameObject::find("a"), nullptr);
}

// The boxes overlap and one is a trigger, but neither has a RigidBody, so the pair must stay
// silent for both listeners.
TEST_F(Fisica, TwoStaticThingsNeverReport) {
    box("zone", {0, 0, 0}, {4, 4, 4}, false, true)->addComponent<Listener>();
    box("wall", {0, 0, 0}, {1, 1, 1}, false)->addComponent<Listener>();
    Engine::runFrames(5);
    EXPECT_TRUE(heard.empty());
}

// ---------------------------------------------------------------- contacts

TEST_F(Fisica, DroppedBoxTouchesTheGroundOnceThenStays) {
    ground()->addComponent<Listener>();
    GameObject* crate = box("crate", {0, 2, 0}, {1, 1, 1}, true);
    auto& l = crate->addComponent<Listener>();
    Engine::runFrames(100);
    EXPECT_EQ(count("crate collisionEnter ground"), 1);
    EXPECT_EQ(count("ground collisionEnter crate"), 1);
    // Falling 1.5 m takes about 0.55 s, or 28 steps, which leaves some 70 of the 100 steps in
    // contact; 40 is a loose lower bound.
    EXPECT_GT(count("crate collisionStay ground"), 40);
    EXPECT_NEAR(crate->transform().position().y, 0.5f, 0.02f);
    // Seen from the crate: the ground pushes up, and came at it from below.
    ASSERT_FALSE(l.lastEnter.contacts.empty());
    EXPECT_NEAR(l.lastEnter.contacts[0].normal.y, 1, 1e-3f);
    // The velocity is that of the other object as seen from the receiver, so it points up for a
    // falling crate. Impact speed is about sqrt(2 * 9.81 * 1.5) = 5.4 m/s, above the bound of 4.
    EXPECT_GT(l.lastEnter.relativeVelocity.y, 4);
    EXPECT_GT(l.lastEnter.impulse.y, 0);
    // The ground is a collider without a body, so there is no body to report.
    EXPECT_EQ(l.lastEnter.rigidbody, nullptr);

    // Lifting the crate by its transform has to end the contact as a real separation would, with
    // one exit on each side.
    crate->transform().setPosition({0, 5, 0});
    Engine::runFrames(2);
    EXPECT_EQ(count("crate collisionExit ground"), 1);
    EXPECT_EQ(count("ground collisionExit crate"), 1);
}

TEST_F(Fisica, StaticColliderMovedByItsTransformIsHitWhereItIsNow) {
    // A road piece slides under the drop point; a second drop where it was falls through.
    GameObject* road = box("road", {0, -0.5f, 0}, {4, 1, 4}, false);
    // Fifty moves of 0.2 m bring the road to x = 10, covering 8 to 12. A step after each move lets
    // the physics side follow the transform gradually instead of in one jump.
    for (int i = 0; i < 50; ++i) {
        road->transform().translate({0.2f, 0, 0}, Space::World);
        Engine::step();
    }
    ASSERT_NEAR(road->transform().position().x, 10, 1e-3f);
    GameObject* here = box("here", {10, 1, 0}, {1, 1, 1}, true);
    GameObject* there = box("there", {0, 1, 0}, {1, 1, 1}, true);
    Engine::runFrames(60);
    EXPECT_NEAR(here->transform().position().y, 0.5f, 0.05f);
    // With nothing below it the box falls for 60 steps, 1.2 s, about 7.2 m, ending near y = -6.2.
    EXPECT_LT(there->transform().position().y, -5);
}

TEST_F(Fisica, BodyAtRestWakesWhenTheGroundUnderItMoves) {
    GameObject* road = box("road", {0, -0.5f, 0}, {4, 1, 4}, false);
    GameObject* crate = box("crate", {0, 0.5f, 0}, {1, 1, 1}, true);
    Engine::runFrames(200);
    // The crate has to be asleep first, otherwise it would fall anyway and the test would say
    // nothing about waking.
    ASSERT_TRUE(crate->getComponent<RigidBody>()->isSleeping());
    road->transform().setPosition({20, -0.5f, 0});
    Engine::runFrames(50);
    // One second of free fall is about 5 m, so a crate that woke promptly is near y = -4.5; one
    // still asleep would be at 0.5.
    EXPECT_LT(crate->transform().position().y, -3);
}

// Writing the transform moves the body without turning the jump into speed. The next step adds 5
// m/s * 0.02 s = 0.1 m to the new place, giving 100.1, and the 90 degree turn leaves the
// world-space velocity along x.
TEST_F(Fisica, BodyMovedByItsTransformIsTeleportedAndKeepsItsVelocity) {
    GameObject* car = box("car", {0, 0, 0}, {1, 1, 1}, true);
    auto& rb = floating(car);
    rb.setVelocity({5, 0, 0});
    Engine::step();
    EXPECT_NEAR(car->transform().position().x, 0.1f, 1e-5f);
    car->transform().setPosition({100, 0, 0});
    car->transform().setEulerAngles({0, 90, 0});
    Engine::step();
    EXPECT_NEAR(car->transform().position().x, 100.1f, 1e-4f);
    EXPECT_NEAR(car->transform().eulerAngles().y, 90, 1e-3f);
    EXPECT_NEAR(rb.velocity().x, 5, 1e-5f);
    EXPECT_NEAR(rb.position().x, 100.1f, 1e-4f);
}

// ---------------------------------------------------------------- forces

struct ForceCase {
    const char* name;
    ForceMode mode;
    Vec3 amount;
    float mass;
    // Velocity after one step of 0.02 s, with no gravity and no drag.
    Vec3 expected;
};
void PrintTo(const ForceCase& c, std::ostream* os) {
    *os << c.name;
}

class FisicaForces : public Fisica, public ::testing::WithParamInterface<ForceCase> {};

// Pushes a floating body once and compares its velocity after one step with the table. The second
// step pushes nothing: if the Force case, 1 m/s per step, were carried over, x would read 2.
TEST_P(FisicaForces, VelocityAfterOneStep) {
    const ForceCase& c = GetParam();
    GameObject* o = box("o", {0, 0, 0}, {1, 1, 1}, true);
    auto& rb = floating(o);
    rb.mass = c.mass;
    rb.angularDrag = 0;
    rb.addForce(c.amount, c.mode);
    Engine::step();
    Vec3 v = rb.velocity();
    EXPECT_NEAR(v.x, c.expected.x, 1e-4f);
    EXPECT_NEAR(v.y, c.expected.y, 1e-4f);
    EXPECT_NEAR(v.z, c.expected.z, 1e-4f);
    // A force lasts one step only.
    Engine::step();
    EXPECT_NEAR(rb.velocity().x, c.expected.x, 1e-4f);
}

// Worked values: an impulse of 12 on 3 kg gives 4 m/s; a velocity change of 2 gives 2 whatever the
// mass; 100 N on 2 kg for 0.02 s gives 1; 50 m/s² for 0.02 s gives 1 whatever the mass.
INSTANTIATE_TEST_SUITE_P(
    Modes, FisicaForces,
    ::testing::Values(
        ForceCase{"impulseOfMassTimesV", ForceMode::Impulse, {3 * 4.0f, 0, 0}, 3, {4, 0, 0}},
        ForceCase{"velocityChangeIgnoresMass", ForceMode::VelocityChange, {0, 0, 2}, 7, {0, 0, 2}},
        ForceCase{"forceOverOneStep", ForceMode::Force, {100, 0, 0}, 2, {1, 0, 0}},
        ForceCase{"accelerationOverOneStep", ForceMode::Acceleration, {0, 50, 0}, 9, {0, 1, 0}}),
    [](const auto& info) { return std::string(info.param.name); });

// A yaw of 90 degrees turns the body's own z axis onto world x. No step runs between the turn and
// the push or before the reads, so the push must use the transform's new rotation and show in the
// velocity at once.
TEST_F(Fisica, RelativeForceUsesTheBodysOwnAxes) {
    GameObject* o = box("o", {0, 0, 0}, {1, 1, 1}, true);
    o->transform().setEulerAngles({0, 90, 0});
    auto& rb = floating(o);
    rb.addRelativeForce({0, 0, 2}, ForceMode::VelocityChange);
    EXPECT_NEAR(rb.velocity().x, 2, 1e-5f);
    EXPECT_NEAR(rb.velocity().z, 0, 1e-5f);
}

TEST_F(Fisica, TorqueImpulseSpinsAboutTheAxis) {
    GameObject* o = box("o", {0, 0, 0}, {1, 1, 1}, true);
    auto& rb = floating(o);
    rb.angularDrag = 0;
    // A 1 kg unit cube has I = 1/6 about each axis.
    rb.addTorque({0, 1, 0}, ForceMode::Impulse);
    Engine::step();
    // An impulse of 1 divided by an inertia of 1/6 gives 6 rad/s. One step turns the cube by 0.12
    // rad, about 7 degrees, which the check on the y angle below sees.
    EXPECT_NEAR(rb.angularVelocity().y, 6, 0.05f);
    EXPECT_NEAR(rb.angularVelocity().x, 0, 1e-4f);
    EXPECT_GT(o->transform().eulerAngles().y, 1);
}

TEST_F(Fisica, DragDampsAsDocumented) {
    GameObject* o = box("o", {0, 0, 0}, {1, 1, 1}, true);
    auto& rb = floating(o);
    rb.drag = 1;
    rb.setVelocity({10, 0, 0});
    Engine::runFrames(50);
    // Each step divides the speed by 1 + drag * 0.02 = 1.02, so after 50 steps 10 m/s has become
    // about 3.7 m/s.
    EXPECT_NEAR(rb.velocity().x, 10 * std::pow(1 / 1.02f, 50.0f), 1e-3f);
}

TEST_F(Fisica, GravityPullsOnlyBodiesThatUseItAndAreNotKinematic) {
    GameObject* falls = box("falls", {0, 10, 0}, {1, 1, 1}, true);
    GameObject* kinematic = box("kinematic", {5, 10, 0}, {1, 1, 1}, true);
    kinematic->getComponent<RigidBody>()->isKinematic = true;
    GameObject* floats = box("floats", {10, 10, 0}, {1, 1, 1}, true);
    floating(floats);
    Engine::runFrames(50);
    // One second of free fall with the usual semi-implicit steps.
    EXPECT_NEAR(falls->getComponent<RigidBody>()->velocity().y, -9.81f, 1e-3f);
    // Velocity is updated before position, so n steps fall g * dt² * n(n + 1) / 2. For 50 steps
    // that is about 5.003 m, slightly more than the 4.905 m of the exact formula.
    EXPECT_NEAR(falls->transform().position().y, 10 - 0.5f * 9.81f * 1.02f, 0.01f);
    // Exact comparison on purpose: a body that gravity skips must not drift even by rounding.
    EXPECT_EQ(kinematic->transform().position().y, 10);
    EXPECT_EQ(floats->transform().position().y, 10);

    // Gravity is global to the engine; the reset in TearDown puts it back for the next test.
    // Bodies already falling keep the speed they have.
    Physics::setGravity({0, 0, 0});
    Vec3 v = falls->getComponent<RigidBody>()->velocity();
    Engine::runFrames(5);
    EXPECT_EQ(falls->getComponent<RigidBody>()->velocity().y, v.y);
}

// The plow's front face ends at x = 0.5, so a unit crate in front of it must have its centre near
// 1. Moving 0.05 m per 0.02 s step must also read back as 2.5 m/s, though no one sets a velocity.
TEST_F(Fisica, KinematicBodyPushesAndIsNotPushed) {
    ground();
    GameObject* crate = box("crate", {0, 0.5f, 0}, {1, 1, 1}, true);
    GameObject* plow = box("plow", {-3, 0.5f, 0}, {1, 1, 2}, true);
    plow->getComponent<RigidBody>()->isKinematic = true;
    for (int i = 0; i < 60; ++i) {
        plow->transform().translate({0.05f, 0, 0}, Space::World);
        Engine::step();
    }
    EXPECT_NEAR(plow->transform().position().x, 0, 1e-4f);
    EXPECT_GT(crate->transform().position().x, 0.8f);
    EXPECT_NEAR(plow->getComponent<RigidBody>()->velocity().x, 2.5f, 0.01f);
}

// A kinematic body that pushes nothing: what it runs into passes through, both still hear the
// touch, its off-centre box is where its collider says, and once made dynamic the push
// given in the same breath moves it.
TEST_F(Fisica, KinematicBodyWithoutContactResponseIsPassedThroughAndCanBeLetGo) {
    ground();
    GameObject* crate = box("crate", {0, 0.5f, 0}, {1, 1, 1}, true);
    crate->addComponent<Listener>();
    GameObject* plow = GameObject::create("plow");
    plow->transform().setPosition({-3, 0, 0});
    plow->addComponent<BoxCollider>().center = {0, 0.5f, 0};
    plow->getComponent<BoxCollider>()->size = {1, 1, 2};
    auto& rb = plow->addComponent<RigidBody>();
    rb.isKinematic = true;
    rb.contactResponse = false;
    plow->addComponent<Listener>();
    Engine::step();
    auto hit = Physics::raycast({-3, 10, 0}, Vec3::down(), 20, /*hitTriggers=*/false);
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->gameObject(), plow);
    EXPECT_NEAR(hit->point.y, 1, 1e-3f);
    for (int i = 0; i < 60; ++i) {
        plow->transform().translate({0.05f, 0, 0}, Space::World);
        Engine::step();
    }
    EXPECT_NEAR(crate->transform().position().x, 0, 1e-3f) << "the crate was pushed";
    EXPECT_EQ(count("crate collisionEnter plow"), 1);
    EXPECT_EQ(count("plow collisionEnter crate"), 1);
    EXPECT_NEAR(plow->transform().position().y, 0, 1e-4f);

    rb.isKinematic = false;
    rb.useGravity = false;
    rb.setVelocity(Vec3::zero());
    rb.addForce({0, 2, 0}, ForceMode::VelocityChange);
    Engine::step();
    EXPECT_NEAR(rb.velocity().y, 2, 1e-3f);
    EXPECT_GT(plow->transform().position().y, 0.03f);
}

// Tilted by 30 degrees, the box lands on an edge and would topple flat if its rotation were free.
TEST_F(Fisica, FrozenRotationStaysUpright) {
    ground();
    GameObject* o = box("o", {0, 3, 0}, {1, 1, 1}, true);
    o->transform().setEulerAngles({0, 0, 30});
    o->getComponent<RigidBody>()->constraints = RigidbodyConstraints::FreezeRotation;
    Engine::runFrames(100);
    EXPECT_NEAR(o->transform().eulerAngles().z, 30, 1e-3f);
}

// ---------------------------------------------------------------- shapes

TEST_F(Fisica, ChildCollidersAreTheBodysShape) {
    ground();
    GameObject* car = GameObject::create("car");
    car->transform().setPosition({0, 3, 0});
    // The wheel touches the ground 2 m to the side of the car's origin, so without frozen rotation
    // the car would tip over instead of resting on it.
    car->addComponent<RigidBody>().constraints = RigidbodyConstraints::FreezeRotation;
    car->addComponent<Listener>();
    // A body with one wheel far out: it rests on the wheel, 0.25 above the ground.
    GameObject* wheel = GameObject::create("wheel", &car->transform());
    wheel->transform().setLocalPosition({2, -1, 0});
    wheel->addComponent<SphereCollider>().radius = 0.25f;
    // The probe sits where the wheel comes to rest. It must name the wheel, whose collider
    // entered, while the listener on the car hears of the probe through the body.
    box("probe", {2, 0, 0}, {0.5f, 0.5f, 0.5f}, false, true)->addComponent<Listener>();
    Engine::runFrames(150);
    EXPECT_NEAR(car->transform().position().y, 1.25f, 0.03f);
    EXPECT_EQ(count("probe triggerEnter wheel"), 1);
    EXPECT_EQ(count("car triggerEnter probe"), 1);
    EXPECT_EQ(count("car collisionEnter ground"), 1);

    auto hit = Physics::raycast({2, 10, 0}, Vec3::down(), 20, /*hitTriggers=*/false);
    ASSERT_TRUE(hit);
    // The hit gives the child that owns the collider, but the body of the parent that the collider
    // belongs to.
    EXPECT_EQ(hit->gameObject(), wheel);
    EXPECT_EQ(hit->rigidbody, car->getComponent<RigidBody>());
}

// A collider belongs to the nearest body above it that is in the simulation, and changes body
// as bodies come and go.
TEST_F(Fisica, AColliderBelongsToTheNearestSimulatedBodyAboveIt) {
    GameObject* outer = GameObject::create("outer");
    outer->addComponent<RigidBody>().useGravity = false;
    GameObject* inner = GameObject::create("inner", &outer->transform());
    inner->addComponent<RigidBody>().useGravity = false;
    GameObject* part = GameObject::create("part", &inner->transform());
    part->addComponent<BoxCollider>();
    auto owner = [] {
        auto hit = Physics::raycast({0, 10, 0}, Vec3::down(), 20);
        return hit ? hit->rigidbody : nullptr;
    };
    Engine::runFrames(1);
    EXPECT_EQ(owner(), inner->getComponent<RigidBody>());
    Component::destroy(inner->getComponent<RigidBody>());
    Engine::runFrames(1);
    EXPECT_EQ(owner(), outer->getComponent<RigidBody>());
    part->addComponent<RigidBody>().useGravity = false;
    Engine::runFrames(1);
    EXPECT_EQ(owner(), part->getComponent<RigidBody>());
    Component::destroy(part->getComponent<RigidBody>());
    Component::destroy(outer->getComponent<RigidBody>());
    Engine::runFrames(1);
    EXPECT_EQ(owner(), nullptr) << "no body left: the collider is static";
}

TEST_F(Fisica, AColliderMovedToAnotherParentJoinsTheBodyAboveItThere) {
    auto cuerpo = [](const char* nombre, float x) {
        GameObject* o = GameObject::create(nombre);
        o->transform().setPosition({x, 0, 0});
        o->addComponent<RigidBody>().useGravity = false;
        return o;
    };
    GameObject* a = cuerpo("a", 0);
    GameObject* b = cuerpo("b", 0);
    GameObject* pieza = GameObject::create("pieza", &a->transform());
    pieza->addComponent<BoxCollider>();
    auto owner = [] {
        auto hit = Physics::raycast({0, 10, 0}, Vec3::down(), 20);
        return hit ? hit->rigidbody : nullptr;
    };
    Engine::runFrames(1);
    EXPECT_EQ(owner(), a->getComponent<RigidBody>());
    pieza->transform().setParent(&b->transform());
    Engine::runFrames(1);
    EXPECT_EQ(owner(), b->getComponent<RigidBody>());
    // Moving the body's own object under another body makes that one the nearest above.
    b->transform().setParent(&a->transform());
    Component::destroy(b->getComponent<RigidBody>());
    Engine::runFrames(1);
    EXPECT_EQ(owner(), a->getComponent<RigidBody>());
    pieza->transform().setParent(nullptr);
    Engine::runFrames(1);
    EXPECT_EQ(owner(), nullptr) << "no body above: the collider is static";
}

// The resting height is that of the object's own position, which need not be the centre of its
// shape.
struct ShapeCase {
    const char* name;
    std::function<void(GameObject*)> add;
    Vec3 scale;
    float restingHeight;
};
void PrintTo(const ShapeCase& c, std::ostream* os) {
    *os << c.name;
}

class FisicaShapes : public Fisica, public ::testing::WithParamInterface<ShapeCase> {};

// The scale is set before the collider and the body are added, so the shape must pick it up when
// it is built. Frozen rotation keeps the capsules from rolling or falling over.
TEST_P(FisicaShapes, RestsOnTheGroundAtItsScaledSize) {
    ground();
    GameObject* o = GameObject::create("o");
    o->transform().setPosition({0, 4, 0});
    o->transform().setLocalScale(GetParam().scale);
    GetParam().add(o);
    o->addComponent<RigidBody>().constraints = RigidbodyConstraints::FreezeRotation;
    Engine::runFrames(150);
    EXPECT_NEAR(o->transform().position().y, GetParam().restingHeight, 0.03f);
}

// Worked heights: a box of size 1 scaled by 2 in y has half height 1; a sphere of default radius
// 0.5 scaled by 2 has radius 1; the default capsule rests at 1 standing and, along x, at its
// radius 0.5.
INSTANTIATE_TEST_SUITE_P(
    Kinds, FisicaShapes,
    ::testing::Values(
        ShapeCase{"box",
                  [](GameObject* o) {
                      o->addComponent<BoxCollider>().size = {1, 1, 1};
                  },
                  {1, 2, 1},
                  1},
        ShapeCase{"boxOffCentre",
                  [](GameObject* o) {
                      auto& b = o->addComponent<BoxCollider>();
                      // Lifts the box half its height, so its bottom is level with the object's
                      // position and that position rests at 0.
                      b.center = {0, 0.5f, 0};
                  },
                  {1, 1, 1},
                  0},
        ShapeCase{"sphere", [](GameObject* o) { o->addComponent<SphereCollider>(); }, {2, 2, 2}, 1},
        ShapeCase{"capsuleStanding", [](GameObject* o) { o->addComponent<CapsuleCollider>(); }, {1, 1, 1}, 1},
        ShapeCase{"capsuleLying",
                  [](GameObject* o) { o->addComponent<CapsuleCollider>().direction = 0; },
                  {1, 1, 1},
                  0.5f}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(Fisica, ResizingOrTurningIntoATriggerTakesEffect) {
    ground();
    GameObject* o = box("o", {0, 2, 0}, {1, 1, 1}, true);
    o->getComponent<RigidBody>()->constraints = RigidbodyConstraints::FreezeRotation;
    Engine::runFrames(100);
    ASSERT_NEAR(o->transform().position().y, 0.5f, 0.02f);
    // Grown around a centre at 0.5, the box suddenly reaches 1 m into the ground and has to be
    // pushed out until its centre is at 1.5.
    o->getComponent<BoxCollider>()->size = {1, 3, 1};
    Engine::runFrames(100);
    EXPECT_NEAR(o->transform().position().y, 1.5f, 0.03f);
    // As a trigger it no longer gets support from the ground, so it has to wake and fall through.
    o->getComponent<BoxCollider>()->isTrigger = true;
    Engine::runFrames(50);
    EXPECT_LT(o->transform().position().y, -1);
}

// ---------------------------------------------------------------- raycast

TEST_F(Fisica, RaycastFindsTheClosestColliderWhereItIsNow) {
    GameObject* near = box("near", {0, 0, 5}, {2, 2, 2}, false);
    box("far", {0, 0, 10}, {2, 2, 2}, false);
    box("zone", {0, 0, 2}, {1, 1, 1}, false, true);
    // The direction has length 3, but the distance must still come out in metres: the near box's
    // face is at z = 4. The zone lies in between and is skipped because triggers are off.
    auto hit = Physics::raycast({0, 0, 0}, {0, 0, 3}, 100, /*hitTriggers=*/false);
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->gameObject(), near);
    EXPECT_NEAR(hit->distance, 4, 1e-4f);
    EXPECT_NEAR(hit->point.z, 4, 1e-4f);
    EXPECT_NEAR(hit->normal.z, -1, 1e-4f);

    // With the default arguments the ray also reports triggers, so the zone at z = 1.5 now comes
    // first.
    auto trigger = Physics::raycast({0, 0, 0}, Vec3::forward());
    ASSERT_TRUE(trigger);
    EXPECT_EQ(trigger->gameObject()->name, "zone");

    // The nearest solid face is at 4, beyond the limit of 3.
    EXPECT_FALSE(Physics::raycast({0, 0, 0}, Vec3::forward(), 3, false));
    EXPECT_FALSE(Physics::raycast({0, 0, 0}, Vec3::back()));

    // Moved by game code, no step in between.
    near->transform().setPosition({0, 0, 20});
    // The query must see the transform as it is now: near has moved behind far, whose face is at z
    // = 9.
    hit = Physics::raycast({0, 0, 0}, Vec3::forward(), 100, false);
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->gameObject()->name, "far");
}

// ---------------------------------------------------------------- determinism and clean-up

// A pile of boxes knocked about by impulses; every pose float, in order.
std::vector<float> runPile(float frameTime) {
    Engine::useHeadless(frameTime);
    GameObject* floor = GameObject::create("ground");
    floor->transform().setPosition({0, -0.5f, 0});
    floor->addComponent<BoxCollider>().size = {40, 1, 40};
    std::vector<GameObject*> boxes;
    for (int i = 0; i < 30; ++i) {
        GameObject* o = GameObject::create("b" + std::to_string(i));
        // Five boxes to a layer, six layers. Box 7 lands at x = 2 * 1.1 - 2 = 0.2, y = 0.5 + 1.05
        // = 1.55, z = 0.3; the slight gaps and turns make the pile settle unevenly.
        o->transform().setPosition({(i % 5) * 1.1f - 2, 0.5f + (i / 5) * 1.05f, (i % 3) * 0.3f});
        o->transform().setEulerAngles({0, i * 7.0f, 0});
        o->addComponent<BoxCollider>();
        o->addComponent<RigidBody>().mass = 1 + i % 3;
        boxes.push_back(o);
    }
    std::vector<float> out;
    for (int f = 0; f < 240; ++f) {
        // Every 20th frame kicks the next box, boxes 0 to 11 over the 240 frames, so the run has
        // many changing contacts for a difference to grow in.
        if (f % 20 == 0) {
            auto* rb = boxes[(f / 20) % boxes.size()]->getComponent<RigidBody>();
            rb->addForce({3, 6, -2}, ForceMode::Impulse);
            rb->addTorque({0, 2, 1}, ForceMode::Impulse);
        }
        Engine::step();
    }
    for (GameObject* o : boxes) {
        Vec3 p = o->transform().position();
        Quat q = o->transform().rotation();
        out.insert(out.end(), {p.x, p.y, p.z, q.x, q.y, q.z, q.w});
    }
    return out;
}

// Compares bytes, which is stricter than comparing values: 0.0 and -0.0 count as different, and a
// NaN equals one with the same bits. Sizes are compared first so memcmp stays within both buffers.
bool bitIdentical(const std::vector<float>& a, const std::vector<float>& b) {
    return a.size() == b.size() && std::memcmp(a.data(), b.data(), a.size() * sizeof(float)) == 0;
}

TEST_F(Fisica, SameInputsGiveTheSamePosesBitForBit) {
    // Frames of 1/60 s: some have no physics step, some two.
    std::vector<float> first = runPile(1.0f / 60);
    // Without this the second pile would be built among the boxes of the first.
    Engine::reset();
    std::vector<float> second = runPile(1.0f / 60);
    EXPECT_TRUE(bitIdentical(first, second));

    // A reload in the same run (everything destroyed, then built again) repeats too; one
    // step per frame, so the frames line up with the steps the same way both times.
    Engine::reset();
    std::vector<float> once = runPile(0.02f);
    for (GameObject* o : Engine::objects()) GameObject::destroy(o);
    // Destruction takes effect during a step, so one has to run before the new pile is built in
    // the same place.
    Engine::step();
    std::vector<float> again = runPile(0.02f);
    EXPECT_TRUE(bitIdentical(once, again));
}

TEST_F(Fisica, ResetAndDestroyLeaveNothingBehind) {
    ground();
    GameObject* car = box("car", {0, 1, 0}, {1, 1, 1}, true);
    GameObject::create("wheel", &car->transform())->addComponent<SphereCollider>();
    box("zone", {0, 0, 0}, {3, 3, 3}, false, true);
    Engine::runFrames(10);
    Physics::Stats s = Physics::stats();
    EXPECT_EQ(s.worlds, 1);
    // Ground, car and zone; the wheel has no body of its own and shares the car's.
    EXPECT_EQ(s.collisionObjects, 3);
    // Ground, zone, and the car's compound of two.
    EXPECT_EQ(s.shapes, 5);

    GameObject::destroy(car);
    Engine::step();
    EXPECT_EQ(Physics::stats().collisionObjects, 2);
    // The car takes its compound and both child shapes with it, so 5 becomes 2.
    EXPECT_EQ(Physics::stats().shapes, 2);

    Engine::reset();
    s = Physics::stats();
    EXPECT_EQ(s.worlds, 0);
    EXPECT_EQ(s.collisionObjects, 0);
    EXPECT_EQ(s.shapes, 0);
    EXPECT_EQ(Physics::gravity().y, -9.81f);
}

// A copy of a component must be detached from the simulation: changing it must not touch the real
// body, and making it must not register a second collision object. The step gives any such change
// the chance to show.
TEST_F(Fisica, CopiedComponentsAreRecordsOnly) {
    GameObject* o = box("o", {0, 0, 0}, {1, 1, 1}, true);
    RigidBody copy = *o->getComponent<RigidBody>();
    copy.mass = 5;
    copy.setVelocity({1, 0, 0});
    BoxCollider c = *o->getComponent<BoxCollider>();
    c.size = {9, 9, 9};
    Engine::step();
    EXPECT_EQ(o->getComponent<RigidBody>()->mass, 1);
    EXPECT_EQ(o->getComponent<RigidBody>()->velocity().x, 0);
    EXPECT_EQ(Physics::stats().collisionObjects, 1);
}

} // namespace
