#pragma once
// The inside of the physics layer, shared by its files: the records that tie components to
// Bullet objects, the pairs that become contact and trigger events, and the world that
// keeps them. Shapes.cpp makes Bullet shapes, World.cpp pushes game changes in and steps,
// Contacts.cpp turns Bullet's manifolds into events and answers ray queries, and
// Components.cpp is the RigidBody, Collider and Physics API.
#include "platform/physics/Physics.h"

#include "platform/core/Engine.h"
#include "platform/core/EngineState.h"

#include <btBulletDynamicsCommon.h>

#include <algorithm>
#include <cmath>
#include <memory>

namespace physics_detail {

constexpr Vec3 defaultGravity{0, -9.81f, 0};
inline Vec3 g_gravity = defaultGravity;

// Live Bullet objects, for Physics::stats.
inline int g_worlds = 0;
inline int g_objects = 0;
inline int g_shapes = 0;

// Broadphase categories. Which pairs are even looked at follows from these: static things
// never meet static things, kinematic bodies only meet what can report or be pushed.
enum Category : int {
    StaticSolid = 1 << 0,
    StaticTrigger = 1 << 1,
    KinematicSolid = 1 << 2,
    KinematicTrigger = 1 << 3,
    DynamicSolid = 1 << 4,
    DynamicTrigger = 1 << 5,
    AllCategories = (1 << 6) - 1,
};

inline int maskOf(int category) {
    switch (category) {
    case StaticSolid:
        return DynamicSolid | KinematicTrigger | DynamicTrigger;
    case StaticTrigger:
        return DynamicSolid | KinematicSolid | KinematicTrigger | DynamicTrigger;
    case KinematicSolid:
        return DynamicSolid | StaticTrigger | KinematicTrigger | DynamicTrigger;
    default:
        return AllCategories;
    }
}

// Bodies slower than this for a couple of seconds fall asleep (Bullet's own default, 0.8 m/s,
// would put a car gently drifting between lanes to sleep).
constexpr float sleepLinear = 0.1f;
constexpr float sleepAngular = 0.1f;

inline btVector3 bt(Vec3 v) {
    return {v.x, v.y, v.z};
}
inline Vec3 vec(const btVector3& v) {
    return {v.x(), v.y(), v.z()};
}
inline btQuaternion bt(Quat q) {
    return {q.x, q.y, q.z, q.w};
}
inline Quat quat(const btQuaternion& q) {
    return {q.x(), q.y(), q.z(), q.w()};
}
inline bool same(Quat a, Quat b) {
    return a.x == b.x && a.y == b.y && a.z == b.z && a.w == b.w;
}
inline Vec3 absolute(Vec3 v) {
    return {std::fabs(v.x), std::fabs(v.y), std::fabs(v.z)};
}

inline bool usable(const Component& c) {
    GameObject* o = c.gameObject();
    return o && !EngineAccess::destroyed(c) && !o->isDestroyed() && o->activeInHierarchy();
}

// A Bullet shape for a collider's shape at a scale; counted in Physics::stats.
btCollisionShape* newShape(const ColliderShape& s, Vec3 scale);
void deleteShape(btCollisionShape* s);

// Pose of `t`'s space relative to the space of its ancestor `top`, from local values only,
// so it comes out the same every step while nothing between them moves.
struct Relative {
    Vec3 position{};
    Quat rotation{};
    Vec3 scale{1, 1, 1};
};
Relative relativeTo(const Transform& t, const Transform& top);

enum class HostKind { Body, Static, Trigger };

struct ChildSig {
    uint64_t serial = 0;
    ColliderShape shape;
    Vec3 scale;
    Vec3 position;
    Quat rotation;
    bool sameShape(const ChildSig& o) const {
        return serial == o.serial && shape == o.shape && scale == o.scale;
    }
    bool samePose(const ChildSig& o) const { return position == o.position && same(rotation, o.rotation); }
};

// One object in the Bullet world: a body with all its solid colliders, or one static or
// trigger collider.
struct Host {
    HostKind kind = HostKind::Static;
    int category = StaticSolid;
    btCollisionObject* object = nullptr;
    btRigidBody* rigid = nullptr;
    btCollisionShape* shape = nullptr;
    std::vector<btCollisionShape*> children;
    bool compound = false;
    // Where a body's one collider sits on it: Bullet's body is placed there, so a single
    // off-centre collider needs no compound around it. Bullet pose = transform's * local.
    btTransform local = btTransform::getIdentity();
    // By child index (one entry when not compound); nullptr once a collider is gone.
    std::vector<ColliderRecord*> colliders;
    std::vector<ChildSig> sig;
    bool dirty = false;
    bool moved = false;
    BodyRecord* body = nullptr;
    // Last pose pushed from the transform (static, trigger and kinematic hosts).
    Vec3 position;
    Quat rotation;

    ColliderRecord* colliderAt(int index) const {
        if (colliders.empty()) return nullptr;
        if (!compound) return colliders[0];
        return index >= 0 && index < static_cast<int>(colliders.size())
                   ? colliders[static_cast<std::size_t>(index)]
                   : nullptr;
    }
};

// The pose of a body's transform, from Bullet's pose of its host.
inline btTransform transformPose(const Host& h) {
    return h.rigid->getWorldTransform() * h.local.inverse();
}

struct BodyRecord {
    RigidBody* body = nullptr;
    uint64_t serial = 0;
    bool present = false;
    std::unique_ptr<Host> host;
    std::vector<ColliderRecord*> solids;
    // What the Bullet body was last given.
    float mass = 0;
    bool kinematic = false;
    bool contactResponse = true;
    Vec3 gravity;
    RigidbodyConstraints constraints = RigidbodyConstraints::None;
    float friction = 0;
    float bounciness = 0;
    // The transform's pose as the physics last left it; anything else was game code.
    Vec3 written;
    Quat writtenRotation;
    Vec3 velocityBefore;
};

struct ColliderRecord {
    Collider* collider = nullptr;
    uint64_t serial = 0;
    bool present = false;
    BodyRecord* owner = nullptr;
    // The bodies on the collider's object and up its parents, nearest first, as of layoutSeen.
    std::vector<RigidBody*> bodiesAbove;
    uint64_t layoutSeen = 0;
    std::unique_ptr<Host> own;
    // The host this collider is in now (its own, or its body's).
    Host* in = nullptr;
    ObjectRef ownerObject;
};

// The body a host moves with: its own, or the one carrying its trigger; nullptr for static ones.
inline const BodyRecord* carrierOf(const Host& h) {
    if (h.kind == HostKind::Body) return h.body;
    return h.kind == HostKind::Trigger && !h.colliders.empty() && h.colliders[0] ? h.colliders[0]->owner
                                                                                 : nullptr;
}

// A body's own colliders never meet each other, so Bullet need not even pair them.
struct SkipOwnBody : btOverlapFilterCallback {
    bool needBroadphaseCollision(btBroadphaseProxy* a, btBroadphaseProxy* b) const override {
        if (!(a->m_collisionFilterGroup & b->m_collisionFilterMask) ||
            !(b->m_collisionFilterGroup & a->m_collisionFilterMask))
            return false;
        auto* ha =
            static_cast<const Host*>(static_cast<btCollisionObject*>(a->m_clientObject)->getUserPointer());
        auto* hb =
            static_cast<const Host*>(static_cast<btCollisionObject*>(b->m_clientObject)->getUserPointer());
        if (!ha || !hb) return true;
        const BodyRecord* carrier = carrierOf(*ha);
        return !carrier || carrier != carrierOf(*hb);
    }
};

struct PairKey {
    uint64_t a = 0, b = 0;
    bool operator<(const PairKey& o) const { return a != o.a ? a < o.a : b < o.b; }
    bool operator==(const PairKey& o) const = default;
};

struct Pair {
    PairKey key;
    ColliderRecord* a = nullptr;
    ColliderRecord* b = nullptr;
    bool trigger = false;
    // The bodies' objects as they were while touching (a disabled collider has none now).
    ObjectRef bodyA, bodyB;
    // Seen from a: normals point from b toward a.
    std::vector<ContactPoint> contacts;
    Vec3 impulseOnA;
    Vec3 velocityA, velocityB;
};

enum class Phase { Enter, Stay, Exit };

// Objects that get nothing for a pair: already destroyed when the step's events were
// gathered.
struct Quiet {
    const GameObject* objects[4] = {};
    bool has(const GameObject* o) const {
        for (auto* q : objects)
            if (q && q == o) return true;
        return false;
    }
};

inline bool destroyedNow(const GameObject* o) {
    return o && o->isDestroyed();
}

inline Quiet quietNow(const Pair& p) {
    Quiet q;
    const GameObject* candidates[4] = {p.a->collider->gameObject(), p.bodyA.get(),
                                       p.b->collider->gameObject(), p.bodyB.get()};
    for (int i = 0; i < 4; ++i) q.objects[i] = destroyedNow(candidates[i]) ? candidates[i] : nullptr;
    return q;
}

} // namespace physics_detail

using namespace physics_detail;

class PhysicsWorld {
public:
    PhysicsWorld() {
        createBullet();
        hook_ = Engine::addFixedStepHook([this](float dt) { step(dt); });
    }
    ~PhysicsWorld() {
        Engine::removeHook(hook_);
        for (auto& c : colliders_) PhysicsAccessLink(c->collider) = nullptr;
        for (auto& b : bodies_) PhysicsAccessLink(b->body) = nullptr;
        pairs_.clear();
        for (auto& b : bodies_) destroyHost(b->host);
        for (auto& c : colliders_) destroyHost(c->own);
        colliders_.clear();
        bodies_.clear();
        destroyBullet();
    }

    static ColliderRecord*& PhysicsAccessLink(Collider* c);
    static BodyRecord*& PhysicsAccessLink(RigidBody* b);

    ColliderRecord* add(Collider* c) {
        restartIfEmpty();
        auto r = std::make_unique<ColliderRecord>();
        r->collider = c;
        r->serial = nextSerial_++;
        colliders_.push_back(std::move(r));
        return colliders_.back().get();
    }

    BodyRecord* add(RigidBody* b) {
        restartIfEmpty();
        auto r = std::make_unique<BodyRecord>();
        r->body = b;
        r->serial = nextSerial_++;
        bodies_.push_back(std::move(r));
        return bodies_.back().get();
    }

    // `deliver`: tell the partners of any trigger or contact this collider was in (from
    // onDestroy, while every object is still in place; never from a destructor).
    void remove(ColliderRecord* r, bool deliver) {
        std::vector<Pair> ended;
        std::erase_if(pairs_, [&](Pair& p) {
            if (p.a != r && p.b != r) return false;
            ended.push_back(std::move(p));
            return true;
        });
        if (r->in && r->in != r->own.get()) {
            for (auto*& c : r->in->colliders)
                if (c == r) c = nullptr;
            r->in->dirty = true;
        }
        for (auto& b : bodies_) std::erase(b->solids, r);
        destroyHost(r->own);
        // Kept until its partners have heard: their handlers get this collider as `other`.
        std::unique_ptr<ColliderRecord> keep;
        std::erase_if(colliders_, [&](std::unique_ptr<ColliderRecord>& p) {
            if (p.get() != r) return false;
            keep = std::move(p);
            return true;
        });
        if (!deliver) return;
        // The gone collider's own side stays quiet.
        for (Pair& p : ended) deliverPair(p, Phase::Exit, r, quietNow(p));
    }

    void remove(BodyRecord* r) {
        for (auto& c : colliders_)
            if (c->owner == r) c->owner = nullptr;
        destroyHost(r->host);
        std::erase_if(bodies_, [r](const std::unique_ptr<BodyRecord>& p) { return p.get() == r; });
    }

    // Every change game code made, pushed into Bullet.
    void sync();
    void step(float dt);
    std::optional<RaycastHit> raycast(Vec3 origin, Vec3 direction, float maxDistance, bool hitTriggers);

    long long steps() const { return steps_; }
    double stepSeconds() const { return stepSeconds_; }
    btDiscreteDynamicsWorld* native() const { return world_.get(); }

private:
    void createBullet() {
        config_ = std::make_unique<btDefaultCollisionConfiguration>();
        dispatcher_ = std::make_unique<btCollisionDispatcher>(config_.get());
        broadphase_ = std::make_unique<btDbvtBroadphase>();
        solver_ = std::make_unique<btSequentialImpulseConstraintSolver>();
        world_ = std::make_unique<btDiscreteDynamicsWorld>(dispatcher_.get(), broadphase_.get(),
                                                           solver_.get(), config_.get());
        world_->setGravity(bt(g_gravity));
        world_->getPairCache()->setOverlapFilterCallback(&skipOwnBody_);
        ++g_worlds;
        used_ = false;
    }
    void destroyBullet() {
        world_.reset();
        solver_.reset();
        broadphase_.reset();
        dispatcher_.reset();
        config_.reset();
        --g_worlds;
    }
    // A fresh Bullet world once everything is gone (a scene load): its caches and counters
    // start over, so a reloaded race runs exactly like the first one.
    void restartIfEmpty() {
        if (!used_ || !colliders_.empty() || !bodies_.empty()) return;
        pairs_.clear();
        spareContacts_.clear();
        destroyBullet();
        createBullet();
    }

    void destroyHost(std::unique_ptr<Host>& h);
    void wakeTouching(const btCollisionObject* o);
    void buildBody(BodyRecord& b, const btTransform* pose);
    void applyBodySettings(BodyRecord& b);
    void syncOwn(ColliderRecord& c);
    void collect(std::vector<Pair>& out);
    void deliver(std::vector<Pair>& current);
    void deliverPair(Pair& p, Phase phase, const ColliderRecord* gone = nullptr, Quiet quiet = {});

    std::unique_ptr<btDefaultCollisionConfiguration> config_;
    std::unique_ptr<btCollisionDispatcher> dispatcher_;
    std::unique_ptr<btDbvtBroadphase> broadphase_;
    std::unique_ptr<btSequentialImpulseConstraintSolver> solver_;
    SkipOwnBody skipOwnBody_;
    std::unique_ptr<btDiscreteDynamicsWorld> world_;
    std::vector<std::unique_ptr<ColliderRecord>> colliders_;
    std::vector<std::unique_ptr<BodyRecord>> bodies_;
    // Touching last step, sorted by key.
    std::vector<Pair> pairs_;
    // Contact lists of pairs gone by, kept for their memory.
    std::vector<std::vector<ContactPoint>> spareContacts_;
    std::vector<Pair> spareList_;
    std::vector<ChildSig> scratch_;
    uint64_t nextSerial_ = 1;
    Engine::HookId hook_ = 0;
    long long steps_ = 0;
    double stepSeconds_ = 0;
    bool used_ = false;
};

struct PhysicsAccess {
    static physics_detail::Link<ColliderRecord>& link(Collider& c) { return c.link_; }
    static physics_detail::Link<BodyRecord>& link(RigidBody& b) { return b.link_; }
    static Vec3& storedVelocity(RigidBody& b) { return b.velocity_; }
    static Vec3& storedAngularVelocity(RigidBody& b) { return b.angularVelocity_; }
};

namespace physics_detail {
// The one world, made on first use; the slot is empty until then.
std::unique_ptr<PhysicsWorld>& worldSlot();
PhysicsWorld& world();
PhysicsWorld* existingWorld();
} // namespace physics_detail
