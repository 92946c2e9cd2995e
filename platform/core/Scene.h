#pragma once
// Screens. Each screen is a scene: a name and a function that builds its objects. The
// game registers its scenes with explicit calls from one place (registerGameScenes() in
// scenes/), because a static library drops self-registering objects at link time.
//     Scenes::add("autopista", &buildAutopista);
//     Scenes::load("Autopista");   // names compare without regard to letter case
#include "platform/core/GameObject.h"

#include <functional>
#include <string>
#include <string_view>
#include <vector>

// What a builder gets: the scene being built. Objects created while it runs belong to it.
class Scene {
public:
    explicit Scene(std::string name) : name_(std::move(name)) {}
    const std::string& name() const { return name_; }
    GameObject* create(std::string objectName, Transform* parent = nullptr) {
        return GameObject::create(std::move(objectName), parent);
    }

private:
    std::string name_;
};

using SceneBuilder = std::function<void(Scene&)>;

class Scenes {
public:
    // Registers (or replaces) a scene under `name`.
    static void add(std::string name, SceneBuilder builder);
    static bool has(std::string_view name);
    // The registered spelling of every scene, in the order they were added.
    static std::vector<std::string> names();
    // Loads a scene. Requested during a frame, it happens at the end of that frame, after
    // deferred destruction and before drawing; the last request of a frame wins. Requested
    // between frames (start-up, tests), it happens at once. Loading ends every object of
    // the previous scene (onDestroy) except those kept by dontDestroyOnLoad, then runs
    // the builder; awake runs for the new components when the builder returns, start
    // before their first update. An unknown name writes one log line and changes nothing.
    static bool load(std::string_view name);
    // The registered name of the loaded scene ("" before the first load).
    static const std::string& activeName();
    // A load requested this frame and not yet done.
    static bool loadPending();
    static void clear();
};
