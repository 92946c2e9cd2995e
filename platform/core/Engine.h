#pragma once
// The game loop. A frame is a table of named phases, always run in this order:
//   Input      the backend fills Input, then the events injected last frame are applied
//   UiEvents   the interface routes the frame's pointer events and taps
//   Fixed      fixed steps (Time::fixedDeltaTime each, from accumulated scaled time; none
//              while timeScale is 0), each one: the fixed-step work (physics world, triggers
//              and contacts), then fixedUpdate of every started component
//   Start      start of components that have not started (enabled, object active)
//   Update     update
//   Calls      delayed and repeating calls that are due, delayed destroys that are due, and
//              the callbacks posted before the frame began (Engine::post)
//   Late       lateUpdate
//   Destroy    deferred destruction: marked objects and components are removed (onDestroy)
//   SceneLoad  the scene load requested during the frame, if any
//   UiRecord   the interface records its drawing (only when the backend draws)
//   Draw       draw work, then the backend presents the frame
//   Pace       the backend waits out the rest of the frame if it paces itself
// Modules add their work to a phase (addModule, addWork); the engine's own part of a
// phase runs first. The order in which different components are called within one phase
// is the order they were created in; no game rule may rely on it.
#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/input/Input.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

class HeadlessBackend;

// The objects the engine keeps, in creation order (marked ones included), walked in place with
// no copy. A walk sees the objects that were there when the list was taken, never ones made
// during it, and keeps its place when objects are created or removed while it runs.
class ObjectList {
public:
    struct End {};
    class iterator {
    public:
        GameObject* operator*() const;
        iterator& operator++();
        bool operator!=(End) const;
        bool operator==(End e) const { return !(*this != e); }

    private:
        friend class ObjectList;
        std::size_t index_ = 0;
        uint64_t at_ = 0;    // the instance id of the object it is on
        uint64_t limit_ = 0; // objects from this instance id on were made after the list was taken
        uint64_t removals_ = 0;
    };
    iterator begin() const;
    End end() const { return {}; }
    std::size_t size() const;
    bool empty() const { return size() == 0; }
    GameObject* operator[](std::size_t i) const;

private:
    friend class Engine;
    uint64_t limit_ = 0;
};

// Every component that is a `T` (as getComponent<T> answers), on any object, marked ones
// included until they are removed: in object creation order, and on one object in the order
// they were added. The engine keeps one such list per class asked for, up to date as components
// come and go, so a walk visits only those components; it is safe against additions and
// removals as an ObjectList is, and sees components added ahead of it on objects older than the
// list.
class ClassMembers {
public:
    struct End {};
    class iterator {
    public:
        Component* operator*() const;
        iterator& operator++();
        bool operator!=(End) const;
        bool operator==(End e) const { return !(*this != e); }

    private:
        friend class ClassMembers;
        int row_ = 0;
        std::size_t index_ = 0;
        uint64_t owner_ = 0, seq_ = 0; // the member it is on
        uint64_t limit_ = 0;
        uint64_t shifts_ = 0;
    };
    iterator begin() const;
    End end() const { return {}; }

protected:
    ClassMembers(int row, bool (*is)(Component*));

private:
    int row_ = 0;
    uint64_t limit_ = 0;
};

template <class T> class ComponentList : public ClassMembers {
public:
    class iterator {
    public:
        explicit iterator(ClassMembers::iterator it) : it_(it) {}
        T* operator*() const { return componentCast<T>(*it_); }
        iterator& operator++() {
            ++it_;
            return *this;
        }
        bool operator!=(End e) const { return it_ != e; }
        bool operator==(End e) const { return it_ == e; }

    private:
        ClassMembers::iterator it_;
    };
    ComponentList() : ClassMembers(lookupIndex<std::remove_const_t<T>>(), &isA) {}
    iterator begin() const { return iterator(ClassMembers::begin()); }
    End end() const { return {}; }

private:
    static bool isA(Component* c) { return componentCast<T>(c) != nullptr; }
};

// Where frames come from and go to: the headless backend for tests and soak runs, a
// window (SDL) later. Game code never sees which one runs.
class Backend {
public:
    virtual ~Backend() = default;
    // Fill in this frame's input (Input::beginFrame has already cleared the frame flags).
    virtual void pollInput(Input& input) = 0;
    // Seconds since the previous frame (unscaled).
    virtual float frameTime() = 0;
    virtual void present() = 0;
    // Whether frames are drawn at all; with none the interface records no drawing.
    virtual bool draws() const { return false; }
    // Called after present, to wait out the rest of a frame when the backend paces itself.
    virtual void pace() {}
    // The 3D scene as the main camera sees it now, `width` x `height` RGBA8 pixels, rows from
    // the top, for pictures made from the game's own scenes; false with nothing that draws.
    virtual bool capture(int width, int height, std::vector<uint8_t>& rgba) {
        (void)width, (void)height, (void)rgba;
        return false;
    }
    // The drawing area in window pixels (origin top left, as Input reports them). A backend
    // with no window answers 1280x720 unless told otherwise.
    Vec2 screenSize() const { return screen_; }
    void setScreenSize(Vec2 size) { screen_ = size; }

private:
    Vec2 screen_{1280, 720};
};

// The named parts of one frame, in the order they run.
enum class FramePhase {
    Input,
    UiEvents,
    Fixed,
    Start,
    Update,
    Calls,
    Late,
    Destroy,
    SceneLoad,
    UiRecord,
    Draw,
    Pace
};

class Engine {
public:
    // --- running frames ---
    static void step();
    static void runFrames(int n);
    // Runs whole frames until `seconds` of backend time have passed (at least one frame
    // for any positive time).
    static void runFor(float seconds);
    // Runs frames until pred() is true after a frame, or maxFrames ran; true if pred held.
    static bool runUntil(const std::function<bool()>& pred, int maxFrames);
    static bool inFrame();

    // --- backends ---
    static void setBackend(std::unique_ptr<Backend> backend);
    static Backend& backend();
    // Replaces the backend with a fresh headless one and returns it.
    static HeadlessBackend& useHeadless(float frameTime = 1.0f / 60.0f);
    // The current backend if it is the headless one, else nullptr.
    static HeadlessBackend* headless();

    // --- work added to the phases of every frame ---
    using HookId = int;
    // Runs in `phase` of every frame until removed or until Engine::reset. Work in the
    // Fixed phase runs at every fixed step, before fixedUpdate.
    static HookId addWork(FramePhase phase, std::function<void()> work);
    // Fixed-phase work that takes the step length.
    static HookId addFixedStepHook(std::function<void(float)> hook);
    // Draw-phase work: after everything else and before present.
    static HookId addDrawHook(std::function<void()> hook);
    static void removeHook(HookId id);
    // A callback for the Calls phase of the next frame (from inside a frame: the frame after
    // it). Provider callbacks (an ad finished, a purchase completed) reach the game this way,
    // at a fixed point of the frame, whatever thread or moment they were reported at.
    static void post(std::function<void()> callback);

    // An engine module: its reset, which Engine::reset runs, and the work it does every
    // frame, which stays through Engine::reset. Each module registers once, from its own
    // source file; modules reset in the order they registered.
    struct Module {
        const char* name = "";
        std::function<void()> reset;
        std::vector<std::pair<FramePhase, std::function<void()>>> work;
    };
    static bool addModule(Module module);
    // Names of the registered modules, in order.
    static std::vector<std::string> modules();

    // --- settings ---
    // Physics steps in one frame beyond this are dropped (the simulation falls behind
    // rather than stalling the frame).
    static inline int maxFixedStepsPerFrame = 20;
    // Log every named message that reaches no component (normally silent).
    static inline bool logUnhandledMessages = false;

    // --- bookkeeping ---
    // False once the object has been removed. The address is compared, and a new object
    // may reuse it: components that keep objects others may destroy hold an ObjectRef.
    static bool isAlive(const GameObject* object);
    // Every object that has not been removed, in creation order (marked ones included).
    static ObjectList objects();
    // Every component that is a T, in object creation order (see ComponentList).
    template <class T> static ComponentList<T> componentsOf() { return {}; }
    static int objectCount();
    // The names of messages sent since the last reset that reached nothing and that no
    // component class exposes at all (receivers marked Optional aside), once each in the
    // order first sent: a message nobody can ever receive. A declared one is also logged.
    static const std::vector<std::string>& unreceivedMessages();

    // Tears everything down for a fresh start: removes every object (onDestroy runs),
    // cancels delayed calls and posted callbacks, clears the scene registry and the added
    // work, resets Time and Input, runs every module's reset (the physics world, the sound
    // log and mixer, the render settings, the interface...) and installs a fresh headless
    // backend, with its default screen size.
    static void reset();
};
