#pragma once
// What the player did this frame. A backend fills it once per frame, before anything
// else runs; game code only reads it through the static queries.
#include "platform/core/Math.h"

#include <array>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

enum class Key {
    Escape, // also the phone's back key
    Left,
    Right,
    Up,
    Down,
    A,
    D,
    W,
    S,
    Space,
    Enter,
    // The drag race's pedals and gear lever.
    R,
    E,
    F,
    LeftShift,
    RightShift,
    KeypadEnter,
    // The number row's first four digits (the keypad's too).
    Digit1,
    Digit2,
    Digit3,
    Digit4,
    // Moves the menus' focus.
    Tab,
    Count
};

// The phone's back key arrives as Escape.
inline constexpr Key KeyBack = Key::Escape;

// "escape" (or "back"), "left", "right", "up", "down", "a", "d", "w", "s", "space", "enter",
// "r", "e", "f", "leftshift", "rightshift", "keypadenter", "1".."4", "tab"; any letter case.
std::optional<Key> keyFromName(std::string_view name);
const char* keyName(Key key);

// Which pointer an event belongs to: the mouse is always 0, and each finger on the screen
// has its own number from 1 for as long as it touches (a later finger may get it again).
using PointerId = int;
inline constexpr PointerId MousePointer = 0;

struct InputEvent {
    enum class Type { KeyDown, KeyUp, KeyPress, Tap, PointerDown, PointerMove, PointerUp, Tilt };
    Type type = Type::KeyDown;
    Key key = Key::Escape;
    Vec2 position{};
    Vec3 tilt{};
    PointerId pointer = MousePointer;

    static InputEvent keyDown(Key k) { return {Type::KeyDown, k, {}, {}}; }
    static InputEvent keyUp(Key k) { return {Type::KeyUp, k, {}, {}}; }
    // Down in the frame it is delivered, up in the next one.
    static InputEvent press(Key k) { return {Type::KeyPress, k, {}, {}}; }
    static InputEvent tap(float x, float y, PointerId id = MousePointer) {
        return {Type::Tap, Key::Escape, {x, y}, {}, id};
    }
    static InputEvent pointerDown(float x, float y, PointerId id = MousePointer) {
        return {Type::PointerDown, Key::Escape, {x, y}, {}, id};
    }
    static InputEvent pointerMove(float x, float y, PointerId id = MousePointer) {
        return {Type::PointerMove, Key::Escape, {x, y}, {}, id};
    }
    static InputEvent pointerUp(float x, float y, PointerId id = MousePointer) {
        return {Type::PointerUp, Key::Escape, {x, y}, {}, id};
    }
    static InputEvent setTilt(Vec3 g) { return {Type::Tilt, Key::Escape, {}, g}; }
};

// One pointer that is down, or went up this frame.
struct Pointer {
    PointerId id = MousePointer;
    // Window pixels, now and where it went down.
    Vec2 position{};
    Vec2 pressPosition{};
    // How far it moved this frame.
    Vec2 delta{};
    bool held = false;
    bool down = false; // went down this frame
    bool up = false;   // went up this frame
};

class Input {
public:
    // --- what game code reads ---
    static bool getKey(Key k);     // held
    static bool getKeyDown(Key k); // went down this frame
    static bool getKeyUp(Key k);   // went up this frame
    static bool anyKeyDown();
    // Taps completed this frame, in screen pixels (origin top left), whichever pointer made them.
    static const std::vector<Vec2>& taps();
    // Every pointer held now or released this frame, in the order they went down.
    static const std::vector<Pointer>& pointers();
    // That pointer if it is held or went up this frame, else nullptr.
    static const Pointer* pointer(PointerId id);
    // The primary pointer, for code that follows one pointer only: the one that went down
    // while no primary was held, until it goes up. Meanwhile the position is where any
    // pointer last moved, went down or up.
    static bool pointerHeld();
    static bool pointerDown(); // pressed this frame
    static bool pointerUp();   // released this frame
    static Vec2 pointerPosition();
    // Accelerometer reading in g, as the device reports it; x grows when tilted right.
    static Vec3 tilt();
    // True from a key going down until a pointer goes down or taps: the screens show key
    // hints only to a player who is using the keyboard.
    static bool keyboardLastUsed();

    // --- what a backend writes ---
    static Input& current();
    // Clears the this-frame flags and taps; held keys and the pointer stay held.
    void beginFrame();
    void pressKey(Key k);
    void releaseKey(Key k);
    void tap(Vec2 position, PointerId id = MousePointer);
    void pointerPress(Vec2 position, PointerId id = MousePointer);
    void pointerMove(Vec2 position, PointerId id = MousePointer);
    void pointerRelease(Vec2 position, PointerId id = MousePointer);
    void setTilt(Vec3 g);
    // One event as it stands; a KeyPress only goes down here (its sender lets it up).
    void apply(const InputEvent& e);
    // Everything up, no taps, tilt zero, nothing injected.
    void clear();

    // --- what game code may feed in, whatever the backend ---
    // An event for the next frame, applied after the backend's own input, so scripted
    // players and drivers steer a windowed run exactly as they steer a headless one.
    static void inject(InputEvent e);
    // The engine calls this once per frame, right after the backend has polled.
    void applyInjected();

    // Sees every event as it reaches the frame, the backend's and the injected ones alike
    // (a press as its down and, a frame later, its up; tilt only when it changes), so a run
    // can be written down and played again. One watcher at a time; empty to stop.
    static void setObserver(std::function<void(const InputEvent&)> observer);

private:
    static constexpr std::size_t N = static_cast<std::size_t>(Key::Count);
    std::array<bool, N> held_{}, down_{}, up_{};
    std::vector<Vec2> taps_;
    std::vector<Pointer> pointers_;
    // The primary pointer's flags and position; primary_ is set while it is held.
    std::optional<PointerId> primary_;
    bool pointerHeld_ = false, pointerDown_ = false, pointerUp_ = false;
    Vec2 pointer_{};
    Pointer* find(PointerId id);
    bool isPrimary(PointerId id) const { return !primary_ || *primary_ == id; }
    Vec3 tilt_{};
    bool keyboardLast_ = false;
    std::vector<InputEvent> injected_;
    std::vector<Key> releaseInjected_;
};
