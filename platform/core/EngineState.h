#pragma once
// Engine internals shared by the platform's engine files. Game code never includes this.
#include "platform/core/Engine.h"
#include "platform/core/Scene.h"

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

struct InvokeEntry {
    Component* target;
    std::string name;
    double due;
    float rate;
    bool repeating;
    uint64_t seq;
};

struct DelayedDestroy {
    GameObject* object;
    Component* component;
    double due;
};

struct RegisteredScene {
    std::string name;
    SceneBuilder builder;
    int order;
};

struct EngineState {
    std::vector<std::unique_ptr<GameObject>> objects;
    std::unordered_map<const GameObject*, uint64_t> alive; // object -> instanceId
    uint64_t nextInstanceId = 1;
    bool removalPending = false;
    std::vector<Component*> pendingAwake;
    // Bumped whenever removed objects leave `objects`, so walks in progress find their place again.
    uint64_t removals = 0;
    // Buffers a removal leaves for the next one (a removal inside another finds them empty).
    std::vector<Component*> ending;
    std::vector<std::unique_ptr<GameObject>> doomed;
    // The lists of Engine::componentsOf, by the class's lookup index, each sorted by owner and
    // then by `seq`, the order members joined; `shifts` counts the changes that move members
    // already listed.
    struct ClassMember {
        uint64_t owner;
        uint64_t seq;
        Component* component;
    };
    struct ClassList {
        bool (*is)(Component*) = nullptr;
        std::vector<ClassMember> members;
        uint64_t shifts = 0;
    };
    std::vector<std::unique_ptr<ClassList>> classLists;
    uint64_t memberSeq = 0;
    // Each pass's components in object creation order, kept up to date as components come
    // and go; gathered again from every object only when the version is bumped. A component
    // added to an older object waits in `joining` and takes its place in the list when the
    // pass next begins, so a pass under way never sees its list move.
    uint64_t structureVersion = 1;
    struct Snapshot {
        bool (*wanted)(const Component&);
        std::vector<Component*> list{};
        uint64_t version = 0;
        std::vector<Component*> joining{};
    };
    Snapshot snapshotFixed{&wantsFixedUpdate}, snapshotStart{&wantsStart}, snapshotUpdate{&wantsUpdate},
        snapshotLate{&wantsLateUpdate};
    bool startedSinceTrim = true;
    static bool wantsFixedUpdate(const Component& c);
    static bool wantsStart(const Component& c);
    static bool wantsUpdate(const Component& c);
    static bool wantsLateUpdate(const Component& c);
    // A component just added, and components about to be taken away (their own flag or
    // their object's says so).
    void noteAdded(Component* c);
    void forgetRemoved();
    int constructionDepth = 0;
    std::vector<InvokeEntry> invokes;
    uint64_t invokeSeq = 0;
    std::vector<DelayedDestroy> delayedDestroys;
    // Names sent since the last reset that no component class could receive, once each.
    std::vector<std::string> unreceivedMessages;

    double time = 0, unscaledTime = 0, fixedTime = 0, accumulator = 0;
    bool inFrame = false;

    std::map<std::string, RegisteredScene> scenes; // by lower-case name
    int sceneOrder = 0;
    std::optional<std::string> requestedScene;
    std::string activeScene;

    std::unique_ptr<Backend> backend;
    struct Hook {
        Engine::HookId id;
        FramePhase phase;
        std::function<void(float)> work; // the step length in the Fixed phase, else the frame's
    };
    std::vector<Hook> hooks;
    Engine::HookId nextHook = 1;
    // Posted before this frame began / during it (for the next one).
    std::vector<std::function<void()>> postedDue, posted;
    // Kept through Engine::reset: modules register once per process.
    std::vector<Engine::Module> modules;
};

EngineState& engineState();

// The engine's hands on the private parts of objects and components.
struct EngineAccess {
    static GameObject* newObject(std::string name, Transform* parent);
    // While > 0, awake waits: a scene or template build finishes before any awake runs.
    static void beginConstruction();
    static void endConstruction();
    static void flushAwake();
    static void markDestroyed(GameObject* o);
    static void markDestroyed(Component* c);
    // Removes everything marked; onDestroy runs for components whose awake ran.
    static void removeDestroyed();
    static void removeAll();
    static void forgetInvokes(Component* c);
    static void loadScene(const RegisteredScene& s);

    static bool awoken(const Component& c) { return c.awoken_; }
    static bool started(const Component& c) { return c.started_; }
    static bool hasFixedUpdate(const Component& c) { return c.hasFixedUpdate_; }
    static bool hasUpdate(const Component& c) { return c.hasUpdate_; }
    static bool hasLateUpdate(const Component& c) { return c.hasLateUpdate_; }
    static bool hasContactHook(const Component& c, ContactHook h) { return (c.contactHooks_ & h) != 0; }
    static bool destroyed(const Component& c) { return c.destroyed_; }
    static void setStarted(Component& c) { c.started_ = true; }
    static GameObject* owner(const Component& c) { return c.owner_; }
    static bool& persistent(GameObject& o) { return o.persistent_; }
    static bool aliveWithId(const GameObject* o, uint64_t id);
    static bool& destroyedFlag(GameObject& o) { return o.destroyed_; }
    static std::vector<std::unique_ptr<Component>>& components(GameObject& o) { return o.components_; }
    static void attachInit(Component& c, GameObject* owner, const OperationTable* ops) {
        c.owner_ = owner;
        c.ops_ = ops;
    }
    static void setAwoken(Component& c) { c.awoken_ = true; }
    static void setComponentDestroyed(Component& c) { c.destroyed_ = true; }
};

// Every live component, in object creation order, for one pass of the frame. The list is
// kept between passes while no object or component came or went; it may then still hold
// components whose objects were destroyed since, which the pass skips as it calls.
// `shrinks`: whether a component can stop being wanted while it stays (a start, once made).
// Components added while a pass runs are added to its list: a pass calls only the first
// size() it was given.
const std::vector<Component*>& componentSnapshot(EngineState::Snapshot& out, bool shrinks = false);
