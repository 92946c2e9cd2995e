// Pictures: small scenes rendered offscreen (no display needed) and read back pixel by pixel.
#include "support.h"

#include "contenido/Dibujos.h"
#include "platform/backends/SdlBackend.h"
#include "platform/core/Engine.h"
#include "platform/physics/Physics.h"
#include "platform/render/Draw2D.h"
#include "platform/render/GlRenderer.h"
#include "platform/render/Png.h"
#include "platform/render/Render.h"

#include <SDL.h>
#include <gtest/gtest.h>
#include <malloc.h>
#include <zlib.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <sys/wait.h>

namespace {

// The fixed positions in the tests below, such as the fan's centre at (80, 60) and the 160 by 120
// textured quad, are worked out for this size and must change with it.
constexpr int W = 160, H = 120;

struct Rgb {
    int r, g, b;
};

// Gives each test a fresh engine with its own offscreen window, scene helpers and pixel reads. A
// test sets up its objects, calls Engine::step() or runFrames(), and only then reads pixels, since
// they come from the last frame drawn.
class Render : public ::testing::Test {
protected:
    void SetUp() override {
        Engine::reset();
        std::string error;
        auto b = SdlBackend::create(ventanaDePrueba(W, H), error);
        // A skip here also keeps the test body from running, so no test sees `window` while it is
        // null. TearDown() still runs.
        if (!b) GTEST_SKIP() << "no GL context can be made on this machine: " << error;
        // Taken before the move below, which leaves `b` empty. The engine owns the backend from
        // then on, and this plain pointer is good only until the engine drops it.
        window = b.get();
        window->keepFrames(true);
        Engine::setBackend(std::move(b));
        // Flat light everywhere unless a test wants otherwise, so colours come out as set.
        RenderSettings::ambientLight = {1, 1, 1, 1};
        // With white ambient at full strength a material colour such as (0, 1, 0) reads back as
        // (0, 255, 0), with no light object in the scene.
        RenderSettings::ambientIntensity = 1;
    }
    // Runs after failed and skipped tests too, so no objects or backend carry over into the next
    // one.
    void TearDown() override { Engine::reset(); }

    // Returns the component itself so that a test can go on changing it, as the field of view test
    // does between frames.
    Camera& camera(Color background = {0, 0, 0, 1}) {
        auto& c = GameObject::create("camara")->addComponent<Camera>();
        c.backgroundColor = background;
        return c;
    }

    // A box facing the camera (which looks along +z from the origin).
    MeshRenderer& box(Vec3 at, Vec3 size, Color color, const std::string& name = "caja") {
        // The mesh is built around the object's own origin, so `at` is the middle of the box and
        // the visible face is half its depth nearer: a box at z = 5 with depth 0.2 shows its face
        // at 4.9 units.
        GameObject* o = GameObject::create(name);
        o->transform().setPosition(at);
        auto& r = o->addComponent<MeshRenderer>();
        r.mesh = Mesh::make(name);
        r.mesh->addBox({}, size);
        r.materials = {Material(name, color)};
        return r;
    }

    // Pixels are four bytes each, row after row, with row 0 matching y = 0 of Draw2D. In a 160
    // wide window (10, 20) starts at byte (20 * 160 + 10) * 4 = 12840. Both coordinates must lie
    // inside the drawable area, as nothing here checks them.
    Rgb pixel(int x, int y) {
        const auto& f = window->lastFrame();
        const std::size_t i = (static_cast<std::size_t>(y) * window->drawableWidth() + x) * 4;
        return {f[i], f[i + 1], f[i + 2]};
    }
    // The middle of the window lies on the camera's axis, so it shows whatever stands at x = 0, y
    // = 0 in front of the camera.
    Rgb centre() { return pixel(window->drawableWidth() / 2, window->drawableHeight() / 2); }

    SdlBackend* window = nullptr;
};

// Compares in levels of 0 to 255; the tolerance absorbs rounding in shading and blending. EXPECT
// is used rather than ASSERT so that a wrong colour reports all of its wrong channels at once.
void expectNear(Rgb got, Rgb want, int tolerance = 3) {
    EXPECT_NEAR(got.r, want.r, tolerance);
    EXPECT_NEAR(got.g, want.g, tolerance);
    EXPECT_NEAR(got.b, want.b, tolerance);
}

TEST_F(Render, OpaqueBoxShowsItsColourOverTheCameraBackground) {
    camera({1, 0, 0, 1});
    box({0, 0, 5}, {2, 2, 0.2f}, {0, 1, 0, 1});
    Engine::step();
    expectNear(centre(), {0, 255, 0});
    // The face reaches only about 21 pixels from the centre at 60 degrees of view, so this corner
    // can show nothing but the background.
    expectNear(pixel(2, 2), {255, 0, 0});
}

// At a reduced render scale the 3D scene keeps its colours and its place on the screen,
// while the interface over it still draws at the window's own pixels.
TEST_F(Render, ReducedRenderScaleKeepsTheSceneAndASharpOverlay) {
    camera({1, 0, 0, 1});
    box({0, 0, 5}, {2, 2, 0.2f}, {0, 1, 0, 1});
    for (float scale : {0.5f, 0.75f, 1.0f}) {
        SCOPED_TRACE(scale);
        window->renderer().setRenderScale(scale);
        const Engine::HookId hook = Engine::addDrawHook([] { Draw2D::quad({10, 10, 1, 20}, {1, 1, 1, 1}); });
        Engine::step();
        Engine::removeHook(hook);
        expectNear(centre(), {0, 255, 0});
        expectNear(pixel(2, 60), {255, 0, 0});
        expectNear(pixel(10, 20), {255, 255, 255});
        expectNear(pixel(11, 20), {255, 0, 0});
        expectNear(pixel(9, 20), {255, 0, 0});
        // With nothing over it, the scene still fills the window.
        Engine::step();
        expectNear(centre(), {0, 255, 0});
        expectNear(pixel(10, 20), {255, 0, 0});
    }
}

// The same picture from an OpenGL ES 3.0 context, which phones have.
TEST(RenderGles, BoxShowsItsColourUnderGles) {
    // The fixture is not used because the kind of context has to be chosen in the options before
    // the window is created.
    Engine::reset();
    WindowOptions o = ventanaDePrueba(W, H);
    o.preferGles = true;
    std::string error;
    auto b = SdlBackend::create(o, error);
    if (!b) GTEST_SKIP() << "no GL context can be made on this machine: " << error;
    SdlBackend* window = b.get();
    // Without this check the test could pass on a desktop GL context and prove nothing about GLES.
    // It stops the test before the backend is handed to the engine, while `b` still owns it.
    ASSERT_TRUE(window->gles()) << window->glDescription();
    window->keepFrames(true);
    Engine::setBackend(std::move(b));
    RenderSettings::ambientLight = {1, 1, 1, 1};
    GameObject::create("camara")->addComponent<Camera>().backgroundColor = {1, 0, 0, 1};
    GameObject* o2 = GameObject::create("caja");
    o2->transform().setPosition({0, 0, 5});
    auto& r = o2->addComponent<MeshRenderer>();
    r.mesh = Mesh::make("caja");
    r.mesh->addBox({}, {2, 2, 0.2f});
    r.materials = {Material("caja", {0, 1, 0, 1})};
    Engine::step();
    const auto& f = window->lastFrame();
    // Byte offsets of the red channel: the middle is (60 * 160 + 80) * 4 = 38720 and the corner (2
    // * 160 + 2) * 4 = 1288. They use W directly, so the drawable must be exactly as wide as the
    // window asked for.
    const std::size_t mid = (static_cast<std::size_t>(H / 2) * W + W / 2) * 4, corner = (2 * W + 2) * 4;
    // Green at the middle is the box, and red at the corner is the camera's background.
    EXPECT_NEAR(f[mid + 1], 255, 3);
    EXPECT_NEAR(f[mid], 0, 3);
    EXPECT_NEAR(f[corner], 255, 3);
    Engine::reset();
}

// Hidden renderers and inactive objects draw nothing; a mesh changed in place is uploaded
// again only when its revision moves, and then shows the change.
TEST_F(Render, HiddenRenderersAndMeshRevisions) {
    camera();
    MeshRenderer& r = box({0, 0, 5}, {2, 2, 0.2f}, {1, 1, 1, 1});
    // The two ways of hiding are tried one at a time, the component's switch first and then the
    // whole object, so that each has to work by itself.
    r.enabled = false;
    Engine::step();
    expectNear(centre(), {0, 0, 0});

    r.enabled = true;
    r.gameObject()->setActive(false);
    Engine::step();
    expectNear(centre(), {0, 0, 0});

    // Showing white again proves that the black frames above came from hiding and not from a scene
    // that never drew.
    r.gameObject()->setActive(true);
    Engine::step();
    expectNear(centre(), {255, 255, 255});

    // The material is white, so the vertex colour comes through unchanged as pure blue.
    for (Vertex& v : r.mesh->vertices) v.color = {0, 0, 1, 1};
    // Has to follow the vertex edits and come before the next step, since a moved revision is what
    // causes the new upload.
    ++r.mesh->revision;
    Engine::step();
    expectNear(centre(), {0, 0, 255});
}

// A see-through object made before an opaque one behind it still blends over it: opaque
// first, then the transparent ones from back to front.
TEST_F(Render, TransparentObjectsBlendOverOpaqueOnesBackToFront) {
    camera();
    // The panes are created nearest first, the reverse of the order they must be blended in, so
    // drawing in creation order would fail.
    box({0, 0, 4}, {2, 2, 0.1f}, {0, 0, 1, 0.5f}, "cristal_cerca");
    box({0, 0, 5}, {2, 2, 0.1f}, {0, 1, 0, 0.5f}, "cristal_lejos");
    box({0, 0, 6}, {4, 4, 0.1f}, {1, 0, 0, 1}, "pared");
    Engine::step();
    // red, then green at half over it, then blue at half over that.
    expectNear(centre(), {64, 64, 128}, 4);
}

TEST_F(Render, MaterialColourRules) {
    struct Case {
        const char* what;
        // A plain function pointer is enough because none of the lambdas below captures anything.
        void (*set)(Material&);
        Rgb want;
    };
    const Case cases[] = {
        {"both names set by the colour constructor",
         [](Material& m) {
             // Replaces the whole material, while the other cases set single properties on the one
             // they are given.
             m = Material("m", {0, 1, 0, 1});
         },
         {0, 255, 0}},
        {"only _Color",
         [](Material& m) {
             m.setColor("_Color", {0, 0, 1, 1});
         },
         {0, 0, 255}},
        {"_BaseColor wins over _Color's colour",
         [](Material& m) {
             // The two colours share no channel, so any mixing of them would show up in the
             // result.
             m.setColor("_Color", {0, 0, 1, 1});
             m.setColor("_BaseColor", {1, 1, 0, 1});
         },
         {255, 255, 0}},
        {"_Color's alpha fades a painted body",
         [](Material& m) {
             // The colour is taken from _BaseColor and the opacity from _Color: white at 0.25 over
             // the black background gives 255 * 0.25, about 64.
             m.setColor("_BaseColor", {1, 1, 1, 1});
             m.setColor("_Color", {1, 1, 1, 0.25f});
         },
         {64, 64, 64}},
    };
    camera();
    MeshRenderer& r = box({0, 0, 5}, {2, 2, 0.2f}, {1, 1, 1, 1});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A new material for every case, so that a property set by an earlier case cannot decide a
        // later one.
        r.materials = {Material("m")};
        c.set(r.materials.front());
        Engine::step();
        expectNear(centre(), c.want, 4);
    }
}

TEST_F(Render, DirectionalLightAndAmbient) {
    camera();
    box({0, 0, 5}, {2, 2, 0.2f}, {1, 1, 1, 1});
    // Replaces the fixture's full ambient light, under which the faces would already be white and
    // the directional light could not be seen.
    RenderSettings::ambientLight = {0.2f, 0.2f, 0.2f, 1};
    // The light's type is not set, so the test depends on a new Light being directional.
    auto& light = GameObject::create("sol")->addComponent<Light>();
    light.color = {1, 1, 1, 1};
    struct Case {
        Vec3 euler; // of the light; its forward is where the light goes
        float intensity;
        Rgb want;
    };
    // Levels are the summed light times 255: 0.2 gives 51, and 0.2 + 0.5 gives 178.5, rounded to
    // 179. The 60 degree case reaches the same level at full intensity because cos 60 is 0.5.
    const Case cases[] = {
        {{0, 0, 0}, 0.5f, {179, 179, 179}}, // straight onto the face: 0.2 + 0.5
        {{0, 180, 0}, 1, {51, 51, 51}},     // from behind the face: ambient only
        {{0, 60, 0}, 1, {179, 179, 179}},   // 60 degrees off: 0.2 + cos 60
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "yaw " << c.euler.y);
        light.transform().setEulerAngles(c.euler);
        light.intensity = c.intensity;
        Engine::step();
        expectNear(centre(), c.want, 4);
    }
}

TEST_F(Render, AmbientFromTheSkyAboveAndTheGroundBelow) {
    Camera& c = camera();
    box({0, 0, 5}, {2, 2, 2}, {1, 1, 1, 1});
    RenderSettings::ambientLight = {0.6f, 0.2f, 0.2f, 1};
    struct Case {
        const char* face;
        Vec3 camPos, camEuler;
        Color ground;
        Rgb want;
    };
    const Color blue{0.2f, 0.2f, 0.6f, 1}, unset{0, 0, 0, 0};
    const Case cases[] = {
        {"top", {0, 5, 5}, {90, 0, 0}, blue, {153, 51, 51}},
        {"bottom", {0, -5, 5}, {-90, 0, 0}, blue, {51, 51, 153}},
        {"side", {0, 0, 0}, {0, 0, 0}, blue, {102, 51, 102}},
        // Never set, the ground light is the sky's: the old flat ambient on every face.
        {"bottom, no ground light", {0, -5, 5}, {-90, 0, 0}, unset, {153, 51, 51}},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.face);
        c.transform().setPosition(k.camPos);
        c.transform().setEulerAngles(k.camEuler);
        RenderSettings::groundAmbientLight = k.ground;
        Engine::step();
        expectNear(centre(), k.want, 4);
    }
}

TEST_F(Render, UnlitKeepsItsColourAndTheSkyStandsOutOfTheFog) {
    camera({0, 0, 0, 1});
    RenderSettings::ambientLight = {0.2f, 0.2f, 0.2f, 1};
    MeshRenderer& lamp = box({-0.5f, 0, 5}, {1, 2, 0.2f}, {1, 0.5f, 0, 1}, "lamp");
    lamp.material().setFloat("_Unlit", 1);
    Engine::step();
    expectNear(pixel(W / 2 - W / 8, H / 2), {255, 128, 0});

    RenderSettings::ambientLight = {1, 1, 1, 1};
    RenderSettings::fog = true;
    RenderSettings::fogColor = {1, 1, 1, 1};
    RenderSettings::fogMode = FogMode::ExponentialSquared;
    RenderSettings::fogDensity = 0.3f;
    MeshRenderer& sky = box({0.5f, 0, 5}, {1, 2, 0.2f}, {0, 0, 1, 1}, "sky");
    sky.material().setFloat("_NoFog", 1);
    Engine::step();
    expectNear(pixel(W / 2 + W / 8, H / 2), {0, 0, 255});
    // Beside it, the lamp is fogged as ever.
    EXPECT_GT(pixel(W / 2 - W / 8, H / 2).b, 200);
}

TEST_F(Render, FogModes) {
    camera({0, 0, 0, 1});
    // A black box under white fog makes the grey level a direct measure of the fog: 0 is none and
    // 255 is complete.
    box({0, 0, 5}, {2, 2, 0.2f}, {0, 0, 0, 1});
    RenderSettings::fog = true;
    RenderSettings::fogColor = {1, 1, 1, 1};
    struct Case {
        FogMode mode;
        float density, start, end;
        int want; // grey level of the black box at 4.9 units
    };
    // Linear fog from 0 to 9.8 is half done at 4.9 units, hence 128. With density 0.1 the exponent
    // is 0.49, which gives 99 for the exponential mode and 54 for the squared one, far enough
    // apart for the tolerance of 4 to separate them.
    const Case cases[] = {
        {FogMode::Linear, 0, 0, 9.8f, 128},
        {FogMode::Exponential, 0.1f, 0, 0, static_cast<int>(255 * (1 - std::exp(-0.49f)) + 0.5f)},
        {FogMode::ExponentialSquared, 0.1f, 0, 0,
         static_cast<int>(255 * (1 - std::exp(-0.49f * 0.49f)) + 0.5f)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.mode));
        // All four settings are written for every case, so no distance or density is left over
        // from the mode before.
        RenderSettings::fogMode = c.mode;
        RenderSettings::fogDensity = c.density;
        RenderSettings::fogStartDistance = c.start;
        RenderSettings::fogEndDistance = c.end;
        Engine::step();
        expectNear(centre(), {c.want, c.want, c.want}, 4);
    }
}

TEST_F(Render, FieldOfViewWidensWhatTheCameraSees) {
    Camera& c = camera();
    // 2 units wide at 5 units: with 90 degrees it covers the middle fifth of the height.
    box({0, 0, 5}, {20, 2, 0.2f}, {1, 1, 1, 1});
    // At 90 degrees half the view's height at the face is 4.9 units, so the box's half height of 1
    // covers about 12 of the 60 pixels above the centre.
    c.fieldOfView = 90;
    Engine::step();
    // Ten pixels above the centre is inside the box and fifteen, on the next line, is outside, so
    // the edge is pinned between them.
    expectNear(pixel(W / 2, H / 2 - H / 12), {255, 255, 255});
    expectNear(pixel(W / 2, H / 2 - H / 8), {0, 0, 0});
    c.fieldOfView = 20;
    Engine::step();
    // At 20 degrees half the view is 4.9 * tan 10, about 0.86 units. The box reaches 1 unit up, so
    // it fills the height even this close to the top edge.
    expectNear(pixel(W / 2, 4), {255, 255, 255});
}

TEST_F(Render, ParticlesShowWhilePlayingAndFadeAfterStop) {
    camera();
    GameObject* o = GameObject::create("chispas");
    o->transform().setPosition({0, 0, 5});
    auto& ps = o->addComponent<ParticleSystem>();
    ps.startColor = {1, 1, 0, 1};
    // With no speed the particles stay where they are born, in the middle of the picture, where
    // the pixel checks look.
    ps.startSpeed = 0;
    ps.startSize = 2;
    ps.startLifetime = 0.5f;
    ps.emissionRate = 60;
    // There is no play() call: the system is expected to start emitting by itself once it has been
    // added.
    Engine::runFrames(10);
    EXPECT_TRUE(ps.isPlaying());
    EXPECT_GT(window->renderer().stats().particles, 0);
    // Only loose bounds, since the exact level depends on how many particles overlap. Blue stays
    // near zero because the start colour has none.
    EXPECT_GT(centre().r, 100);
    EXPECT_LT(centre().b, 10);

    ps.stop();
    // Stopping ends the emission but leaves living particles to finish, so these frames must
    // outlast the 0.5 s lifetime of the last one born.
    Engine::runFrames(40);
    EXPECT_FALSE(ps.isPlaying());
    EXPECT_EQ(window->renderer().stats().particles, 0);
    expectNear(centre(), {0, 0, 0});
}

// Something bright inside the box the text should occupy, nothing outside it.
int brightPixels(const SdlBackend& w, int x0, int y0, int x1, int y1, bool inside) {
    // Counts either the pixels within the rectangle or those outside it, as `inside` says, so one
    // call can prove that text is present and a second that nothing spills over.
    int n = 0;
    const auto& f = w.lastFrame();
    for (int y = 0; y < w.drawableHeight(); ++y)
        for (int x = 0; x < w.drawableWidth(); ++x) {
            // The right and bottom limits are exclusive, as in a loop bound.
            const bool in = x >= x0 && x < x1 && y >= y0 && y < y1;
            if (in != inside) continue;
            // Looks at the red channel alone: white text counts, while the pure blue panel of the
            // screen text test does not.
            if (f[(static_cast<std::size_t>(y) * w.drawableWidth() + x) * 4] > 128) ++n;
        }
    return n;
}

TEST_F(Render, TextIn3DAndOnTheScreen) {
    camera();
    GameObject* cartel = GameObject::create("cartel");
    cartel->transform().setPosition({0, 0, 5});
    auto& t = cartel->addComponent<TextMesh>();
    t.text = "META";
    t.characterSize = 1;
    t.fontSize = 10;
    t.anchor = TextAnchor::MiddleCenter;
    Engine::step();
    // One unit tall at 5 units with 60 degrees: about a fifth of the height, centred.
    EXPECT_GT(brightPixels(*window, W / 4, H * 2 / 5, W * 3 / 4, H * 3 / 5, true), 20);
    // Allows rows 40 to 79, a wider band than the 48 to 71 searched for text above, so glyph edges
    // a little past their expected place do not fail the test.
    EXPECT_EQ(brightPixels(*window, W / 4, H / 3, W * 3 / 4, H * 2 / 3, false), 0);

    // The 3D sign must be gone before the screen text is drawn, or its white pixels would be
    // counted as spill below.
    cartel->setActive(false);
    // Measured at the same size it is drawn with below, since the width gives the right edge of
    // the area searched.
    const Vec2 size = Draw2D::measureText("Vida", 20);
    EXPECT_GT(size.x, 20);
    EXPECT_EQ(size.y, 20);
    Engine::addDrawHook([] {
        Draw2D::quad({0, 0, 40, 30}, {0, 0, 1, 1});
        Draw2D::text("Vida", {100, 90}, 20, {1, 1, 1, 1});
    });
    Engine::step();
    expectNear(pixel(20, 15), {0, 0, 255});
    // Five pixels past the panel's right edge at x = 40, so the panel must not be wider than
    // asked.
    expectNear(pixel(45, 15), {0, 0, 0});
    // The cast drops the fraction of the width, and the two extra pixels cover that and the
    // softened edge of the last letter.
    const int x1 = 100 + static_cast<int>(size.x) + 2;
    EXPECT_GT(brightPixels(*window, 100, 90, x1, 110, true), 10);
    EXPECT_EQ(brightPixels(*window, 98, 88, x1, H, false), 0);
}

TEST_F(Render, TexturedQuadTakesItsPixelsFromTheImage) {
    camera({0, 0, 0, 1});
    // Left half red, right half green.
    std::vector<uint8_t> img;
    for (int y = 0; y < 2; ++y)
        for (int x = 0; x < 2; ++x)
            img.insert(img.end(), {uint8_t(x ? 0 : 255), uint8_t(x ? 255 : 0), 0, 255});
    // The bytes are RGBA, four per pixel, and both rows are alike, so the check does not depend on
    // which row comes first.
    const TextureId id = Textures::add("prueba", 2, 2, img);
    EXPECT_EQ(Textures::find("prueba"), id);
    // Adding under a name already in use gives back the same id and not a second texture.
    EXPECT_EQ(Textures::add("prueba", 2, 2, img), id);
    // The white tint leaves the image's colours as they are. The id is captured by value because
    // the hook runs later, inside the step.
    Engine::addDrawHook([id] { Draw2D::quad({0, 0, 160, 120}, {1, 1, 1, 1}, id); });
    Engine::step();
    // Both samples are taken near the outer edges, away from the middle where filtering may mix
    // the two colours.
    expectNear(pixel(10, 60), {255, 0, 0});
    expectNear(pixel(150, 60), {0, 255, 0});
    // Empties the texture table so that the name used here does not reach later tests.
    Textures::clear();
}

// A mesh whose material names one of the game's own pictures wears it, drawn on first use
// like an interface image (a cargo crate's planks, not a plain white box).
TEST_F(Render, MeshTextureNamedForAPictureIsDrawnOnIt) {
    registrarDibujos();
    camera({0, 0, 0, 1});
    MeshRenderer& r = box({0, 0, 5}, {2, 2, 0.2f}, {1, 1, 1, 1});
    r.material().setTexture("_MainTex", "cajaCarga0");
    Engine::step();
    const Rgb c = centre();
    EXPECT_LT(c.b, 200) << "the box is drawn untextured";
    EXPECT_GT(c.r, c.b) << "wood is warmer than it is blue";
    Textures::clear();
}

// Fans carry the turned needles and the dial wedges; the wedge must fill its own quarter and
// nothing across the centre.
TEST_F(Render, FanFillsItsWedgeOnly) {
    camera({0, 0, 0, 1});
    // The first point is the one all the triangles share. Here it is the window's centre, and the
    // other three go round the top right quarter.
    Engine::addDrawHook([] { Draw2D::fan({{80, 60}, {80, 0}, {160, 0}, {160, 60}}, {}, {1, 1, 1, 1}); });
    Engine::step();
    // This point is at the diagonal from (80, 60) to (160, 0) where the two triangles meet, so a
    // gap between them would show here.
    expectNear(pixel(120, 30), {255, 255, 255});
    expectNear(pixel(150, 5), {255, 255, 255});
    // The left and bottom neighbours of the wedge must stay black; a triangle that crossed the
    // centre would reach into them.
    expectNear(pixel(40, 30), {0, 0, 0});
    expectNear(pixel(120, 90), {0, 0, 0});
}

#if defined(__SANITIZE_ADDRESS__)
// From the sanitizer's runtime; its header does not ship with every compiler.
extern "C" std::size_t __sanitizer_get_current_allocated_bytes();
#endif

// Bytes the heap holds now (ASan's count when it runs: freed memory waits in its
// quarantine and would look like growth).
std::size_t heapInUse() {
#if defined(__SANITIZE_ADDRESS__)
    return __sanitizer_get_current_allocated_bytes();
#else
    // Counts blocks handed out and not yet freed, so memory that the allocator merely keeps for
    // reuse does not look like growth.
    return mallinfo2().uordblks;
#endif
}

// Offscreen there is no real swap to pace the GPU; long screenshot and soak runs must not
// pile up the software driver's per-frame buffers.
TEST(RenderOffscreen, ManyFramesKeepTheHeapFlat) {
    Engine::reset();
    std::string error;
    // Uses its own larger window and does not ask it to keep frames, unlike the fixture.
    auto b = SdlBackend::create(ventanaDePrueba(640, 360), error);
    if (!b) GTEST_SKIP() << "no GL context can be made on this machine: " << error;
    Engine::setBackend(std::move(b));
    GameObject::create("camara")->addComponent<Camera>();
    for (int i = 0; i < 50; ++i) {
        GameObject* g = GameObject::create("caja");
        // Lays the boxes out in ten columns and five rows: number 37 goes to x = 7 - 5 = 2 and y =
        // 3 - 2 = 1.
        g->transform().setPosition({static_cast<float>(i % 10) - 5, static_cast<float>(i / 10) - 2, 12});
        auto& r = g->addComponent<MeshRenderer>();
        r.mesh = Mesh::make("caja");
        r.mesh->addBox({}, {0.8f, 0.8f, 0.8f});
        // An opacity of 0.7 sends the boxes through the sorted transparent drawing as well.
        r.materials = {Material("caja", {0.2f, 0.6f, 1, 0.7f})};
    }
    Engine::addDrawHook([] {
        for (int i = 0; i < 20; ++i) Draw2D::quad({i * 30.0f, 10, 20, 20}, {1, 1, 0, 0.8f});
        Draw2D::text("Vida 100", {20, 300}, 24, {1, 1, 1, 1});
    });
    // Warms up first, so that buffers and glyphs made once on first use are already part of the
    // baseline.
    Engine::runFrames(60);
    const std::size_t antes = heapInUse();
    Engine::runFrames(400);
    const std::size_t despues = heapInUse();
    // The allowance is 16 MiB in total, about 41 KiB for each of the 400 frames, so a per-frame
    // leak larger than that is caught. The unsigned difference in the message is only worked out
    // on failure, when it cannot be negative.
    EXPECT_LT(despues, antes + (16u << 20))
        << "heap grew by " << (despues - antes) / 1024 << " kB over 400 frames";
    Engine::reset();
}

// What the window's events become in Input, frame by frame.
TEST_F(Render, WindowEventsBecomeKeysTapsAndDrags) {
    // Puts the event in SDL's own queue, so it takes the same route as a real key press. It
    // reaches Input only with the next Engine::step().
    auto key = [](Uint32 type, SDL_Keycode k) {
        SDL_Event e{};
        e.type = type;
        e.key.keysym.sym = k;
        SDL_PushEvent(&e);
    };
    // Positions are in window pixels, unlike the fractions that touches carry.
    auto mouse = [](Uint32 type, int x, int y) {
        SDL_Event e{};
        e.type = type;
        e.button.button = SDL_BUTTON_LEFT;
        e.button.x = x;
        e.button.y = y;
        SDL_PushEvent(&e);
    };
    auto finger = [](Uint32 type, float x, float y) {
        SDL_Event e{};
        e.type = type;
        // Press and release share one finger id, so that they belong to the same touch.
        e.tfinger.fingerId = 7;
        e.tfinger.x = x;
        e.tfinger.y = y;
        SDL_PushEvent(&e);
    };

    key(SDL_KEYDOWN, SDLK_LEFT);
    Engine::step();
    EXPECT_TRUE(Input::getKeyDown(Key::Left));
    key(SDL_KEYUP, SDLK_LEFT);
    Engine::step();
    EXPECT_TRUE(Input::getKeyUp(Key::Left));

    // Down and up between two frames: the game still sees the press, then the release.
    key(SDL_KEYDOWN, SDLK_AC_BACK);
    // Both events are queued before a single step. The release has to be held back until the step
    // after, or the game would never see the key go down.
    key(SDL_KEYUP, SDLK_AC_BACK);
    Engine::step();
    EXPECT_TRUE(Input::getKeyDown(KeyBack));
    Engine::step();
    EXPECT_TRUE(Input::getKeyUp(KeyBack));
    EXPECT_FALSE(Input::getKey(KeyBack));

    mouse(SDL_MOUSEBUTTONDOWN, 40, 50);
    Engine::step();
    EXPECT_TRUE(Input::pointerDown());
    // The pointer moves 4 and 2 pixels between press and release. That still counts as a tap, and
    // it is reported where the pointer was released.
    mouse(SDL_MOUSEBUTTONUP, 44, 52);
    Engine::step();
    ASSERT_EQ(Input::taps().size(), 1u);
    EXPECT_EQ(Input::taps()[0], (Vec2{44, 52}));

    // A drag is no tap.
    mouse(SDL_MOUSEBUTTONDOWN, 10, 10);
    // 110 pixels from the press, so the release ends a drag. Unlike the key above, the pointer's
    // release shows in the same step even though both events arrived together.
    mouse(SDL_MOUSEBUTTONUP, 120, 10);
    Engine::step();
    EXPECT_TRUE(Input::taps().empty());
    EXPECT_TRUE(Input::pointerUp());

    // Touches come in window fractions.
    finger(SDL_FINGERDOWN, 0.5f, 0.5f);
    finger(SDL_FINGERUP, 0.5f, 0.5f);
    Engine::step();
    ASSERT_EQ(Input::taps().size(), 1u);
    // Half of 160 by 120 gives (80, 60): the fractions have been turned into the same pixel units
    // as mouse positions.
    EXPECT_EQ(Input::taps()[0], (Vec2{W / 2.0f, H / 2.0f}));
}

// A minimised window stops the race clock until it is back, unless the game takes over.
TEST_F(Render, MinimisingStopsTimeUntilTheWindowIsBack) {
    auto windowEvent = [](Uint8 what) {
        SDL_Event e{};
        e.type = SDL_WINDOWEVENT;
        e.window.event = what;
        SDL_PushEvent(&e);
    };
    // A value other than 1, so that putting back the old scale can be told from setting the normal
    // one.
    Time::timeScale = 0.5f;
    windowEvent(SDL_WINDOWEVENT_MINIMIZED);
    Engine::step();
    EXPECT_TRUE(window->minimised());
    EXPECT_EQ(Time::timeScale, 0);
    const float t = Time::time;
    // Frames go on running while minimised; only the game's time stands still.
    Engine::runFrames(3);
    EXPECT_EQ(Time::time, t);
    windowEvent(SDL_WINDOWEVENT_RESTORED);
    Engine::step();
    EXPECT_FALSE(window->minimised());
    EXPECT_EQ(Time::timeScale, 0.5f);

    std::vector<bool> calls;
    // With a handler set, the window reports the change to it, and what happens next is the game's
    // choice.
    window->onMinimise = [&](bool m) { calls.push_back(m); };
    windowEvent(SDL_WINDOWEVENT_MINIMIZED);
    windowEvent(SDL_WINDOWEVENT_RESTORED);
    // Both events are handled in one step and must reach the handler in the order they were
    // queued.
    Engine::step();
    EXPECT_EQ(calls, (std::vector<bool>{true, false}));
    EXPECT_EQ(Time::timeScale, 0.5f);
}

// Works without any window: the rays need only the camera and a screen size.
TEST(RenderRay, TapThroughTheCameraFindsTheColliderUnderIt) {
    Engine::reset();
    auto& cam = GameObject::create("camara")->addComponent<Camera>();
    cam.fieldOfView = 60;
    // objectAtScreenPoint() takes no size of its own, so the screen size has to be set beforehand.
    Draw2D::setScreenSize({1280, 720});
    const Ray centre = screenPointToRay(cam, {640, 360}, {1280, 720});
    EXPECT_NEAR(centre.direction.z, 1, 1e-5);
    const Ray top = screenPointToRay(cam, {640, 0}, {1280, 720});
    // Row 0 is the top of the screen, so its ray points up by half the 60 degree field of view.
    EXPECT_NEAR(std::atan2(top.direction.y, top.direction.z) * 180 / 3.14159265f, 30, 1e-3);

    GameObject* boton = GameObject::create("boton");
    boton->transform().setPosition({2, 0, 10});
    boton->addComponent<BoxCollider>().size = {1, 1, 1};
    // (2, 0, 10) seen from the origin: right of centre by 2 / (10 tan 30) of half the height.
    const float x = 640 + 360 * 2 / (10 * std::tan(30 * 3.14159265f / 180));
    // The sum above gives about 764.7, the screen column of the collider's middle.
    EXPECT_EQ(objectAtScreenPoint({x, 360}), boton);
    // The ray through the centre passes at x = 0, while the collider spans 1.5 to 2.5, so nothing
    // is hit.
    EXPECT_EQ(objectAtScreenPoint({640, 360}), nullptr);
    Engine::reset();
}

// A zlib stream does not say how long its content is, so this starts with 1 MiB and retries with
// four times the room until it fits.
std::vector<uint8_t> inflateAll(const std::vector<uint8_t>& z) {
    std::vector<uint8_t> out(1 << 20);
    uLongf n = out.size();
    for (;;) {
        const int rc = uncompress(out.data(), &n, z.data(), z.size());
        if (rc == Z_BUF_ERROR) {
            out.resize(out.size() * 4);
            // uncompress() reads the capacity from `n` and writes the length back into it, so it
            // must be set again before each retry.
            n = out.size();
            continue;
        }
        // EXPECT is needed here because ASSERT can only be used in functions that return nothing.
        // Any other error is recorded as a failure and ends the loop.
        EXPECT_EQ(rc, Z_OK);
        break;
    }
    out.resize(n);
    return out;
}

TEST(Png, FileHasTheImageRowsBehindItsFilters) {
    TempDir dir;
    const int w = 5, h = 3;
    std::vector<uint8_t> rgba;
    // Each channel follows its own pattern, so swapped channels or shifted rows would show. The
    // largest square is 14 * 14 = 196, which still fits in a byte, and the alpha of 200 shows
    // whether opacity survives.
    for (int i = 0; i < w * h; ++i)
        rgba.insert(rgba.end(), {uint8_t(i * 10), uint8_t(255 - i), uint8_t(i * i), 200});
    const auto file = (dir / "p.png").string();
    ASSERT_TRUE(png::write(file, w, h, rgba));
    std::ifstream in(file, std::ios::binary);
    const std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)), {});
    ASSERT_GT(bytes.size(), 8u);
    EXPECT_EQ(std::vector<uint8_t>(bytes.begin(), bytes.begin() + 8),
              (std::vector<uint8_t>{0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'}));
    // Walk the chunks, checking each CRC, and undo the filters of the image data.
    std::size_t at = 8;
    std::vector<uint8_t> idat;
    // PNG stores its numbers with the highest byte first.
    auto be32 = [&](std::size_t i) {
        return uint32_t(bytes[i]) << 24 | uint32_t(bytes[i + 1]) << 16 | uint32_t(bytes[i + 2]) << 8 |
               bytes[i + 3];
    };
    std::string types;
    // Twelve bytes is the smallest chunk: four of length, four of type and four of CRC, with no
    // data.
    while (at + 12 <= bytes.size()) {
        const uint32_t len = be32(at);
        const std::string type(bytes.begin() + at + 4, bytes.begin() + at + 8);
        types += type + " ";
        // The CRC covers the type and the data but not the length field, hence len + 4 bytes
        // starting at the type.
        EXPECT_EQ(::crc32(0, bytes.data() + at + 4, len + 4), be32(at + 8 + len)) << type;
        if (type == "IHDR") {
            EXPECT_EQ(be32(at + 8), uint32_t(w));
            EXPECT_EQ(be32(at + 12), uint32_t(h));
        }
        // Image data may be split over several chunks that form one zlib stream, so they are
        // joined before inflating.
        if (type == "IDAT") idat.insert(idat.end(), bytes.begin() + at + 8, bytes.begin() + at + 8 + len);
        at += 12 + len;
    }
    EXPECT_EQ(types, "IHDR IDAT IEND ");
    const auto raw = inflateAll(idat);
    // Each row has one filter byte before its pixels: 3 * (5 * 4 + 1) = 63 bytes.
    ASSERT_EQ(raw.size(), static_cast<std::size_t>(h * (w * 4 + 1)));
    std::vector<uint8_t> back;
    for (int y = 0; y < h; ++y) {
        const uint8_t* row = raw.data() + y * (w * 4 + 1);
        ASSERT_EQ(row[0], 1); // "sub"
        // Adds the byte one pixel, or four bytes, to the left, modulo 256; the first pixel has no
        // neighbour and stands as stored. Green goes from 255 to 254, which is stored as 255, and
        // 255 + 255 = 510 wraps round to 254.
        for (int x = 0; x < w * 4; ++x)
            back.push_back(static_cast<uint8_t>(row[1 + x] + (x >= 4 ? back[back.size() - 4] : 0)));
    }
    EXPECT_EQ(back, rgba);
}

// Reads a PNG written by the game back into pixels.
std::vector<uint8_t> readPng(const std::string& file, int& w, int& h) {
    std::ifstream in(file, std::ios::binary);
    const std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)), {});
    std::size_t at = 8;
    std::vector<uint8_t> idat;
    auto be32 = [&](std::size_t i) {
        return uint32_t(bytes[i]) << 24 | uint32_t(bytes[i + 1]) << 16 | uint32_t(bytes[i + 2]) << 8 |
               bytes[i + 3];
    };
    // A file that cannot be opened gives no bytes, so the size stays 0 by 0 and the caller's size
    // checks fail.
    w = h = 0;
    while (at + 12 <= bytes.size()) {
        const uint32_t len = be32(at);
        const std::string type(bytes.begin() + at + 4, bytes.begin() + at + 8);
        if (type == "IHDR") {
            w = static_cast<int>(be32(at + 8));
            h = static_cast<int>(be32(at + 12));
        }
        if (type == "IDAT") idat.insert(idat.end(), bytes.begin() + at + 8, bytes.begin() + at + 8 + len);
        at += 12 + len;
    }
    if (idat.empty()) return {};
    const auto raw = inflateAll(idat);
    std::vector<uint8_t> out;
    for (int y = 0; y < h; ++y) {
        const uint8_t* row = raw.data() + static_cast<std::size_t>(y) * (w * 4 + 1);
        for (int x = 0; x < w * 4; ++x)
            out.push_back(static_cast<uint8_t>(row[1 + x] + (x >= 4 ? out[out.size() - 4] : 0)));
    }
    return out;
}

// Runs the game through the shell and appends what it prints, errors included, to `output`.
// Returns its exit code, or -1 if it could not be started or did not exit normally, for example
// when a signal ended it.
int run(const std::string& args, std::string& output) {
    FILE* p = popen((std::string(CARRIL_BINARY) + " " + args + " 2>&1").c_str(), "r");
    if (!p) return -1;
    std::array<char, 4096> buf;
    std::size_t n;
    while ((n = fread(buf.data(), 1, buf.size(), p)) > 0) output.append(buf.data(), n);
    // Closed only after reading to the end of the output, as a game still writing to a full pipe
    // could not finish.
    const int status = pclose(p);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// Looks only at the environment variables of X11 and Wayland; one that is set but empty still
// counts as a display.
bool noDisplay() {
    return !std::getenv("DISPLAY") && !std::getenv("WAYLAND_DISPLAY");
}

// The picture of a race, HUD included, on a machine that may have no display at all.
TEST(RenderApp, ScreenshotOfARaceAfterSomeFrames) {
    TempDir dir;
    const std::string file = (dir / "carrera.png").string();
    std::string out;
    // The seed and autoplay take the player out of the race, and the data folder is a temporary
    // one, so the run does not depend on a saved profile there.
    ASSERT_EQ(run("--scene autopista --mode 1 --level 0 --autoplay --seed 1 --frames 90 --window 320x180 "
                  "--screenshot " +
                      file + " --data-dir " + dir.path().string(),
                  out),
              0)
        << out;
    int w = 0, h = 0;
    const auto px = readPng(file, w, h);
    // The size must match the --window option exactly.
    ASSERT_EQ(w, 320);
    ASSERT_EQ(h, 180);
    // A road, scenery and a HUD: far more than a handful of colours.
    std::vector<uint32_t> colours;
    for (std::size_t i = 0; i < px.size(); i += 4)
        colours.push_back(px[i] << 16 | px[i + 1] << 8 | px[i + 2]);
    // unique() only drops neighbours that are equal, so the colours have to be sorted first.
    std::sort(colours.begin(), colours.end());
    colours.erase(std::unique(colours.begin(), colours.end()), colours.end());
    EXPECT_GT(colours.size(), 50u);
}

TEST(RenderApp, PlainStartWithNoDisplaySaysSoInOneLine) {
    if (!noDisplay()) GTEST_SKIP() << "this machine has a display";
    TempDir dir;
    std::string out;
    // Only the data folder is passed, with neither of the options that work without a display, so
    // the game must refuse with exit code 2.
    EXPECT_EQ(run("--data-dir " + dir.path().string(), out), 2);
    // One newline means one line of output, and that line must also name both options that would
    // work.
    EXPECT_EQ(std::count(out.begin(), out.end(), '\n'), 1) << out;
    EXPECT_NE(out.find("no display"), std::string::npos) << out;
    EXPECT_NE(out.find("--headless"), std::string::npos) << out;
    EXPECT_NE(out.find("--screenshot"), std::string::npos) << out;
}

} // namespace

namespace {

// A portrait picture keeps the view as wide across as the landscape one it was set for, and a
// wider picture, or a camera with no minimum, keeps its vertical view.
TEST(CameraAspect, NarrowPicturesWidenTheViewToKeepItsWidth) {
    GameObject* o = GameObject::create("camara");
    auto& cam = o->addComponent<Camera>();
    cam.fieldOfView = 30;
    constexpr float rad = 3.14159265f / 180.0f;
    auto ancho = [&](float fov, float aspecto) { return std::tan(fov * 0.5f * rad) * aspecto; };
    struct Caso {
        float minimo, aspecto;
        bool ensancha;
    };
    for (const Caso c :
         {Caso{0, 9.0f / 16, false}, Caso{16.0f / 9, 16.0f / 9, false}, Caso{16.0f / 9, 21.0f / 9, false},
          Caso{16.0f / 9, 4.0f / 3, true}, Caso{16.0f / 9, 9.0f / 16, true}}) {
        SCOPED_TRACE(std::to_string(c.minimo) + " at " + std::to_string(c.aspecto));
        cam.minAspect = c.minimo;
        const float fov = cam.fieldOfViewFor(c.aspecto);
        if (c.ensancha) {
            EXPECT_GT(fov, 30);
            EXPECT_NEAR(ancho(fov, c.aspecto), ancho(30, c.minimo), 1e-4f);
        } else {
            EXPECT_EQ(fov, 30);
        }
    }
    GameObject::destroy(o);
}

} // namespace
