#include "platform/physics/PhysicsNative.h"
#include "platform/physics/PhysicsWorld.h"

// ---------------------------------------------------------------- components

namespace {
// The Bullet body of an attached, usable RigidBody, created now if it has not been yet.
btRigidBody* liveBody(const RigidBody& rb) {
    if (!usable(rb)) return nullptr;
    auto& self = const_cast<RigidBody&>(rb);
    BodyRecord* r = PhysicsAccess::link(self).record;
    if (!r) {
        r = world().add(&self);
        PhysicsAccess::link(self).record = r;
    }
    // A body just switched between kinematic and dynamic is rebuilt first, so a push given
    // in the same breath as the switch is not lost on the old body.
    if (!r->host || r->kinematic != rb.isKinematic || r->contactResponse != rb.contactResponse)
        world().sync();
    return r->host ? r->host->rigid : nullptr;
}

btVector3 factorOf(const btRigidBody* b) {
    return b->getLinearFactor();
}
} // namespace

void RigidBody::awake() {
    // liveBody may have registered this body before awake ran; a second add would give it two
    // records.
    if (!link_.record) link_.record = world().add(this);
}

void RigidBody::onDestroy() {
    if (link_.record) {
        // Without a world there is nothing to remove from, and only the link is dropped. Clearing
        // it makes the later call from the destructor do nothing.
        if (auto* w = existingWorld()) w->remove(link_.record);
        link_.record = nullptr;
    }
}

RigidBody::~RigidBody() {
    RigidBody::onDestroy();
}

Vec3 RigidBody::velocity() const {
    if (auto* b = liveBody(*this)) return vec(b->getLinearVelocity());
    return velocity_;
}

void RigidBody::setVelocity(Vec3 v) {
    if (auto* b = liveBody(*this)) {
        // A live kinematic body ignores the value: it reaches neither Bullet nor velocity_.
        if (isKinematic) return;
        b->setLinearVelocity(bt(v));
        // Setting zero does not wake the body, so code that stops it every frame lets it stay
        // asleep.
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
    if (liveBody(*this)) return vec(transformPose(*link_.record->host).getOrigin());
    return transform().position();
}

Quat RigidBody::rotation() const {
    if (liveBody(*this)) return quat(transformPose(*link_.record->host).getRotation());
    return transform().rotation();
}

void RigidBody::setPosition(Vec3 p) {
    transform().setPosition(p);
    // position() reads Bullet's transform once there is a body, so the new place must be synced at
    // once or the next read would give the old one. A body without a host is not created just for
    // this.
    if (existingWorld() && link_.record && link_.record->host) existingWorld()->sync();
}

void RigidBody::setRotation(Quat q) {
    transform().setRotation(q);
    if (existingWorld() && link_.record && link_.record->host) existingWorld()->sync();
}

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
        // Bullet divides by mass when it integrates, so multiplying here first makes the result
        // independent of mass.
        b->applyCentralForce(v * std::max(mass, 1e-6f));
        break;
    case ForceMode::Impulse:
        b->applyCentralImpulse(v);
        break;
    case ForceMode::VelocityChange:
        // Bullet's force and impulse calls apply the linear factor themselves, but
        // setLinearVelocity does not. Without it a push would move the body along an axis locked
        // with factor 0.
        b->setLinearVelocity(b->getLinearVelocity() + v * factorOf(b));
        break;
    }
    // Bullet does not wake a sleeping body when a force is applied.
    b->activate(true);
}

void RigidBody::addRelativeForce(Vec3 f, ForceMode mode) {
    addForce(rotation() * f, mode);
}

void RigidBody::addForceAtPosition(Vec3 f, Vec3 worldPoint, ForceMode mode) {
    btRigidBody* b = liveBody(*this);
    if (isKinematic) return;
    if (!b) {
        // With no body the point of attack is lost: only the linear part is kept, and no spin.
        addForce(f, mode);
        return;
    }
    // Bullet wants the offset from the centre of mass in world axes: centre (1,0,0) and point
    // (1,2,0) give (0,2,0).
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
        b->applyImpulse(bt(f) * m, rel);
        break;
    }
    b->activate(true);
}

void RigidBody::addTorque(Vec3 t, ForceMode mode) {
    btRigidBody* b = liveBody(*this);
    // Unlike addForce, nothing is stored for later when there is no body.
    if (isKinematic || !b) return;
    btVector3 v = bt(t);
    // World inertia times an angular acceleration (or velocity change).
    auto inertia = [&](const btVector3& a) {
        const btMatrix3x3& r = b->getWorldTransform().getBasis();
        btVector3 inv = b->getInvInertiaDiagLocal();
        // A vector times a matrix multiplies by the transpose in Bullet, which turns the world
        // vector into the body's axes, where the inertia is diagonal.
        btVector3 local = a * r;
        // Dividing by the inverse inertia multiplies by the inertia: 3 over 0.5 gives 6. An
        // inverse of 0 marks an axis that cannot turn, which gets no torque instead of a division
        // by zero.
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
        // Both velocities are cleared first, or the old motion would resume on waking.
        b->setLinearVelocity(btVector3(0, 0, 0));
        b->setAngularVelocity(btVector3(0, 0, 0));
        b->setActivationState(ISLAND_SLEEPING);
    }
}

void RigidBody::wakeUp() {
    if (auto* b = liveBody(*this)) b->activate(true);
}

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
        // Unlinked before the call, so whatever remove leads to already finds this collider
        // without a record.
        link_.record = nullptr;
        if (auto* w = existingWorld()) w->remove(r, true);
    }
}

Collider::~Collider() {
    // There is work here only if the record was not given up in onDestroy; this path passes false
    // where onDestroy passes true.
    if (link_.record) {
        auto* r = link_.record;
        link_.record = nullptr;
        if (auto* w = existingWorld()) w->remove(r, false);
    }
}

// ---------------------------------------------------------------- Physics

Vec3 Physics::gravity() {
    return g_gravity;
}

void Physics::setGravity(Vec3 g) {
    g_gravity = g;
}

std::optional<RaycastHit> Physics::raycast(Vec3 origin, Vec3 direction, float maxDistance, bool hitTriggers) {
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
    s.steps = existingWorld() ? existingWorld()->steps() : 0;
    s.stepSeconds = existingWorld() ? existingWorld()->stepSeconds() : 0;
    return s;
}

void Physics::reset() {
    worldSlot().reset();
    // Gravity lives outside the world, so dropping the world alone would carry a changed value
    // over.
    g_gravity = defaultGravity;
}

btDiscreteDynamicsWorld* PhysicsNative::world() {
    return existingWorld() ? existingWorld()->native() : nullptr;
}

namespace {
[[maybe_unused]] const bool registered = Engine::addModule({"physics", &Physics::reset, {}});
} // namespace
