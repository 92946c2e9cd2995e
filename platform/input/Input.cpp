#include "platform/input/Input.h"

#include <cctype>

namespace {
constexpr const char* names[] = {
    "escape", "left", "right", "up",        "down",       "a",           "d", "w", "s", "space", "enter",
    "r",      "e",    "f",     "leftshift", "rightshift", "keypadenter", "1", "2", "3", "4",     "tab"};
static_assert(sizeof(names) / sizeof(names[0]) == static_cast<std::size_t>(Key::Count));
std::size_t idx(Key k) {
    return static_cast<std::size_t>(k);
}

// Outside the Input itself, which clear() resets by assignment.
std::function<void(const InputEvent&)>& observer() {
    static std::function<void(const InputEvent&)> f;
    return f;
}
void observe(const InputEvent& e) {
    if (observer()) observer()(e);
}
} // namespace

void Input::setObserver(std::function<void(const InputEvent&)> f) {
    observer() = std::move(f);
}

std::optional<Key> keyFromName(std::string_view name) {
    std::string lower;
    for (char c : name) lower += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    // An alias outside the table, so keyName gives "escape" for the same key.
    if (lower == "back") return Key::Escape;
    for (std::size_t i = 0; i < static_cast<std::size_t>(Key::Count); ++i)
        if (lower == names[i]) return static_cast<Key>(i);
    return std::nullopt;
}

const char* keyName(Key key) {
    return key < Key::Count ? names[idx(key)] : "?";
}

Input& Input::current() {
    static Input input;
    return input;
}

bool Input::getKey(Key k) {
    return k < Key::Count && current().held_[idx(k)];
}
bool Input::getKeyDown(Key k) {
    return k < Key::Count && current().down_[idx(k)];
}
bool Input::getKeyUp(Key k) {
    return k < Key::Count && current().up_[idx(k)];
}
bool Input::anyKeyDown() {
    for (bool b : current().down_)
        if (b) return true;
    return false;
}
const std::vector<Vec2>& Input::taps() {
    return current().taps_;
}
const std::vector<Pointer>& Input::pointers() {
    return current().pointers_;
}
const Pointer* Input::pointer(PointerId id) {
    return current().find(id);
}
Pointer* Input::find(PointerId id) {
    for (Pointer& p : pointers_)
        if (p.id == id) return &p;
    return nullptr;
}
bool Input::pointerHeld() {
    return current().pointerHeld_;
}
bool Input::pointerDown() {
    return current().pointerDown_;
}
bool Input::pointerUp() {
    return current().pointerUp_;
}
Vec2 Input::pointerPosition() {
    return current().pointer_;
}
Vec3 Input::tilt() {
    return current().tilt_;
}

void Input::beginFrame() {
    down_.fill(false);
    up_.fill(false);
    taps_.clear();
    pointerDown_ = pointerUp_ = false;
    // A released pointer stays listed, with held false, for the rest of its frame so that readers
    // can see its up flag. It leaves here, and the loop below meets only held ones.
    std::erase_if(pointers_, [](const Pointer& p) { return !p.held; });
    for (Pointer& p : pointers_) {
        p.down = p.up = false;
        p.delta = {};
    }
}

bool Input::keyboardLastUsed() {
    return current().keyboardLast_;
}

void Input::pressKey(Key k) {
    if (k >= Key::Count) return;
    observe(InputEvent::keyDown(k));
    keyboardLast_ = true;
    if (!held_[idx(k)]) down_[idx(k)] = true;
    held_[idx(k)] = true;
}

void Input::releaseKey(Key k) {
    if (k >= Key::Count) return;
    observe(InputEvent::keyUp(k));
    if (held_[idx(k)]) up_[idx(k)] = true;
    held_[idx(k)] = false;
}

void Input::tap(Vec2 p, PointerId id) {
    observe(InputEvent::tap(p.x, p.y, id));
    taps_.push_back(p);
    keyboardLast_ = false;
    if (!isPrimary(id)) return;
    pointer_ = p;
    pointerDown_ = pointerUp_ = true;
}

void Input::pointerPress(Vec2 p, PointerId id) {
    observe(InputEvent::pointerDown(p.x, p.y, id));
    keyboardLast_ = false;
    if (Pointer* q = find(id)) {
        if (!q->held)
            *q = {id, p, p, {}, true, true, q->up};
        else {
            q->delta = q->delta + (p - q->position);
            q->position = p;
        }
    } else {
        pointers_.push_back({id, p, p, {}, true, true, false});
    }
    if (!isPrimary(id)) return;
    primary_ = id;
    pointer_ = p;
    if (!pointerHeld_) pointerDown_ = true;
    pointerHeld_ = true;
}

void Input::pointerMove(Vec2 p, PointerId id) {
    observe(InputEvent::pointerMove(p.x, p.y, id));
    if (Pointer* q = find(id); q && q->held) {
        q->delta = q->delta + (p - q->position);
        q->position = p;
    }
    if (isPrimary(id)) pointer_ = p;
}

void Input::pointerRelease(Vec2 p, PointerId id) {
    observe(InputEvent::pointerUp(p.x, p.y, id));
    if (Pointer* q = find(id); q && q->held) {
        q->delta = q->delta + (p - q->position);
        q->position = p;
        q->held = false;
        q->up = true;
    }
    if (!isPrimary(id)) return;
    primary_.reset();
    pointer_ = p;
    if (pointerHeld_) pointerUp_ = true;
    pointerHeld_ = false;
}

void Input::setTilt(Vec3 g) {
    if (!(g.x == tilt_.x && g.y == tilt_.y && g.z == tilt_.z)) observe(InputEvent::setTilt(g));
    tilt_ = g;
}

void Input::clear() {
    *this = Input{};
}

void Input::apply(const InputEvent& e) {
    switch (e.type) {
    case InputEvent::Type::KeyDown:
    case InputEvent::Type::KeyPress:
        pressKey(e.key);
        break;
    case InputEvent::Type::KeyUp:
        releaseKey(e.key);
        break;
    case InputEvent::Type::Tap:
        tap(e.position, e.pointer);
        break;
    case InputEvent::Type::PointerDown:
        pointerPress(e.position, e.pointer);
        break;
    case InputEvent::Type::PointerMove:
        pointerMove(e.position, e.pointer);
        break;
    case InputEvent::Type::PointerUp:
        pointerRelease(e.position, e.pointer);
        break;
    case InputEvent::Type::Tilt:
        setTilt(e.tilt);
        break;
    }
}

void Input::inject(InputEvent e) {
    current().injected_.push_back(e);
}

void Input::applyInjected() {
    // Last frame's presses are let go before new events apply. If Space is injected as a KeyPress
    // in two frames running, the second frame shows up and down again; in the other order the key
    // would still be held and the second press would give no down.
    for (Key k : releaseInjected_) releaseKey(k);
    releaseInjected_.clear();
    // Taken first: a component reacting to one of these may inject the next frame's.
    std::vector<InputEvent> events;
    events.swap(injected_);
    for (const InputEvent& e : events) {
        apply(e);
        if (e.type == InputEvent::Type::KeyPress) releaseInjected_.push_back(e.key);
    }
}
