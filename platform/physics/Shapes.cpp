/*
 * Turns collider descriptions into Bullet shapes and works out where a collider sits relative to a
 * transform above it. Each collider's shape() copies its own fields, unscaled, into a
 * ColliderShape, and newShape later applies the scale and allocates. The newShape and deleteShape
 * functions keep the count g_shapes, so a shape allocated by other means must raise it by hand
 * before deleteShape frees it.
 */
#include "platform/physics/PhysicsWorld.h"

namespace physics_detail {

btCollisionShape* newShape(const ColliderShape& s, Vec3 scale) {
    Vec3 sc = absolute(scale);
    btCollisionShape* out = nullptr;
    switch (s.kind) {
    case ColliderShape::Kind::Box: {
        Vec3 half = Vec3::scale(absolute(s.size), sc) * 0.5f;
        half = {std::max(half.x, 1e-4f), std::max(half.y, 1e-4f), std::max(half.z, 1e-4f)};
        auto* box = new btBoxShape(bt(half));
        float smallest = std::min({half.x, half.y, half.z});
        // The margin sits inside the box; thin boxes need a thinner one.
        if (smallest < 0.08f) box->setMargin(smallest * 0.5f);
        out = box;
        break;
    }
    case ColliderShape::Kind::Sphere:
        // A Bullet sphere cannot be stretched, so the largest axis scale wins: radius 0.5 at scale
        // (1, 3, 2) gives 1.5.
        out = new btSphereShape(std::max(std::fabs(s.radius) * std::max({sc.x, sc.y, sc.z}), 1e-4f));
        break;
    case ColliderShape::Kind::Capsule: {
        int d = std::clamp(s.direction, 0, 2);
        float axis = d == 0 ? sc.x : (d == 1 ? sc.y : sc.z);
        float across = d == 0 ? std::max(sc.y, sc.z) : (d == 1 ? std::max(sc.x, sc.z) : std::max(sc.x, sc.y));
        float r = std::max(std::fabs(s.radius) * across, 1e-4f);
        // The height includes both caps, while Bullet takes only the straight part: radius 0.5 and
        // height 2 at scale 1 leave 1. A height below the diameter clamps to 0, which leaves a
        // sphere.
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

void deleteShape(btCollisionShape* s) {
    if (!s) return;
    delete s;
    --g_shapes;
}

Relative relativeTo(const Transform& t, const Transform& top) {
    Relative r;
    // Stops before top, so top's own pose and scale stay out of the result. When t is top, the
    // loop body never runs.
    for (const Transform* p = &t; p && p != &top; p = p->parent()) {
        r.position = p->localRotation() * Vec3::scale(p->localScale(), r.position) + p->localPosition();
        r.rotation = p->localRotation() * r.rotation;
        r.scale = Vec3::scale(p->localScale(), r.scale);
    }
    return r;
}

} // namespace physics_detail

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
