/*
 * Mirrors the game's colliders and rigid bodies into a Bullet world and carries motion and
 * contacts back. Components register a record in awake(); sync() later compares the records with
 * the components, builds, rebuilds or drops the matching Bullet objects, and pushes poses set by
 * game code. A fixed-step hook drives step(): sync, drag, one Bullet step, poses written back to
 * transforms, then touching pairs collected and compared with the previous step's to produce
 * enter, stay and exit calls. RigidBody methods act directly on the Bullet body once it exists and
 * otherwise fall back to stored values. The world is created on first use, and its records are
 * tied to the components through links that both sides must clear.
 */
#include "platform/physics/Physics.h"

#include "platform/core/Engine.h"
#include "platform/core/EngineState.h"
#include "platform/core/Time.h"

#include <LinearMath/btTransformUtil.h>
#include <btBulletDynamicsCommon.h>

#include <algorithm>
#include <cmath>
#include <memory>

namespace {
constexpr Vec3 defaultGravity{0, -9.81f, 0};
// Bodies read this in applyBodySettings, so a new value reaches them at the next sync.
Vec3 g_gravity = defaultGravity;

// Live counts of Bullet worlds, collision objects and shapes, raised at creation and lowered at
// deletion. Code that creates or deletes one of these has to keep its counter in step, since
// stats() reports them.
int g_worlds = 0;
int g_objects = 0;
int g_shapes = 0;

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

// Bullet tests a pair when both masks accept the other side's category, so one refusal is enough.
// A static solid refuses KinematicSolid, and the pair is dropped although a kinematic trigger or
// dynamic body would accept both. The default covers dynamic bodies and triggers carried by a
// body, which leave the choice to their partner.
int maskOf(int category) {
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

btVector3 bt(Vec3 v) {
    return {v.x, v.y, v.z};
}
Vec3 vec(const btVector3& v) {
    return {v.x(), v.y(), v.z()};
}
btQuaternion bt(Quat q) {
    return {q.x, q.y, q.z, q.w};
}
Quat quat(const btQuaternion& q) {
    return {q.x(), q.y(), q.z(), q.w()};
}
// Exact comparison without tolerance, because it detects whether a stored rotation was touched.
// The negated quaternion describes the same rotation but counts as different here, which costs no
// more than an extra update.
bool same(Quat a, Quat b) {
    return a.x == b.x && a.y == b.y && a.z == b.z && a.w == b.w;
}
// Sizes and scales may be negative on mirrored objects, while Bullet's shapes need positive
// dimensions.
Vec3 absolute(Vec3 v) {
    return {std::fabs(v.x), std::fabs(v.y), std::fabs(v.z)};
}

// Says nothing about `enabled`; sync() tests that separately for colliders.
bool usable(const Component& c) {
    GameObject* o = c.gameObject();
    return o && !EngineAccess::destroyed(c) && !o->isDestroyed() && o->activeInHierarchy();
}

// The caller owns the returned shape and must free it through deleteShape so that the counter
// stays right. The shape's center is not applied here; callers put it into the pose.
btCollisionShape* newShape(const ColliderShape& s, Vec3 scale) {
    Vec3 sc = absolute(scale);
    btCollisionShape* out = nullptr;
    switch (s.kind) {
    case ColliderShape::Kind::Box: {
        // Bullet wants half extents: size (2, 1, -4) with scale (1, 2, 1) gives (1, 1, 2). The
        // floor on the next line keeps a flat box from having zero thickness.
        Vec3 half = Vec3::scale(absolute(s.size), sc) * 0.5f;
        half = {std::max(half.x, 1e-4f), std::max(half.y, 1e-4f), std::max(half.z, 1e-4f)};
        auto* box = new btBoxShape(bt(half));
        // Bullet's default margin is 0.04, so a half extent under 0.08 would be more than half
        // margin. A half extent of 0.02 gets a margin of 0.01 instead.
        float smallest = std::min({half.x, half.y, half.z});
        // The margin sits inside the box; thin boxes need a thinner one.
        if (smallest < 0.08f) box->setMargin(smallest * 0.5f);
        out = box;
        break;
    }
    case ColliderShape::Kind::Sphere:
        // A sphere cannot be stretched, so the largest scale axis decides: radius 0.5 with scale
        // (1, 3, 2) becomes 1.5.
        out = new btSphereShape(std::max(std::fabs(s.radius) * std::max({sc.x, sc.y, sc.z}), 1e-4f));
        break;
    case ColliderShape::Kind::Capsule: {
        // Direction 0, 1 or 2 is the X, Y or Z axis; other values are clamped to the nearest of
        // these. The length follows the scale along that axis and the radius follows the larger of
        // the other two.
        int d = std::clamp(s.direction, 0, 2);
        float axis = d == 0 ? sc.x : (d == 1 ? sc.y : sc.z);
        float across = d == 0 ? std::max(sc.y, sc.z) : (d == 1 ? std::max(sc.x, sc.z) : std::max(sc.x, sc.y));
        float r = std::max(std::fabs(s.radius) * across, 1e-4f);
        // Bullet's capsule height leaves out the two round caps. Height 2 with radius 0.5 gives a
        // cylinder of 1; a height below twice the radius gives 0, which is effectively a sphere.
        float cylinder = std::max(std::fabs(s.height) * axis - 2 * r, 0.0f);
        if (d == 0)
            out = new btCapsuleShapeX(r, cylinder);
        else if (d == 1)
            out = new btCapsuleShape(r, cylinder);
        else
            out = new btCapsuleShapeZ(r, cylinder);
        break;
    }
    }
    ++g_shapes;
    return out;
}

// Deleting a compound does not delete its children, so destroyHost passes those here one by one.
void deleteShape(btCollisionShape* s) {
    if (!s) return;
    delete s;
    --g_shapes;
}

// Pose of `t`'s space relative to the space of its ancestor `top`, from local values only,
// so it comes out the same every step while nothing between them moves.
struct Relative {
    Vec3 position{};
    Quat rotation{};
    Vec3 scale{1, 1, 1};
};
// Walks from `t` up to, but not including, `top`, applying the innermost transform first; when
// both are the same the result is the identity. Without rotation, a child at (1, 0, 0) with scale
// 2 under a parent at (0, 3, 0) with scale 2 comes out at (2, 3, 0) with scale 4. Scales multiply
// per axis, so the skew from a rotated child under uneven scale is not represented.
Relative relativeTo(const Transform& t, const Transform& top) {
    Relative r;
    for (const Transform* p = &t; p && p != &top; p = p->parent()) {
        r.position = p->localRotation() * Vec3::scale(p->localScale(), r.position) + p->localPosition();
        r.rotation = p->localRotation() * r.rotation;
        r.scale = Vec3::scale(p->localScale(), r.scale);
    }
    return r;
}
} // namespace

namespace physics_detail {

// A trigger carried by a rigid body is still a Trigger host of its own; the category tells whether
// it is static or moves with a body.
enum class HostKind { Body, Static, Trigger };

// What a collider looked like when it was last given to Bullet. In a body's host the pose is
// relative to the body with its scale applied; in a collider's own host it is a world pose. Shape
// and pose are compared separately because a changed pose can often be updated in place, while a
// changed shape needs a new one.
struct ChildSig {
    uint64_t serial = 0;
    ColliderShape shape;
    Vec3 scale;
    Vec3 position;
    Quat rotation;
    // The serial is part of the test so that a collider replaced by another of the same dimensions
    // still counts as a change. Otherwise the host would go on pointing at the old record.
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
    // Owned by the host. For a body, `rigid` is this same object with its full type, so it must be
    // deleted once; for static and trigger hosts `rigid` stays null.
    btCollisionObject* object = nullptr;
    btRigidBody* rigid = nullptr;
    btCollisionShape* shape = nullptr;
    // Child shapes of a compound, owned here and in the same order as `sig` and `colliders`. The
    // child index Bullet reports is used to look up the collider, so the three must not be
    // reordered separately.
    std::vector<btCollisionShape*> children;
    bool compound = false;
    // By child index (one entry when not compound); nullptr once a collider is gone.
    std::vector<ColliderRecord*> colliders;
    std::vector<ChildSig> sig;
    // Set when a collider leaves the host between syncs, which makes the next sync rebuild the
    // body.
    bool dirty = false;
    // Set by syncOwn for a pose change and cleared at the end of the same sync, after sleepers
    // touching a moved static collider have been woken.
    bool moved = false;
    BodyRecord* body = nullptr;
    // Last pose pushed from the transform (static, trigger and kinematic hosts).
    Vec3 position;
    Quat rotation;

    // The index is Bullet's child index and matters for compounds alone; a plain shape ignores it.
    // The result can be null after a collider was removed, so callers must check it.
    ColliderRecord* colliderAt(int index) const {
        if (colliders.empty()) return nullptr;
        if (!compound) return colliders[0];
        return index >= 0 && index < static_cast<int>(colliders.size())
                   ? colliders[static_cast<std::size_t>(index)]
                   : nullptr;
    }
};

struct BodyRecord {
    RigidBody* body = nullptr;
    uint64_t serial = 0;
    // Result of usable() at the start of the last sync; collider ownership is decided from it.
    bool present = false;
    std::unique_ptr<Host> host;
    // Refilled by each sync in the order colliders were registered. That stable order is what lets
    // the sync compare solids and `sig` index by index.
    std::vector<ColliderRecord*> solids;
    // What the Bullet body was last given.
    float mass = 0;
    // Mode the current Bullet body was built with. A difference from the component's isKinematic
    // leads to a rebuild.
    bool kinematic = false;
    Vec3 gravity;
    RigidbodyConstraints constraints = RigidbodyConstraints::None;
    float friction = 0;
    float bounciness = 0;
    // The transform's pose as the physics last left it; anything else was game code.
    Vec3 written;
    Quat writtenRotation;
    // Taken before the Bullet step, because the solver has already changed the velocity by the
    // time contacts are gathered. Collisions report relative velocity from it.
    Vec3 velocityBefore;
};

struct ColliderRecord {
    Collider* collider = nullptr;
    uint64_t serial = 0;
    bool present = false;
    // Nearest usable body at or above the collider, worked out anew by each sync. Triggers get one
    // too, although they are not part of the body's shape.
    BodyRecord* owner = nullptr;
    // Filled for triggers and for solids without a body; empty while the collider is part of a
    // body's shape.
    std::unique_ptr<Host> own;
    // The host this collider is in now (its own, or its body's).
    Host* in = nullptr;
    ObjectRef ownerObject;
};

} // namespace physics_detail

using namespace physics_detail;

namespace {

// The smaller serial goes in `a`, so two colliders have one key whichever way round Bullet lists
// them. Sorting by serial rather than by address makes the event order follow registration order.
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
    // Sum over the contacts of normal times applied impulse; b receives the opposite.
    Vec3 impulseOnA;
    // Velocities of the two bodies before the step, zero for a side without a body.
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

bool destroyedNow(const GameObject* o) {
    return o && o->isDestroyed();
}

// Reads through both collider records, so they must still exist. PhysicsWorld::remove therefore
// holds on to the removed record until its exit events are out.
Quiet quietNow(const Pair& p) {
    Quiet q;
    const GameObject* candidates[4] = {p.a->collider->gameObject(), p.bodyA.get(),
                                       p.b->collider->gameObject(), p.bodyB.get()};
    for (int i = 0; i < 4; ++i) q.objects[i] = destroyedNow(candidates[i]) ? candidates[i] : nullptr;
    return q;
}

} // namespace

class PhysicsWorld {
public:
    // The hook captures `this`, so it has to be removed before the object goes away.
    PhysicsWorld() {
        createBullet();
        hook_ = Engine::addFixedStepHook([this](float dt) { step(dt); });
    }
    // The order matters. Links are cleared first so that components destroyed later do not hand
    // back dead records. Hosts go next, while the Bullet world is still there to remove them from
    // and the collider records they point to still exist. The records and finally Bullet itself
    // follow.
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

    // The record sits on the heap, so the returned pointer stays valid as the vector grows. No
    // Bullet object is made yet; the next sync does that.
    ColliderRecord* add(Collider* c) {
        restartIfEmpty();
        auto r = std::make_unique<ColliderRecord>();
        r->collider = c;
        r->serial = nextSerial_++;
        colliders_.push_back(std::move(r));
        return colliders_.back().get();
    }

    BodyRecord* add(RigidBody* b) {
        // Has to run before the new record is stored, since the restart depends on both lists
        // being empty.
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
        // The pairs are moved out before the record is torn down, both to deliver their exits
        // later and so that the next step does not find a dead collider in pairs_. Erasing keeps
        // the remaining pairs sorted.
        std::vector<Pair> ended;
        std::erase_if(pairs_, [&](Pair& p) {
            if (p.a != r && p.b != r) return false;
            ended.push_back(std::move(p));
            return true;
        });
        // The collider was part of a body's shape, which stays in Bullet until the next sync. Its
        // slot is nulled rather than erased so that the other child indices still match, and
        // contacts or rays hitting that child find no collider.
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

    // Colliders of this body lose their owner and become static, or part of a body higher up, at
    // the next sync. Touching pairs can stay, as they refer to colliders and objects and not to
    // body records.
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

private:
    // The world keeps plain pointers to the four parts made before it, which is why destroyBullet
    // releases it first.
    void createBullet() {
        config_ = std::make_unique<btDefaultCollisionConfiguration>();
        dispatcher_ = std::make_unique<btCollisionDispatcher>(config_.get());
        broadphase_ = std::make_unique<btDbvtBroadphase>();
        solver_ = std::make_unique<btSequentialImpulseConstraintSolver>();
        world_ = std::make_unique<btDiscreteDynamicsWorld>(dispatcher_.get(), broadphase_.get(),
                                                           solver_.get(), config_.get());
        world_->setGravity(bt(g_gravity));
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
        // Without `used_`, registering the first component in an untouched world would rebuild it
        // for nothing.
        if (!used_ || !colliders_.empty() || !bodies_.empty()) return;
        pairs_.clear();
        destroyBullet();
        createBullet();
    }

    // Accepts an empty pointer and leaves the pointer empty.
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
    std::unique_ptr<btDiscreteDynamicsWorld> world_;
    std::vector<std::unique_ptr<ColliderRecord>> colliders_;
    std::vector<std::unique_ptr<BodyRecord>> bodies_;
    // Touching last step, sorted by key.
    std::vector<Pair> pairs_;
    // Kept as a member so that checking the bodies does not allocate on each sync.
    std::vector<ChildSig> scratch_;
    // Goes on counting across a Bullet restart, so serials stay unique for the life of this
    // PhysicsWorld.
    uint64_t nextSerial_ = 1;
    Engine::HookId hook_ = 0;
    long long steps_ = 0;
    // True once an object was added to the current Bullet world or it was stepped.
    bool used_ = false;
};

struct PhysicsAccess {
    static physics_detail::Link<ColliderRecord>& link(Collider& c) { return c.link_; }
    static physics_detail::Link<BodyRecord>& link(RigidBody& b) { return b.link_; }
    static Vec3& storedVelocity(RigidBody& b) { return b.velocity_; }
    static Vec3& storedAngularVelocity(RigidBody& b) { return b.angularVelocity_; }
};

// Returns the link by reference so that the destructor can null the component's pointer through
// it.
ColliderRecord*& PhysicsWorld::PhysicsAccessLink(Collider* c) {
    return PhysicsAccess::link(*c).record;
}
BodyRecord*& PhysicsWorld::PhysicsAccessLink(RigidBody* b) {
    return PhysicsAccess::link(*b).record;
}

namespace {
std::unique_ptr<PhysicsWorld>& worldSlot() {
    static std::unique_ptr<PhysicsWorld> w;
    return w;
}
// Creates the world on demand, for registering and querying. Teardown code uses existingWorld()
// instead, so that a component dying after a reset does not bring a new world to life.
PhysicsWorld& world() {
    auto& w = worldSlot();
    if (!w) w = std::make_unique<PhysicsWorld>();
    return *w;
}
PhysicsWorld* existingWorld() {
    return worldSlot().get();
}
} // namespace

// ---------------------------------------------------------------- hosts

void PhysicsWorld::wakeTouching(const btCollisionObject* o) {
    // Contacts found by the last step still list what touched `o`. This must run before `o` is
    // removed from the world, because Bullet drops its manifolds then.
    int n = dispatcher_->getNumManifolds();
    for (int i = 0; i < n; ++i) {
        btPersistentManifold* m = dispatcher_->getManifoldByIndexInternal(i);
        // The opposite party of the manifold, or null when `o` takes no part in it.
        const btCollisionObject* other =
            m->getBody0() == o ? m->getBody1() : (m->getBody1() == o ? m->getBody0() : nullptr);
        if (other && !other->isActive() && !other->isStaticOrKinematicObject())
            const_cast<btCollisionObject*>(other)->activate(true);
    }
}

void PhysicsWorld::destroyHost(std::unique_ptr<Host>& h) {
    if (!h) return;
    if (h->object) {
        // Whatever rested on it must notice it is gone.
        if (h->kind != HostKind::Trigger) wakeTouching(h->object);
        // Bullet frees neither the object nor its shapes on removal. The object is deleted before
        // the shapes because it refers to them.
        if (h->rigid)
            world_->removeRigidBody(h->rigid);
        else
            world_->removeCollisionObject(h->object);
        delete h->object;
        --g_objects;
    }
    // The check on `in` matters when a static collider becomes part of a body: buildBody has
    // already pointed it at the body's host by the time its own host is destroyed, and that new
    // link must survive.
    for (auto* c : h->colliders)
        if (c && c->in == h.get()) c->in = nullptr;
    deleteShape(h->shape);
    for (auto* s : h->children) deleteShape(s);
    h.reset();
}

// Expects b.solids to be filled by the current sync and b.host to be empty. With `pose` the body
// starts where the old Bullet body was, otherwise at the transform. Velocities, forces and sleep
// are left to the caller.
void PhysicsWorld::buildBody(BodyRecord& b, const btTransform* pose) {
    RigidBody& rb = *b.body;
    Transform& t = rb.transform();
    auto h = std::make_unique<Host>();
    h->kind = HostKind::Body;
    h->body = &b;
    b.kinematic = rb.isKinematic;
    h->category = b.kinematic ? KinematicSolid : DynamicSolid;
    Vec3 bodyScale = t.lossyScale();

    for (ColliderRecord* c : b.solids) {
        Relative rel = relativeTo(c->collider->transform(), t);
        ColliderShape s = c->collider->shape();
        ChildSig sig;
        sig.serial = c->serial;
        sig.shape = s;
        sig.scale = Vec3::scale(bodyScale, rel.scale);
        // The center passes through the collider's scale, rotation and offset into the body's
        // space and is then scaled by the body. Without rotation, center (0, 1, 0) on a collider
        // with scale 2 at (0, 3, 0) gives (0, 5, 0), and a body scale of 2 makes it (0, 10, 0).
        sig.position = Vec3::scale(bodyScale, rel.position + rel.rotation * Vec3::scale(rel.scale, s.center));
        sig.rotation = rel.rotation;
        h->sig.push_back(sig);
        h->colliders.push_back(c);
        c->in = h.get();
    }

    int mask = maskOf(h->category);
    if (h->sig.empty()) {
        // A body without solid colliders still moves under gravity and forces. The zero mask keeps
        // it from meeting anything.
        h->shape = new btEmptyShape();
        ++g_shapes;
        mask = 0;
    } else if (h->sig.size() == 1 && &b.solids[0]->collider->transform() == &t &&
               h->sig[0].position == Vec3{}) {
        // The shape can sit on the body directly, because its centre and the body's origin
        // coincide. sync() turns this into a compound as soon as the collider moves off centre.
        h->shape = newShape(h->sig[0].shape, h->sig[0].scale);
    } else {
        // The compound's origin is the transform's position, so the centre of mass stays there
        // however the colliders are laid out.
        auto* compound = new btCompoundShape(true, static_cast<int>(h->sig.size()));
        ++g_shapes;
        for (const ChildSig& s : h->sig) {
            btCollisionShape* child = newShape(s.shape, s.scale);
            h->children.push_back(child);
            // Children are added in `sig` order, which makes Bullet's child index usable in
            // colliderAt.
            compound->addChildShape(btTransform(bt(s.rotation), bt(s.position)), child);
        }
        h->shape = compound;
        h->compound = true;
    }

    // Bullet treats mass 0 as immovable, which is right for kinematic bodies. A dynamic body with
    // zero or negative mass gets a tiny one so that it stays dynamic.
    float mass = b.kinematic ? 0.0f : std::max(rb.mass, 1e-6f);
    btVector3 inertia(0, 0, 0);
    // With an empty shape the inertia stays zero, which Bullet turns into zero inverse inertia, so
    // torques do not turn such a body.
    if (mass > 0 && !h->sig.empty()) h->shape->calculateLocalInertia(mass, inertia);
    btRigidBody::btRigidBodyConstructionInfo info(mass, nullptr, h->shape, inertia);
    // step() applies drag itself, so Bullet's own damping must stay off or bodies would be slowed
    // twice.
    info.m_linearDamping = 0;
    info.m_angularDamping = 0;
    info.m_linearSleepingThreshold = sleepLinear;
    info.m_angularSleepingThreshold = sleepAngular;
    info.m_startWorldTransform = pose ? *pose : btTransform(bt(t.rotation()), bt(t.position()));
    auto* body = new btRigidBody(info);
    ++g_objects;
    // Otherwise addRigidBody would overwrite the gravity with the world's, and useGravity would
    // have no effect.
    body->setFlags(body->getFlags() | BT_DISABLE_WORLD_GRAVITY);
    if (b.kinematic) {
        body->setCollisionFlags(body->getCollisionFlags() | btCollisionObject::CF_KINEMATIC_OBJECT);
        // A kinematic body must stay awake for Bullet to go on deriving its velocity from its
        // moves.
        body->setActivationState(DISABLE_DEACTIVATION);
    }
    // Contacts and rays find their way back to the host through this pointer. It stays valid when
    // `h` is moved into the record, since that moves ownership and not the Host.
    body->setUserPointer(h.get());
    h->object = body;
    h->rigid = body;
    h->position = t.position();
    h->rotation = t.rotation();
    b.mass = mass;
    b.host = std::move(h);
    world_->addRigidBody(body, b.host->category, mask);
    b.written = t.position();
    b.writtenRotation = t.rotation();
    // Settings that follow the component are applied from scratch.
    b.gravity = {std::nanf(""), 0, 0};
    // NaN above compares unequal even to itself, and these two lines use values that ordinary
    // settings do not have, so the comparisons in applyBodySettings see a change and push the real
    // values.
    b.constraints = static_cast<RigidbodyConstraints>(~0u);
    b.friction = b.bounciness = -1;
    applyBodySettings(b);
    used_ = true;
}

// Compares the component with what Bullet was last given and pushes the differences, so it is
// cheap to call in each sync. The body's host must exist.
void PhysicsWorld::applyBodySettings(BodyRecord& b) {
    RigidBody& rb = *b.body;
    btRigidBody* body = b.host->rigid;
    if (!b.kinematic) {
        float mass = std::max(rb.mass, 1e-6f);
        // Also taken after sync() sets b.mass to -1, as the floored mass cannot be negative. That
        // is how inertia is recalculated when colliders moved but the mass stayed the same.
        if (mass != b.mass) {
            btVector3 inertia(0, 0, 0);
            if (!b.host->sig.empty()) b.host->shape->calculateLocalInertia(mass, inertia);
            body->setMassProps(mass, inertia);
            body->updateInertiaTensor();
            b.mass = mass;
        }
    }
    // This is an acceleration, independent of mass. Clearing useGravity gives the body zero
    // gravity, and a change made through Physics::setGravity is noticed by the comparison below.
    Vec3 g = rb.useGravity && !b.kinematic ? g_gravity : Vec3{};
    if (!(g == b.gravity)) {
        body->setGravity(bt(g));
        b.gravity = g;
    }
    if (rb.constraints != b.constraints) {
        auto c = rb.constraints;
        // A factor of 0 cancels forces and impulses along that world axis: FreezePositionY alone
        // gives (1, 0, 1). Bullet does not apply it when a velocity is set directly, so addForce
        // and addTorque multiply by it themselves.
        body->setLinearFactor(btVector3(hasFlag(c, RigidbodyConstraints::FreezePositionX) ? 0 : 1,
                                        hasFlag(c, RigidbodyConstraints::FreezePositionY) ? 0 : 1,
                                        hasFlag(c, RigidbodyConstraints::FreezePositionZ) ? 0 : 1));
        body->setAngularFactor(btVector3(hasFlag(c, RigidbodyConstraints::FreezeRotationX) ? 0 : 1,
                                         hasFlag(c, RigidbodyConstraints::FreezeRotationY) ? 0 : 1,
                                         hasFlag(c, RigidbodyConstraints::FreezeRotationZ) ? 0 : 1));
        b.constraints = c;
    }
    // A body's colliders share the first one's surface.
    float friction = b.solids.empty() ? 0.6f : b.solids[0]->collider->friction;
    // First means the earliest registered solid. A body without solids gets fixed fallback values.
    float bounciness = b.solids.empty() ? 0.0f : b.solids[0]->collider->bounciness;
    if (friction != b.friction || bounciness != b.bounciness) {
        body->setFriction(friction);
        body->setRestitution(bounciness);
        b.friction = friction;
        b.bounciness = bounciness;
    }
}

// A collider has a Bullet object of its own when it is a trigger, or a solid without a body. In
// the remaining cases, including disabled or inactive colliders, the object is removed, and the
// next step then reports exits for what it was touching.
void PhysicsWorld::syncOwn(ColliderRecord& c) {
    Collider& col = *c.collider;
    bool trigger = c.present && col.isTrigger;
    bool isStatic = c.present && !col.isTrigger && !c.owner;
    if (!trigger && !isStatic) {
        destroyHost(c.own);
        return;
    }
    Transform& t = col.transform();
    ChildSig sig;
    sig.serial = c.serial;
    sig.shape = col.shape();
    sig.scale = t.lossyScale();
    // The Bullet object sits at the shape's centre in world space, not at the transform's
    // position.
    sig.position = t.transformPoint(sig.shape.center);
    sig.rotation = t.rotation();
    int category = StaticSolid;
    if (trigger)
        category =
            !c.owner ? StaticTrigger : (c.owner->body->isKinematic ? KinematicTrigger : DynamicTrigger);

    Host* h = c.own.get();
    // Bullet fixes the collision filter when an object is added, so a new category needs a new
    // object just as a new shape does. Pose and surface values are updated in place further down.
    if (h && (h->category != category || !h->sig[0].sameShape(sig))) {
        destroyHost(c.own);
        h = nullptr;
    }
    if (!h) {
        auto host = std::make_unique<Host>();
        host->kind = trigger ? HostKind::Trigger : HostKind::Static;
        host->category = category;
        host->shape = newShape(sig.shape, sig.scale);
        host->sig.push_back(sig);
        host->colliders.push_back(&c);
        auto* o = new btCollisionObject();
        ++g_objects;
        o->setCollisionShape(host->shape);
        o->setWorldTransform(btTransform(bt(sig.rotation), bt(sig.position)));
        int flags = o->getCollisionFlags();
        // Overlaps are still detected but nobody is pushed. The raycast also recognises triggers
        // by this flag.
        if (trigger) flags |= btCollisionObject::CF_NO_CONTACT_RESPONSE;
        flags |= (category == StaticSolid || category == StaticTrigger)
                     ? btCollisionObject::CF_STATIC_OBJECT
                     : btCollisionObject::CF_KINEMATIC_OBJECT;
        o->setCollisionFlags(flags);
        o->setFriction(col.friction);
        o->setRestitution(col.bounciness);
        // Static things rest; a trigger carried by a body keeps looking.
        o->setActivationState((category == StaticSolid || category == StaticTrigger) ? ISLAND_SLEEPING
                                                                                     : DISABLE_DEACTIVATION);
        o->setUserPointer(host.get());
        host->object = o;
        // Kept so that the pose last given to Bullet is known.
        host->position = sig.position;
        host->rotation = sig.rotation;
        world_->addCollisionObject(o, category, maskOf(category));
        c.own = std::move(host);
        c.in = c.own.get();
        used_ = true;
        return;
    }
    c.in = h;
    if (!h->sig[0].samePose(sig)) {
        // No new object is needed for a move. The flag lets the end of sync() wake bodies that
        // slept against a static collider.
        h->sig[0] = sig;
        h->object->setWorldTransform(btTransform(bt(sig.rotation), bt(sig.position)));
        h->position = sig.position;
        h->rotation = sig.rotation;
        h->moved = true;
    }
    if (h->object->getFriction() != col.friction) h->object->setFriction(col.friction);
    if (h->object->getRestitution() != col.bounciness) h->object->setRestitution(col.bounciness);
}

// ---------------------------------------------------------------- sync

void PhysicsWorld::sync() {
    // The passes depend on their order. Bodies learn whether they are present, then colliders pick
    // an owner among the present ones and fill its solids. After that bodies are built or updated
    // from those lists, then separate colliders, and last the poses, which need finished hosts.
    for (auto& b : bodies_) {
        b->present = usable(*b->body);
        b->solids.clear();
    }
    for (auto& cp : colliders_) {
        ColliderRecord& c = *cp;
        c.present = c.collider->enabled && usable(*c.collider);
        c.owner = nullptr;
        if (!c.present) continue;
        // Climbs from the collider's own object toward the root and stops at the first usable body
        // with a record. A body that is inactive or not yet registered is passed over in favour of
        // one further up.
        for (Transform* t = &c.collider->transform(); t && !c.owner; t = t->parent())
            if (RigidBody* rb = t->gameObject()->getComponent<RigidBody>()) {
                BodyRecord* r = PhysicsAccess::link(*rb).record;
                if (r && r->present) c.owner = r;
            }
        if (c.owner) {
            c.ownerObject = c.owner->body->gameObject();
            // Triggers know their owner but stay out of its shape, since they have a Bullet object
            // of their own.
            if (!c.collider->isTrigger) c.owner->solids.push_back(&c);
        }
    }

    for (auto& bp : bodies_) {
        BodyRecord& b = *bp;
        RigidBody& rb = *b.body;
        if (!b.present) {
            if (b.host) {
                // Bullet's velocities are saved in the component before the body goes, so that a
                // deactivated object resumes its motion when it returns.
                PhysicsAccess::storedVelocity(rb) = vec(b.host->rigid->getLinearVelocity());
                PhysicsAccess::storedAngularVelocity(rb) = vec(b.host->rigid->getAngularVelocity());
                destroyHost(b.host);
            }
            continue;
        }
        if (!b.host) {
            buildBody(b, nullptr);
            // Covers both a returning body and velocities set by game code before the Bullet body
            // existed.
            b.host->rigid->setLinearVelocity(bt(PhysicsAccess::storedVelocity(rb)));
            b.host->rigid->setAngularVelocity(bt(PhysicsAccess::storedAngularVelocity(rb)));
            continue;
        }
        Host& h = *b.host;
        Transform& t = rb.transform();
        // Has the shape changed: colliders added, gone, resized, rescaled, moved on the body?
        bool rebuild = h.dirty || rb.isKinematic != b.kinematic || h.sig.size() != b.solids.size();
        bool reposition = false;
        std::vector<ChildSig>& sig = scratch_;
        sig.clear();
        if (!rebuild && !b.solids.empty()) {
            Vec3 bodyScale = t.lossyScale();
            for (std::size_t i = 0; i < b.solids.size() && !rebuild; ++i) {
                ColliderRecord* c = b.solids[i];
                Relative rel = relativeTo(c->collider->transform(), t);
                ChildSig s;
                s.serial = c->serial;
                s.shape = c->collider->shape();
                s.scale = Vec3::scale(bodyScale, rel.scale);
                // The same formula as in buildBody. The two must stay alike, or an unmoved
                // collider would look moved in each sync.
                s.position = Vec3::scale(
                    bodyScale, rel.position + rel.rotation * Vec3::scale(rel.scale, s.shape.center));
                s.rotation = rel.rotation;
                // Works by index because solids keep their registration order. If one collider was
                // removed and another added, the counts match but the serials do not, and the body
                // is rebuilt.
                if (!s.sameShape(h.sig[i]))
                    rebuild = true;
                else if (!s.samePose(h.sig[i]))
                    reposition = true;
                sig.push_back(s);
            }
            // A single collider only sits on the body directly while it is centred there.
            if (!rebuild && reposition && !h.compound) rebuild = true;
        }
        if (rebuild) {
            // A new Bullet body starts blank, so pose, velocities, sleep and the forces gathered
            // since the last step are read first and restored after the rebuild.
            btRigidBody* old = h.rigid;
            btTransform pose = old->getWorldTransform();
            btVector3 v = old->getLinearVelocity(), w = old->getAngularVelocity();
            btVector3 force = old->getTotalForce(), torque = old->getTotalTorque();
            bool asleep = !old->isActive();
            // buildBody records the transform's current pose as written by physics. Restoring the
            // older values lets the pose pass below still notice a dynamic body that game code
            // moved before this sync.
            Vec3 written = b.written;
            Quat writtenRotation = b.writtenRotation;
            destroyHost(b.host);
            buildBody(b, &pose);
            b.written = written;
            b.writtenRotation = writtenRotation;
            btRigidBody* body = b.host->rigid;
            body->setLinearVelocity(v);
            body->setAngularVelocity(w);
            body->applyCentralForce(force);
            body->applyTorque(torque);
            if (asleep && !b.kinematic) body->setActivationState(ISLAND_SLEEPING);
            continue;
        }
        if (reposition) {
            // The cast holds because a plain shape that would need repositioning was turned into a
            // rebuild above.
            auto* compound = static_cast<btCompoundShape*>(h.shape);
            for (std::size_t i = 0; i < sig.size(); ++i)
                compound->updateChildTransform(static_cast<int>(i),
                                               btTransform(bt(sig[i].rotation), bt(sig[i].position)), false);
            // The false passed above skips the bounds update per child, so it is done once here.
            compound->recalculateLocalAabb();
            h.sig = sig;
            b.mass = -1; // inertia follows the new layout
        }
        applyBodySettings(b);
    }

    // Runs after the body pass, so a collider that has just joined a body already points at that
    // body's host when its own is destroyed.
    for (auto& c : colliders_) {
        if (c->present && !c->collider->isTrigger && c->owner) {
            // Part of its body's shape.
            if (c->own) destroyHost(c->own);
            continue;
        }
        syncOwn(*c);
    }

    // Poses game code set.
    for (auto& bp : bodies_) {
        BodyRecord& b = *bp;
        if (!b.host) continue;
        Transform& t = b.body->transform();
        Vec3 p = t.position();
        Quat q = t.rotation();
        btRigidBody* body = b.host->rigid;
        // Kinematic bodies follow their transform, so the comparison is with the pose last pushed.
        // Dynamic bodies are driven by physics, so theirs is with the pose physics last wrote.
        if (b.kinematic) {
            // Bullet works out the kinematic body's velocity from this move.
            if (!(p == b.host->position) || !same(q, b.host->rotation)) {
                body->setWorldTransform(btTransform(bt(q), bt(p)));
                b.host->position = p;
                b.host->rotation = q;
            }
        } else if (!(p == b.written) || !same(q, b.writtenRotation)) {
            btTransform pose(bt(q), bt(p));
            body->setWorldTransform(pose);
            // This is a jump, so the interpolation pose moves along. The kinematic branch leaves
            // it alone, because Bullet derives velocity from the distance between the two poses.
            body->setInterpolationWorldTransform(pose);
            body->activate(true);
            b.written = p;
            b.writtenRotation = q;
        }
    }

    // Bullet does not wake a sleeping body when the static collider under it is moved. The flag
    // avoids walking the manifolds when no static collider moved.
    bool anyMoved = false;
    for (auto& c : colliders_)
        if (c->own && c->own->moved && c->own->kind == HostKind::Static) anyMoved = true;
    if (anyMoved) {
        int n = dispatcher_->getNumManifolds();
        for (int i = 0; i < n; ++i) {
            btPersistentManifold* m = dispatcher_->getManifoldByIndexInternal(i);
            auto* h0 = static_cast<Host*>(m->getBody0()->getUserPointer());
            auto* h1 = static_cast<Host*>(m->getBody1()->getUserPointer());
            if (!h0 || !h1) continue;
            // Moved triggers are left out, as they support nothing.
            bool moved0 = h0->moved && h0->kind == HostKind::Static;
            bool moved1 = h1->moved && h1->kind == HostKind::Static;
            if (moved0 && h1->rigid && !h1->rigid->isActive()) h1->rigid->activate(true);
            if (moved1 && h0->rigid && !h0->rigid->isActive()) h0->rigid->activate(true);
        }
    }
    for (auto& c : colliders_)
        if (c->own) c->own->moved = false;
}

// ---------------------------------------------------------------- the step

void PhysicsWorld::step(float dt) {
    // Comes first so that what game code changed since the last step takes part in this one.
    sync();
    for (auto& bp : bodies_) {
        BodyRecord& b = *bp;
        if (!b.host) continue;
        btRigidBody* body = b.host->rigid;
        b.velocityBefore = vec(body->getLinearVelocity());
        if (b.kinematic || !body->isActive()) continue;
        float drag = std::max(b.body->drag, 0.0f), angularDrag = std::max(b.body->angularDrag, 0.0f);
        // Dividing by 1 + drag * dt slows the body without turning it round, even for a huge drag.
        // With drag 1 and dt 0.02, a speed of 10 becomes about 9.8.
        if (drag > 0) body->setLinearVelocity(body->getLinearVelocity() * (1.0f / (1.0f + drag * dt)));
        if (angularDrag > 0)
            body->setAngularVelocity(body->getAngularVelocity() * (1.0f / (1.0f + angularDrag * dt)));
    }
    // With zero substeps Bullet advances by exactly dt in one go instead of using its own
    // fixed-step clock; the engine's hook already supplies the step.
    world_->stepSimulation(dt, 0);
    ++steps_;
    used_ = true;

    // Kinematic bodies are skipped because their transform is the source of the pose, and sleeping
    // ones because they do not move.
    for (auto& bp : bodies_) {
        BodyRecord& b = *bp;
        if (!b.host || b.kinematic || !b.host->rigid->isActive()) continue;
        const btTransform& pose = b.host->rigid->getWorldTransform();
        Transform& t = b.body->transform();
        t.setPosition(vec(pose.getOrigin()));
        t.setRotation(quat(pose.getRotation()));
        // Read back from the transform rather than taken from Bullet. Going through parent
        // transforms can round the numbers, and the next sync would take that difference for a
        // move by game code.
        b.written = t.position();
        b.writtenRotation = t.rotation();
    }

    // Contacts are gathered completely before the first handler runs, since handlers may change
    // the world they are read from.
    std::vector<Pair> current;
    collect(current);
    deliver(current);
}

void PhysicsWorld::collect(std::vector<Pair>& out) {
    out.reserve(pairs_.size() + 8);
    int n = dispatcher_->getNumManifolds();
    for (int i = 0; i < n; ++i) {
        btPersistentManifold* m = dispatcher_->getManifoldByIndexInternal(i);
        int points = m->getNumContacts();
        // Bullet keeps manifolds for objects whose bounds overlap even when nothing touches.
        if (points == 0) continue;
        auto* h0 = static_cast<Host*>(m->getBody0()->getUserPointer());
        auto* h1 = static_cast<Host*>(m->getBody1()->getUserPointer());
        if (!h0 || !h1) continue;
        bool trigger = h0->kind == HostKind::Trigger || h1->kind == HostKind::Trigger;
        for (int k = 0; k < points; ++k) {
            const btManifoldPoint& pt = m->getContactPoint(k);
            // A trigger reports real overlap only, not the near miss Bullet keeps as a contact.
            if (trigger && pt.getDistance() >= 0) continue;
            ColliderRecord* c0 = h0->colliderAt(pt.m_index0);
            ColliderRecord* c1 = h1->colliderAt(pt.m_index1);
            if (!c0 || !c1 || c0 == c1) continue;
            // A trigger overlapping solids or triggers of its own body is not an event.
            if (c0->owner && c0->owner == c1->owner) continue;
            // Puts the collider with the smaller serial first, independent of Bullet's body order.
            bool swap = c1->serial < c0->serial;
            ColliderRecord* a = swap ? c1 : c0;
            ColliderRecord* b = swap ? c0 : c1;
            PairKey key{a->serial, b->serial};
            Pair* p = nullptr;
            // Points of one manifold tend to belong to the same few pairs, so looking back over
            // the last four entries finds most repeats cheaply. What it misses is merged after the
            // sort.
            for (auto it = out.rbegin(); it != out.rend() && it - out.rbegin() < 4; ++it)
                if (it->key == key) {
                    p = &*it;
                    break;
                }
            if (!p) {
                out.push_back({});
                p = &out.back();
                p->key = key;
                p->a = a;
                p->b = b;
                p->trigger = trigger;
                p->bodyA = a->owner ? a->owner->body->gameObject() : nullptr;
                p->bodyB = b->owner ? b->owner->body->gameObject() : nullptr;
                p->velocityA = a->owner ? a->owner->velocityBefore : Vec3{};
                p->velocityB = b->owner ? b->owner->velocityBefore : Vec3{};
            }
            if (trigger) continue;
            // Bullet's normal points from body1 toward body0.
            Vec3 normal = vec(pt.m_normalWorldOnB);
            if (swap) normal = -normal;
            p->contacts.push_back({vec(pt.m_positionWorldOnB), normal, pt.getDistance()});
            // Two points with normal (0, 1, 0) and impulses 3 and 2 add up to (0, 5, 0).
            p->impulseOnA += normal * pt.getAppliedImpulse();
        }
    }
    // Both the merge below and the comparison in deliver() rely on this order.
    std::sort(out.begin(), out.end(), [](const Pair& x, const Pair& y) { return x.key < y.key; });
    // The same two colliders in several manifolds (compound shapes) are one pair.
    std::size_t w = 0;
    // Compacts in place: `w` counts the pairs kept so far and `r` reads ahead. For keys K, K, L
    // the second K is added to slot 0, L moves to slot 1 and `w` ends at 2. The first entry's
    // velocities are kept, as duplicates carry the same ones.
    for (std::size_t r = 0; r < out.size(); ++r) {
        if (w > 0 && out[w - 1].key == out[r].key) {
            Pair& into = out[w - 1];
            into.contacts.insert(into.contacts.end(), out[r].contacts.begin(), out[r].contacts.end());
            into.impulseOnA += out[r].impulseOnA;
            continue;
        }
        if (w != r) out[w] = std::move(out[r]);
        ++w;
    }
    out.resize(w);
}

void PhysicsWorld::deliver(std::vector<Pair>& current) {
    struct Event {
        Pair* pair;
        Phase phase;
        Quiet quiet;
    };
    // The events point into `previous` and `current`, so neither vector may grow or shrink until
    // delivery is finished.
    std::vector<Pair> previous = std::move(pairs_);
    std::vector<Event> events;
    events.reserve(current.size() + previous.size());
    std::size_t i = 0, j = 0;
    // Walks both sorted lists side by side. With previous {1-2, 1-3} and current {1-3, 2-4}, the
    // result is exit for 1-2, stay for 1-3 and enter for 2-4. A pair in both lists uses the
    // current entry, which holds this step's contacts.
    while (i < previous.size() || j < current.size()) {
        if (j == current.size() || (i < previous.size() && previous[i].key < current[j].key)) {
            events.push_back({&previous[i++], Phase::Exit, {}});
        } else if (i == previous.size() || current[j].key < previous[i].key) {
            events.push_back({&current[j++], Phase::Enter, {}});
        } else {
            events.push_back({&current[j], Phase::Stay, {}});
            ++i;
            ++j;
        }
    }
    // What was destroyed before this step hears nothing; what a handler destroys during
    // it still hears the rest of the step, as it is still there until the frame ends.
    for (Event& e : events) e.quiet = quietNow(*e.pair);
    // Game code runs from here on: it may destroy, disable or create anything. Records
    // only go away in onDestroy or destructors, which never run inside a step.
    for (Event& e : events) deliverPair(*e.pair, e.phase, nullptr, e.quiet);
    // An exit reports no contacts, so there is no need to keep them until the next step.
    for (Pair& p : current) p.contacts.clear();
    pairs_ = std::move(current);
}

namespace {
// The checks are made at the moment of delivery, so an object that an earlier handler deactivated
// hears nothing more while it stays inactive.
template <class F> void toComponents(GameObject* o, const Quiet& quiet, F&& f) {
    if (!o || quiet.has(o) || !Engine::isAlive(o) || !o->activeInHierarchy()) return;
    // By index: a handler may add components.
    auto& list = EngineAccess::components(*o);
    // The size is read again on each round, so a component added by a handler also receives the
    // event.
    for (std::size_t i = 0; i < list.size(); ++i)
        if (!EngineAccess::destroyed(*list[i])) f(*list[i]);
}

// The collider's object and, if different, its body's.
template <class F> void toSide(ColliderRecord* self, GameObject* body, const Quiet& quiet, F&& f) {
    GameObject* own = self->collider->gameObject();
    toComponents(own, quiet, f);
    // Comparing the two objects keeps a collider on the body's own object from being told twice.
    if (body && body != own) toComponents(body, quiet, f);
}
} // namespace

// Tells a's side first, then b's. `gone` names a collider whose own side must stay silent, and
// `quiet` lists objects that are skipped on either side.
void PhysicsWorld::deliverPair(Pair& p, Phase phase, const ColliderRecord* gone, Quiet quiet) {
    GameObject* bodyA = p.bodyA.get();
    GameObject* bodyB = p.bodyB.get();
    if (p.trigger) {
        auto side = [&](ColliderRecord* self, GameObject* selfBody, ColliderRecord* other) {
            if (self == gone) return;
            Collider& o = *other->collider;
            toSide(self, selfBody, quiet, [&](Component& c) {
                if (phase == Phase::Enter)
                    c.onTriggerEnter(o);
                else if (phase == Phase::Stay)
                    c.onTriggerStay(o);
                else
                    c.onTriggerExit(o);
            });
        };
        side(p.a, bodyA, p.b);
        side(p.b, bodyB, p.a);
        return;
    }
    Collision col;
    // The contacts are moved rather than copied, so the pair is left without them. On exit the
    // list stays empty, and so impulse and velocity keep their defaults.
    if (phase != Phase::Exit) col.contacts = std::move(p.contacts);
    auto side = [&](ColliderRecord* self, GameObject* selfBody, ColliderRecord* other, GameObject* otherBody,
                    bool isA) {
        if (self == gone) return;
        col.collider = other->collider;
        // Looked up on the object at this moment, because the body's record may have been removed
        // since the two were last touching.
        col.rigidbody = otherBody ? otherBody->getComponent<RigidBody>() : nullptr;
        if (phase != Phase::Exit) {
            col.impulse = isA ? p.impulseOnA : -p.impulseOnA;
            // The other side's velocity as seen from this one. If a rests and b falls at (0, -5,
            // 0), a is told (0, -5, 0) and b (0, 5, 0).
            col.relativeVelocity = isA ? p.velocityB - p.velocityA : p.velocityA - p.velocityB;
        }
        toSide(self, selfBody, quiet, [&](Component& c) {
            if (phase == Phase::Enter)
                c.onCollisionEnter(col);
            else if (phase == Phase::Stay)
                c.onCollisionStay(col);
            else
                c.onCollisionExit(col);
        });
    };
    side(p.a, bodyA, p.b, bodyB, true);
    // The same contacts seen from b.
    for (auto& c : col.contacts) c.normal = -c.normal;
    side(p.b, bodyB, p.a, bodyA, false);
}

// ---------------------------------------------------------------- raycast

std::optional<RaycastHit> PhysicsWorld::raycast(Vec3 origin, Vec3 direction, float maxDistance,
                                                bool hitTriggers) {
    // A zero direction or a distance that is not above zero finds nothing. Written as a negated
    // comparison, the test also turns away NaN.
    Vec3 dir = direction.normalized();
    if (dir == Vec3{} || !(maxDistance > 0)) return std::nullopt;
    // Bullet casts between two points, so an infinite ray needs a finite end.
    float reach = std::isfinite(maxDistance) ? maxDistance : 1e6f;
    // Colliders created or removed since the last step have to be in Bullet before the test.
    sync();
    struct Closest : btCollisionWorld::ClosestRayResultCallback {
        Closest(const btVector3& from, const btVector3& to, bool triggers)
            : ClosestRayResultCallback(from, to), triggers_(triggers) {
            // Open to the full set of categories. The object's own mask has to accept the ray too,
            // so a body without solids, added with mask 0, is not hit.
            m_collisionFilterGroup = AllCategories;
            m_collisionFilterMask = AllCategories;
        }
        // Triggers are dropped here, before the exact test, so that one in front does not hide a
        // solid behind it.
        bool needsCollision(btBroadphaseProxy* proxy) const override {
            auto* o = static_cast<const btCollisionObject*>(proxy->m_clientObject);
            if (!triggers_ && o && !o->hasContactResponse()) return false;
            return ClosestRayResultCallback::needsCollision(proxy);
        }
        btScalar addSingleResult(btCollisionWorld::LocalRayResult& r, bool normalInWorldSpace) override {
            // For a compound Bullet passes the child's index in this field; without shape info -1
            // stands for a plain shape. Hits are reported as they get closer, so the last one
            // stored belongs to the final result.
            child_ = r.m_localShapeInfo ? r.m_localShapeInfo->m_triangleIndex : -1;
            return ClosestRayResultCallback::addSingleResult(r, normalInWorldSpace);
        }
        bool triggers_;
        int child_ = -1;
    };
    btVector3 from = bt(origin), to = bt(origin + dir * reach);
    Closest cb(from, to, hitTriggers);
    world_->rayTest(from, to, cb);
    if (!cb.hasHit()) return std::nullopt;
    auto* h = static_cast<Host*>(cb.m_collisionObject->getUserPointer());
    ColliderRecord* c = h ? h->colliderAt(cb.child_) : nullptr;
    // The child may belong to no collider, in which case the ray counts as a miss.
    if (!c) return std::nullopt;
    RaycastHit hit;
    hit.collider = c->collider;
    hit.rigidbody = c->owner ? c->owner->body : nullptr;
    hit.point = vec(cb.m_hitPointWorld);
    hit.normal = vec(cb.m_hitNormalWorld).normalized();
    // The fraction is relative to the ray's length: 0.25 on a reach of 40 is a distance of 10.
    hit.distance = cb.m_closestHitFraction * reach;
    return hit;
}

// ---------------------------------------------------------------- components

namespace {
// The Bullet body of an attached, usable RigidBody, created now if it has not been yet.
btRigidBody* liveBody(const RigidBody& rb) {
    // The returned pointer must not be kept across a later sync, which may replace the body.
    if (!usable(rb)) return nullptr;
    // Reading a velocity or pose may have to create the body, so the const getters end up here as
    // well.
    auto& self = const_cast<RigidBody&>(rb);
    BodyRecord* r = PhysicsAccess::link(self).record;
    if (!r) {
        r = world().add(&self);
        PhysicsAccess::link(self).record = r;
    }
    // A full sync, since the body's shape depends on the colliders found below it.
    if (!r->host) world().sync();
    return r->host ? r->host->rigid : nullptr;
}

btVector3 factorOf(const btRigidBody* b) {
    return b->getLinearFactor();
}
} // namespace

// Registers the component; the Bullet body follows at the next sync or the first call that needs
// it.
void RigidBody::awake() {
    if (!link_.record) link_.record = world().add(this);
}

// Clearing the link makes a second call harmless, which the destructor relies on.
void RigidBody::onDestroy() {
    if (link_.record) {
        if (auto* w = existingWorld()) w->remove(link_.record);
        link_.record = nullptr;
    }
}

RigidBody::~RigidBody() {
    RigidBody::onDestroy();
}

// While the body is not simulated, this returns the value kept for when it comes back.
Vec3 RigidBody::velocity() const {
    if (auto* b = liveBody(*this)) return vec(b->getLinearVelocity());
    return velocity_;
}

void RigidBody::setVelocity(Vec3 v) {
    if (auto* b = liveBody(*this)) {
        // A kinematic body's velocity comes from the moves of its transform, so a value set here
        // is ignored.
        if (isKinematic) return;
        b->setLinearVelocity(bt(v));
        // Setting zero does not wake a sleeping body.
        if (!(v == Vec3{})) b->activate(true);
        return;
    }
    velocity_ = v;
}

Vec3 RigidBody::angularVelocity() const {
    if (auto* b = liveBody(*this)) return vec(b->getAngularVelocity());
    return angularVelocity_;
}

void RigidBody::setAngularVelocity(Vec3 w) {
    if (auto* b = liveBody(*this)) {
        if (isKinematic) return;
        b->setAngularVelocity(bt(w));
        if (!(w == Vec3{})) b->activate(true);
        return;
    }
    angularVelocity_ = w;
}

Vec3 RigidBody::position() const {
    // Bullet's pose, not the transform's. When game code moves the transform directly, the two
    // differ until the next sync.
    if (auto* b = liveBody(*this)) return vec(b->getWorldTransform().getOrigin());
    return transform().position();
}

Quat RigidBody::rotation() const {
    if (auto* b = liveBody(*this)) return quat(b->getWorldTransform().getRotation());
    return transform().rotation();
}

void RigidBody::setPosition(Vec3 p) {
    transform().setPosition(p);
    // Pushes the new pose at once so that position() agrees with it. Without a host nothing is
    // needed, because the body will be built at the transform.
    if (existingWorld() && link_.record && link_.record->host) existingWorld()->sync();
}

void RigidBody::setRotation(Quat q) {
    transform().setRotation(q);
    if (existingWorld() && link_.record && link_.record->host) existingWorld()->sync();
}

// Kinematic bodies ignore forces. Force and Acceleration gather in Bullet until the next step uses
// them up, while Impulse and VelocityChange alter the velocity at once.
void RigidBody::addForce(Vec3 f, ForceMode mode) {
    btRigidBody* b = liveBody(*this);
    if (isKinematic) return;
    if (!b) {
        // Not simulated now: only the sudden changes are kept.
        if (mode == ForceMode::Impulse) velocity_ += f / std::max(mass, 1e-6f);
        if (mode == ForceMode::VelocityChange) velocity_ += f;
        return;
    }
    btVector3 v = bt(f);
    switch (mode) {
    case ForceMode::Force:
        b->applyCentralForce(v);
        break;
    case ForceMode::Acceleration:
        // The same mass floor as the Bullet body was given, so that the acceleration comes out as
        // asked.
        b->applyCentralForce(v * std::max(mass, 1e-6f));
        break;
    case ForceMode::Impulse:
        b->applyCentralImpulse(v);
        break;
    case ForceMode::VelocityChange:
        // Setting a velocity bypasses the frozen axes, so the factor is applied by hand.
        b->setLinearVelocity(b->getLinearVelocity() + v * factorOf(b));
        break;
    }
    b->activate(true);
}

void RigidBody::addRelativeForce(Vec3 f, ForceMode mode) {
    // Turns the body's local axes into world axes. This also works without a Bullet body, as
    // rotation() falls back to the transform.
    addForce(rotation() * f, mode);
}

void RigidBody::addForceAtPosition(Vec3 f, Vec3 worldPoint, ForceMode mode) {
    btRigidBody* b = liveBody(*this);
    if (isKinematic) return;
    if (!b) {
        // The turning part is lost here; the linear part is kept if addForce stores it.
        addForce(f, mode);
        return;
    }
    // Lever arm from the centre of mass, in world axes. A force through the centre gives a zero
    // arm and no turning.
    btVector3 rel = bt(worldPoint) - b->getCenterOfMassPosition();
    float m = std::max(mass, 1e-6f);
    switch (mode) {
    case ForceMode::Force:
        b->applyForce(bt(f), rel);
        break;
    case ForceMode::Acceleration:
        b->applyForce(bt(f) * m, rel);
        break;
    case ForceMode::Impulse:
        b->applyImpulse(bt(f), rel);
        break;
    case ForceMode::VelocityChange:
        // Mass times velocity change is an impulse, so the centre gains exactly `f` on free axes
        // while the spin follows from the lever arm.
        b->applyImpulse(bt(f) * m, rel);
        break;
    }
    b->activate(true);
}

void RigidBody::addTorque(Vec3 t, ForceMode mode) {
    btRigidBody* b = liveBody(*this);
    // Unlike linear impulses, torques on a body that is not simulated are not stored.
    if (isKinematic || !b) return;
    btVector3 v = bt(t);
    // World inertia times an angular acceleration (or velocity change).
    auto inertia = [&](const btVector3& a) {
        const btMatrix3x3& r = b->getWorldTransform().getBasis();
        btVector3 inv = b->getInvInertiaDiagLocal();
        // A vector times the rotation matrix is the inverse rotation, which brings the world
        // vector into the body's axes where inertia is diagonal.
        btVector3 local = a * r;
        // Dividing by inverse inertia multiplies by inertia: 3 with an inverse of 0.5 gives 6. An
        // axis with zero inverse inertia cannot be turned by torque and gets 0, which avoids a
        // division by zero.
        btVector3 scaled(inv.x() > 0 ? local.x() / inv.x() : 0, inv.y() > 0 ? local.y() / inv.y() : 0,
                         inv.z() > 0 ? local.z() / inv.z() : 0);
        return r * scaled;
    };
    switch (mode) {
    case ForceMode::Force:
        b->applyTorque(v);
        break;
    case ForceMode::Acceleration:
        b->applyTorque(inertia(v));
        break;
    case ForceMode::Impulse:
        b->applyTorqueImpulse(v);
        break;
    case ForceMode::VelocityChange:
        // Needs no inertia, but frozen axes have to be masked by hand, as in addForce.
        b->setAngularVelocity(b->getAngularVelocity() + v * b->getAngularFactor());
        break;
    }
    b->activate(true);
}

void RigidBody::addRelativeTorque(Vec3 t, ForceMode mode) {
    addTorque(rotation() * t, mode);
}

void RigidBody::sleep() {
    if (auto* b = liveBody(*this); b && !isKinematic) {
        // Velocities are cleared first so that the body does not resume its old motion when
        // something wakes it.
        b->setLinearVelocity(btVector3(0, 0, 0));
        b->setAngularVelocity(btVector3(0, 0, 0));
        b->setActivationState(ISLAND_SLEEPING);
    }
}

void RigidBody::wakeUp() {
    if (auto* b = liveBody(*this)) b->activate(true);
}

// False for kinematic bodies and for bodies that are not simulated.
bool RigidBody::isSleeping() const {
    auto* b = liveBody(*this);
    return b && !isKinematic && !b->isActive();
}

RigidBody* Collider::attachedRigidbody() const {
    return getComponentInParent<RigidBody>();
}

void Collider::awake() {
    if (!link_.record) link_.record = world().add(this);
}

void Collider::onDestroy() {
    if (link_.record) {
        auto* r = link_.record;
        // Cleared before remove(), which runs exit handlers that may reach this collider. It also
        // leaves the destructor nothing to do.
        link_.record = nullptr;
        if (auto* w = existingWorld()) w->remove(r, true);
    }
}

Collider::~Collider() {
    if (link_.record) {
        auto* r = link_.record;
        link_.record = nullptr;
        // Reached with a record when onDestroy did not run. No exit events are sent, since game
        // code must not be called from a destructor.
        if (auto* w = existingWorld()) w->remove(r, false);
    }
}

// Plain component values without scale; the transform's scale is applied when the Bullet shape is
// made. The sync calls this to detect changes, so an edited field takes effect there.
ColliderShape BoxCollider::shape() const {
    ColliderShape s;
    s.kind = ColliderShape::Kind::Box;
    s.center = center;
    s.size = size;
    return s;
}

ColliderShape SphereCollider::shape() const {
    ColliderShape s;
    s.kind = ColliderShape::Kind::Sphere;
    s.center = center;
    s.radius = radius;
    return s;
}

ColliderShape CapsuleCollider::shape() const {
    ColliderShape s;
    s.kind = ColliderShape::Kind::Capsule;
    s.center = center;
    s.radius = radius;
    s.height = height;
    s.direction = direction;
    return s;
}

// ---------------------------------------------------------------- Physics

Vec3 Physics::gravity() {
    return g_gravity;
}

void Physics::setGravity(Vec3 g) {
    // Bodies notice the change at the next sync. The Bullet world's own gravity can stay as it
    // was, because the bodies are flagged to ignore it.
    g_gravity = g;
}

std::optional<RaycastHit> Physics::raycast(Vec3 origin, Vec3 direction, float maxDistance, bool hitTriggers) {
    // Creates the world if there is none yet, in which case the ray simply finds nothing until
    // colliders are registered.
    return world().raycast(origin, direction, maxDistance, hitTriggers);
}

void Physics::syncTransforms() {
    if (auto* w = existingWorld()) w->sync();
}

Physics::Stats Physics::stats() {
    Stats s;
    s.worlds = g_worlds;
    s.collisionObjects = g_objects;
    s.shapes = g_shapes;
    // Counts since this PhysicsWorld was created; a Bullet restart between scenes does not set it
    // back.
    s.steps = existingWorld() ? existingWorld()->steps() : 0;
    return s;
}

// Destroying the world clears the links of living components and removes the step hook. The next
// use starts a new world with default gravity.
void Physics::reset() {
    worldSlot().reset();
    g_gravity = defaultGravity;
}

namespace {
// Runs during static initialisation, which gives the engine the reset function without a call from
// elsewhere.
[[maybe_unused]] const bool registered = Engine::addModule({"physics", &Physics::reset, {}});
} // namespace
