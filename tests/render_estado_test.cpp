// Render and sound state with no renderer and no sound device: what game code sets is kept
// for the renderer and the tests to read.
#include "platform/audio/Audio.h"
#include "platform/backends/Headless.h"
#include "platform/core/Engine.h"
#include "platform/core/Time.h"
#include "platform/render/DrawList.h"
#include "platform/render/Mesh.h"
#include "platform/render/Particles.h"
#include "platform/render/Render.h"
#include "platform/render/RenderScale.h"

#include <gtest/gtest.h>

namespace {

// Resets the engine on both sides of each test, because the sound log, the mixer and the render
// settings are global.
class RenderEstado : public ::testing::Test {
protected:
    void SetUp() override {
        Engine::reset();
        Engine::useHeadless(0.02f);
    }
    void TearDown() override { Engine::reset(); }
};

TEST_F(RenderEstado, MaterialsKeepPropertiesByNameAndBelongToTheirRenderer) {
    // The constructor's colour answers to both _BaseColor and _Color, but the two are stored
    // apart: making _Color nearly transparent below leaves _BaseColor red. A colour that was never
    // set reads as all zeros.
    Material m("carroseria_roja", Color{1, 0, 0, 1});
    EXPECT_TRUE(m.hasProperty("_BaseColor"));
    EXPECT_TRUE(m.hasProperty("_Color"));
    EXPECT_FALSE(m.hasProperty("_EmissionColor"));
    EXPECT_EQ(m.getColor("_EmissionColor"), (Color{0, 0, 0, 0}));
    m.setColor("_Color", {1, 1, 1, 0.08f});
    m.setFloat("_Glossiness", 0.4f);
    m.setTexture("_MainTex", "asfalto");
    EXPECT_EQ(m.getColor("_Color").a, 0.08f);
    EXPECT_EQ(m.getColor("_BaseColor"), (Color{1, 0, 0, 1}));
    EXPECT_EQ(m.getFloat("_Glossiness"), 0.4f);
    EXPECT_EQ(m.getTexture("_MainTex"), "asfalto");

    // Two cars from one template: painting one leaves the other as it was.
    auto* a = GameObject::create("a");
    auto* b = GameObject::create("b");
    a->addComponent<MeshRenderer>().materials = {m};
    b->addComponent<MeshRenderer>().materials = {m};
    a->getComponent<MeshRenderer>()->materials[0].setColor("_BaseColor", {0, 0, 1, 1});
    EXPECT_EQ(b->getComponent<MeshRenderer>()->materials[0].getColor("_BaseColor"), (Color{1, 0, 0, 1}));

    // A renderer is visible only when it is enabled and its object is active; each half is
    // switched off in turn.
    a->getComponent<MeshRenderer>()->enabled = false;
    EXPECT_FALSE(a->getComponent<MeshRenderer>()->isVisible());
    b->setActive(false);
    EXPECT_FALSE(b->getComponent<MeshRenderer>()->isVisible());
}

TEST_F(RenderEstado, ParticleSystemsPlayAndStop) {
    auto* o = GameObject::create("pickup");
    auto& idle = o->addComponent<ParticleSystem>();
    EXPECT_TRUE(idle.isPlaying()); // plays on awake by default
    auto* p = GameObject::create("puff");
    auto& once = p->addComponent<ParticleSystem>();
    // The system is already playing when added, so it is stopped before its length is set and then
    // started anew.
    once.stop();
    once.loop = false;
    once.duration = 0.5f;
    once.play();
    // With a length of 0.5 s, it still plays at 0.4 s and has ended at 0.6 s.
    Engine::runFor(0.4f);
    EXPECT_TRUE(once.isPlaying());
    Engine::runFor(0.2f);
    EXPECT_FALSE(once.isPlaying());
    idle.stop();
    EXPECT_FALSE(idle.isPlaying());
}

TEST_F(RenderEstado, AnimatorOpensAndClosesAPanelOnABool) {
    auto* panel = GameObject::create("panel");
    auto& anim = panel->addComponent<Animator>();
    // The first state added is the one the animator starts in.
    anim.addState("Closed").addState("Open");
    anim.addTransition("Closed", "Open", "isOpen", Animator::Condition::IfTrue);
    anim.addTransition("Open", "Closed", "isOpen", Animator::Condition::IfFalse);
    // The star matches any current state, so this rule also competes with the two above.
    anim.addTransition("*", "Closed", "mode", Animator::Condition::Equals, 3);
    EXPECT_EQ(anim.currentState(), "Closed");
    anim.setBool("isOpen", true);
    EXPECT_TRUE(anim.getBool("isOpen"));
    // Setting a parameter changes nothing by itself; transitions are evaluated when the engine
    // steps.
    Engine::step();
    EXPECT_TRUE(anim.isInState("Open"));
    anim.setBool("isOpen", false);
    Engine::step();
    EXPECT_TRUE(anim.isInState("Closed"));
    // Two rules now match from Closed: the one to Open, added earlier, and the star rule for mode
    // 3. The first step goes to Open. From there isOpen is still true, so only the star rule
    // matches and the second step goes back to Closed.
    anim.setBool("isOpen", true);
    anim.setInteger("mode", 3);
    Engine::step();
    // The first matching transition wins, one per frame.
    EXPECT_TRUE(anim.isInState("Open"));
    Engine::step();
    EXPECT_TRUE(anim.isInState("Closed"));
    EXPECT_EQ(anim.getInteger("mode"), 3);
    EXPECT_EQ(anim.getInteger("unknown"), 0);
}

// A tagged active camera comes first, and an untagged one serves as the fallback. Switching off
// the tagged object brings the mirror back, and once that is destroyed too there is no main
// camera.
TEST_F(RenderEstado, MainCameraIsTheTaggedOne) {
    EXPECT_EQ(Camera::main(), nullptr);
    auto* other = GameObject::create("mirror");
    auto& mirror = other->addComponent<Camera>();
    EXPECT_EQ(Camera::main(), &mirror);
    auto* o = GameObject::create("cockpit");
    o->tag = "MainCamera";
    auto& cam = o->addComponent<Camera>();
    cam.fieldOfView = 75;
    EXPECT_EQ(Camera::main(), &cam);
    o->setActive(false);
    EXPECT_EQ(Camera::main(), &mirror);
    GameObject::destroy(other);
    // The destroyed object is gone from the lookup after this step.
    Engine::step();
    EXPECT_EQ(Camera::main(), nullptr);
}

// Drawn behind its backdrop, the sky shades only the pixels the backdrop leaves, whichever
// of the two the scene made first; both stand at the same place and differ in their shapes.
TEST_F(RenderEstado, ABackdropOutOfTheFogIsDrawnBeforeTheSkyBehindIt) {
    for (bool skyFirst : {true, false}) {
        SCOPED_TRACE(skyFirst ? "sky made first" : "backdrop made first");
        Engine::reset();
        Engine::useHeadless(0.02f);
        GameObject::create("camara")->addComponent<Camera>();
        auto wall = [](const char* name, float x) {
            auto* o = GameObject::create(name);
            auto mesh = Mesh::make(name);
            mesh->addBox({x, 50, 0}, {1, 100, 400});
            auto& r = o->addComponent<MeshRenderer>();
            r.mesh = mesh;
            r.materials = {Material(name, Color{1, 1, 1, 1})};
            r.material().setFloat("_NoFog", 1);
            return &r;
        };
        auto* road = GameObject::create("road");
        auto roadMesh = Mesh::make("road");
        roadMesh->addBox({0, 0, 20}, {4, 1, 4});
        road->addComponent<MeshRenderer>().mesh = roadMesh;
        MeshRenderer* sky = skyFirst ? wall("sky", 560) : nullptr;
        MeshRenderer* backdrop = wall("backdrop", 520);
        if (!sky) sky = wall("sky", 560);
        DrawList list = DrawList::gather();
        ParticleSimulation particles;
        DrawList::GroundMeshes ground;
        list.order(particles, ground);
        ASSERT_EQ(list.opaque.size(), 3u);
        EXPECT_EQ(list.opaque[0].renderer->gameObject()->name, "road");
        EXPECT_EQ(list.opaque[1].renderer, backdrop);
        EXPECT_EQ(list.opaque[2].renderer, sky);
    }
}

TEST_F(RenderEstado, SoundsAreLoggedAndPlayForTheirLengthEvenWhilePaused) {
    auto clip = AudioClip::make("golpe", 0.5f);
    auto* car = GameObject::create("oponente");
    car->transform().setPosition({3, 0, 1});
    auto& src = car->addComponent<AudioSource>();
    EXPECT_EQ(Audio::log().size(), 0u); // no clip yet: nothing to play on awake
    src.clip = clip;
    src.play();
    ASSERT_EQ(Audio::log().size(), 1u);
    EXPECT_EQ(Audio::log()[0].source, "oponente");
    EXPECT_EQ(Audio::log()[0].position, (Vec3{3, 0, 1}));
    // Game time stands still, but sound follows real frame time: the 0.5 s clip plays at 0.4 s and
    // is over at 0.6 s.
    Time::timeScale = 0;
    Engine::runFor(0.4f);
    EXPECT_TRUE(src.isPlaying());
    Engine::runFor(0.2f);
    EXPECT_FALSE(src.isPlaying());
    src.loop = true;
    src.play();
    // Two seconds are four lengths of the clip, so only looping can keep it playing.
    Engine::runFor(2);
    EXPECT_TRUE(src.isPlaying());
    src.stop();
    EXPECT_FALSE(src.isPlaying());

    Audio::playClipAtPoint(clip, {0, 0, 0});
    // Two calls to play() and one at a point make three. The repeats of a looping sound are not
    // logged as new plays.
    EXPECT_EQ(Audio::playedCount("golpe"), 3);
    // A sound played at a point has no object behind it, so its source is empty.
    EXPECT_EQ(Audio::log().back().source, "");
}

TEST_F(RenderEstado, MixerKeepsDecibelsAndResetPutsEverythingBack) {
    float db = 5;
    // Reading a value that was never set fails and leaves the caller's variable alone, while its
    // gain counts as 1.
    EXPECT_FALSE(Audio::getMixerFloat("VolumenMusica", db));
    EXPECT_EQ(db, 5);
    EXPECT_EQ(Audio::mixerGain("VolumenMusica"), 1);
    Audio::setMixerFloat("VolumenMusica", -20);
    ASSERT_TRUE(Audio::getMixerFloat("VolumenMusica", db));
    EXPECT_EQ(db, -20);
    // Decibels become gain as 10^(dB / 20), so -20 gives 0.1.
    EXPECT_NEAR(Audio::mixerGain("VolumenMusica"), 0.1f, 1e-6f);
    Audio::setMixerFloat("VolumenEfectos", -80);
    // By the formula -80 would still give 0.0001; it is treated as full silence.
    EXPECT_EQ(Audio::mixerGain("VolumenEfectos"), 0);
    // Puts an entry in the log and changes the fog, so that the checks after the reset have
    // something to undo.
    Audio::playClipAtPoint(AudioClip::make("moneda", 0.2f), {});
    RenderSettings::fog = true;
    RenderSettings::fogDensity = 0.05f;

    Engine::reset();
    EXPECT_FALSE(Audio::getMixerFloat("VolumenMusica", db));
    EXPECT_TRUE(Audio::log().empty());
    EXPECT_FALSE(RenderSettings::fog);
    EXPECT_EQ(RenderSettings::fogDensity, 0.01f);
}

} // namespace

// A window lowers its render scale one step for each stretch of frames in which more than a
// tenth came late, never for a lone slow frame such as a scene load, and never below the
// last step; a step that does not make frames quicker is undone and not tried again, and
// once frames are quick again the scale climbs back one step at a time. Each case's frames
// cost `fijo` ms plus `porPixel` ms at full scale, less with fewer pixels.
TEST(AutoRenderScale, StepsDownWhereItHelpsAndBackUpWhenFramesAreQuick) {
    struct Case {
        const char* what;
        float start;
        int longEveryNth; // 0: none; else every Nth frame also takes 30 ms
        double fijo, porPixel;
        int windows;
        float want;
    };
    const Case cases[] = {
        {"every frame on time", 1, 0, 6, 10, 5, 1},
        {"one slow frame a window", 1, 120, 6, 10, 5, 1},
        {"a fifth of the frames late, one window", 1, 5, 6, 10, 1, 0.85f},
        {"slow frames that fewer pixels make quick", 1, 0, 4, 24, 4, 0.7f},
        {"slow frames that fewer pixels do not help", 1, 0, 22, 0, 10, 1},
        {"a fifth late for long, each step a little quicker", 1, 5, 6, 10, 10, 0.5f},
        {"kept scale is where it starts", 0.7f, 0, 12, 2, 3, 0.7f},
        {"kept scale between steps starts at the next one down", 0.9f, 0, 12, 2, 1, 0.85f},
        {"a kept scale below the last step is raised to it", 0.1f, 5, 6, 10, 2, 0.5f},
        {"quick again: back up one step at a time", 0.5f, 0, 2, 4, 40, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        AutoRenderScale a(c.start);
        int changes = 0;
        for (int i = 0; i < c.windows * AutoRenderScale::window; ++i) {
            const double s = a.scale();
            const double ms = c.longEveryNth && i % c.longEveryNth == 0 ? 30.0 : c.fijo + c.porPixel * s * s;
            changes += a.frame(ms);
        }
        EXPECT_FLOAT_EQ(a.scale(), c.want);
        EXPECT_LE(changes, c.windows);
    }
}
