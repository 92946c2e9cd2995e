#pragma once
// A behaviour attached to a game object. The engine calls the lifecycle hooks; game classes
// override the ones they need.
//
// A component is also a plain value: it can be default-constructed with no object (the
// profile keeps vectors of car and level records that are components on race screens),
// and copying or moving one copies only the game's fields. The copy is detached: no
// object, no pending delayed calls, never started. Engine operations on a detached
// component do nothing but write one log line.
#include "platform/core/Math.h"
#include "platform/core/Operations.h"

#include <algorithm>
#include <atomic>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

class GameObject;
class Transform;
struct Template;
class Collider;
struct Collision;

enum class MessageOptions { DontRequireReceiver, RequireReceiver };

// One address per class, for telling classes apart by a pointer compare.
template <class T> const void* classKey() {
    static const char key = 0;
    return &key;
}

// A small number for each class a component is ever looked up as, in the order they are
// first asked for: the row of every class's answer table.
inline std::atomic<int> nextLookupIndex{0};
template <class T> int lookupIndex() {
    static const int index = nextLookupIndex++;
    return index;
}

// The class a component was added as. getComponent<T> compares these instead of asking
// dynamic_cast, which walks the class tree and compares type names on every miss; whether
// the class is a T in some other way (a base, an interface) is asked once per pair and kept,
// by T's lookup index (0 not asked yet, 1 yes, 2 no).
struct ComponentClass {
    const void* key = nullptr;
    mutable std::vector<unsigned char> isA;
    template <class T> static const ComponentClass& of() {
        static const ComponentClass c{classKey<T>(), {}};
        return c;
    }
};

class Component {
public:
    Component() = default;
    Component(const Component& other) : enabled(other.enabled) {}
    Component(Component&& other) noexcept : enabled(other.enabled) {}
    // Assignment copies the game's fields only; the target keeps its own object.
    Component& operator=(const Component& other) {
        enabled = other.enabled;
        return *this;
    }
    Component& operator=(Component&& other) noexcept {
        enabled = other.enabled;
        return *this;
    }
    virtual ~Component() = default;

    // A disabled component gets no start, update, fixedUpdate or lateUpdate; it still
    // receives named messages and its delayed calls still run.
    bool enabled = true;

    // --- lifecycle, called by the engine ---
    // When added (or, for objects built by a scene or template, once the whole build is
    // done), and only once its object is active in the hierarchy.
    virtual void awake() {}
    // Before the first update the component sees, once it is enabled and its object active.
    virtual void start() {}
    virtual void update() {}
    // Per physics step (Time::fixedDeltaTime). Only after start.
    virtual void fixedUpdate() {}
    virtual void lateUpdate() {}
    // When the component or its object is removed, if awake ran.
    virtual void onDestroy() {}
    // Reserved for the physics world, which calls them inside the fixed step.
    virtual void onTriggerEnter(Collider&) {}
    virtual void onTriggerStay(Collider&) {}
    virtual void onTriggerExit(Collider&) {}
    virtual void onCollisionEnter(Collision&) {}
    virtual void onCollisionStay(Collision&) {}
    virtual void onCollisionExit(Collision&) {}

    // --- where it lives ---
    // nullptr for a detached component.
    GameObject* gameObject() const { return owner_; }
    // A detached component gets a scratch transform that belongs to nothing.
    Transform& transform() const;
    bool isAttached() const { return owner_ != nullptr; }
    bool isActiveAndEnabled() const;
    // The object's name and tag ("" when detached).
    const std::string& objectName() const;
    bool compareTag(std::string_view tag) const;

    template <class T> T* getComponent() const;
    template <class T> std::vector<T*> getComponents() const;
    template <class T> T* getComponentInChildren(bool includeInactive = false) const;
    template <class T> std::vector<T*> getComponentsInChildren(bool includeInactive = false) const;
    template <class T> T* getComponentInParent() const;

    // --- named messages (see Operations.h for how the argument picks a receiver) ---
    void sendMessage(const MessageName& name, const OpArg& arg = {},
                     MessageOptions opt = MessageOptions::DontRequireReceiver) const;
    void sendMessageUpwards(const MessageName& name, const OpArg& arg = {},
                            MessageOptions opt = MessageOptions::DontRequireReceiver) const;
    void broadcastMessage(const MessageName& name, const OpArg& arg = {},
                          MessageOptions opt = MessageOptions::DontRequireReceiver) const;

    // --- delayed and repeating calls of this component's own operations, on scaled time ---
    void invoke(const MessageName& name, float delay);
    // First call after `delay`, then every `repeatRate` seconds (every frame if <= 0).
    void invokeRepeating(const MessageName& name, float delay, float repeatRate);
    void cancelInvoke(const MessageName& name);
    void cancelInvoke();
    bool isInvoking(const MessageName& name) const;
    bool isInvoking() const;

    // The table of this component's class; nullptr for a detached component.
    const OperationTable* operations() const { return ops_; }

    // --- engine services, here so game code reads like a script ---
    static GameObject* instantiate(const Template& t);
    static GameObject* instantiate(const Template& t, Vec3 position, Vec3 eulerAngles,
                                   Transform* parent = nullptr);
    static GameObject* instantiate(const Template& t, Transform* parent);
    static void destroy(GameObject* object, float delay = 0);
    static void destroy(Component* component, float delay = 0);
    static void dontDestroyOnLoad(GameObject* object);
    static GameObject* find(std::string_view nameOrPath);
    static GameObject* findWithTag(std::string_view tag);

private:
    friend class GameObject;
    friend struct EngineAccess;
    template <class T> friend T* componentCast(Component* c);

    GameObject* owner_ = nullptr;
    const ComponentClass* class_ = nullptr;
    const OperationTable* ops_ = nullptr;
    bool awoken_ = false;
    // Which per-frame hooks the class overrides, so the frame loop skips the rest
    // (colliders, renderers and most scene values never need a call).
    bool hasFixedUpdate_ = true;
    bool hasUpdate_ = true;
    bool hasLateUpdate_ = true;
    // Which of the six contact and trigger handlers the class overrides (ContactHook bits),
    // so the physics world calls only those.
    unsigned char contactHooks_ = 0x3f;
    bool started_ = false;
    bool destroyed_ = false;
};

enum ContactHook : unsigned char {
    TriggerEnterHook = 1 << 0,
    TriggerStayHook = 1 << 1,
    TriggerExitHook = 1 << 2,
    CollisionEnterHook = 1 << 3,
    CollisionStayHook = 1 << 4,
    CollisionExitHook = 1 << 5,
};

// The component as a T, or nullptr: dynamic_cast<T*>, answered from its class's table.
template <class T> T* componentCast(Component* c) {
    if constexpr (std::is_same_v<std::remove_const_t<T>, Component>) {
        return c;
    } else {
        if (!c) return nullptr;
        const ComponentClass* k = c->class_;
        if (!k) return dynamic_cast<T*>(c);
        const void* want = classKey<std::remove_const_t<T>>();
        bool is = k->key == want;
        if (!is) {
            const auto row = static_cast<std::size_t>(lookupIndex<std::remove_const_t<T>>());
            if (row >= k->isA.size()) k->isA.resize(row + 1, 0);
            unsigned char& known = k->isA[row];
            if (known == 0) known = dynamic_cast<T*>(c) != nullptr ? 1 : 2;
            is = known == 1;
        }
        if (!is) return nullptr;
        if constexpr (std::is_base_of_v<Component, T>)
            return static_cast<T*>(c);
        else
            return dynamic_cast<T*>(c);
    }
}
template <class T> const T* componentCast(const Component* c) {
    return componentCast<const T>(const_cast<Component*>(c));
}

#include "platform/core/GameObject.h"
