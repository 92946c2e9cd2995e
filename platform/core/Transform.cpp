#include "platform/core/Transform.h"

#include "platform/core/GameObject.h"
#include "platform/services/Log.h"

#include <algorithm>
#include <cmath>

namespace {
float wrap360(float d) {
    float r = std::fmod(d, 360.0f);
    // fmod keeps the sign, so -90 becomes 270. A tiny negative plus 360 can round to exactly 360,
    // which the next line folds to 0.
    if (r < 0) r += 360.0f;
    if (r >= 360.0f) r -= 360.0f;
    return r;
}
Vec3 wrap360(Vec3 v) {
    return {wrap360(v.x), wrap360(v.y), wrap360(v.z)};
}
float safeDiv(float a, float b) {
    // An axis scaled to zero cannot be inverted; it yields 0 instead of infinity or NaN.
    return std::fabs(b) > 1e-12f ? a / b : 0.0f;
}
} // namespace

void Transform::setLocalRotation(Quat q) {
    localRotation_ = q.normalized();
    // The stored angles no longer describe this rotation, so later reads derive them from the
    // quaternion.
    hasEulerHint_ = false;
}

Vec3 Transform::localEulerAngles() const {
    return hasEulerHint_ ? eulerHint_ : localRotation_.eulerAngles();
}

void Transform::setLocalEulerAngles(Vec3 degrees) {
    localRotation_ = Quat::euler(degrees);
    eulerHint_ = wrap360(degrees);
    hasEulerHint_ = true;
}

Vec3 Transform::transformPoint(Vec3 p) const {
    // Scale, then rotate, then offset: with no rotation, position 1 and scale 2, x = 3 becomes 7,
    // and the parent then applies its own steps to that.
    Vec3 inParent = localPosition_ + localRotation_ * Vec3::scale(localScale_, p);
    return parent_ ? parent_->transformPoint(inParent) : inParent;
}

Vec3 Transform::inverseTransformPoint(Vec3 world) const {
    // Undoes the parents first, outermost to innermost, then this transform's steps in reverse: 7
    // goes back to (7 - 1) / 2 = 3.
    Vec3 inParent = parent_ ? parent_->inverseTransformPoint(world) : world;
    Vec3 r = localRotation_.inverse() * (inParent - localPosition_);
    return {safeDiv(r.x, localScale_.x), safeDiv(r.y, localScale_.y), safeDiv(r.z, localScale_.z)};
}

Vec3 Transform::position() const {
    return parent_ ? parent_->transformPoint(localPosition_) : localPosition_;
}

void Transform::setPosition(Vec3 p) {
    localPosition_ = parent_ ? parent_->inverseTransformPoint(p) : p;
}

Quat Transform::rotation() const {
    return parent_ ? parent_->rotation() * localRotation_ : localRotation_;
}

void Transform::setRotation(Quat q) {
    // Solves parent * local = q for the local rotation.
    setLocalRotation(parent_ ? parent_->rotation().inverse() * q : q);
}

Vec3 Transform::eulerAngles() const {
    return parent_ ? rotation().eulerAngles() : localEulerAngles();
}

void Transform::setEulerAngles(Vec3 degrees) {
    if (!parent_) {
        setLocalEulerAngles(degrees);
        return;
    }
    setRotation(Quat::euler(degrees));
}

Vec3 Transform::lossyScale() const {
    return parent_ ? Vec3::scale(parent_->lossyScale(), localScale_) : localScale_;
}

void Transform::translate(Vec3 d, Space space) {
    Vec3 worldDelta = space == Space::Self ? rotation() * d : d;
    // Going through setPosition divides out the parent's scale: a world step of 1 under a parent
    // scaled by 2 changes the local position by 0.5.
    setPosition(position() + worldDelta);
}

void Transform::rotate(Vec3 e, Space space) {
    Quat q = Quat::euler(e);
    // Multiplying on the right turns about the object's own axes; on the left, about the world's.
    if (space == Space::Self)
        setLocalRotation(localRotation_ * q);
    else
        setRotation(q * rotation());
}

void Transform::rotate(Vec3 axis, float degrees, Space space) {
    Quat q = Quat::angleAxis(degrees, axis);
    if (space == Space::Self)
        setLocalRotation(localRotation_ * q);
    else
        setRotation(q * rotation());
}

void Transform::rotateAround(Vec3 point, Vec3 axis, float degrees) {
    Quat q = Quat::angleAxis(degrees, axis);
    setPosition(point + q * (position() - point));
    setRotation(q * rotation());
}

void Transform::lookAt(Vec3 target, Vec3 worldUp) {
    Vec3 d = target - position();
    // A target closer than a millionth of a unit gives no usable direction, so the rotation stays.
    if (d.sqrLength() < 1e-12f) return;
    setRotation(Quat::lookRotation(d, worldUp));
}

bool Transform::isChildOf(const Transform* ancestor) const {
    // Starts at this transform, so it counts as its own child; setParent relies on that to refuse
    // self-parenting.
    for (const Transform* t = this; t; t = t->parent_)
        if (t == ancestor) return true;
    return false;
}

void Transform::setParent(Transform* newParent, bool worldPositionStays) {
    if (newParent == parent_) return;
    if (newParent && newParent->isChildOf(this)) {
        Log::warn("setParent", "an object cannot become a child of itself or of its children");
        return;
    }
    Vec3 wp = position();
    Quat wr = rotation();
    Vec3 ws = lossyScale();
    if (parent_) {
        auto& sib = parent_->children_;
        sib.erase(std::remove(sib.begin(), sib.end(), this), sib.end());
    }
    parent_ = newParent;
    if (parent_) parent_->children_.push_back(this);
    GameObject::noteHierarchyChanged();
    if (worldPositionStays) {
        Vec3 ps = parent_ ? parent_->lossyScale() : Vec3::one();
        setRotation(wr);
        setPosition(wp);
        localScale_ = {safeDiv(ws.x, ps.x), safeDiv(ws.y, ps.y), safeDiv(ws.z, ps.z)};
    }
}

Transform* Transform::root() {
    Transform* t = this;
    while (t->parent_) t = t->parent_;
    return t;
}

Transform* Transform::child(int index) const {
    if (index < 0 || index >= childCount()) return nullptr;
    return children_[static_cast<std::size_t>(index)];
}

int Transform::siblingIndex() const {
    if (!parent_) return 0;
    auto& sib = parent_->children_;
    return static_cast<int>(std::find(sib.begin(), sib.end(), this) - sib.begin());
}

Transform* Transform::find(std::string_view path) const {
    const Transform* at = this;
    while (!path.empty()) {
        auto slash = path.find('/');
        std::string_view part = path.substr(0, slash);
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
        if (part.empty()) continue;
        // The first live child with the name is taken; the search never goes back to try a sibling
        // of the same name.
        const Transform* next = nullptr;
        for (Transform* c : at->children_) {
            GameObject* o = c->gameObject();
            if (o && !o->isDestroyed() && o->name == part) {
                next = c;
                break;
            }
        }
        if (!next) return nullptr;
        at = next;
    }
    // Still being at the start means the path was empty or held only slashes.
    return at == this ? nullptr : const_cast<Transform*>(at);
}
