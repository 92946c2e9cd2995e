#include "platform/core/Engine.h"

#include "platform/backends/Headless.h"
#include "platform/core/EngineState.h"
#include "platform/core/FrameRate.h"
#include "platform/services/Log.h"

#include <algorithm>
#include <cmath>

namespace {
// Times are sums of float frame lengths; this much slack makes "due at 0.5 s" fire in
// the frame that reaches 0.5 s rather than the one after.
constexpr double timeSlack = 1e-6;
} // namespace

// Built on the first call, so a source file that registers a module during static initialisation
// finds the state ready whatever the order of initialisation.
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

// Constructions nest: with two open, the first end only lowers the depth to 1 and the second runs
// the awakes. An end without a begin does nothing.
void EngineAccess::endConstruction() {
    auto& s = engineState();
    if (s.constructionDepth > 0 && --s.constructionDepth == 0) flushAwake();
}

// Runs awake for waiting components whose object is active; those on inactive objects stay in the
// list for a later flush. The static flag makes a flush requested from inside an awake return at
// once, and the outer loop picks up what was added. It scans by index because awake may grow the
// list.
void EngineAccess::flushAwake() {
    static bool flushing = false;
    auto& s = engineState();
    if (flushing || s.constructionDepth > 0) return;
    flushing = true;
    bool progress = true;
    // An awake may activate an object already passed over, so the scan starts again until a whole
    // round wakes nothing.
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
            // Taken off the list and flagged before the call, so nothing that awake triggers can
            // wake the same component twice.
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

// Flags the object and its whole subtree, but frees nothing: pointers stay usable until
// removeDestroyed. Null and already marked objects are ignored.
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
        std::vector<Component*> ending = std::move(s.ending);
        ending.clear();
        for (std::size_t i = 0; i < s.objects.size(); ++i) {
            GameObject* o = s.objects[i].get();
            for (auto& c : o->components_)
                if ((o->destroyed_ || c->destroyed_) && c->awoken_) ending.push_back(c.get());
        }
        for (Component* c : ending) {
            c->awoken_ = false;
            c->onDestroy();
        }
        ending.clear();
        s.ending = std::move(ending);

        // Then take them away: what is marked now, its object or itself.
        auto sale = [](const Component* c) { return c->destroyed_ || c->owner_->destroyed_; };
        bool alguno = false;
        for (std::size_t i = 0; i < s.objects.size() && !alguno; ++i) {
            GameObject* o = s.objects[i].get();
            alguno = o->destroyed_ ||
                     std::any_of(o->components_.begin(), o->components_.end(),
                                 [](const std::unique_ptr<Component>& c) { return c->destroyed_; });
        }
        if (!alguno) continue;
        GameObject::noteLayoutChanged();
        s.forgetRemoved();
        std::erase_if(s.invokes, [&](const InvokeEntry& e) { return sale(e.target); });
        std::erase_if(s.pendingAwake, sale);
        if (!s.delayedDestroys.empty()) {
            // Compared by address only: a delayed destroy may name an object long gone.
            std::unordered_set<const GameObject*> goneObjects;
            std::unordered_set<const Component*> goneSet;
            for (auto& up : s.objects)
                for (auto& c : up->components_)
                    if (up->destroyed_ || c->destroyed_) goneSet.insert(c.get());
            for (auto& up : s.objects)
                if (up->destroyed_) goneObjects.insert(up.get());
            std::erase_if(s.delayedDestroys, [&](const DelayedDestroy& d) {
                return (d.object && goneObjects.count(d.object)) ||
                       (d.component && goneSet.count(d.component));
            });
        }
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
        // Kept in place, in order; the doomed go in a buffer the next removal reuses.
        std::vector<std::unique_ptr<GameObject>> doomed = std::move(s.doomed);
        doomed.clear();
        std::size_t quedan = 0;
        for (std::size_t i = 0; i < s.objects.size(); ++i)
            if (s.objects[i]->destroyed_)
                doomed.push_back(std::move(s.objects[i]));
            else if (quedan++ != i)
                s.objects[quedan - 1] = std::move(s.objects[i]);
        s.objects.resize(quedan);
        for (auto& up : doomed) s.alive.erase(up.get());
        if (!doomed.empty()) ++s.removals;
        doomed.clear();
        s.doomed = std::move(doomed);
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
        Log::warn("reset", "objects kept being created while the engine was torn down");
        s.objects.clear();
        s.alive.clear();
        GameObject::noteLayoutChanged();
        ++s.structureVersion;
        ++s.removals;
        for (auto& l : s.classLists)
            if (l) l->members.clear(), ++l->shifts;
    }
}

bool EngineState::wantsFixedUpdate(const Component& c) {
    return EngineAccess::hasFixedUpdate(c);
}
bool EngineState::wantsStart(const Component& c) {
    return !EngineAccess::started(c);
}
bool EngineState::wantsUpdate(const Component& c) {
    return EngineAccess::hasUpdate(c);
}
bool EngineState::wantsLateUpdate(const Component& c) {
    return EngineAccess::hasLateUpdate(c);
}

void EngineState::noteAdded(Component* c) {
    const uint64_t owner = c->gameObject()->instanceId();
    for (auto& l : classLists) {
        if (!l || !l->is(c)) continue;
        const ClassMember m{owner, ++memberSeq, c};
        // Its seq is the newest, so it goes after every member of its object and older ones.
        if (l->members.empty() || l->members.back().owner <= owner) {
            l->members.push_back(m);
            continue;
        }
        auto at = std::upper_bound(l->members.begin(), l->members.end(), owner,
                                   [](uint64_t o, const ClassMember& e) { return o < e.owner; });
        l->members.insert(at, m);
        ++l->shifts;
    }
    // In order at the end only when it belongs to the newest object: everything listed is older.
    const bool newest = !objects.empty() && objects.back().get() == c->gameObject();
    for (Snapshot* p : {&snapshotFixed, &snapshotStart, &snapshotUpdate, &snapshotLate})
        if (p->version == structureVersion && p->wanted(*c)) (newest ? p->list : p->joining).push_back(c);
}

void EngineState::forgetRemoved() {
    for (auto& l : classLists)
        if (l && std::erase_if(l->members, [](const ClassMember& m) {
                     return EngineAccess::destroyed(*m.component) || m.component->gameObject()->isDestroyed();
                 }) > 0)
            ++l->shifts;
    for (Snapshot* p : {&snapshotFixed, &snapshotStart, &snapshotUpdate, &snapshotLate}) {
        // A list waiting to be gathered again may point at anything.
        if (p->version != structureVersion) {
            p->list.clear();
            p->joining.clear();
            continue;
        }
        auto gone = [](const Component* c) {
            return EngineAccess::destroyed(*c) || c->gameObject()->isDestroyed();
        };
        std::erase_if(p->list, gone);
        std::erase_if(p->joining, gone);
    }
}

// The components a pass will call. The lists live between frames and follow each component
// added or removed; a pass calls only the components listed when it began.
const std::vector<Component*>& componentSnapshot(EngineState::Snapshot& out, bool shrinks) {
    auto& s = engineState();
    if (out.version == s.structureVersion) {
        // After every listed component of its object and of older ones, before newer objects'.
        for (Component* c : out.joining) {
            const uint64_t owner = c->gameObject()->instanceId();
            auto at =
                std::upper_bound(out.list.begin(), out.list.end(), owner, [](uint64_t o, const Component* e) {
                    return o < e->gameObject()->instanceId();
                });
            out.list.insert(at, c);
        }
        out.joining.clear();
        if (shrinks) std::erase_if(out.list, [&](const Component* c) { return !out.wanted(*c); });
        return out.list;
    }
    out.list.clear();
    out.joining.clear();
    for (auto& o : s.objects) {
        if (o->isDestroyed()) continue;
        o->forEachComponent([&](Component* c) {
            if (out.wanted(*c)) out.list.push_back(c);
        });
    }
    out.version = s.structureVersion;
    return out.list;
}

// ---------------------------------------------------------------- the frame

namespace {
// Asked right before each call, not when the list is built, because a component called earlier in
// the pass may have disabled or destroyed this one.
bool runnable(Component* c) {
    GameObject* o = c->gameObject();
    return !EngineAccess::destroyed(*c) && !o->isDestroyed() && c->enabled && o->activeInHierarchy();
}

// The modules' work first, then the work added since the last reset; by index, since work
// may add or remove work.
void runWork(EngineState& s, FramePhase phase, float dt) {
    for (std::size_t m = 0; m < s.modules.size(); ++m)
        for (std::size_t i = 0; i < s.modules[m].work.size(); ++i)
            if (s.modules[m].work[i].first == phase) s.modules[m].work[i].second();
    for (std::size_t i = 0; i < s.hooks.size(); ++i)
        if (s.hooks[i].phase == phase) {
            // Copied because the work may remove its own hook or add others, which would destroy
            // or move the function while it runs.
            auto f = s.hooks[i].work;
            if (f) f(dt);
        }
}

void runFixedSteps(EngineState& s, float scaledDt) {
    float fdt = Time::fixedDeltaTime;
    if (!(fdt > 0)) {
        Log::warn("engine", "Time::fixedDeltaTime must be positive; using 0.02");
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
        runWork(s, FramePhase::Fixed, fdt);
        const auto& fixed = componentSnapshot(s.snapshotFixed);
        for (std::size_t i = 0, n = fixed.size(); i < n; ++i)
            if (Component* c = fixed[i]; EngineAccess::started(*c) && runnable(c)) c->fixedUpdate();
        Time::inFixedTimeStep = false;
        ++steps;
    }
    Time::deltaTime = scaledDt;
}

// Runs due calls one at a time, earliest first and by seq on a tie, searching again after each
// because a call may add or cancel others. A call added while this runs is made in the same frame
// if it is already due; the guard ends a chain that keeps adding such calls.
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
        // Only destruction stops a call; a disabled component or an inactive object still receives
        // it.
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
        // This only marks; the objects go in the Destroy phase of the same frame, after
        // lateUpdate.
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
        Log::warn("engine", "Engine::step called from inside a frame; ignored");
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

    s.postedDue.swap(s.posted);
    s.posted.clear();

    Input& input = Input::current();
    input.beginFrame();
    s.backend->pollInput(input);
    input.applyInjected();
    runWork(s, FramePhase::Input, dt);

    runWork(s, FramePhase::UiEvents, dt);

    runFixedSteps(s, dt);

    // Only this pass starts components, so the list needs trimming only after it started one.
    const auto& starting = componentSnapshot(s.snapshotStart, s.startedSinceTrim);
    s.startedSinceTrim = false;
    for (std::size_t i = 0, n = starting.size(); i < n; ++i)
        if (Component* c = starting[i];
            !EngineAccess::started(*c) && EngineAccess::awoken(*c) && runnable(c)) {
            EngineAccess::setStarted(*c);
            s.startedSinceTrim = true;
            c->start();
        }
    runWork(s, FramePhase::Start, dt);

    const auto& updating = componentSnapshot(s.snapshotUpdate);
    for (std::size_t i = 0, n = updating.size(); i < n; ++i)
        if (Component* c = updating[i]; EngineAccess::started(*c) && runnable(c)) c->update();
    runWork(s, FramePhase::Update, dt);

    runDueCalls(s);
    {
        std::vector<std::function<void()>> due;
        due.swap(s.postedDue);
        for (auto& f : due)
            if (f) f();
    }
    runWork(s, FramePhase::Calls, dt);

    const auto& late = componentSnapshot(s.snapshotLate);
    for (std::size_t i = 0, n = late.size(); i < n; ++i)
        if (Component* c = late[i]; EngineAccess::started(*c) && runnable(c)) c->lateUpdate();
    runWork(s, FramePhase::Late, dt);

    EngineAccess::removeDestroyed();
    runWork(s, FramePhase::Destroy, dt);

    // A builder may ask for another scene, which follows at once.
    for (int i = 0; s.requestedScene && i < 8; ++i) {
        std::string key = *s.requestedScene;
        s.requestedScene.reset();
        auto it = s.scenes.find(key);
        if (it != s.scenes.end()) EngineAccess::loadScene(it->second);
    }
    runWork(s, FramePhase::SceneLoad, dt);

    // Nothing reads the interface's drawing where nothing is drawn.
    if (s.backend->draws()) runWork(s, FramePhase::UiRecord, dt);

    runWork(s, FramePhase::Draw, dt);
    s.backend->present();

    s.backend->pace();
    runWork(s, FramePhase::Pace, dt);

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
            Log::warn("Engine::runFor", "the backend's frames take no time; stopping");
            break;
        }
    }
}

// The condition is tested only after a frame, so one frame runs even if it already holds; with
// maxFrames of 0 it is not asked and the result is false.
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

Engine::HookId Engine::addWork(FramePhase phase, std::function<void()> work) {
    auto& s = engineState();
    std::function<void(float)> f;
    // An empty function is left unwrapped, so runWork can see that it is empty and skip it;
    // wrapped, it would throw when called. It still gets an id.
    if (work) f = [w = std::move(work)](float) { w(); };
    s.hooks.push_back({s.nextHook, phase, std::move(f)});
    return s.nextHook++;
}

Engine::HookId Engine::addFixedStepHook(std::function<void(float)> hook) {
    auto& s = engineState();
    s.hooks.push_back({s.nextHook, FramePhase::Fixed, std::move(hook)});
    return s.nextHook++;
}

Engine::HookId Engine::addDrawHook(std::function<void()> hook) {
    return addWork(FramePhase::Draw, std::move(hook));
}

void Engine::post(std::function<void()> callback) {
    if (callback) engineState().posted.push_back(std::move(callback));
}

bool Engine::addModule(Module module) {
    auto& list = engineState().modules;
    for (const Module& m : list)
        if (std::string_view(m.name) == module.name) {
            Log::warn("engine", std::string("module ") + module.name + " registered twice; ignored");
            return false;
        }
    list.push_back(std::move(module));
    return true;
}

std::vector<std::string> Engine::modules() {
    std::vector<std::string> out;
    for (const Module& m : engineState().modules) out.emplace_back(m.name);
    return out;
}

void Engine::removeHook(HookId id) {
    std::erase_if(engineState().hooks, [id](const EngineState::Hook& h) { return h.id == id; });
}

// ---------------------------------------------------------------- bookkeeping

const std::vector<std::string>& Engine::unreceivedMessages() {
    return engineState().unreceivedMessages;
}

bool Engine::isAlive(const GameObject* object) {
    return object && engineState().alive.count(object) > 0;
}

// The pointer serves only as a key and is not followed, so it may be stale. If object 7 is gone
// and object 12 took its address, a reference holding 7 fails the comparison.
bool EngineAccess::aliveWithId(const GameObject* o, uint64_t id) {
    auto& alive = engineState().alive;
    auto it = alive.find(o);
    return it != alive.end() && it->second == id;
}

GameObject* ObjectRef::get() const {
    return object_ && EngineAccess::aliveWithId(object_, id_) ? object_ : nullptr;
}

ObjectList Engine::objects() {
    ObjectList l;
    l.limit_ = engineState().nextInstanceId;
    return l;
}

namespace {
using Objects = std::vector<std::unique_ptr<GameObject>>;
// The first object made after the one with instance id `id` (ids grow in creation order).
std::size_t firstAfter(const Objects& objects, uint64_t id) {
    return static_cast<std::size_t>(std::upper_bound(objects.begin(), objects.end(), id,
                                                     [](uint64_t i, const std::unique_ptr<GameObject>& o) {
                                                         return i < o->instanceId();
                                                     }) -
                                    objects.begin());
}
} // namespace

ObjectList::iterator ObjectList::begin() const {
    auto& s = engineState();
    iterator it;
    it.limit_ = limit_;
    it.removals_ = s.removals;
    if (!s.objects.empty()) it.at_ = s.objects.front()->instanceId();
    return it;
}

GameObject* ObjectList::iterator::operator*() const {
    return engineState().objects[index_].get();
}

ObjectList::iterator& ObjectList::iterator::operator++() {
    auto& s = engineState();
    if (removals_ != s.removals) {
        index_ = firstAfter(s.objects, at_);
        removals_ = s.removals;
    } else {
        ++index_;
    }
    if (index_ < s.objects.size()) at_ = s.objects[index_]->instanceId();
    return *this;
}

bool ObjectList::iterator::operator!=(End) const {
    const auto& objects = engineState().objects;
    return index_ < objects.size() && objects[index_]->instanceId() < limit_;
}

std::size_t ObjectList::size() const {
    const auto& objects = engineState().objects;
    if (objects.empty() || objects.back()->instanceId() < limit_) return objects.size();
    return firstAfter(objects, limit_ - 1);
}

GameObject* ObjectList::operator[](std::size_t i) const {
    return engineState().objects[i].get();
}

ClassMembers::ClassMembers(int row, bool (*is)(Component*)) : row_(row) {
    auto& s = engineState();
    limit_ = s.nextInstanceId;
    const auto r = static_cast<std::size_t>(row);
    if (r >= s.classLists.size()) s.classLists.resize(r + 1);
    if (s.classLists[r]) return;
    // Asked for the first time: gathered once from every object, then kept up to date.
    auto l = std::make_unique<EngineState::ClassList>();
    l->is = is;
    for (auto& o : s.objects)
        o->forEachComponent([&](Component* c) {
            if (is(c)) l->members.push_back({o->instanceId(), ++s.memberSeq, c});
        });
    s.classLists[r] = std::move(l);
}

namespace {
const EngineState::ClassList& classList(int row) {
    return *engineState().classLists[static_cast<std::size_t>(row)];
}
} // namespace

ClassMembers::iterator ClassMembers::begin() const {
    const auto& l = classList(row_);
    iterator it;
    it.row_ = row_;
    it.limit_ = limit_;
    it.shifts_ = l.shifts;
    if (!l.members.empty()) it.owner_ = l.members.front().owner, it.seq_ = l.members.front().seq;
    return it;
}

Component* ClassMembers::iterator::operator*() const {
    return classList(row_).members[index_].component;
}

ClassMembers::iterator& ClassMembers::iterator::operator++() {
    const auto& l = classList(row_);
    if (shifts_ != l.shifts) {
        // Members came or went before it: the first one after the member it was on.
        index_ = static_cast<std::size_t>(
            std::upper_bound(l.members.begin(), l.members.end(), std::pair{owner_, seq_},
                             [](std::pair<uint64_t, uint64_t> k, const EngineState::ClassMember& m) {
                                 return k < std::pair{m.owner, m.seq};
                             }) -
            l.members.begin());
        shifts_ = l.shifts;
    } else {
        ++index_;
    }
    if (index_ < l.members.size()) owner_ = l.members[index_].owner, seq_ = l.members[index_].seq;
    return *this;
}

bool ClassMembers::iterator::operator!=(End) const {
    const auto& m = classList(row_).members;
    return index_ < m.size() && m[index_].owner < limit_;
}

int Engine::objectCount() {
    return static_cast<int>(engineState().objects.size());
}

void Engine::reset() {
    auto& s = engineState();
    if (s.inFrame) {
        Log::warn("engine", "Engine::reset called from inside a frame; ignored");
        return;
    }
    s.constructionDepth = 0;
    EngineAccess::removeAll();
    s.invokes.clear();
    s.invokeSeq = 0;
    s.delayedDestroys.clear();
    s.unreceivedMessages.clear();
    s.pendingAwake.clear();
    s.removalPending = false;
    s.time = s.unscaledTime = s.fixedTime = s.accumulator = 0;
    s.scenes.clear();
    s.sceneOrder = 0;
    s.requestedScene.reset();
    s.activeScene.clear();
    s.posted.clear();
    s.postedDue.clear();
    maxFixedStepsPerFrame = 20;
    logUnhandledMessages = false;
    Time::reset();
    FrameRate::reset();
    Input::current().clear();
    for (const Module& m : s.modules)
        if (m.reset) m.reset();
    s.hooks.clear();
    s.backend = std::make_unique<HeadlessBackend>();
}
