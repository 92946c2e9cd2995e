/*
 * Turns keys, pad buttons, device tilt and scripted events into one set of game actions that can
 * be queried as down, held or up. Actions::update runs in the engine's input phase: it clears the
 * previous edges, ends one-frame presses, reads keys, pad and tilt, and finally applies injected
 * events. Pad changes reported through setPadButton wait as flags until that update. The state
 * lives in one State object, so reset can replace it whole.
 */
#include "platform/input/Actions.h"

#include "platform/core/Engine.h"

#include <cctype>
#include <string>

namespace {
constexpr std::size_t N = static_cast<std::size_t>(Accion::Count);
constexpr std::size_t P = static_cast<std::size_t>(PadButton::Count);

// Lower case, and in the order of Accion's values, because the index is cast to and from the enum.
// The assertion below checks the count but not the order.
constexpr const char* names[] = {"carrilizquierda", "carrilderecha", "ranura0",      "ranura1",
                                 "ranura2",         "ranura3",       "pausa",        "atras",
                                 "acelerador",      "embrague",      "cambioarriba", "cambioabajo"};
static_assert(sizeof(names) / sizeof(names[0]) == N);

std::size_t idx(Accion a) {
    return static_cast<std::size_t>(a);
}
std::size_t idx(PadButton b) {
    return static_cast<std::size_t>(b);
}

// down and up are edges that last until the next update; fromKeys and fromPad are levels rebuilt
// by it; holds persists until a release. The pad arrays gather button changes between updates.
struct State {
    std::vector<KeyBinding> keys = Actions::defaultKeyBindings();
    std::vector<PadBinding> pads = Actions::defaultPadBindings();
    std::array<bool, N> down{}, up{};
    std::array<bool, N> fromKeys{}, fromPad{}, holds{};
    // Presses made since the last update: down until the next one lets them go.
    std::array<bool, N> pressed{};
    std::array<bool, P> padHeld{}, padDown{}, padUp{}, padReleaseLater{};
    std::vector<ActionEvent> injected;
    bool tiltSteering = false;
    float tiltThreshold = 0.35f;
    int tiltSide = 0;
};

State& state() {
    static State s;
    return s;
}

void wentDown(State& s, Accion a) {
    s.down[idx(a)] = true;
}
void wentUp(State& s, Accion a) {
    s.up[idx(a)] = true;
}

void pressNow(State& s, Accion a) {
    wentDown(s, a);
    // Makes held() true until the next update, which turns the press into an up edge.
    s.pressed[idx(a)] = true;
}

void apply(State& s, const ActionEvent& e) {
    const std::size_t i = idx(e.accion);
    switch (e.type) {
    case ActionEvent::Type::Press:
        pressNow(s, e.accion);
        break;
    case ActionEvent::Type::Hold:
        // A repeated hold gives no second down edge, and a release without a hold gives no up
        // edge.
        if (!s.holds[i]) wentDown(s, e.accion);
        s.holds[i] = true;
        break;
    case ActionEvent::Type::Release:
        if (s.holds[i]) wentUp(s, e.accion);
        s.holds[i] = false;
        break;
    }
}

// Registers during static initialisation; nothing reads the variable, only the call matters.
[[maybe_unused]] const bool registered =
    Engine::addModule({"actions", &Actions::reset, {{FramePhase::Input, &Actions::update}}});
} // namespace

std::optional<Accion> accionFromName(std::string_view name) {
    std::string lower;
    for (char c : name) lower += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    for (std::size_t i = 0; i < N; ++i)
        if (lower == names[i]) return static_cast<Accion>(i);
    return std::nullopt;
}

const char* accionName(Accion a) {
    return a < Accion::Count ? names[idx(a)] : "?";
}

std::vector<KeyBinding> Actions::defaultKeyBindings() {
    return {
        {Key::A, Accion::CarrilIzquierda},      {Key::W, Accion::CarrilIzquierda},
        {Key::Left, Accion::CarrilIzquierda},   {Key::D, Accion::CarrilDerecha},
        {Key::S, Accion::CarrilDerecha},        {Key::Right, Accion::CarrilDerecha},
        {Key::Escape, Accion::Atras},           {Key::R, Accion::Acelerador},
        {Key::KeypadEnter, Accion::Acelerador}, {Key::E, Accion::Embrague},
        {Key::LeftShift, Accion::Embrague},     {Key::RightShift, Accion::Embrague},
        {Key::F, Accion::CambioArriba},
    };
}

std::vector<PadBinding> Actions::defaultPadBindings() {
    // A lane race and a drag race never run at once, so a button may serve one action of each.
    return {
        {PadButton::DPadLeft, Accion::CarrilIzquierda},
        {PadButton::DPadRight, Accion::CarrilDerecha},
        {PadButton::LeftShoulder, Accion::CarrilIzquierda},
        {PadButton::RightShoulder, Accion::CarrilDerecha},
        {PadButton::A, Accion::Ranura0},
        {PadButton::X, Accion::Ranura1},
        {PadButton::Y, Accion::Ranura2},
        {PadButton::DPadDown, Accion::Ranura3},
        {PadButton::B, Accion::Atras},
        {PadButton::Back, Accion::Atras},
        {PadButton::Start, Accion::Pausa},
        {PadButton::RightTrigger, Accion::Acelerador},
        {PadButton::LeftTrigger, Accion::Embrague},
        {PadButton::DPadUp, Accion::CambioArriba},
        {PadButton::DPadDown, Accion::CambioAbajo},
    };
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

bool Actions::held(Accion a) {
    if (a >= Accion::Count) return false;
    const State& s = state();
    const std::size_t i = idx(a);
    // Sources are combined, so letting go of a key does not end an action that a pad button or a
    // hold still keeps down.
    return s.fromKeys[i] || s.fromPad[i] || s.holds[i] || s.pressed[i];
}
bool Actions::down(Accion a) {
    return a < Accion::Count && state().down[idx(a)];
}
bool Actions::up(Accion a) {
    return a < Accion::Count && state().up[idx(a)];
}

void Actions::press(Accion a) {
    // Acts at once, unlike inject, which waits for the next update.
    if (a < Accion::Count) pressNow(state(), a);
}
void Actions::hold(Accion a) {
    if (a < Accion::Count) apply(state(), ActionEvent::hold(a));
}
void Actions::release(Accion a) {
    if (a < Accion::Count) apply(state(), ActionEvent::release(a));
}

void Actions::inject(ActionEvent e) {
    // Queued events are applied in order at the end of the next update, after its clearing step,
    // so their edges survive for that frame's readers.
    if (e.accion < Accion::Count) state().injected.push_back(e);
}

void Actions::setPadButton(PadButton b, bool isDown) {
    if (b >= PadButton::Count) return;
    State& s = state();
    const std::size_t i = idx(b);
    if (isDown) {
        if (!s.padHeld[i]) s.padDown[i] = true;
        s.padHeld[i] = true;
        // Pressing again before a delayed release is carried out cancels it, so the button stays
        // held with no second down edge.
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
        // Runs before the sources are read, so a press made later in this update lasts until the
        // next one.
        if (s.pressed[i]) s.up[i] = true;
        s.pressed[i] = false;
    }

    s.fromKeys.fill(false);
    for (const KeyBinding& k : s.keys) {
        // Callers can replace the table, so an out-of-range action is skipped before it is used as
        // an index.
        if (k.accion >= Accion::Count) continue;
        if (Input::getKeyDown(k.key)) wentDown(s, k.accion);
        if (Input::getKeyUp(k.key)) wentUp(s, k.accion);
        if (Input::getKey(k.key)) s.fromKeys[idx(k.accion)] = true;
    }

    s.fromPad.fill(false);
    for (const PadBinding& p : s.pads) {
        if (p.accion >= Accion::Count || p.button >= PadButton::Count) continue;
        const std::size_t b = idx(p.button);
        if (s.padDown[b]) wentDown(s, p.accion);
        if (s.padUp[b]) wentUp(s, p.accion);
        if (s.padHeld[b]) s.fromPad[idx(p.accion)] = true;
    }
    s.padDown.fill(false);
    s.padUp.fill(false);
    // Runs after the flags are cleared, so the up edge set here is kept for the next update. A
    // quick tap thus reads as down and held in one update and as up in the following one.
    for (std::size_t b = 0; b < P; ++b)
        if (s.padReleaseLater[b]) {
            s.padReleaseLater[b] = false;
            s.padHeld[b] = false;
            s.padUp[b] = true;
        }

    if (s.tiltSteering) {
        const float x = Input::tilt().x;
        const int side = x > s.tiltThreshold ? 1 : x < -s.tiltThreshold ? -1 : 0;
        // With the default threshold of 0.35, x = 0.5 gives side 1 and one press of CarrilDerecha;
        // keeping the tilt adds nothing. Returning inside the band, or swinging to the other side,
        // allows another press.
        if (side != 0 && side != s.tiltSide)
            pressNow(s, side > 0 ? Accion::CarrilDerecha : Accion::CarrilIzquierda);
        s.tiltSide = side;
    }

    // Taken first: a reader of these may inject the next frame's.
    std::vector<ActionEvent> events;
    events.swap(s.injected);
    for (const ActionEvent& e : events) apply(s, e);
}

void Actions::reset() {
    // Bindings and tilt settings return to their defaults too, and queued events and held pad
    // buttons are dropped.
    state() = State{};
}
