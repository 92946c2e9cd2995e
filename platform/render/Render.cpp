#include "platform/render/Render.h"

#include "platform/core/Engine.h"
#include "platform/core/Time.h"

#include <algorithm>
#include <cmath>

// ---------------------------------------------------------------- Material

Material::Material(std::string n, Color c) : name(std::move(n)) {
    // Each call bumps the revision, so a material built this way starts at 2.
    setColor("_Color", c);
    setColor("_BaseColor", c);
}

void Material::setColor(std::string_view property, Color c) {
    auto it = colors_.find(property);
    if (it == colors_.end())
        colors_.emplace(std::string(property), c);
    else
        it->second = c;
    // A set counts even when it stores the value already there, so a changed revision does not
    // prove a changed value.
    ++revision_;
}

Color Material::getColor(std::string_view property) const {
    auto it = colors_.find(property);
    return it == colors_.end() ? Color{0, 0, 0, 0} : it->second;
}

void Material::setFloat(std::string_view property, float v) {
    auto it = floats_.find(property);
    if (it == floats_.end())
        floats_.emplace(std::string(property), v);
    else
        it->second = v;
    ++revision_;
}

float Material::getFloat(std::string_view property) const {
    auto it = floats_.find(property);
    return it == floats_.end() ? 0.0f : it->second;
}

void Material::setTexture(std::string_view property, std::string textureName) {
    auto it = textures_.find(property);
    if (it == textures_.end())
        textures_.emplace(std::string(property), std::move(textureName));
    else
        it->second = std::move(textureName);
    ++revision_;
}

std::string Material::getTexture(std::string_view property) const {
    auto it = textures_.find(property);
    return it == textures_.end() ? std::string{} : it->second;
}

bool Material::hasProperty(std::string_view property) const {
    return colors_.count(property) || floats_.count(property) || textures_.count(property);
}

// ---------------------------------------------------------------- MeshRenderer

Material& MeshRenderer::material() {
    // Asking for the material of an empty renderer changes the renderer. The reference returned
    // points into the vector, so adding or removing materials can leave it dangling.
    if (materials.empty()) materials.emplace_back(objectName());
    return materials.front();
}

bool MeshRenderer::isVisible() const {
    return enabled && isAttached() && gameObject()->activeInHierarchy();
}

// ---------------------------------------------------------------- ParticleSystem

void ParticleSystem::play() {
    // Playing again while running is ignored and time goes on; to restart from 0, call stop first.
    if (playing_) return;
    playing_ = true;
    time_ = 0;
}

void ParticleSystem::stop() {
    playing_ = false;
}

void ParticleSystem::awake() {
    if (playOnAwake) play();
}

void ParticleSystem::update() {
    if (!playing_) return;
    time_ += Time::deltaTime;
    if (!loop && time_ >= duration) playing_ = false;
}

void Animation::update() {
    if (playing_) time_ += Time::deltaTime;
}

// ---------------------------------------------------------------- Animator

Animator& Animator::addState(std::string name) {
    if (!hasState(name)) states_.push_back(std::move(name));
    if (current_.empty()) current_ = states_.front();
    return *this;
}

Animator& Animator::addTransition(std::string from, std::string to, std::string parameter,
                                  Condition condition, float threshold) {
    transitions_.push_back({std::move(from), std::move(to), std::move(parameter), condition, threshold});
    return *this;
}

// Every kind of parameter lives in one float map, so a name set as a bool and later as an integer
// is the same value.
void Animator::setBool(std::string_view name, bool v) {
    setFloat(name, v ? 1.0f : 0.0f);
}

bool Animator::getBool(std::string_view name) const {
    return getFloat(name) != 0;
}

void Animator::setInteger(std::string_view name, int v) {
    setFloat(name, static_cast<float>(v));
}

int Animator::getInteger(std::string_view name) const {
    // Truncates toward zero: a parameter set to 2.9 reads as 2.
    return static_cast<int>(getFloat(name));
}

void Animator::setFloat(std::string_view name, float v) {
    auto it = params_.find(name);
    if (it == params_.end())
        params_.emplace(std::string(name), v);
    else
        it->second = v;
}

float Animator::getFloat(std::string_view name) const {
    auto it = params_.find(name);
    return it == params_.end() ? 0.0f : it->second;
}

void Animator::setTrigger(std::string_view name) {
    setFloat(name, 1);
}

void Animator::resetTrigger(std::string_view name) {
    setFloat(name, 0);
}

bool Animator::hasState(std::string_view name) const {
    return std::find(states_.begin(), states_.end(), name) != states_.end();
}

void Animator::play(std::string_view state) {
    if (!hasState(state)) return;
    current_ = std::string(state);
    stateTime_ = 0;
}

void Animator::awake() {
    stateTime_ = 0;
}

void Animator::update() {
    stateTime_ += Time::deltaTime * speed;
    evaluate();
}

bool Animator::evaluate() {
    if (current_.empty() && !states_.empty()) current_ = states_.front();
    for (const Transition& t : transitions_) {
        if (!(t.from.empty() || t.from == "*" || t.from == current_)) continue;
        // Without the first test, an any-state transition whose parameter stays true would
        // re-enter its state and zero the state time every frame. A target that was not added as a
        // state is passed over.
        if (t.to == current_ || !hasState(t.to)) continue;
        float v = getFloat(t.parameter);
        bool pass = false;
        switch (t.condition) {
        case Condition::IfTrue:
        case Condition::Trigger:
            pass = v != 0;
            break;
        case Condition::IfFalse:
            pass = v == 0;
            break;
        case Condition::Equals:
            pass = v == t.threshold;
            break;
        case Condition::NotEqual:
            pass = v != t.threshold;
            break;
        case Condition::Greater:
            pass = v > t.threshold;
            break;
        case Condition::Less:
            pass = v < t.threshold;
            break;
        }
        if (!pass) continue;
        // Cleared when the transition is taken, not when it is tested, so a trigger that fits no
        // transition yet waits for a later check. With A to B and B to C on one trigger, a single
        // set moves A to B and stops there.
        if (t.condition == Condition::Trigger) resetTrigger(t.parameter);
        current_ = t.to;
        stateTime_ = 0;
        return true;
    }
    return false;
}

// ---------------------------------------------------------------- Camera

namespace {
std::vector<Camera*>& cameras() {
    // Never destroyed: cameras still alive when the program exits unregister themselves after
    // the other statics are gone.
    static auto* list = new std::vector<Camera*>;
    return *list;
}

bool showing(const Camera* c) {
    return c->enabled && c->gameObject() && !c->gameObject()->isDestroyed() &&
           c->gameObject()->activeInHierarchy();
}
} // namespace

float Camera::fieldOfViewFor(float aspect) const {
    if (!(minAspect > 0) || !(aspect > 0) || aspect >= minAspect) return fieldOfView;
    constexpr float gradosARad = 3.14159265f / 180.0f;
    const float tanMedio = std::tan(fieldOfView * 0.5f * gradosARad) * minAspect / aspect;
    return std::min(2.0f * std::atan(tanMedio) / gradosARad, 170.0f);
}

void Camera::awake() {
    auto& list = cameras();
    if (std::find(list.begin(), list.end(), this) == list.end()) list.push_back(this);
}

void Camera::onDestroy() {
    std::erase(cameras(), this);
}

Camera::~Camera() {
    // Covers a camera destroyed without onDestroy having run; erasing a pointer that is not in the
    // list does nothing.
    std::erase(cameras(), this);
}

Camera* Camera::main() {
    Camera* first = nullptr;
    for (Camera* c : cameras()) {
        if (!showing(c)) continue;
        // A tagged camera wins even over an untagged one earlier in the list, so the fallback is
        // returned after the whole list has been searched.
        if (c->compareTag("MainCamera")) return c;
        if (!first) first = c;
    }
    return first;
}

std::vector<Camera*> Camera::allCameras() {
    std::vector<Camera*> out;
    for (Camera* c : cameras())
        if (showing(c)) out.push_back(c);
    return out;
}

// ---------------------------------------------------------------- RenderSettings

void RenderSettings::reset() {
    fog = false;
    fogColor = {0.5f, 0.5f, 0.5f, 1};
    fogMode = FogMode::ExponentialSquared;
    fogDensity = 0.01f;
    fogStartDistance = 0;
    fogEndDistance = 300;
    ambientLight = {0.21f, 0.23f, 0.26f, 1};
    groundAmbientLight = {0, 0, 0, 0};
    ambientIntensity = 1;
    clearColor = {0, 0, 0, 1};
}

namespace {
// Initialising this constant is what registers the reset; its value is not read.
[[maybe_unused]] const bool registered = Engine::addModule({"render", &RenderSettings::reset, {}});
} // namespace
