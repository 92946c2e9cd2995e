#include "platform/core/GameObject.h"

#include "platform/core/EngineState.h"
#include "platform/services/Log.h"

#include <algorithm>

GameObject::GameObject(std::string n) : name(std::move(n)), transform_(this) {}

GameObject::~GameObject() = default;

GameObject* GameObject::create(std::string name, Transform* parent) {
    return EngineAccess::newObject(std::move(name), parent);
}

bool GameObject::activeInHierarchy() const {
    if (activeEpochSeen_ == activeEpoch_) return activeKnown_;
    bool active = true;
    for (const Transform* t = &transform_; t && active; t = t->parent())
        active = t->gameObject()->activeSelf_;
    activeKnown_ = active;
    activeEpochSeen_ = activeEpoch_;
    return active;
}

void GameObject::setActive(bool active) {
    if (activeSelf_ == active) return;
    activeSelf_ = active;
    noteHierarchyChanged();
    if (active) EngineAccess::flushAwake();
}

// Only the root's flag counts; a child's own persistent_ is not read.
bool GameObject::isPersistent() const {
    const Transform* t = &transform_;
    while (t->parent()) t = t->parent();
    return t->gameObject()->persistent_;
}

void GameObject::attach(std::unique_ptr<Component> c, const OperationTable* ops) {
    Component* raw = c.get();
    EngineAccess::attachInit(*raw, this, ops);
    components_.push_back(std::move(c));
    noteLayoutChanged();
    engineState().noteAdded(raw);
    engineState().pendingAwake.push_back(raw);
    EngineAccess::flushAwake();
}

std::vector<Component*> GameObject::components() const {
    std::vector<Component*> out;
    out.reserve(components_.size());
    for (auto& c : components_) out.push_back(c.get());
    return out;
}

void GameObject::visit(bool includeInactive, const std::function<bool(const GameObject&)>& f) const {
    visitImpl(includeInactive, f);
}

bool GameObject::visitImpl(bool includeInactive, const std::function<bool(const GameObject&)>& f) const {
    // True means carry on: an inactive branch is skipped but its siblings are still visited. False
    // comes only from f and ends the whole walk.
    if (!includeInactive && !activeInHierarchy()) return true;
    if (!f(*this)) return false;
    for (Transform* c : transform_.children())
        if (!c->gameObject()->visitImpl(includeInactive, f)) return false;
    return true;
}

int GameObject::deliver(std::string_view msg, const OpArg& arg) {
    if (destroyed_ || !activeInHierarchy()) return 0;
    int received = 0;
    // Loops over a copy because a handler may add components and reallocate components_. A
    // component added meanwhile misses this message, and one marked destroyed by an earlier
    // handler is skipped. Activity is checked once, above, so deactivating the object midway does
    // not stop the rest.
    for (Component* c : components()) {
        if (EngineAccess::destroyed(*c)) continue;
        const OperationTable* ops = c->operations();
        if (const OperationTable::Entry* e = ops ? ops->resolve(msg, arg) : nullptr) {
            e->call(*c, arg);
            ++received;
        }
    }
    return received;
}

namespace {
void reportUnhandled(const char* how, const MessageName& msg, const OpArg& arg, const GameObject& o,
                     MessageOptions opt) {
    const bool nowhere = msg.receiver == MessageName::Required && !someComponentClassReceives(msg);
    if (nowhere) {
        auto& seen = engineState().unreceivedMessages;
        if (std::find(seen.begin(), seen.end(), msg.name) == seen.end()) {
            seen.emplace_back(msg.name);
            if (msg.declared) Log::debug("messages", std::string("no receiver anywhere: ") + msg.name);
        }
    }
    if (opt == MessageOptions::RequireReceiver || Engine::logUnhandledMessages)
        Log::warn("engine", std::string(how) + " '" + msg.name + "' " + arg.describe() +
                                " reached no receiver on '" + o.name + "'" +
                                (nowhere ? ", nor could any component class receive it" : ""));
}

void collectActive(GameObject& o, std::vector<GameObject*>& out) {
    if (o.isDestroyed() || !o.activeInHierarchy()) return;
    out.push_back(&o);
    for (Transform* c : o.transform().children()) collectActive(*c->gameObject(), out);
}
} // namespace

int GameObject::sendMessage(const MessageName& msg, const OpArg& arg, MessageOptions opt) {
    int n = deliver(msg, arg);
    if (n == 0) reportUnhandled("sendMessage", msg, arg, *this, opt);
    return n;
}

int GameObject::sendMessageUpwards(const MessageName& msg, const OpArg& arg, MessageOptions opt) {
    std::vector<GameObject*> chain;
    for (Transform* t = &transform_; t; t = t->parent()) chain.push_back(t->gameObject());
    int n = 0;
    for (GameObject* o : chain) n += o->deliver(msg, arg);
    if (n == 0) reportUnhandled("sendMessageUpwards", msg, arg, *this, opt);
    return n;
}

int GameObject::broadcastMessage(const MessageName& msg, const OpArg& arg, MessageOptions opt) {
    std::vector<GameObject*> all;
    collectActive(*this, all);
    int n = 0;
    for (GameObject* o : all) n += o->deliver(msg, arg);
    if (n == 0) reportUnhandled("broadcastMessage", msg, arg, *this, opt);
    return n;
}

// A plain name matches an active object at any depth, a path only from a root. For
// "hud/panel/vida", first is "hud" and that root's transform looks up "panel/vida"; if this fails,
// the search goes on to the next root named "hud".
GameObject* GameObject::find(std::string_view path) {
    while (!path.empty() && path.front() == '/') path.remove_prefix(1);
    if (path.empty()) return nullptr;
    auto slash = path.find('/');
    std::string_view first = path.substr(0, slash);
    for (auto& up : engineState().objects) {
        GameObject* o = up.get();
        if (o->destroyed_ || !o->activeInHierarchy()) continue;
        if (slash == std::string_view::npos) {
            if (o->name == path) return o;
            continue;
        }
        if (o->transform_.parent() || o->name != first) continue;
        Transform* t = o->transform_.find(path.substr(slash + 1));
        if (t && t->gameObject()->activeInHierarchy()) return t->gameObject();
    }
    return nullptr;
}

GameObject* GameObject::findWithTag(std::string_view tag) {
    for (auto& up : engineState().objects)
        if (GameObject* o = up.get(); !o->destroyed_ && o->tag == tag && o->activeInHierarchy()) return o;
    return nullptr;
}

std::vector<GameObject*> GameObject::findGameObjectsWithTag(std::string_view tag) {
    std::vector<GameObject*> out;
    for (auto& up : engineState().objects)
        if (GameObject* o = up.get(); !o->destroyed_ && o->tag == tag && o->activeInHierarchy())
            out.push_back(o);
    return out;
}

namespace {
GameObject* build(const Template& t, Transform* parent, const std::function<void(Transform&)>& place) {
    if (!t.build) {
        Log::warn("instantiate", "template '" + t.name + "' has nothing to build");
        return nullptr;
    }
    EngineAccess::beginConstruction();
    GameObject* o = EngineAccess::newObject(t.name.empty() ? std::string("GameObject") : t.name, nullptr);
    Transform& tr = o->transform();
    tr.setLocalPosition(t.position);
    tr.setLocalEulerAngles(t.eulerAngles);
    tr.setLocalScale(t.scale);
    t.build(*o);
    if (parent) tr.setParent(parent, false);
    place(tr);
    EngineAccess::endConstruction();
    return o;
}
} // namespace

GameObject* GameObject::instantiate(const Template& t) {
    return build(t, nullptr, [](Transform&) {});
}

GameObject* GameObject::instantiate(const Template& t, Vec3 position, Vec3 eulerAngles, Transform* parent) {
    return build(t, parent, [&](Transform& tr) {
        if (tr.parent())
            tr.setEulerAngles(eulerAngles);
        else
            tr.setLocalEulerAngles(eulerAngles);
        tr.setPosition(position);
    });
}

GameObject* GameObject::instantiate(const Template& t, Vec3 position, Quat rotation, Transform* parent) {
    return build(t, parent, [&](Transform& tr) {
        tr.setRotation(rotation);
        tr.setPosition(position);
    });
}

GameObject* GameObject::instantiate(const Template& t, Transform* parent) {
    return build(t, parent, [](Transform&) {});
}

void GameObject::destroy(GameObject* object, float delay) {
    if (!object) return;
    if (delay > 0) {
        auto& s = engineState();
        // Due at engine time plus delay: at time 10, a delay of 2.5 gives 12.5. A zero or negative
        // delay skips the queue and marks at once.
        s.delayedDestroys.push_back({object, nullptr, s.time + delay});
        return;
    }
    EngineAccess::markDestroyed(object);
}

void GameObject::destroy(Component* component, float delay) {
    if (!component) return;
    if (!component->isAttached()) {
        Log::warn("destroy", "the component is not on any object");
        return;
    }
    if (delay > 0) {
        auto& s = engineState();
        s.delayedDestroys.push_back({nullptr, component, s.time + delay});
        return;
    }
    EngineAccess::markDestroyed(component);
}

void GameObject::dontDestroyOnLoad(GameObject* object) {
    if (!object) return;
    // Set on the root, where isPersistent looks, so passing a child keeps its whole tree.
    EngineAccess::persistent(*object->transform_.root()->gameObject()) = true;
}
