#pragma once
// What there is to draw: meshes with their materials, particle systems, animators, cameras,
// 3D text, lights and the scene's fog and ambient light. Game code only sets state here;
// the renderer reads it each frame. With no renderer (headless) the state is simply kept,
// so tests can read it back.
#include "platform/core/Color.h"
#include "platform/core/Component.h"
#include "platform/render/Mesh.h"

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

// Shader properties by name ("_BaseColor", "_Color", "_Glossiness", "_MainTex"). A property
// that was never set reads as zero (colours as transparent black) and hasProperty is false.
class Material {
public:
    Material() = default;
    explicit Material(std::string name) : name(std::move(name)) {}
    // Sets both "_Color" and "_BaseColor", the two names the game's shaders read.
    Material(std::string name, Color color);

    std::string name;
    std::string shader = "Standard";

    void setColor(std::string_view property, Color c);
    Color getColor(std::string_view property) const;
    void setFloat(std::string_view property, float v);
    float getFloat(std::string_view property) const;
    void setTexture(std::string_view property, std::string textureName);
    std::string getTexture(std::string_view property) const;
    bool hasProperty(std::string_view property) const;

    // "_Color".
    Color color() const { return getColor("_Color"); }
    void setColor(Color c) { setColor("_Color", c); }

    // Bumped by every change, so a renderer knows when to upload again.
    uint64_t revision() const { return revision_; }

private:
    std::map<std::string, Color, std::less<>> colors_;
    std::map<std::string, float, std::less<>> floats_;
    std::map<std::string, std::string, std::less<>> textures_;
    uint64_t revision_ = 0;
};

// Draws a mesh with its materials (one per submesh; a mesh with one submesh uses the first).
// Disabled means hidden.
class MeshRenderer : public Component {
public:
    std::shared_ptr<Mesh> mesh;
    // Each renderer owns its materials: changing one never touches another renderer.
    std::vector<Material> materials;
    bool castShadows = true;

    // The first material (one named after the object is added if there is none).
    Material& material();
    // Enabled and on an active object.
    bool isVisible() const;
};

// Billboards emitted from the object's position. Only the emission settings and whether it
// is playing are kept here; the renderer animates the particles.
class ParticleSystem : public Component {
public:
    Color startColor{1, 1, 1, 1};
    // Particles per second while playing.
    float emissionRate = 10;
    // Seconds each particle lives.
    float startLifetime = 5;
    float startSize = 1;
    float startSpeed = 5;
    // Seconds of one cycle; a non-looping system stops by itself after it.
    float duration = 5;
    bool loop = true;
    bool playOnAwake = true;

    void play();
    // Emission stops; particles already out finish their lives.
    void stop();
    bool isPlaying() const { return playing_; }
    // Seconds since play (scaled time).
    float time() const { return time_; }
    // Extra particles at once, on top of the emission rate.
    void emit(int count) { burst_ += count; }
    // Bursts asked for since the renderer last took them.
    int takeBurst() {
        int b = burst_;
        burst_ = 0;
        return b;
    }

    void awake() override;
    void update() override;

private:
    bool playing_ = false;
    float time_ = 0;
    int burst_ = 0;
};

// A small state machine: named states, parameters (bool, int, float, trigger) and
// transitions guarded by one parameter each. Transitions are checked every frame in the
// animator's update; the first one that matches (in the order added) is taken, one per frame.
class Animator : public Component {
public:
    enum class Condition { IfTrue, IfFalse, Equals, NotEqual, Greater, Less, Trigger };
    struct Transition {
        // "" or "*" means from any state.
        std::string from;
        std::string to;
        std::string parameter;
        Condition condition = Condition::IfTrue;
        float threshold = 0;
    };

    // The first state added is the default and current from the moment it is added.
    Animator& addState(std::string name);
    Animator& addTransition(std::string from, std::string to, std::string parameter,
                            Condition condition = Condition::IfTrue, float threshold = 0);

    // Unknown parameters are created on first set and read as false / 0 before.
    void setBool(std::string_view name, bool v);
    bool getBool(std::string_view name) const;
    void setInteger(std::string_view name, int v);
    int getInteger(std::string_view name) const;
    void setFloat(std::string_view name, float v);
    float getFloat(std::string_view name) const;
    // Set until a transition uses it.
    void setTrigger(std::string_view name);
    void resetTrigger(std::string_view name);

    const std::string& currentState() const { return current_; }
    bool isInState(std::string_view name) const { return current_ == name; }
    bool hasState(std::string_view name) const;
    // Jumps straight to a state (ignored for unknown names).
    void play(std::string_view state);
    // Seconds in the current state (scaled time).
    float stateTime() const { return stateTime_; }
    // Playback speed; 0 freezes state time but transitions still happen.
    float speed = 1;

    const std::vector<std::string>& states() const { return states_; }
    const std::vector<Transition>& transitions() const { return transitions_; }

    void awake() override;
    void update() override;
    // Checks the transitions now instead of at the next update; true if one was taken.
    bool evaluate();

private:
    std::vector<std::string> states_;
    std::vector<Transition> transitions_;
    std::map<std::string, float, std::less<>> params_;
    std::string current_;
    float stateTime_ = 0;
};

// One looping clip on an object, played or stopped; nothing but its clock is kept.
class Animation : public Component {
public:
    std::string clip;
    bool playAutomatically = false;
    void play() { playing_ = true; }
    // Back to the clip's first frame.
    void stop() {
        playing_ = false;
        time_ = 0;
    }
    bool isPlaying() const { return playing_; }
    // Seconds played since the last play from a stop (scaled time).
    float time() const { return time_; }
    void awake() override {
        if (playAutomatically) play();
    }
    void update() override;

private:
    bool playing_ = false;
    float time_ = 0;
};

class Camera : public Component {
public:
    // Vertical, degrees.
    float fieldOfView = 60;
    // Degrees drawn on top of fieldOfView for a passing effect (a rush of speed), so the
    // angle a view chose stays what it is.
    float fieldOfViewBoost = 0;
    float nearClipPlane = 0.3f;
    float farClipPlane = 1000;
    Color backgroundColor{0.19f, 0.3f, 0.47f, 1};
    // Cameras draw in increasing depth.
    float depth = 0;
    // On a picture narrower than this (width over height), the view widens vertically so it
    // stays as wide across as at this aspect; 0 keeps the vertical view at any shape.
    float minAspect = 0;

    // The vertical field of view the picture of that aspect is drawn with.
    float fieldOfViewFor(float aspect) const;

    // The first enabled camera on an active object tagged "MainCamera", else the first
    // enabled camera on an active object; nullptr if none.
    static Camera* main();
    // Every enabled camera on an active object, in creation order.
    static std::vector<Camera*> allCameras();

    void awake() override;
    void onDestroy() override;
    ~Camera() override;
};

enum class TextAnchor {
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight
};

// Text in the 3D world, facing along the object's forward axis.
class TextMesh : public Component {
public:
    std::string text;
    Color color{1, 1, 1, 1};
    // World units per font unit.
    float characterSize = 1;
    int fontSize = 0;
    TextAnchor anchor = TextAnchor::UpperLeft;
};

enum class LightType { Directional, Point, Spot };

class Light : public Component {
public:
    LightType type = LightType::Directional;
    Color color{1, 0.96f, 0.84f, 1};
    float intensity = 1;
    // Point and spot lights only.
    float range = 10;
    float spotAngle = 30;
};

enum class FogMode { Linear, Exponential, ExponentialSquared };

// Scene-wide settings. A scene that wants fog or another ambient sets them in its builder;
// they stay as set across scene loads until changed or until Engine::reset.
class RenderSettings {
public:
    static inline bool fog = false;
    static inline Color fogColor{0.5f, 0.5f, 0.5f, 1};
    static inline FogMode fogMode = FogMode::ExponentialSquared;
    static inline float fogDensity = 0.01f;
    static inline float fogStartDistance = 0;
    static inline float fogEndDistance = 300;
    static inline Color ambientLight{0.21f, 0.23f, 0.26f, 1};
    // What faces turned down receive; the ambient above is then what faces turned up
    // receive, blended by the normal. Alpha 0 (never set) keeps the ambient flat.
    static inline Color groundAmbientLight{0, 0, 0, 0};
    static inline float ambientIntensity = 1;
    // What a frame is cleared to when no camera draws the background.
    static inline Color clearColor{0, 0, 0, 1};

    static void reset();
};
