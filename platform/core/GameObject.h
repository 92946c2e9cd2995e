#pragma once
// A thing in a scene: a name, a tag, an active flag, a transform, and components.
// The engine owns every object; game code holds plain pointers, which stay valid until
// the end of the frame in which the object is destroyed (Engine::isAlive tells).
#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/core/Operations.h"
#include "platform/core/Transform.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

// A "prefab": a function that builds one object (its components, children and their
// values) plus the root's own transform. A screen keeps templates as scene values and
// instantiates them while it runs:
//     gen.oponente = Template{"oponente", &construirOponente};
//     instantiate(oponente, {x, 0.5f, carril[i]}, {0, 0, 0});
struct Template {
    std::string name;
    std::function<void(GameObject&)> build;
    // The root's transform in the template, used when instantiate is not given one.
    Vec3 position{};
    Vec3 eulerAngles{};
    Vec3 scale{1, 1, 1};

    explicit operator bool() const { return static_cast<bool>(build); }
};

class GameObject {
public:
    // A new, active object at the origin, in the current scene (or under `parent`).
    static GameObject* create(std::string name = "GameObject", Transform* parent = nullptr);

    std::string name;
    std::string tag = "Untagged";

    Transform& transform() { return transform_; }
    const Transform& transform() const { return transform_; }

    bool activeSelf() const { return activeSelf_; }
    // Active itself and every parent active.
    bool activeInHierarchy() const;
    void setActive(bool active);
    // Bumped whenever any object is shown, hidden or given another parent.
    static uint64_t activeEpoch() { return activeEpoch_; }
    static void noteHierarchyChanged() { ++activeEpoch_, ++layoutEpoch_; }
    // Bumped whenever any object is given another parent or any component comes or goes.
    static uint64_t layoutEpoch() { return layoutEpoch_; }
    static void noteLayoutChanged() { ++layoutEpoch_; }
    bool compareTag(std::string_view t) const { return tag == t; }

    // Marked by destroy: still readable until the end of the frame, skipped by find,
    // messages and updates.
    bool isDestroyed() const { return destroyed_; }
    // Unique for the whole run, never reused (unlike the object's address).
    uint64_t instanceId() const { return instanceId_; }
    // Kept alive across scene loads (set on the root by dontDestroyOnLoad).
    bool isPersistent() const;

    template <class T, class... Args> T& addComponent(Args&&... args) {
        static_assert(std::is_base_of_v<Component, T>, "components derive from Component");
        auto c = std::make_unique<T>(std::forward<Args>(args)...);
        T& ref = *c;
        // A hook the class inherits untouched from Component names Component's member.
        ref.hasFixedUpdate_ = !std::is_same_v<decltype(&T::fixedUpdate), void (Component::*)()>;
        ref.hasUpdate_ = !std::is_same_v<decltype(&T::update), void (Component::*)()>;
        ref.hasLateUpdate_ = !std::is_same_v<decltype(&T::lateUpdate), void (Component::*)()>;
        using OnTrigger = void (Component::*)(Collider&);
        using OnCollision = void (Component::*)(Collision&);
        ref.contactHooks_ = static_cast<unsigned char>(
            (std::is_same_v<decltype(&T::onTriggerEnter), OnTrigger> ? 0 : TriggerEnterHook) |
            (std::is_same_v<decltype(&T::onTriggerStay), OnTrigger> ? 0 : TriggerStayHook) |
            (std::is_same_v<decltype(&T::onTriggerExit), OnTrigger> ? 0 : TriggerExitHook) |
            (std::is_same_v<decltype(&T::onCollisionEnter), OnCollision> ? 0 : CollisionEnterHook) |
            (std::is_same_v<decltype(&T::onCollisionStay), OnCollision> ? 0 : CollisionStayHook) |
            (std::is_same_v<decltype(&T::onCollisionExit), OnCollision> ? 0 : CollisionExitHook));
        ref.class_ = &ComponentClass::of<T>();
        (void)componentClassRegistered<T>;
        attach(std::move(c), &operationsOf<T>());
        return ref;
    }

    // Components in the order they were added (including ones marked for removal).
    std::vector<Component*> components() const;
    template <class F> void forEachComponent(F&& f) const {
        for (auto& c : components_) f(c.get());
    }

    template <class T> T* getComponent() const {
        for (auto& c : components_)
            if (auto* t = componentCast<T>(c.get())) return t;
        return nullptr;
    }
    template <class T> std::vector<T*> getComponents() const {
        std::vector<T*> out;
        for (auto& c : components_)
            if (auto* t = componentCast<T>(c.get())) out.push_back(t);
        return out;
    }
    // This object first, then its children depth first; inactive objects are skipped
    // unless includeInactive (this object included).
    template <class T> T* getComponentInChildren(bool includeInactive = false) const {
        T* found = nullptr;
        visit(includeInactive, [&](const GameObject& o) {
            found = o.getComponent<T>();
            return found == nullptr;
        });
        return found;
    }
    template <class T> std::vector<T*> getComponentsInChildren(bool includeInactive = false) const {
        std::vector<T*> out;
        visit(includeInactive, [&](const GameObject& o) {
            for (T* t : o.getComponents<T>()) out.push_back(t);
            return true;
        });
        return out;
    }
    // This object first, then its parents up to the root.
    template <class T> T* getComponentInParent() const {
        for (const Transform* t = &transform_; t; t = t->parent())
            if (T* c = t->gameObject()->getComponent<T>()) return c;
        return nullptr;
    }

    // Named messages to the components of an active object: this one only, this one and
    // its parents, or this one and everything below it. Returns how many components
    // received it. A message that reaches nothing, and whose name no component class
    // exposes at all, is kept in Engine::unreceivedMessages.
    int sendMessage(const MessageName& msg, const OpArg& arg = {},
                    MessageOptions opt = MessageOptions::DontRequireReceiver);
    int sendMessageUpwards(const MessageName& msg, const OpArg& arg = {},
                           MessageOptions opt = MessageOptions::DontRequireReceiver);
    int broadcastMessage(const MessageName& msg, const OpArg& arg = {},
                         MessageOptions opt = MessageOptions::DontRequireReceiver);

    // --- engine services ---
    // An active object by name ("coche") or by path from a root ("hud/panel/vida").
    static GameObject* find(std::string_view nameOrPath);
    static GameObject* findWithTag(std::string_view tag);
    static std::vector<GameObject*> findGameObjectsWithTag(std::string_view tag);
    // Builds the template; the root takes the template's own transform.
    static GameObject* instantiate(const Template& t);
    // Builds the template at a world position and rotation (Euler degrees).
    static GameObject* instantiate(const Template& t, Vec3 position, Vec3 eulerAngles,
                                   Transform* parent = nullptr);
    static GameObject* instantiate(const Template& t, Vec3 position, Quat rotation,
                                   Transform* parent = nullptr);
    // Builds the template as a child of `parent`, with the template's transform as local.
    static GameObject* instantiate(const Template& t, Transform* parent);
    // Marks the object and everything below it; they are removed at the end of the frame
    // (after `delay` seconds of scaled time, first). nullptr is ignored.
    static void destroy(GameObject* object, float delay = 0);
    static void destroy(Component* component, float delay = 0);
    static void dontDestroyOnLoad(GameObject* object);

    GameObject(const GameObject&) = delete;
    GameObject& operator=(const GameObject&) = delete;
    ~GameObject();

private:
    friend struct EngineAccess;
    explicit GameObject(std::string n);
    void attach(std::unique_ptr<Component> c, const OperationTable* ops);
    // Calls f on this object and its descendants (depth first) until f returns false.
    void visit(bool includeInactive, const std::function<bool(const GameObject&)>& f) const;
    bool visitImpl(bool includeInactive, const std::function<bool(const GameObject&)>& f) const;
    int deliver(std::string_view msg, const OpArg& arg);

    Transform transform_;
    std::vector<std::unique_ptr<Component>> components_;
    bool activeSelf_ = true;
    // activeInHierarchy as last worked out, good while no object was shown, hidden or moved
    // to another parent since.
    mutable bool activeKnown_ = true;
    mutable uint64_t activeEpochSeen_ = 0;
    bool destroyed_ = false;
    bool persistent_ = false;
    uint64_t instanceId_ = 0;
    static inline uint64_t activeEpoch_ = 1;
    static inline uint64_t layoutEpoch_ = 1;
};

// A reference to an object that may be destroyed by someone else: get() is nullptr once
// the object has been removed, even if a new object took its address.
class ObjectRef {
public:
    ObjectRef() = default;
    ObjectRef(GameObject* o) : object_(o), id_(o ? o->instanceId() : 0) {}
    GameObject* get() const;
    explicit operator bool() const { return get() != nullptr; }
    GameObject* operator->() const { return get(); }

private:
    GameObject* object_ = nullptr;
    uint64_t id_ = 0;
};

// --- Component's lookups, defined here where GameObject is complete ---
template <class T> T* Component::getComponent() const {
    return owner_ ? owner_->getComponent<T>() : nullptr;
}
template <class T> std::vector<T*> Component::getComponents() const {
    return owner_ ? owner_->getComponents<T>() : std::vector<T*>{};
}
template <class T> T* Component::getComponentInChildren(bool includeInactive) const {
    return owner_ ? owner_->getComponentInChildren<T>(includeInactive) : nullptr;
}
template <class T> std::vector<T*> Component::getComponentsInChildren(bool includeInactive) const {
    return owner_ ? owner_->getComponentsInChildren<T>(includeInactive) : std::vector<T*>{};
}
template <class T> T* Component::getComponentInParent() const {
    return owner_ ? owner_->getComponentInParent<T>() : nullptr;
}
