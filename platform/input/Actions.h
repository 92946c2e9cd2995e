#pragma once
// What the player wants, whatever they used to say it. Keys (through a table of bindings),
// gamepad buttons, touch areas, tilt, input scripts and the built-in drivers all write
// actions; the game reads actions and never asks which key was pressed.
//
// An action is a small number the game gives its meaning to, usually through an enum of its
// own that it marks with `isActionEnum` so the calls below take it as it is:
//     enum class Control { Left, Right, Fire };
//     template <> inline constexpr bool isActionEnum<Control> = true;
//     if (Actions::down(Control::Fire)) fire();
//
// An action is held while any of its inputs holds it. It goes down in a frame when one of
// its inputs went down in that frame, and up when one of them let go: two keys bound to
// the same action each count, as two separate keys always did.
#include "platform/input/Input.h"

#include <array>
#include <functional>
#include <optional>
#include <string_view>
#include <type_traits>
#include <vector>

using ActionId = int;
inline constexpr ActionId noAction = -1;

template <class E> inline constexpr bool isActionEnum = false;
template <class E>
concept ActionEnum = std::is_enum_v<E> && isActionEnum<E>;

template <ActionEnum E> constexpr ActionId actionId(E a) {
    return static_cast<ActionId>(a);
}

// The buttons of a game controller, named by where they sit (the bottom face button is A).
enum class PadButton {
    A,
    B,
    X,
    Y,
    Back,
    Start,
    LeftShoulder,
    RightShoulder,
    DPadUp,
    DPadDown,
    DPadLeft,
    DPadRight,
    LeftTrigger, // an analogue trigger pulled past half way
    RightTrigger,
    Count
};

// "a", "b", "x", "y", "back", "start", "leftshoulder", "rightshoulder", "dpadup", "dpaddown",
// "dpadleft", "dpadright", "lefttrigger", "righttrigger"; any letter case.
std::optional<PadButton> padButtonFromName(std::string_view name);
const char* padButtonName(PadButton b);

struct KeyBinding {
    Key key;
    ActionId action;
    constexpr KeyBinding(Key k, ActionId a) : key(k), action(a) {}
    template <ActionEnum E> constexpr KeyBinding(Key k, E a) : key(k), action(actionId(a)) {}
};
struct PadBinding {
    PadButton button;
    ActionId action;
    constexpr PadBinding(PadButton b, ActionId a) : button(b), action(a) {}
    template <ActionEnum E> constexpr PadBinding(PadButton b, E a) : button(b), action(actionId(a)) {}
};

// What the game gives the engine once: its bindings, and which of its actions the engine
// itself answers (the back key takes `back`; tilt steering presses `tiltLeft`/`tiltRight`).
struct ActionDefaults {
    std::vector<KeyBinding> keys;
    std::vector<PadBinding> pads;
    ActionId back = noAction;
    ActionId tiltLeft = noAction, tiltRight = noAction;
};

// A press, hold or release of an action for the next frame (see Actions::inject).
struct ActionEvent {
    enum class Type { Press, Hold, Release };
    Type type = Type::Press;
    ActionId action = noAction;
    static ActionEvent press(ActionId a) { return {Type::Press, a}; }
    static ActionEvent hold(ActionId a) { return {Type::Hold, a}; }
    static ActionEvent release(ActionId a) { return {Type::Release, a}; }
    template <ActionEnum E> static ActionEvent press(E a) { return press(actionId(a)); }
    template <ActionEnum E> static ActionEvent hold(E a) { return hold(actionId(a)); }
    template <ActionEnum E> static ActionEvent release(E a) { return release(actionId(a)); }
};

class Actions {
public:
    // Action ids run from 0 to capacity - 1; any other id is never held.
    static constexpr ActionId capacity = 32;

    // --- what game code reads ---
    static bool held(ActionId a);
    static bool down(ActionId a); // went down this frame
    static bool up(ActionId a);   // went up this frame
    template <ActionEnum E> static bool held(E a) { return held(actionId(a)); }
    template <ActionEnum E> static bool down(E a) { return down(actionId(a)); }
    template <ActionEnum E> static bool up(E a) { return up(actionId(a)); }

    // --- what writes them ---
    // The game's defaults, kept for the rest of the process (Engine::reset puts them back,
    // as it does with the tables below) and in force from now.
    static void setDefaults(ActionDefaults d);
    static const ActionDefaults& defaults();
    // The tables the keyboard and the gamepad go through, the defaults' until changed.
    static const std::vector<KeyBinding>& keyBindings();
    static void setKeyBindings(std::vector<KeyBinding> table);
    static const std::vector<PadBinding>& padBindings();
    static void setPadBindings(std::vector<PadBinding> table);

    // A touch area or a button on the screen: down now, for whoever reads later in this
    // frame, and up in the next one.
    static void press(ActionId a);
    // Held by a touch area, a pedal or anything else that holds: on until released.
    static void hold(ActionId a);
    static void release(ActionId a);
    template <ActionEnum E> static void press(E a) { press(actionId(a)); }
    template <ActionEnum E> static void hold(E a) { hold(actionId(a)); }
    template <ActionEnum E> static void release(E a) { release(actionId(a)); }

    // An action for the next frame, applied after the keys, so input scripts and drivers
    // steer a windowed run exactly as they steer a headless one (as Input::inject does).
    static void inject(ActionEvent e);

    // The gamepad, as the backend sees it. A controller that goes away lets go of all its
    // buttons.
    static void setPadButton(PadButton b, bool down);
    static void padDisconnected();
    static bool padButton(PadButton b);
    // A gamepad button for the next frame, as if the backend had seen it then.
    static void injectPad(PadButton b, bool down);

    // Sees the injected actions as the frame takes them and every gamepad button change
    // (the backend's and the injected ones), so a run can be written down and played again.
    // One watcher of each at a time; empty to stop.
    static void setObservers(std::function<void(const ActionEvent&)> injected,
                             std::function<void(PadButton, bool)> pad);

    // Tilt steering: past `umbral` g to one side presses that side's action once (the
    // defaults' tiltLeft or tiltRight), and the tilt must come back inside the threshold
    // before it presses again. Off unless a control layout turns it on.
    static void setTiltSteering(bool on, float umbral = 0.35f);

    // The engine's Input phase: bring the frame's actions up to date from the keys, the
    // gamepad, the tilt and the injected events.
    static void update();
    static void reset();
};
