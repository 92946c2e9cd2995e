#pragma once
// From a point of the screen to the 3D scene: the camera's ray through it, and what it hits.
#include "platform/core/Math.h"

class Camera;
class GameObject;

struct Ray {
    Vec3 origin;
    Vec3 direction; // unit length
};

// The ray from `camera` through a point of the screen (pixels, origin top left) of the
// given size.
Ray screenPointToRay(const Camera& camera, Vec2 pixel, Vec2 screenSize);
// The object whose collider the ray from the main camera through `pixel` hits first
// (triggers included), or nullptr. Uses Draw2D::screenSize() as the screen.
GameObject* objectAtScreenPoint(Vec2 pixel);
