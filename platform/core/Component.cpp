#include "platform/core/Component.h"

#include "platform/core/EngineState.h"
#include "platform/services/Log.h"

namespace {
void detached(const char* what) {
    Log::warn(what, "the component is not on any object");
}
const std::string noName;
} // namespace

Transform& Component::transform() const {
    if (owner_) return owner_->transform();
    // Writes to it go nowhere; it is reset each time so nothing leaks between callers.
    static Transform scratch;
    // Every detached component shares this one scratch, so a reference kept from an earlier call
    // sees its values reset by the next.
    detached("transform");
    scratch.setParent(nullptr, false);
    scratch.setLocalPosition({});
    scratch.setLocalEulerAngles({});
    scratch.setLocalScale(Vec3::one());
    return scratch;
}

bool Component::isActiveAndEnabled() const {
    return owner_ && enabled && owner_->activeInHierarchy();
}

const std::string& Component::objectName() const {
    return owner_ ? owner_->name : noName;
}

bool Component::compareTag(std::string_view tag) const {
    // A detached component matches no tag, not even an empty one.
    return owner_ && owner_->tag == tag;
}

void Component::sendMessage(const MessageName& name, const OpArg& arg, MessageOptions opt) const {
    if (!owner_) return detached("sendMessage");
    owner_->sendMessage(name, arg, opt);
}

void Component::sendMessageUpwards(const MessageName& name, const OpArg& arg, MessageOptions opt) const {
    if (!owner_) return detached("sendMessageUpwards");
    owner_->sendMessageUpwards(name, arg, opt);
}

void Component::broadcastMessage(const MessageName& name, const OpArg& arg, MessageOptions opt) const {
    if (!owner_) return detached("broadcastMessage");
    owner_->broadcastMessage(name, arg, opt);
}

namespace {
bool schedule(Component* c, std::string_view name, float delay, float rate, bool repeating) {
    const OperationTable* ops = c->operations();
    if (!ops || !ops->resolve(name, OpArg{})) {
        Log::warn("invoke",
                  "no operation '" + std::string(name) + "' taking nothing on '" + c->objectName() + "'");
        return false;
    }
    auto& s = engineState();
    s.invokes.push_back(
        {c, std::string(name), s.time + (delay > 0 ? delay : 0), rate, repeating, s.invokeSeq++});
    return true;
}
} // namespace

void Component::invoke(const MessageName& name, float delay) {
    if (!owner_) return detached("invoke");
    schedule(this, name, delay, 0, false);
}

void Component::invokeRepeating(const MessageName& name, float delay, float repeatRate) {
    if (!owner_) return detached("invokeRepeating");
    schedule(this, name, delay, repeatRate, true);
}

void Component::cancelInvoke(const MessageName& name) {
    if (!owner_) return;
    std::erase_if(engineState().invokes,
                  [&](const InvokeEntry& e) { return e.target == this && e.name == name.name; });
}

void Component::cancelInvoke() {
    if (!owner_) return;
    EngineAccess::forgetInvokes(this);
}

bool Component::isInvoking(const MessageName& name) const {
    if (!owner_) return false;
    for (auto& e : engineState().invokes)
        if (e.target == this && e.name == name.name) return true;
    return false;
}

bool Component::isInvoking() const {
    if (!owner_) return false;
    for (auto& e : engineState().invokes)
        if (e.target == this) return true;
    return false;
}

// This and the functions below are static and use no owner_, so they work from a detached
// component too.
GameObject* Component::instantiate(const Template& t) {
    return GameObject::instantiate(t);
}
GameObject* Component::instantiate(const Template& t, Vec3 position, Vec3 eulerAngles, Transform* parent) {
    return GameObject::instantiate(t, position, eulerAngles, parent);
}
GameObject* Component::instantiate(const Template& t, Transform* parent) {
    return GameObject::instantiate(t, parent);
}
void Component::destroy(GameObject* object, float delay) {
    GameObject::destroy(object, delay);
}
void Component::destroy(Component* component, float delay) {
    GameObject::destroy(component, delay);
}
void Component::dontDestroyOnLoad(GameObject* object) {
    GameObject::dontDestroyOnLoad(object);
}
GameObject* Component::find(std::string_view nameOrPath) {
    return GameObject::find(nameOrPath);
}
GameObject* Component::findWithTag(std::string_view tag) {
    return GameObject::findWithTag(tag);
}
