#pragma once
// What the player wants, whatever they used to say it. Keys (through a table of bindings),
// gamepad buttons, touch areas, tilt, input scripts and the built-in drivers all write
// actions; the game reads actions and never asks which key was pressed.
//
// An action is held while any of its inputs holds it. It goes down in a frame when one of
// its inputs went down in that frame, and up when one of them let go: two keys bound to
// the same action each count, as two separate keys always did.
#include "platform/input/Input.h"

#include <array>
#include <optional>
#include <string_view>
#include <vector>

enum class Accion {
    CarrilIzquierda,
    CarrilDerecha,
    Ranura0,
    Ranura1,
    Ranura2,
    Ranura3,
    Pausa,
    Atras,
    Acelerador,
    Embrague,
    CambioArriba,
    CambioAbajo,
    Count
};

// "carrilizquierda", "carrilderecha", "ranura0".."ranura3", "pausa", "atras", "acelerador",
// "embrague", "cambioarriba", "cambioabajo"; any letter case.
std::optional<Accion> accionFromName(std::string_view name);
const char* accionName(Accion a);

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

struct KeyBinding {
    Key key;
    Accion accion;
};
struct PadBinding {
    PadButton button;
    Accion accion;
};

// A press, hold or release of an action for the next frame (see Actions::inject).
struct ActionEvent {
    enum class Type { Press, Hold, Release };
    Type type = Type::Press;
    Accion accion = Accion::Atras;
    static ActionEvent press(Accion a) { return {Type::Press, a}; }
    static ActionEvent hold(Accion a) { return {Type::Hold, a}; }
    static ActionEvent release(Accion a) { return {Type::Release, a}; }
};

class Actions {
public:
    // --- what game code reads ---
    static bool held(Accion a);
    static bool down(Accion a); // went down this frame
    static bool up(Accion a);   // went up this frame

    // --- what writes them ---
    // The tables the keyboard and the gamepad go through. Defaults: the lane keys (A, W,
    // Left / D, S, Right), Escape as back, and the drag race's R or keypad Enter
    // (accelerator), E or either Shift (clutch), F (change up).
    static const std::vector<KeyBinding>& keyBindings();
    static void setKeyBindings(std::vector<KeyBinding> table);
    static const std::vector<PadBinding>& padBindings();
    static void setPadBindings(std::vector<PadBinding> table);
    static std::vector<KeyBinding> defaultKeyBindings();
    static std::vector<PadBinding> defaultPadBindings();

    // A touch area or a button on the screen: down now, for whoever reads later in this
    // frame, and up in the next one.
    static void press(Accion a);
    // Held by a touch area, a pedal or anything else that holds: on until released.
    static void hold(Accion a);
    static void release(Accion a);

    // An action for the next frame, applied after the keys, so input scripts and drivers
    // steer a windowed run exactly as they steer a headless one (as Input::inject does).
    static void inject(ActionEvent e);

    // The gamepad, as the backend sees it. A controller that goes away lets go of all its
    // buttons.
    static void setPadButton(PadButton b, bool down);
    static void padDisconnected();
    static bool padButton(PadButton b);

    // Tilt steering: past `umbral` g to one side the car changes lane once that way, and
    // the tilt must come back inside the threshold before it changes again. Off unless a
    // control layout turns it on.
    static void setTiltSteering(bool on, float umbral = 0.35f);

    // The engine's Input phase: bring the frame's actions up to date from the keys, the
    // gamepad, the tilt and the injected events.
    static void update();
    static void reset();
};
