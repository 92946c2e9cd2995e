#include "platform/core/Scene.h"

#include "platform/core/EngineState.h"
#include "platform/services/Log.h"

#include <algorithm>
#include <cctype>

namespace {
std::string lower(std::string_view s) {
    std::string out;
    out.reserve(s.size());
    for (char c : s) out += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return out;
}
bool loading = false;
} // namespace

void Scenes::add(std::string name, SceneBuilder builder) {
    auto& s = engineState();
    std::string key = lower(name);
    auto it = s.scenes.find(key);
    // A replaced scene keeps its old place, so registering it again does not reorder names().
    int order = it != s.scenes.end() ? it->second.order : s.sceneOrder++;
    s.scenes[key] = RegisteredScene{std::move(name), std::move(builder), order};
}

bool Scenes::has(std::string_view name) {
    return engineState().scenes.count(lower(name)) > 0;
}

std::vector<std::string> Scenes::names() {
    std::vector<const RegisteredScene*> all;
    for (auto& [_, r] : engineState().scenes) all.push_back(&r);
    std::sort(all.begin(), all.end(), [](auto* a, auto* b) { return a->order < b->order; });
    std::vector<std::string> out;
    for (auto* r : all) out.push_back(r->name);
    return out;
}

bool Scenes::load(std::string_view name) {
    auto& s = engineState();
    std::string key = lower(name);
    auto it = s.scenes.find(key);
    if (it == s.scenes.end()) {
        Log::warn("loadScene", "no scene named '" + std::string(name) + "'");
        return false;
    }
    if (s.inFrame || loading) {
        s.requestedScene = key;
        return true;
    }
    EngineAccess::loadScene(it->second);
    // A builder run between frames may itself have asked for another scene.
    for (int i = 0; s.requestedScene && i < 8; ++i) {
        std::string next = *s.requestedScene;
        s.requestedScene.reset();
        auto n = s.scenes.find(next);
        if (n != s.scenes.end()) EngineAccess::loadScene(n->second);
    }
    return true;
}

const std::string& Scenes::activeName() {
    return engineState().activeScene;
}

bool Scenes::loadPending() {
    return engineState().requestedScene.has_value();
}

void Scenes::clear() {
    auto& s = engineState();
    s.scenes.clear();
    s.requestedScene.reset();
}

void EngineAccess::loadScene(const RegisteredScene& r) {
    auto& s = engineState();
    // Copy first: the builder may re-register scenes and invalidate `r`.
    std::string name = r.name;
    SceneBuilder builder = r.builder;
    loading = true;
    for (auto& up : s.objects)
        if (!up->transform().parent() && !up->isPersistent()) markDestroyed(up.get());
    removeDestroyed();
    s.activeScene = name;
    Log::info("scene", "loading '" + name + "'");
    Scene scene(name);
    beginConstruction();
    if (builder) builder(scene);
    endConstruction();
    loading = false;
}
