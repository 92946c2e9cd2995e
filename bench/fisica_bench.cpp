// One physics step of N boxes on a ground slab through the game's own layer (objects with a
// RigidBody and a BoxCollider, a headless engine frame of exactly one 1/50 s step) beside a
// bare Bullet world with the same bodies. The ratio is what the layer costs: pushing
// transforms in, writing poses back, gathering and delivering contacts, and the frame itself.
//
// "resting": the boxes have settled and sleep, as most of a race's scenery does.
// "awake": every box is kicked up a little once a second, so they all stay in play.
#include "bench/bareBullet.h"
#include "platform/backends/Headless.h"
#include "platform/core/Engine.h"
#include "platform/physics/Physics.h"
#include "platform/services/Log.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <map>
#include <string>
#include <vector>

namespace {

constexpr float step = 0.02f;
// Steps between kicks in the "awake" runs, and steps to settle before "resting" runs.
constexpr int kickEvery = 50;
constexpr int settleSteps = 400;
constexpr int layers = 2;

std::map<std::string, double> secondsPerStep;

std::string key(const char* who, const char* how, int n) {
    return std::string(who) + "/" + how + "/" + std::to_string(n);
}

template <class F> void measure(benchmark::State& state, const std::string& name, F&& f) {
    double total = 0;
    for (auto _ : state) {
        const auto t0 = std::chrono::steady_clock::now();
        f();
        total += std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
    }
    secondsPerStep[name] = total / static_cast<double>(state.iterations());
}

std::vector<RigidBody*> buildScene(int n) {
    Engine::reset();
    Engine::useHeadless(step);
    GameObject* ground = GameObject::create("ground");
    ground->transform().setPosition({0, -0.5f, 0});
    ground->addComponent<BoxCollider>().size = {200, 1, 200};
    std::vector<RigidBody*> bodies;
    for (int i = 0; i < n; ++i) {
        btVector3 at = BareBulletWorld::position(i, n, layers);
        GameObject* o = GameObject::create("box");
        o->transform().setPosition({at.x(), at.y(), at.z()});
        o->addComponent<BoxCollider>();
        bodies.push_back(&o->addComponent<RigidBody>());
        // Bare Bullet has no drag; neither do these.
        bodies.back()->angularDrag = 0;
    }
    return bodies;
}

void BM_layer(benchmark::State& state, bool awake) {
    Log::setEcho(false);
    const int n = static_cast<int>(state.range(0));
    std::vector<RigidBody*> bodies = buildScene(n);
    if (!awake) Engine::runFrames(settleSteps);
    int s = 0;
    measure(state, key("layer", awake ? "awake" : "resting", n), [&] {
        if (awake && s++ % kickEvery == 0)
            for (RigidBody* rb : bodies) rb->addForce({0, 1.5f, 0}, ForceMode::VelocityChange);
        Engine::step();
    });
    Engine::reset();
}

void BM_bare(benchmark::State& state, bool awake) {
    const int n = static_cast<int>(state.range(0));
    BareBulletWorld w(n, layers);
    if (!awake)
        for (int i = 0; i < settleSteps; ++i) w.step(step);
    int s = 0;
    measure(state, key("bare", awake ? "awake" : "resting", n), [&] {
        if (awake && s++ % kickEvery == 0) {
            auto& objects = w.world().getCollisionObjectArray();
            for (int i = 0; i < objects.size(); ++i)
                if (auto* rb = btRigidBody::upcast(objects[i]); rb && !rb->isStaticObject()) {
                    rb->setLinearVelocity(rb->getLinearVelocity() + btVector3(0, 1.5f, 0));
                    rb->activate(true);
                }
        }
        w.step(step);
    });
}

BENCHMARK_CAPTURE(BM_layer, awake, true)->Arg(60)->Arg(200)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_bare, awake, true)->Arg(60)->Arg(200)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_layer, resting, false)->Arg(60)->Arg(200)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_bare, resting, false)->Arg(60)->Arg(200)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    std::printf("\n%-8s %6s %14s %14s %8s\n", "", "boxes", "layer us/step", "bare us/step", "ratio");
    for (const char* how : {"awake", "resting"})
        for (int n : {60, 200}) {
            auto ours = secondsPerStep.find(key("layer", how, n));
            auto bare = secondsPerStep.find(key("bare", how, n));
            if (ours == secondsPerStep.end() || bare == secondsPerStep.end()) continue;
            std::printf("%-8s %6d %14.1f %14.1f %8.2f\n", how, n, ours->second * 1e6, bare->second * 1e6,
                        ours->second / bare->second);
        }
    return 0;
}
