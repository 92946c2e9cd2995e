#include "platform/input/Actions.h"

#include "platform/core/Engine.h"

#include <cctype>

namespace {
constexpr std::size_t N = static_cast<std::size_t>(Actions::capacity);
constexpr std::size_t P = static_cast<std::size_t>(PadButton::Count);

bool valid(ActionId a) {
    return a >= 0 && a < Actions::capacity;
}
std::size_t idx(ActionId a) {
    return static_cast<std::size_t>(a);
}
std::size_t idx(PadButton b) {
    return static_cast<std::size_t>(b);
}

// The game's, kept across resets.
ActionDefaults& installed() {
    static ActionDefaults d;
    return d;
}

struct State {
    std::vector<KeyBinding> keys = installed().keys;
    std::vector<PadBinding> pads = installed().pads;
    std::array<bool, N> down{}, up{};
    std::array<bool, N> fromKeys{}, fromPad{}, holds{};
    // Presses made since the last update: down until the next one lets them go.
    std::array<bool, N> pressed{};
    std::array<bool, P> padHeld{}, padDown{}, padUp{}, padReleaseLater{};
    std::vector<ActionEvent> injected;
    std::vector<std::pair<PadButton, bool>> injectedPad;
    bool tiltSteering = false;
    float tiltThreshold = 0.35f;
    int tiltSide = 0;
};

State& state() {
    static State s;
    return s;
}

// Outside the state, which a reset replaces.
struct Observers {
    std::function<void(const ActionEvent&)> injected;
    std::function<void(PadButton, bool)> pad;
};
Observers& observers() {
    static Observers o;
    return o;
}

constexpr const char* padNames[] = {"a",
                                    "b",
                                    "x",
                                    "y",
                                    "back",
                                    "start",
                                    "leftshoulder",
                                    "rightshoulder",
                                    "dpadup",
                                    "dpaddown",
                                    "dpadleft",
                                    "dpadright",
                                    "lefttrigger",
                                    "righttrigger"};
static_assert(sizeof(padNames) / sizeof(padNames[0]) == P);

void wentDown(State& s, ActionId a) {
    s.down[idx(a)] = true;
}
void wentUp(State& s, ActionId a) {
    s.up[idx(a)] = true;
}

void pressNow(State& s, ActionId a) {
    wentDown(s, a);
    s.pressed[idx(a)] = true;
}

void apply(State& s, const ActionEvent& e) {
    const std::size_t i = idx(e.action);
    switch (e.type) {
    case ActionEvent::Type::Press:
        pressNow(s, e.action);
        break;
    case ActionEvent::Type::Hold:
        if (!s.holds[i]) wentDown(s, e.action);
        s.holds[i] = true;
        break;
    case ActionEvent::Type::Release:
        if (s.holds[i]) wentUp(s, e.action);
        s.holds[i] = false;
        break;
    }
}

// Registers during static initialisation; nothing reads the variable, only the call matters.
[[maybe_unused]] const bool registered =
    Engine::addModule({"actions", &Actions::reset, {{FramePhase::Input, &Actions::update}}});
} // namespace

void Actions::setDefaults(ActionDefaults d) {
    installed() = std::move(d);
    State& s = state();
    s.keys = installed().keys;
    s.pads = installed().pads;
}
const ActionDefaults& Actions::defaults() {
    return installed();
}

const std::vector<KeyBinding>& Actions::keyBindings() {
    return state().keys;
}
void Actions::setKeyBindings(std::vector<KeyBinding> table) {
    state().keys = std::move(table);
}
const std::vector<PadBinding>& Actions::padBindings() {
    return state().pads;
}
void Actions::setPadBindings(std::vector<PadBinding> table) {
    state().pads = std::move(table);
}

bool Actions::held(ActionId a) {
    if (!valid(a)) return false;
    const State& s = state();
    const std::size_t i = idx(a);
    return s.fromKeys[i] || s.fromPad[i] || s.holds[i] || s.pressed[i];
}
bool Actions::down(ActionId a) {
    return valid(a) && state().down[idx(a)];
}
bool Actions::up(ActionId a) {
    return valid(a) && state().up[idx(a)];
}

void Actions::press(ActionId a) {
    if (valid(a)) pressNow(state(), a);
}
void Actions::hold(ActionId a) {
    if (valid(a)) apply(state(), ActionEvent::hold(a));
}
void Actions::release(ActionId a) {
    if (valid(a)) apply(state(), ActionEvent::release(a));
}

void Actions::inject(ActionEvent e) {
    if (valid(e.action)) state().injected.push_back(e);
}

std::optional<PadButton> padButtonFromName(std::string_view name) {
    std::string lower;
    for (char c : name) lower += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    for (std::size_t i = 0; i < P; ++i)
        if (lower == padNames[i]) return static_cast<PadButton>(i);
    return std::nullopt;
}

const char* padButtonName(PadButton b) {
    return b < PadButton::Count ? padNames[idx(b)] : "?";
}

void Actions::setObservers(std::function<void(const ActionEvent&)> injected,
                           std::function<void(PadButton, bool)> pad) {
    observers() = {std::move(injected), std::move(pad)};
}

void Actions::injectPad(PadButton b, bool isDown) {
    if (b < PadButton::Count) state().injectedPad.emplace_back(b, isDown);
}

void Actions::setPadButton(PadButton b, bool isDown) {
    if (b >= PadButton::Count) return;
    if (observers().pad) observers().pad(b, isDown);
    State& s = state();
    const std::size_t i = idx(b);
    if (isDown) {
        if (!s.padHeld[i]) s.padDown[i] = true;
        s.padHeld[i] = true;
        s.padReleaseLater[i] = false;
    } else if (s.padHeld[i]) {
        // Down and up before the game saw it: let it see the button down first.
        if (s.padDown[i])
            s.padReleaseLater[i] = true;
        else {
            s.padUp[i] = true;
            s.padHeld[i] = false;
        }
    }
}

void Actions::padDisconnected() {
    // Goes through setPadButton so that held buttons still produce their up edges.
    for (std::size_t i = 0; i < P; ++i) setPadButton(static_cast<PadButton>(i), false);
}

bool Actions::padButton(PadButton b) {
    return b < PadButton::Count && state().padHeld[idx(b)];
}

void Actions::setTiltSteering(bool on, float umbral) {
    State& s = state();
    s.tiltSteering = on;
    s.tiltThreshold = umbral;
    // Forgetting the side lets a device already tilted past the threshold count as a fresh
    // crossing.
    s.tiltSide = 0;
}

void Actions::update() {
    State& s = state();
    s.down.fill(false);
    s.up.fill(false);
    for (std::size_t i = 0; i < N; ++i) {
        if (s.pressed[i]) s.up[i] = true;
        s.pressed[i] = false;
    }

    s.fromKeys.fill(false);
    for (const KeyBinding& k : s.keys) {
        if (!valid(k.action)) continue;
        if (Input::getKeyDown(k.key)) wentDown(s, k.action);
        if (Input::getKeyUp(k.key)) wentUp(s, k.action);
        if (Input::getKey(k.key)) s.fromKeys[idx(k.action)] = true;
    }

    // After the backend's own buttons, as injected input always comes.
    std::vector<std::pair<PadButton, bool>> pads;
    pads.swap(s.injectedPad);
    for (const auto& [b, isDown] : pads) setPadButton(b, isDown);

    s.fromPad.fill(false);
    for (const PadBinding& p : s.pads) {
        if (!valid(p.action) || p.button >= PadButton::Count) continue;
        const std::size_t b = idx(p.button);
        if (s.padDown[b]) wentDown(s, p.action);
        if (s.padUp[b]) wentUp(s, p.action);
        if (s.padHeld[b]) s.fromPad[idx(p.action)] = true;
    }
    s.padDown.fill(false);
    s.padUp.fill(false);
    for (std::size_t b = 0; b < P; ++b)
        if (s.padReleaseLater[b]) {
            s.padReleaseLater[b] = false;
            s.padHeld[b] = false;
            s.padUp[b] = true;
        }

    if (s.tiltSteering) {
        const float x = Input::tilt().x;
        const int side = x > s.tiltThreshold ? 1 : x < -s.tiltThreshold ? -1 : 0;
        const ActionId toward = side > 0 ? installed().tiltRight : installed().tiltLeft;
        if (side != 0 && side != s.tiltSide && valid(toward)) pressNow(s, toward);
        s.tiltSide = side;
    }

    // Taken first: a reader of these may inject the next frame's.
    std::vector<ActionEvent> events;
    events.swap(s.injected);
    for (const ActionEvent& e : events) {
        if (observers().injected) observers().injected(e);
        apply(s, e);
    }
}

void Actions::reset() {
    // Bindings and tilt settings return to their defaults too, and queued events and held pad
    // buttons are dropped.
    state() = State{};
}
