#pragma once
// The game loop. One frame, always in this order:
//   1. input: the backend fills Input
//   2. fixed steps (Time::fixedDeltaTime each, from accumulated scaled time; none while
//      timeScale is 0), each one: the fixed-step hooks (physics world, triggers and
//      contacts), then fixedUpdate of every started component
//   3. start of components that have not started (enabled, object active)
//   4. update
//   5. delayed and repeating calls that are due, and delayed destroys that are due
//   6. lateUpdate
//   7. deferred destruction: marked objects and components are removed (onDestroy)
//   8. the scene load requested during the frame, if any
//   9. draw hooks, then the backend presents the frame
// The order in which different components are called within one step is the order they
// were created in; no game rule may rely on it.
#include "platform/core/GameObject.h"
#include "platform/input/Input.h"
#include "platform/core/Time.h"

#include <functional>
#include <memory>

class HeadlessBackend;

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

    // --- hooks for the physics world and the renderer ---
    using HookId = int;
    // Called at every fixed step with the step length, before fixedUpdate.
    static HookId addFixedStepHook(std::function<void(float)> hook);
    // Called once per frame, after everything else and before present.
    static HookId addDrawHook(std::function<void()> hook);
    static void removeHook(HookId id);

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
    static std::vector<GameObject*> objects();
    static int objectCount();

    // Tears everything down for a fresh start: removes every object (onDestroy runs),
    // cancels delayed calls, clears the scene registry and hooks, resets Time and Input,
    // drops the physics world, clears the sound log and mixer, puts the render settings
    // back, and installs a fresh headless backend.
    static void reset();
};
