#include "platform/physics/PhysicsWorld.h"

#include <chrono>

ColliderRecord*& PhysicsWorld::PhysicsAccessLink(Collider* c) {
    return PhysicsAccess::link(*c).record;
}
BodyRecord*& PhysicsWorld::PhysicsAccessLink(RigidBody* b) {
    return PhysicsAccess::link(*b).record;
}

namespace physics_detail {
std::unique_ptr<PhysicsWorld>& worldSlot() {
    static std::unique_ptr<PhysicsWorld> w;
    return w;
}

PhysicsWorld& world() {
    auto& w = worldSlot();
    if (!w) w = std::make_unique<PhysicsWorld>();
    return *w;
}
PhysicsWorld* existingWorld() {
    // Unlike world(), this does not create the world, so the result is null until world() has run.
    return worldSlot().get();
}
} // namespace physics_detail

// ---------------------------------------------------------------- hosts

void PhysicsWorld::wakeTouching(const btCollisionObject* o) {
    // Bullet drops an object's manifolds when it leaves the world, so this has to run before the
    // removal.
    int n = dispatcher_->getNumManifolds();
    for (int i = 0; i < n; ++i) {
        btPersistentManifold* m = dispatcher_->getManifoldByIndexInternal(i);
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
        if (h->rigid)
            world_->removeRigidBody(h->rigid);
        else
            world_->removeCollisionObject(h->object);
        delete h->object;
        --g_objects;
    }
    // A collider may have joined another host already, so only links that still lead here are
    // cleared. When a static collider gains a body, buildBody has pointed it at the body's host
    // before its old one is destroyed, and that link must survive.
    for (auto* c : h->colliders)
        if (c && c->in == h.get()) c->in = nullptr;
    // Shapes go after the object that points at them. A compound does not own its children, so
    // they are deleted one by one.
    deleteShape(h->shape);
    for (auto* s : h->children) deleteShape(s);
    h.reset();
}

void PhysicsWorld::buildBody(BodyRecord& b, const btTransform* pose) {
    RigidBody& rb = *b.body;
    Transform& t = rb.transform();
    auto h = std::make_unique<Host>();
    h->kind = HostKind::Body;
    h->body = &b;
    b.kinematic = rb.isKinematic;
    b.contactResponse = rb.contactResponse;
    h->category = b.kinematic ? KinematicSolid : DynamicSolid;
    Vec3 bodyScale = t.lossyScale();

    for (ColliderRecord* c : b.solids) {
        Relative rel = relativeTo(c->collider->transform(), t);
        ColliderShape s = c->collider->shape();
        ChildSig sig;
        sig.serial = c->serial;
        sig.shape = s;
        sig.scale = Vec3::scale(bodyScale, rel.scale);
        sig.position = Vec3::scale(bodyScale, rel.position + rel.rotation * Vec3::scale(rel.scale, s.center));
        sig.rotation = rel.rotation;
        h->sig.push_back(sig);
        h->colliders.push_back(c);
        c->in = h.get();
    }

    int mask = maskOf(h->category);
    if (h->sig.empty()) {
        h->shape = new btEmptyShape();
        ++g_shapes;
        mask = 0;
    } else if (h->sig.size() == 1 &&
               ((&b.solids[0]->collider->transform() == &t && h->sig[0].position == Vec3{}) || b.kinematic)) {
        // A dynamic body's centre of mass is its origin, so an off-centre collider on it needs a
        // compound; a kinematic body has no mass to balance and is placed on its collider.
        h->shape = newShape(h->sig[0].shape, h->sig[0].scale);
        if (b.kinematic) h->local = btTransform(bt(h->sig[0].rotation), bt(h->sig[0].position));
    } else {
        auto* compound = new btCompoundShape(true, static_cast<int>(h->sig.size()));
        ++g_shapes;
        for (const ChildSig& s : h->sig) {
            btCollisionShape* child = newShape(s.shape, s.scale);
            h->children.push_back(child);
            compound->addChildShape(btTransform(bt(s.rotation), bt(s.position)), child);
        }
        h->shape = compound;
        h->compound = true;
    }

    float mass = b.kinematic ? 0.0f : std::max(rb.mass, 1e-6f);
    btVector3 inertia(0, 0, 0);
    if (mass > 0 && !h->sig.empty()) h->shape->calculateLocalInertia(mass, inertia);
    btRigidBody::btRigidBodyConstructionInfo info(mass, nullptr, h->shape, inertia);
    info.m_linearDamping = 0;
    info.m_angularDamping = 0;
    info.m_linearSleepingThreshold = sleepLinear;
    info.m_angularSleepingThreshold = sleepAngular;
    info.m_startWorldTransform = (pose ? *pose : btTransform(bt(t.rotation()), bt(t.position()))) * h->local;
    auto* body = new btRigidBody(info);
    ++g_objects;
    body->setFlags(body->getFlags() | BT_DISABLE_WORLD_GRAVITY);
    if (b.kinematic) {
        body->setCollisionFlags(body->getCollisionFlags() | btCollisionObject::CF_KINEMATIC_OBJECT);
        body->setActivationState(DISABLE_DEACTIVATION);
    }
    if (!b.contactResponse)
        body->setCollisionFlags(body->getCollisionFlags() | btCollisionObject::CF_NO_CONTACT_RESPONSE);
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
    b.constraints = static_cast<RigidbodyConstraints>(~0u);
    b.friction = b.bounciness = -1;
    applyBodySettings(b);
    used_ = true;
}

// Compares each setting with the value last applied, kept in b, and passes on only the changes.
// The body must have a host.
void PhysicsWorld::applyBodySettings(BodyRecord& b) {
    RigidBody& rb = *b.body;
    btRigidBody* body = b.host->rigid;
    if (!b.kinematic) {
        float mass = std::max(rb.mass, 1e-6f);
        // After a change of layout sync() stores -1 in b.mass, which no clamped mass can equal, so
        // the inertia is recomputed even when rb.mass is unchanged.
        if (mass != b.mass) {
            btVector3 inertia(0, 0, 0);
            if (!b.host->sig.empty()) b.host->shape->calculateLocalInertia(mass, inertia);
            body->setMassProps(mass, inertia);
            // setMassProps changes only the local inertia; the world-space tensor stays stale
            // until this call.
            body->updateInertiaTensor();
            b.mass = mass;
        }
    }
    // Compared on each call, so a change to g_gravity reaches existing bodies at the next sync.
    Vec3 g = rb.useGravity && !b.kinematic ? g_gravity : Vec3{};
    if (!(g == b.gravity)) {
        body->setGravity(bt(g));
        b.gravity = g;
    }
    if (rb.constraints != b.constraints) {
        auto c = rb.constraints;
        // A factor of 0 cancels motion along its axis: freezing X and Z gives (0, 1, 0), leaving
        // only vertical movement.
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
    float bounciness = b.solids.empty() ? 0.0f : b.solids[0]->collider->bounciness;
    if (friction != b.friction || bounciness != b.bounciness) {
        body->setFriction(friction);
        body->setRestitution(bounciness);
        b.friction = friction;
        b.bounciness = bounciness;
    }
}

// Maintains the separate object of a trigger, or of a solid that has no body. In other cases, such
// as a collider that is no longer present, that object is destroyed.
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
    sig.position = t.transformPoint(sig.shape.center);
    sig.rotation = t.rotation();
    int category = StaticSolid;
    if (trigger)
        category =
            !c.owner ? StaticTrigger : (c.owner->body->isKinematic ? KinematicTrigger : DynamicTrigger);

    Host* h = c.own.get();
    // The category is handed to Bullet when the object is added, so changing it takes a new
    // object, as does a new shape. A change of pose alone is applied further down without
    // rebuilding.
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
        // Overlaps are still detected, but nothing is pushed away.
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
        h->sig[0] = sig;
        h->object->setWorldTransform(btTransform(bt(sig.rotation), bt(sig.position)));
        h->position = sig.position;
        h->rotation = sig.rotation;
        // Tells the end of sync() to wake bodies that touched this collider if it is static. The
        // flag is cleared there.
        h->moved = true;
    }
    if (h->object->getFriction() != col.friction) h->object->setFriction(col.friction);
    if (h->object->getRestitution() != col.bounciness) h->object->setRestitution(col.bounciness);
}

// ---------------------------------------------------------------- sync

void PhysicsWorld::sync() {
    for (auto& b : bodies_) {
        b->present = usable(*b->body);
        b->solids.clear();
    }
    for (auto& cp : colliders_) {
        ColliderRecord& c = *cp;
        c.present = c.collider->enabled && usable(*c.collider);
        c.owner = nullptr;
        if (!c.present) continue;
        if (c.layoutSeen != GameObject::layoutEpoch()) {
            c.bodiesAbove.clear();
            for (Transform* t = &c.collider->transform(); t; t = t->parent())
                if (RigidBody* rb = t->gameObject()->getComponent<RigidBody>()) c.bodiesAbove.push_back(rb);
            c.layoutSeen = GameObject::layoutEpoch();
        }
        for (RigidBody* rb : c.bodiesAbove) {
            BodyRecord* r = PhysicsAccess::link(*rb).record;
            if (r && r->present) {
                c.owner = r;
                break;
            }
        }
        if (c.owner) {
            c.ownerObject = c.owner->body->gameObject();
            if (!c.collider->isTrigger) c.owner->solids.push_back(&c);
        }
    }

    for (auto& bp : bodies_) {
        BodyRecord& b = *bp;
        RigidBody& rb = *b.body;
        if (!b.present) {
            if (b.host) {
                PhysicsAccess::storedVelocity(rb) = vec(b.host->rigid->getLinearVelocity());
                PhysicsAccess::storedAngularVelocity(rb) = vec(b.host->rigid->getAngularVelocity());
                destroyHost(b.host);
            }
            continue;
        }
        if (!b.host) {
            buildBody(b, nullptr);
            b.host->rigid->setLinearVelocity(bt(PhysicsAccess::storedVelocity(rb)));
            b.host->rigid->setAngularVelocity(bt(PhysicsAccess::storedAngularVelocity(rb)));
            continue;
        }
        Host& h = *b.host;
        Transform& t = rb.transform();
        // Has the shape changed: colliders added, gone, resized, rescaled, moved on the body?
        bool rebuild = h.dirty || rb.isKinematic != b.kinematic || rb.contactResponse != b.contactResponse ||
                       h.sig.size() != b.solids.size();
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
                s.position = Vec3::scale(
                    bodyScale, rel.position + rel.rotation * Vec3::scale(rel.scale, s.shape.center));
                s.rotation = rel.rotation;
                if (!s.sameShape(h.sig[i]))
                    rebuild = true;
                else if (!s.samePose(h.sig[i]))
                    reposition = true;
                sig.push_back(s);
            }
            // A single collider is placed with the body itself: moving it builds the body again.
            if (!rebuild && reposition && !h.compound) rebuild = true;
        }
        if (rebuild) {
            btRigidBody* old = h.rigid;
            btTransform pose = transformPose(h);
            btVector3 v = old->getLinearVelocity(), w = old->getAngularVelocity();
            btVector3 force = old->getTotalForce(), torque = old->getTotalTorque();
            bool asleep = !old->isActive();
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
            auto* compound = static_cast<btCompoundShape*>(h.shape);
            for (std::size_t i = 0; i < sig.size(); ++i)
                compound->updateChildTransform(static_cast<int>(i),
                                               btTransform(bt(sig[i].rotation), bt(sig[i].position)), false);
            compound->recalculateLocalAabb();
            h.sig = sig;
            b.mass = -1; // inertia follows the new layout
        }
        applyBodySettings(b);
    }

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
        if (b.kinematic) {
            // Bullet works out the kinematic body's velocity from this move.
            if (!(p == b.host->position) || !same(q, b.host->rotation)) {
                body->setWorldTransform(btTransform(bt(q), bt(p)) * b.host->local);
                b.host->position = p;
                b.host->rotation = q;
            }
        } else if (!(p == b.written) || !same(q, b.writtenRotation)) {
            btTransform pose = btTransform(bt(q), bt(p)) * b.host->local;
            body->setWorldTransform(pose);
            body->setInterpolationWorldTransform(pose);
            body->activate(true);
            b.written = p;
            b.writtenRotation = q;
        }
    }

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
    sync();
    for (auto& bp : bodies_) {
        BodyRecord& b = *bp;
        if (!b.host) continue;
        btRigidBody* body = b.host->rigid;
        b.velocityBefore = vec(body->getLinearVelocity());
        if (b.kinematic || !body->isActive()) continue;
        float drag = std::max(b.body->drag, 0.0f), angularDrag = std::max(b.body->angularDrag, 0.0f);
        if (drag > 0) body->setLinearVelocity(body->getLinearVelocity() * (1.0f / (1.0f + drag * dt)));
        if (angularDrag > 0)
            body->setAngularVelocity(body->getAngularVelocity() * (1.0f / (1.0f + angularDrag * dt)));
    }
    const auto t0 = std::chrono::steady_clock::now();
    world_->stepSimulation(dt, 0);
    stepSeconds_ += std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
    ++steps_;
    used_ = true;

    for (auto& bp : bodies_) {
        BodyRecord& b = *bp;
        if (!b.host || b.kinematic || !b.host->rigid->isActive()) continue;
        const btTransform pose = transformPose(*b.host);
        Transform& t = b.body->transform();
        t.setPosition(vec(pose.getOrigin()));
        t.setRotation(quat(pose.getRotation()));
        b.written = t.position();
        b.writtenRotation = t.rotation();
    }

    std::vector<Pair> current = std::move(spareList_);
    current.clear();
    collect(current);
    deliver(current);
}
