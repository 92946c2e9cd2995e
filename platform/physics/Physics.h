#pragma once
// Rigid bodies, colliders and trigger volumes, stepped at the engine's fixed step.
//
// An object with a RigidBody moves under physics; its colliders, and those of its children
// that have no RigidBody of their own, make up its shape. A collider with no RigidBody in
// itself or its parents is static: it never moves by physics, but game code may move it
// through its transform (road pieces are translated every step) and it follows.
//
// Each fixed step, before fixedUpdate:
//   1. every change game code made is pushed in: colliders added, removed, enabled,
//      disabled, resized or turned into triggers; static colliders and kinematic bodies
//      take their transform's pose; a dynamic body whose transform was set by game code is
//      teleported there (its velocity is kept);
//   2. drag, then one step of the simulation;
//   3. the pose of every dynamic body is written back to its transform;
//   4. onTriggerEnter/Stay/Exit and onCollisionEnter/Stay/Exit are delivered, once per
//      pair of colliders and step, ordered by the pair's creation order, to the components
//      of both colliders' objects and, where different, of their bodies' objects.
//      Components that are disabled still get them; inactive objects, and objects destroyed
//      before the step, do not (one a handler destroys hears the rest of that step). When
//      a collider stops touching because it was disabled, deactivated or destroyed, its
//      partner gets the exit, and so does its own side if its object is still there.
//
// Same inputs, same binary: the same poses, bit for bit.
#include "platform/core/Component.h"
#include "platform/core/Math.h"

#include <cstdint>
#include <limits>
#include <optional>
#include <vector>

class RigidBody;
class Collider;
namespace physics_detail {
struct BodyRecord;
struct ColliderRecord;
// A pointer into the world that a copied component must not share.
template <class T> struct Link {
    T* record = nullptr;
    Link() = default;
    Link(const Link&) {}
    Link& operator=(const Link&) { return *this; }
};
} // namespace physics_detail

enum class ForceMode {
    // Newtons, over the next step (scaled by the step length and mass).
    Force,
    // m/s², over the next step, whatever the mass.
    Acceleration,
    // N·s, at once: the velocity changes by impulse / mass.
    Impulse,
    // m/s, at once, whatever the mass.
    VelocityChange,
};

enum class RigidbodyConstraints : unsigned {
    None = 0,
    FreezePositionX = 1u << 1,
    FreezePositionY = 1u << 2,
    FreezePositionZ = 1u << 3,
    FreezeRotationX = 1u << 4,
    FreezeRotationY = 1u << 5,
    FreezeRotationZ = 1u << 6,
    FreezePosition = (1u << 1) | (1u << 2) | (1u << 3),
    FreezeRotation = (1u << 4) | (1u << 5) | (1u << 6),
    FreezeAll = FreezePosition | FreezeRotation,
};
constexpr RigidbodyConstraints operator|(RigidbodyConstraints a, RigidbodyConstraints b) {
    return static_cast<RigidbodyConstraints>(static_cast<unsigned>(a) | static_cast<unsigned>(b));
}
constexpr bool hasFlag(RigidbodyConstraints set, RigidbodyConstraints flag) {
    return (static_cast<unsigned>(set) & static_cast<unsigned>(flag)) == static_cast<unsigned>(flag);
}

class RigidBody : public Component {
public:
    // Kilograms; read at every step, so changing it takes effect at the next one.
    float mass = 1;
    // Per-second damping of the linear and angular velocity: every step of length dt
    // multiplies the velocity by 1 / (1 + drag * dt), before gravity and forces. 0 means
    // none; a drag of 1 leaves about 37% of the speed after a second.
    float drag = 0;
    float angularDrag = 0.05f;
    bool useGravity = true;
    // Moved only by its transform; pushes dynamic bodies, is pushed by nothing, and
    // feels no gravity.
    bool isKinematic = false;
    // False: other bodies pass through this one instead of bouncing off it (a kinematic body
    // would otherwise shove whatever it meets); its touches are still reported.
    bool contactResponse = true;
    RigidbodyConstraints constraints = RigidbodyConstraints::None;

    // World-space, m/s. Angular velocity is in radians per second.
    Vec3 velocity() const;
    void setVelocity(Vec3 v);
    Vec3 angularVelocity() const;
    void setAngularVelocity(Vec3 w);

    // The body's pose as of the last step (or the transform's, before the first).
    Vec3 position() const;
    Quat rotation() const;
    // Moves the body and its transform at once; the velocity is kept.
    void setPosition(Vec3 p);
    void setRotation(Quat q);

    // World axes.
    void addForce(Vec3 force, ForceMode mode = ForceMode::Force);
    // The body's own axes.
    void addRelativeForce(Vec3 force, ForceMode mode = ForceMode::Force);
    // At a world point, so it also turns the body.
    void addForceAtPosition(Vec3 force, Vec3 worldPoint, ForceMode mode = ForceMode::Force);
    // About world axes; Force and Impulse are N·m and N·m·s, the other two rad/s² and rad/s.
    void addTorque(Vec3 torque, ForceMode mode = ForceMode::Force);
    void addRelativeTorque(Vec3 torque, ForceMode mode = ForceMode::Force);

    // A body at rest falls asleep by itself and wakes when touched, pushed or moved.
    void sleep();
    void wakeUp();
    bool isSleeping() const;

    void awake() override;
    void onDestroy() override;
    ~RigidBody() override;

private:
    friend struct PhysicsAccess;
    physics_detail::Link<physics_detail::BodyRecord> link_;
    // Kept here while the body is not in the simulation (before the first step, or while
    // its object is inactive).
    Vec3 velocity_{};
    Vec3 angularVelocity_{};
};

// The shape of a collider in its object's space, before the object's scale.
struct ColliderShape {
    enum class Kind { Box, Sphere, Capsule };
    Kind kind = Kind::Box;
    Vec3 center{};
    Vec3 size{1, 1, 1};
    float radius = 0.5f;
    float height = 2;
    int direction = 1;
    bool operator==(const ColliderShape&) const = default;
};

class Collider : public Component {
public:
    // In the object's own space (scaled with it).
    Vec3 center{};
    // Reports overlaps (onTrigger…) and does not push anything.
    bool isTrigger = false;
    // Combined with the other collider's by multiplication.
    float friction = 0.6f;
    // 0 is a dead stop, 1 a perfect bounce; combined by multiplication.
    float bounciness = 0;

    // The body this collider belongs to: its own object's or the nearest parent's; nullptr
    // for a static collider.
    RigidBody* attachedRigidbody() const;
    virtual ColliderShape shape() const = 0;

    void awake() override;
    void onDestroy() override;
    ~Collider() override;

private:
    friend struct PhysicsAccess;
    physics_detail::Link<physics_detail::ColliderRecord> link_;
};

class BoxCollider : public Collider {
public:
    // Full extent along each local axis.
    Vec3 size{1, 1, 1};
    ColliderShape shape() const override;
};

class SphereCollider : public Collider {
public:
    float radius = 0.5f;
    ColliderShape shape() const override;
};

class CapsuleCollider : public Collider {
public:
    float radius = 0.5f;
    // End to end, caps included; never less than 2 * radius.
    float height = 2;
    // The local axis it lies along: 0 x, 1 y, 2 z.
    int direction = 1;
    ColliderShape shape() const override;
};

struct ContactPoint {
    Vec3 point;
    // Points from the other collider toward the one receiving the call.
    Vec3 normal;
    // Negative when the two overlap.
    float separation = 0;
};

// What onCollision… receives. Always seen from the receiver: `collider` is the other one.
struct Collision {
    Collider* collider = nullptr;
    RigidBody* rigidbody = nullptr;
    std::vector<ContactPoint> contacts;
    // The other's velocity minus the receiver's, just before the step.
    Vec3 relativeVelocity;
    // Total impulse the step applied to the receiver at these contacts, N·s.
    Vec3 impulse;

    GameObject* gameObject() const { return collider ? collider->gameObject() : nullptr; }
    Transform& transform() const { return collider->transform(); }
};

struct RaycastHit {
    Collider* collider = nullptr;
    RigidBody* rigidbody = nullptr;
    Vec3 point;
    Vec3 normal;
    float distance = 0;

    GameObject* gameObject() const { return collider ? collider->gameObject() : nullptr; }
    Transform& transform() const { return collider->transform(); }
};

class Physics {
public:
    // (0, -9.81, 0) until changed; Engine::reset puts it back.
    static Vec3 gravity();
    static void setGravity(Vec3 g);

    // The closest collider along the ray (direction need not be normalised).
    static std::optional<RaycastHit> raycast(Vec3 origin, Vec3 direction,
                                             float maxDistance = std::numeric_limits<float>::infinity(),
                                             bool hitTriggers = true);

    // Pushes transform changes into the simulation now rather than at the next step
    // (raycast does this itself).
    static void syncTransforms();

    // Live simulation objects, for tests that check nothing is left behind.
    struct Stats {
        int worlds = 0;
        int collisionObjects = 0;
        int shapes = 0;
        long long steps = 0;
        // Wall seconds spent inside Bullet's own step, so a frame's cost can be split into
        // the solver's and ours.
        double stepSeconds = 0;
    };
    static Stats stats();

    // Drops the whole simulation and puts gravity back; Engine::reset calls it once every
    // object is gone.
    static void reset();
};
