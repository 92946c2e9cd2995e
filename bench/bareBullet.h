#pragma once
// Bare Bullet worlds to measure the game's physics layer against.
//
// BareBulletWorld: N boxes on a ground slab, set up the way the game's physics layer sets up
// its own (same shapes, damping off, same sleep thresholds, one step per call), so a
// benchmark can show what the layer itself costs on top of Bullet.
//
// BulletWorldCopy: an exact copy of a live world, taken at one moment of a race: every
// collision object with the same shape (compounds and their children included), pose,
// velocities, mass, inertia, gravity, factors, surface, collision flags, activation state
// and broadphase category and mask. Stepped alone, it is what Bullet itself costs for that
// race, with nothing of ours around it.
#include <btBulletDynamicsCommon.h>

#include <memory>
#include <vector>

class BareBulletWorld {
public:
    // Boxes of 1 m, 1 kg, in a grid of columns a little apart, stacked `layers` high.
    explicit BareBulletWorld(int boxes, int layers = 2) {
        world_ = std::make_unique<btDiscreteDynamicsWorld>(&dispatcher_, &broadphase_, &solver_, &config_);
        world_->setGravity(btVector3(0, -9.81f, 0));
        groundShape_ = std::make_unique<btBoxShape>(btVector3(100, 0.5f, 100));
        boxShape_ = std::make_unique<btBoxShape>(btVector3(0.5f, 0.5f, 0.5f));
        auto* ground = new btCollisionObject();
        ground->setCollisionShape(groundShape_.get());
        ground->setWorldTransform(btTransform(btQuaternion::getIdentity(), btVector3(0, -0.5f, 0)));
        ground->setCollisionFlags(ground->getCollisionFlags() | btCollisionObject::CF_STATIC_OBJECT);
        ground->setActivationState(ISLAND_SLEEPING);
        ground->setFriction(0.6f);
        world_->addCollisionObject(ground);
        objects_.emplace_back(ground);
        btVector3 inertia;
        boxShape_->calculateLocalInertia(1, inertia);
        for (int i = 0; i < boxes; ++i) {
            btVector3 at = position(i, boxes, layers);
            btRigidBody::btRigidBodyConstructionInfo info(1, nullptr, boxShape_.get(), inertia);
            info.m_startWorldTransform = btTransform(btQuaternion::getIdentity(), at);
            info.m_linearSleepingThreshold = 0.1f;
            info.m_angularSleepingThreshold = 0.1f;
            info.m_friction = 0.6f;
            auto* body = new btRigidBody(info);
            world_->addRigidBody(body);
            objects_.emplace_back(body);
        }
    }
    ~BareBulletWorld() {
        for (auto& o : objects_) world_->removeCollisionObject(o.get());
    }

    void step(float dt) { world_->stepSimulation(dt, 0); }
    btDiscreteDynamicsWorld& world() { return *world_; }

    // Where box i starts: the same layout the layer's benchmark uses.
    static btVector3 position(int i, int boxes, int layers) {
        int perLayer = (boxes + layers - 1) / layers;
        int columns = 1;
        while (columns * columns < perLayer) ++columns;
        int layer = i / perLayer, k = i % perLayer;
        return btVector3((k % columns) * 1.5f - columns * 0.75f, 0.5f + layer * 1.02f,
                         (k / columns) * 1.5f - columns * 0.75f);
    }

private:
    btDefaultCollisionConfiguration config_;
    btCollisionDispatcher dispatcher_{&config_};
    btDbvtBroadphase broadphase_;
    btSequentialImpulseConstraintSolver solver_;
    std::unique_ptr<btDiscreteDynamicsWorld> world_;
    std::unique_ptr<btBoxShape> groundShape_;
    std::unique_ptr<btBoxShape> boxShape_;
    std::vector<std::unique_ptr<btCollisionObject>> objects_;
};

// Builds a world of `boxes` boxes and runs `steps` steps of `dt`: "bare physics with the
// same number of bodies".
inline void stepBareBullet(int boxes, int steps, float dt = 0.02f) {
    BareBulletWorld w(boxes);
    for (int i = 0; i < steps; ++i) w.step(dt);
}

class BulletWorldCopy {
public:
    explicit BulletWorldCopy(const btDiscreteDynamicsWorld& from) {
        world_ = std::make_unique<btDiscreteDynamicsWorld>(&dispatcher_, &broadphase_, &solver_, &config_);
        world_->setGravity(from.getGravity());
        const auto& objects = from.getCollisionObjectArray();
        for (int i = 0; i < objects.size(); ++i) copy(*objects[i]);
    }
    ~BulletWorldCopy() {
        for (auto& o : objects_) world_->removeCollisionObject(o.get());
    }
    BulletWorldCopy(const BulletWorldCopy&) = delete;
    BulletWorldCopy& operator=(const BulletWorldCopy&) = delete;

    void step(float dt) { world_->stepSimulation(dt, 0); }
    btDiscreteDynamicsWorld& world() { return *world_; }

private:
    btCollisionShape* copyShape(const btCollisionShape& s) {
        btCollisionShape* out = nullptr;
        switch (s.getShapeType()) {
        case BOX_SHAPE_PROXYTYPE:
            out = new btBoxShape(static_cast<const btBoxShape&>(s).getHalfExtentsWithoutMargin() +
                                 btVector3(s.getMargin(), s.getMargin(), s.getMargin()));
            break;
        case SPHERE_SHAPE_PROXYTYPE:
            out = new btSphereShape(static_cast<const btSphereShape&>(s).getRadius());
            break;
        case CAPSULE_SHAPE_PROXYTYPE: {
            const auto& c = static_cast<const btCapsuleShape&>(s);
            const int axis = c.getUpAxis();
            if (axis == 0)
                out = new btCapsuleShapeX(c.getRadius(), 2 * c.getHalfHeight());
            else if (axis == 1)
                out = new btCapsuleShape(c.getRadius(), 2 * c.getHalfHeight());
            else
                out = new btCapsuleShapeZ(c.getRadius(), 2 * c.getHalfHeight());
            break;
        }
        case COMPOUND_SHAPE_PROXYTYPE: {
            const auto& c = static_cast<const btCompoundShape&>(s);
            auto* compound = new btCompoundShape(true, c.getNumChildShapes());
            for (int i = 0; i < c.getNumChildShapes(); ++i)
                compound->addChildShape(c.getChildTransform(i), copyShape(*c.getChildShape(i)));
            out = compound;
            break;
        }
        default:
            out = new btEmptyShape();
            break;
        }
        out->setMargin(s.getMargin());
        if (s.getLocalScaling() != btVector3(1, 1, 1)) out->setLocalScaling(s.getLocalScaling());
        shapes_.emplace_back(out);
        return out;
    }

    void copy(const btCollisionObject& o) {
        btCollisionShape* shape = copyShape(*o.getCollisionShape());
        const btBroadphaseProxy* proxy = o.getBroadphaseHandle();
        const int group = proxy ? proxy->m_collisionFilterGroup : btBroadphaseProxy::DefaultFilter;
        const int mask = proxy ? proxy->m_collisionFilterMask : btBroadphaseProxy::AllFilter;
        btCollisionObject* copied = nullptr;
        if (const btRigidBody* rb = btRigidBody::upcast(&o)) {
            const btScalar inverseMass = rb->getInvMass();
            btRigidBody::btRigidBodyConstructionInfo info(inverseMass > 0 ? 1 / inverseMass : 0, nullptr,
                                                          shape, rb->getLocalInertia());
            info.m_startWorldTransform = rb->getWorldTransform();
            info.m_linearDamping = rb->getLinearDamping();
            info.m_angularDamping = rb->getAngularDamping();
            info.m_linearSleepingThreshold = rb->getLinearSleepingThreshold();
            info.m_angularSleepingThreshold = rb->getAngularSleepingThreshold();
            info.m_friction = rb->getFriction();
            info.m_restitution = rb->getRestitution();
            auto* body = new btRigidBody(info);
            body->setFlags(rb->getFlags());
            body->setCollisionFlags(rb->getCollisionFlags());
            body->setLinearFactor(rb->getLinearFactor());
            body->setAngularFactor(rb->getAngularFactor());
            body->setLinearVelocity(rb->getLinearVelocity());
            body->setAngularVelocity(rb->getAngularVelocity());
            body->setInterpolationWorldTransform(rb->getInterpolationWorldTransform());
            world_->addRigidBody(body, group, mask);
            // Adding a body sets its gravity from the world's unless it asks not to.
            body->setGravity(rb->getGravity());
            copied = body;
        } else {
            copied = new btCollisionObject();
            copied->setCollisionShape(shape);
            copied->setWorldTransform(o.getWorldTransform());
            copied->setCollisionFlags(o.getCollisionFlags());
            copied->setFriction(o.getFriction());
            copied->setRestitution(o.getRestitution());
            world_->addCollisionObject(copied, group, mask);
        }
        copied->forceActivationState(o.getActivationState());
        copied->setDeactivationTime(o.getDeactivationTime());
        objects_.emplace_back(copied);
    }

    btDefaultCollisionConfiguration config_;
    btCollisionDispatcher dispatcher_{&config_};
    btDbvtBroadphase broadphase_;
    btSequentialImpulseConstraintSolver solver_;
    std::unique_ptr<btDiscreteDynamicsWorld> world_;
    std::vector<std::unique_ptr<btCollisionShape>> shapes_;
    std::vector<std::unique_ptr<btCollisionObject>> objects_;
};
