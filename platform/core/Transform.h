#pragma once
// Position, rotation and scale of a game object, relative to its parent. Rotations are
// kept as quaternions; the game reads and writes Euler angles in degrees.
#include "platform/core/Math.h"

#include <string_view>
#include <vector>

class GameObject;

enum class Space { Self, World };

class Transform {
public:
    explicit Transform(GameObject* owner = nullptr) : owner_(owner) {}
    Transform(const Transform&) = delete;
    Transform& operator=(const Transform&) = delete;

    GameObject* gameObject() const { return owner_; }

    // --- local (relative to the parent) ---
    Vec3 localPosition() const { return localPosition_; }
    void setLocalPosition(Vec3 p) { localPosition_ = p; }
    Quat localRotation() const { return localRotation_; }
    void setLocalRotation(Quat q);
    // Degrees, each in [0, 360). Angles that were set are read back as set (wrapped).
    Vec3 localEulerAngles() const;
    void setLocalEulerAngles(Vec3 degrees);
    Vec3 localScale() const { return localScale_; }
    void setLocalScale(Vec3 s) { localScale_ = s; }

    // --- world ---
    Vec3 position() const;
    void setPosition(Vec3 p);
    Quat rotation() const;
    void setRotation(Quat q);
    Vec3 eulerAngles() const;
    void setEulerAngles(Vec3 degrees);
    // Product of the scales up the hierarchy (exact without rotated non-uniform parents).
    Vec3 lossyScale() const;

    // Local axes in world space.
    Vec3 forward() const { return rotation() * Vec3::forward(); }
    Vec3 right() const { return rotation() * Vec3::right(); }
    Vec3 up() const { return rotation() * Vec3::up(); }

    // Space::Self moves along the object's own axes (the distance is not scaled).
    void translate(Vec3 delta, Space space = Space::Self);
    void translate(float x, float y, float z, Space space = Space::Self) { translate({x, y, z}, space); }
    // Euler degrees, about the object's own axes (Self) or the world's (World).
    void rotate(Vec3 eulerDegrees, Space space = Space::Self);
    void rotate(float x, float y, float z, Space space = Space::Self) { rotate({x, y, z}, space); }
    void rotate(Vec3 axis, float degrees, Space space = Space::Self);
    void rotateAround(Vec3 point, Vec3 axis, float degrees);
    void lookAt(Vec3 worldTarget, Vec3 worldUp = Vec3::up());

    Vec3 transformPoint(Vec3 localPoint) const;
    Vec3 inverseTransformPoint(Vec3 worldPoint) const;
    Vec3 transformDirection(Vec3 localDir) const { return rotation() * localDir; }
    Vec3 inverseTransformDirection(Vec3 worldDir) const { return rotation().inverse() * worldDir; }

    // --- hierarchy ---
    Transform* parent() const { return parent_; }
    // With worldPositionStays the object keeps its place in the world; otherwise it keeps
    // its local values. Refuses (one log line) to make an object its own ancestor.
    void setParent(Transform* parent, bool worldPositionStays = true);
    Transform* root();
    int childCount() const { return static_cast<int>(children_.size()); }
    Transform* child(int index) const;
    const std::vector<Transform*>& children() const { return children_; }
    // A child by name, or a path of names under this transform ("panel/boton/texto");
    // inactive children count. nullptr when missing.
    Transform* find(std::string_view path) const;
    bool isChildOf(const Transform* ancestor) const;
    int siblingIndex() const;

private:
    GameObject* owner_;
    Transform* parent_ = nullptr;
    std::vector<Transform*> children_;
    Vec3 localPosition_{};
    Quat localRotation_{};
    Vec3 localScale_{1, 1, 1};
    // Euler angles as last set, so reading them back gives what was written.
    bool hasEulerHint_ = true;
    Vec3 eulerHint_{};
};
