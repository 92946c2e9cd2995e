#pragma once
// A bare Bullet world with N boxes on a ground slab, set up the way the game's physics layer
// sets up its own (same shapes, damping off, same sleep thresholds, one step per call), so
// a benchmark can show what the layer itself costs on top of Bullet.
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
