#include "platform/core/Engine.h"

#include "platform/audio/Audio.h"
#include "platform/core/EngineState.h"
#include "platform/backends/Headless.h"
#include "platform/services/Log.h"
#include "platform/physics/Physics.h"
#include "platform/render/Render.h"

#include <algorithm>
#include <cmath>

namespace {
// Times are sums of float frame lengths; this much slack makes "due at 0.5 s" fire in
// the frame that reaches 0.5 s rather than the one after.
constexpr double timeSlack = 1e-6;
} // namespace

EngineState& engineState() {
    static EngineState s;
    return s;
}

// ---------------------------------------------------------------- objects and lifecycle

GameObject* EngineAccess::newObject(std::string name, Transform* parent) {
    auto& s = engineState();
    s.objects.push_back(std::unique_ptr<GameObject>(new GameObject(std::move(name))));
    GameObject* o = s.objects.back().get();
    o->instanceId_ = s.nextInstanceId++;
    s.alive[o] = o->instanceId_;
    if (parent) o->transform().setParent(parent, false);
    return o;
}

void EngineAccess::beginConstruction() {
    ++engineState().constructionDepth;
}

void EngineAccess::endConstruction() {
    auto& s = engineState();
    if (s.constructionDepth > 0 && --s.constructionDepth == 0) flushAwake();
}

void EngineAccess::flushAwake() {
    static bool flushing = false;
    auto& s = engineState();
    if (flushing || s.constructionDepth > 0) return;
    flushing = true;
    bool progress = true;
    while (progress) {
        progress = false;
        std::size_t i = 0;
        while (i < s.pendingAwake.size()) {
            Component* c = s.pendingAwake[i];
            GameObject* o = c->gameObject();
            if (c->destroyed_ || o->isDestroyed()) {
                s.pendingAwake.erase(s.pendingAwake.begin() + static_cast<std::ptrdiff_t>(i));
                continue;
            }
            if (!o->activeInHierarchy()) {
                ++i;
                continue;
            }
            s.pendingAwake.erase(s.pendingAwake.begin() + static_cast<std::ptrdiff_t>(i));
            c->awoken_ = true;
            c->awake();
            progress = true;
        }
    }
    flushing = false;
}

namespace {
void markTree(GameObject& o) {
    EngineAccess::destroyedFlag(o) = true;
    for (Transform* c : o.transform().children()) markTree(*c->gameObject());
}
} // namespace

void EngineAccess::markDestroyed(GameObject* o) {
    if (!o || o->isDestroyed() || !engineState().alive.count(o)) return;
    markTree(*o);
    engineState().removalPending = true;
}

void EngineAccess::markDestroyed(Component* c) {
    if (!c || c->destroyed_) return;
    c->destroyed_ = true;
    engineState().removalPending = true;
}

void EngineAccess::forgetInvokes(Component* c) {
    std::erase_if(engineState().invokes, [c](const InvokeEntry& e) { return e.target == c; });
}

void EngineAccess::removeDestroyed() {
    auto& s = engineState();
    for (int round = 0; s.removalPending && round < 100; ++round) {
        s.removalPending = false;

        // First every onDestroy, while everything is still in place to be looked at.
        std::vector<Component*> ending;
        for (std::size_t i = 0; i < s.objects.size(); ++i) {
            GameObject* o = s.objects[i].get();
            for (auto& c : o->components_)
                if ((o->destroyed_ || c->destroyed_) && c->awoken_) ending.push_back(c.get());
        }
        for (Component* c : ending) {
            c->awoken_ = false;
            c->onDestroy();
        }

        // Then take them away.
        std::vector<Component*> gone;
        std::unordered_set<const GameObject*> goneObjects;
        for (auto& up : s.objects) {
            GameObject* o = up.get();
            if (o->destroyed_) {
                goneObjects.insert(o);
                for (auto& c : o->components_) gone.push_back(c.get());
            } else {
                for (auto& c : o->components_)
                    if (c->destroyed_) gone.push_back(c.get());
            }
        }
        if (gone.empty() && goneObjects.empty()) continue;
        std::unordered_set<const Component*> goneSet(gone.begin(), gone.end());
        std::erase_if(s.invokes, [&](const InvokeEntry& e) { return goneSet.count(e.target) > 0; });
        std::erase_if(s.pendingAwake, [&](const Component* c) { return goneSet.count(c) > 0; });
        std::erase_if(s.delayedDestroys, [&](const DelayedDestroy& d) {
            return (d.object && goneObjects.count(d.object)) || (d.component && goneSet.count(d.component));
        });
        for (auto& up : s.objects) {
            GameObject* o = up.get();
            if (o->destroyed_) {
                Transform* p = o->transform().parent();
                if (p && !p->gameObject()->destroyed_) o->transform().setParent(nullptr, false);
            } else {
                std::erase_if(o->components_,
                              [](const std::unique_ptr<Component>& c) { return c->destroyed_; });
            }
        }
        std::vector<std::unique_ptr<GameObject>> doomed;
        std::vector<std::unique_ptr<GameObject>> kept;
        kept.reserve(s.objects.size());
        for (auto& up : s.objects) (up->destroyed_ ? doomed : kept).push_back(std::move(up));
        s.objects = std::move(kept);
        for (auto& up : doomed) s.alive.erase(up.get());
        doomed.clear();
    }
}

void EngineAccess::removeAll() {
    auto& s = engineState();
    for (int round = 0; !s.objects.empty() && round < 10; ++round) {
        for (auto& up : s.objects) markTree(*up);
        s.removalPending = true;
        removeDestroyed();
    }
    if (!s.objects.empty()) {
        Log::write("reset: objects kept being created while the engine was torn down");
        s.objects.clear();
        s.alive.clear();
    }
}

// The components a pass will call, taken before the pass so that components added or
// removed by the calls do not disturb it. Each pass keeps its own buffer to spare an
// allocation per pass and frame.
const std::vector<Component*>& componentSnapshot(std::vector<Component*>& out,
                                                 bool (*wanted)(const Component&)) {
    out.clear();
    for (auto& o : engineState().objects) {
        if (o->isDestroyed()) continue;
        o->forEachComponent([&](Component* c) {
            if (wanted(*c)) out.push_back(c);
        });
    }
    return out;
}

// ---------------------------------------------------------------- the frame

namespace {
bool runnable(Component* c) {
    GameObject* o = c->gameObject();
    return !EngineAccess::destroyed(*c) && !o->isDestroyed() && c->enabled && o->activeInHierarchy();
}

void runFixedSteps(EngineState& s, float scaledDt) {
    float fdt = Time::fixedDeltaTime;
    if (!(fdt > 0)) {
        Log::write("Time::fixedDeltaTime must be positive; using 0.02");
        fdt = Time::fixedDeltaTime = 0.02f;
    }
    s.accumulator += scaledDt;
    int steps = 0;
    while (s.accumulator + timeSlack >= fdt) {
        if (steps >= Engine::maxFixedStepsPerFrame) {
            s.accumulator = 0;
            break;
        }
        s.accumulator -= fdt;
        s.fixedTime += fdt;
        Time::fixedTime = static_cast<float>(s.fixedTime);
        Time::deltaTime = fdt;
        Time::inFixedTimeStep = true;
        for (std::size_t i = 0; i < s.hooks.size(); ++i)
            if (auto f = s.hooks[i].fixed) f(fdt);
        for (Component* c : componentSnapshot(
                 s.snapshotFixed, [](const Component& k) { return EngineAccess::hasFixedUpdate(k); }))
            if (EngineAccess::started(*c) && runnable(c)) c->fixedUpdate();
        Time::inFixedTimeStep = false;
        ++steps;
    }
    Time::deltaTime = scaledDt;
}

void runDueCalls(EngineState& s) {
    double now = s.time + timeSlack;
    for (int guard = 0; guard < 100000; ++guard) {
        std::size_t best = s.invokes.size();
        for (std::size_t i = 0; i < s.invokes.size(); ++i) {
            const auto& e = s.invokes[i];
            if (e.due > now) continue;
            if (best == s.invokes.size() || e.due < s.invokes[best].due ||
                (e.due == s.invokes[best].due && e.seq < s.invokes[best].seq))
                best = i;
        }
        if (best == s.invokes.size()) break;
        InvokeEntry e = s.invokes[best];
        if (e.repeating) {
            // A rate of 0 or less means once per frame.
            s.invokes[best].due = e.rate > 0 ? e.due + e.rate : s.time + 10 * timeSlack;
        } else {
            s.invokes.erase(s.invokes.begin() + static_cast<std::ptrdiff_t>(best));
        }
        Component* c = e.target;
        if (EngineAccess::destroyed(*c) || c->gameObject()->isDestroyed()) continue;
        if (auto* op = c->operations() ? c->operations()->resolve(e.name, OpArg{}) : nullptr)
            op->call(*c, OpArg{});
    }

    std::vector<DelayedDestroy> due;
    std::erase_if(s.delayedDestroys, [&](const DelayedDestroy& d) {
        if (d.due > now) return false;
        due.push_back(d);
        return true;
    });
    for (auto& d : due) {
        if (d.object) EngineAccess::markDestroyed(d.object);
        if (d.component) EngineAccess::markDestroyed(d.component);
    }
}
} // namespace

bool Engine::inFrame() {
    return engineState().inFrame;
}

void Engine::step() {
    auto& s = engineState();
    if (s.inFrame) {
        Log::write("Engine::step called from inside a frame; ignored");
        return;
    }
    if (!s.backend) s.backend = std::make_unique<HeadlessBackend>();
    s.inFrame = true;

    float dtU = s.backend->frameTime();
    if (!(dtU > 0)) dtU = 0;
    dtU = std::min(dtU, Time::maximumDeltaTime);
    float scale = Time::timeScale > 0 ? Time::timeScale : 0;
    float dt = dtU * scale;
    s.unscaledTime += dtU;
    s.time += dt;
    Time::unscaledDeltaTime = dtU;
    Time::deltaTime = dt;
    Time::time = static_cast<float>(s.time);
    Time::unscaledTime = static_cast<float>(s.unscaledTime);
    ++Time::frameCount;

    // 1. input
    Input& input = Input::current();
    input.beginFrame();
    s.backend->pollInput(input);
    input.applyInjected();

    // 2. physics steps
    runFixedSteps(s, dt);

    // 3. start
    for (Component* c :
         componentSnapshot(s.snapshotStart, [](const Component& k) { return !EngineAccess::started(k); }))
        if (!EngineAccess::started(*c) && EngineAccess::awoken(*c) && runnable(c)) {
            EngineAccess::setStarted(*c);
            c->start();
        }

    // 4. update
    for (Component* c :
         componentSnapshot(s.snapshotUpdate, [](const Component& k) { return EngineAccess::hasUpdate(k); }))
        if (EngineAccess::started(*c) && runnable(c)) c->update();

    // 5. delayed and repeating calls
    runDueCalls(s);

    // 6. lateUpdate
    for (Component* c :
         componentSnapshot(s.snapshotLate, [](const Component& k) { return EngineAccess::hasLateUpdate(k); }))
        if (EngineAccess::started(*c) && runnable(c)) c->lateUpdate();

    // 7. deferred destruction
    EngineAccess::removeDestroyed();

    // 8. scene load; a builder may ask for another one, which follows at once
    for (int i = 0; s.requestedScene && i < 8; ++i) {
        std::string key = *s.requestedScene;
        s.requestedScene.reset();
        auto it = s.scenes.find(key);
        if (it != s.scenes.end()) EngineAccess::loadScene(it->second);
    }

    // 9. drawing
    for (std::size_t i = 0; i < s.hooks.size(); ++i)
        if (auto f = s.hooks[i].draw) f();
    s.backend->present();

    s.inFrame = false;
}

void Engine::runFrames(int n) {
    for (int i = 0; i < n; ++i) step();
}

void Engine::runFor(float seconds) {
    double target = engineState().unscaledTime + seconds;
    if (seconds > 0) step();
    while (engineState().unscaledTime + timeSlack < target) {
        double before = engineState().unscaledTime;
        step();
        if (engineState().unscaledTime <= before) {
            Log::write("Engine::runFor: the backend's frames take no time; stopping");
            break;
        }
    }
}

bool Engine::runUntil(const std::function<bool()>& pred, int maxFrames) {
    for (int i = 0; i < maxFrames; ++i) {
        step();
        if (pred()) return true;
    }
    return false;
}

// ---------------------------------------------------------------- backends and hooks

void Engine::setBackend(std::unique_ptr<Backend> backend) {
    engineState().backend = std::move(backend);
}

Backend& Engine::backend() {
    auto& s = engineState();
    if (!s.backend) s.backend = std::make_unique<HeadlessBackend>();
    return *s.backend;
}

HeadlessBackend& Engine::useHeadless(float frameTime) {
    auto b = std::make_unique<HeadlessBackend>(frameTime);
    HeadlessBackend& ref = *b;
    engineState().backend = std::move(b);
    return ref;
}

HeadlessBackend* Engine::headless() {
    return dynamic_cast<HeadlessBackend*>(&backend());
}

Engine::HookId Engine::addFixedStepHook(std::function<void(float)> hook) {
    auto& s = engineState();
    s.hooks.push_back({s.nextHook, std::move(hook), {}});
    return s.nextHook++;
}

Engine::HookId Engine::addDrawHook(std::function<void()> hook) {
    auto& s = engineState();
    s.hooks.push_back({s.nextHook, {}, std::move(hook)});
    return s.nextHook++;
}

void Engine::removeHook(HookId id) {
    std::erase_if(engineState().hooks, [id](const EngineState::Hook& h) { return h.id == id; });
}

// ---------------------------------------------------------------- bookkeeping

bool Engine::isAlive(const GameObject* object) {
    return object && engineState().alive.count(object) > 0;
}

bool EngineAccess::aliveWithId(const GameObject* o, uint64_t id) {
    auto& alive = engineState().alive;
    auto it = alive.find(o);
    return it != alive.end() && it->second == id;
}

GameObject* ObjectRef::get() const {
    return object_ && EngineAccess::aliveWithId(object_, id_) ? object_ : nullptr;
}

std::vector<GameObject*> Engine::objects() {
    std::vector<GameObject*> out;
    for (auto& o : engineState().objects) out.push_back(o.get());
    return out;
}

int Engine::objectCount() {
    return static_cast<int>(engineState().objects.size());
}

void Engine::reset() {
    auto& s = engineState();
    if (s.inFrame) {
        Log::write("Engine::reset called from inside a frame; ignored");
        return;
    }
    s.constructionDepth = 0;
    EngineAccess::removeAll();
    s.invokes.clear();
    s.invokeSeq = 0;
    s.delayedDestroys.clear();
    s.pendingAwake.clear();
    s.removalPending = false;
    s.time = s.unscaledTime = s.fixedTime = s.accumulator = 0;
    s.scenes.clear();
    s.sceneOrder = 0;
    s.requestedScene.reset();
    s.activeScene.clear();
    s.hooks.clear();
    s.backend = std::make_unique<HeadlessBackend>();
    maxFixedStepsPerFrame = 20;
    logUnhandledMessages = false;
    Time::reset();
    Input::current().clear();
    Physics::reset();
    Audio::reset();
    RenderSettings::reset();
}
