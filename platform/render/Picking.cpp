#include "platform/render/Picking.h"

#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/physics/Physics.h"
#include "platform/render/Draw2D.h"
#include "platform/render/Render.h"

#include <algorithm>
#include <cmath>

Ray screenPointToRay(const Camera& camera, Vec2 pixel, Vec2 screen) {
    const Transform& t = camera.transform();
    const float aspect = screen.y > 0 ? screen.x / screen.y : 1;
    const float tanHalf = std::tan(camera.fieldOfViewFor(aspect) * 3.14159265f / 360.0f);
    const float nx = (pixel.x / std::max(screen.x, 1.0f)) * 2 - 1;
    const float ny = 1 - (pixel.y / std::max(screen.y, 1.0f)) * 2;
    const Vec3 dir = t.forward() + t.right() * (nx * tanHalf * aspect) + t.up() * (ny * tanHalf);
    return {t.position(), dir.normalized()};
}

GameObject* objectAtScreenPoint(Vec2 pixel) {
    Camera* cam = Camera::main();
    if (!cam) return nullptr;
    const Ray ray = screenPointToRay(*cam, pixel, Draw2D::screenSize());
    auto hit = Physics::raycast(ray.origin, ray.direction, cam->farClipPlane, true);
    return hit ? hit->gameObject() : nullptr;
}
