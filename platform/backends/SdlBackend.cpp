#include "platform/backends/SdlBackend.h"

#include "platform/audio/Audio.h"
#include "platform/audio/AudioSdl.h"
#include "platform/core/FrameRate.h"
#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/input/Actions.h"
#include "platform/render/Draw2D.h"
#include "platform/render/GlRenderer.h"
#include "platform/render/Png.h"
#include "platform/render/RenderScale.h"
#include "platform/services/Log.h"
#include "platform/services/Prefs.h"

#include <SDL.h>
#include <epoxy/gl.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <fstream>
#if defined(__linux__) && !defined(__ANDROID__)
#include <dlfcn.h>
#include <link.h>
#endif
#include <stdexcept>
#include <utility>

namespace {

// A release this close (window pixels) to its press is a tap; farther, a drag.
constexpr float tapSlop = 16;
// Emulated tilt: how far the arrows lean the "phone", and how fast (g per second).
constexpr float emulatedTiltMax = 0.6f;
// At this rate a full lean of 0.6 g takes 0.2 seconds.
constexpr float emulatedTiltRate = 3.0f;

std::optional<Key> keyOf(SDL_Keycode k) {
    switch (k) {
    case SDLK_ESCAPE:
    case SDLK_AC_BACK:
        return Key::Escape;
    case SDLK_LEFT:
        return Key::Left;
    case SDLK_RIGHT:
        return Key::Right;
    case SDLK_UP:
        return Key::Up;
    case SDLK_DOWN:
        return Key::Down;
    case SDLK_a:
        return Key::A;
    case SDLK_d:
        return Key::D;
    case SDLK_w:
        return Key::W;
    case SDLK_s:
        return Key::S;
    case SDLK_SPACE:
        return Key::Space;
    case SDLK_RETURN:
        return Key::Enter;
    case SDLK_KP_ENTER:
        return Key::KeypadEnter;
    case SDLK_r:
        return Key::R;
    case SDLK_e:
        return Key::E;
    case SDLK_f:
        return Key::F;
    case SDLK_LSHIFT:
        return Key::LeftShift;
    case SDLK_RSHIFT:
        return Key::RightShift;
    case SDLK_1:
    case SDLK_KP_1:
        return Key::Digit1;
    case SDLK_2:
    case SDLK_KP_2:
        return Key::Digit2;
    case SDLK_3:
    case SDLK_KP_3:
        return Key::Digit3;
    case SDLK_4:
    case SDLK_KP_4:
        return Key::Digit4;
    case SDLK_TAB:
        return Key::Tab;
    default:
        return std::nullopt;
    }
}

bool isArrow(Key k) {
    return k == Key::Left || k == Key::Right || k == Key::Up || k == Key::Down;
}

// One kind of GL context to ask for; create tries a list of these in order.
struct ContextKind {
    bool gles;
    int major, minor;
};

// SDL falls back to its offscreen driver by itself when nothing else opens; a window the
// player cannot see is no window, so that counts as no display.
bool realDriver() {
    // The name is null when no video driver is running, which also counts as no display.
    const char* d = SDL_GetCurrentVideoDriver();
    return d && std::string(d) != "offscreen" && std::string(d) != "dummy";
}

// With neither X nor Wayland announced, probing Wayland only prints noise; the console
// (KMS) is still worth a try.
void skipAbsentDisplays() {
#if defined(__linux__) && !defined(__ANDROID__)
    // A driver named in the environment is left alone. The hint outlives this call, so both
    // callers reset it when they are done.
    if (!std::getenv("SDL_VIDEODRIVER") && !std::getenv("DISPLAY") && !std::getenv("WAYLAND_DISPLAY"))
        SDL_SetHint(SDL_HINT_VIDEODRIVER, "KMSDRM");
#endif
}

// Keeps the GL driver's libraries loaded once they are in: a test suite that opens one
// window per test then loads the driver only once, and leak reports at exit can still name
// the driver's own frames.
void pinGlLibraries() {
#if defined(__linux__) && !defined(__ANDROID__)
    // Visits every library now in the process; returning 0 carries on to the next. The name is
    // matched anywhere in the path, and the main program's empty name matches nothing.
    dl_iterate_phdr(
        [](dl_phdr_info* info, std::size_t, void*) {
            const std::string name = info->dlpi_name ? info->dlpi_name : "";
            for (const char* part : {"EGL", "GL", "dri", "gallium", "glapi", "LLVM"})
                if (name.find(part) != std::string::npos) {
                    // Loads nothing new: RTLD_NODELETE marks the library already present as one
                    // never to unload, so the returned handle is not needed.
                    dlopen(name.c_str(), RTLD_NOW | RTLD_NOLOAD | RTLD_NODELETE);
                    break;
                }
            return 0;
        },
        nullptr);
#endif
}

} // namespace

bool SdlBackend::openUrl(const std::string& url) {
    return SDL_OpenURL(url.c_str()) == 0;
}

// Asks without leaving a trace: if video is already running it only looks at the driver, otherwise
// it starts video, looks and shuts it down again.
bool SdlBackend::displayAvailable() {
    if (SDL_WasInit(SDL_INIT_VIDEO)) return realDriver();
    skipAbsentDisplays();
    const bool up = SDL_InitSubSystem(SDL_INIT_VIDEO) == 0;
    // The driver has to be read before the shutdown below, after which there is no current driver
    // to name.
    const bool real = up && realDriver();
    if (up) SDL_QuitSubSystem(SDL_INIT_VIDEO);
    SDL_ResetHint(SDL_HINT_VIDEODRIVER);
    return real;
}

std::unique_ptr<SdlBackend> SdlBackend::create(const WindowOptions& o, std::string& error) {
    if (o.offscreen)
        SDL_SetHint(SDL_HINT_VIDEODRIVER, "offscreen");
    else
        skipAbsentDisplays();
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "0");
    // Touches arrive as touches and clicks as clicks; without these SDL also sends each as the
    // other, and one press would count twice.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        error = std::string("no display could be opened (") + SDL_GetError() + ")";
        SDL_ResetHint(SDL_HINT_VIDEODRIVER);
        return nullptr;
    }
    SDL_ResetHint(SDL_HINT_VIDEODRIVER);
    if (!o.offscreen && !realDriver()) {
        SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
        error = "no display could be opened";
        return nullptr;
    }
    std::unique_ptr<SdlBackend> b(new SdlBackend());
    b->fixedFrameTime_ = o.fixedFrameTime;
    b->offscreen_ = !realDriver();
    b->firstFrameMark_ = o.firstFrameMark;

#if defined(__ANDROID__) || defined(__IPHONEOS__)
    const bool gles = true;
#else
    const bool gles = o.preferGles;
#endif
    std::vector<ContextKind> kinds;
    if (gles)
        kinds = {{true, 3, 0}, {false, 3, 3}};
    else
        kinds = {{false, 3, 3}, {true, 3, 0}};

    Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    if (o.fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    std::string why;
    for (const ContextKind& k : kinds) {
        SDL_GL_ResetAttributes();
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK,
                            k.gles ? SDL_GL_CONTEXT_PROFILE_ES : SDL_GL_CONTEXT_PROFILE_CORE);
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, k.major);
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, k.minor);
        SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
        SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
        SDL_Window* w = SDL_CreateWindow(o.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                         std::max(o.width, 1), std::max(o.height, 1), flags);
        if (!w) {
            why = SDL_GetError();
            continue;
        }
        SDL_GLContext c = SDL_GL_CreateContext(w);
        if (!c) {
            why = SDL_GetError();
            SDL_DestroyWindow(w);
            continue;
        }
        b->window_ = w;
        b->context_ = c;
        b->gles_ = k.gles;
        break;
    }
    if (!b->context_) {
        error = "no OpenGL 3.3 or OpenGL ES 3.0 context could be made (" + why + ")";
        return nullptr;
    }
    pinGlLibraries();
    if (SDL_GL_SetSwapInterval(o.vsync ? 1 : 0) != 0 && o.vsync) {
        Log::info("window",
                  std::string("no vertical sync (") + SDL_GetError() + "); pacing frames to 60 a second");
        // Unpaced, a window with no vertical sync draws as fast as it can and keeps every
        // core busy for frames nobody sees.
        b->paceFrames_ = o.fixedFrameTime <= 0;
    }
    if (o.paceFixedFrames) b->paceFrames_ = true;
    try {
        b->renderer_ = std::make_unique<GlRenderer>(b->gles_);
    } catch (const std::exception& e) {
        error = e.what();
        return nullptr;
    }
    const auto* version = reinterpret_cast<const char*>(glGetString(GL_VERSION));
    const auto* renderer = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
    b->glDescription_ = std::string(b->gles_ ? "OpenGL ES " : "OpenGL ") + (version ? version : "?") +
                        " on " + (renderer ? renderer : "?");

    // One window at a time owns the sound device; a second one stays silent.
    if (o.sound.value_or(!o.offscreen && !(o.fixedFrameTime > 0)) && !Audio::output()) {
        b->audio_ = SdlAudioOutput::open();
        if (b->audio_) Audio::setOutput(b->audio_.get());
    }
    if (o.fixedFrameTime <= 0) b->autoScale_ = std::make_unique<AutoRenderScale>();
    b->updateSize();
    b->lastCounter_ = SDL_GetPerformanceCounter();
    return b;
}

SdlBackend::~SdlBackend() {
    // Audio holds a plain pointer, so the output is uninstalled before it is destroyed, and only
    // if it is still ours.
    if (audio_ && Audio::output() == audio_.get()) Audio::setOutput(nullptr);
    audio_.reset();
    if (accelerometer_) SDL_SensorClose(static_cast<SDL_Sensor*>(accelerometer_));
    if (pad_) {
        SDL_GameControllerClose(static_cast<SDL_GameController*>(pad_));
        Actions::padDisconnected();
    }
    if (SDL_WasInit(SDL_INIT_GAMECONTROLLER)) SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
    if (SDL_WasInit(SDL_INIT_SENSOR)) SDL_QuitSubSystem(SDL_INIT_SENSOR);
    // The renderer goes first because freeing GL objects needs a living context, and the context
    // goes before its window.
    renderer_.reset();
    if (context_) SDL_GL_DeleteContext(static_cast<SDL_GLContext>(context_));
    if (window_) SDL_DestroyWindow(static_cast<SDL_Window*>(window_));
    SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
}

void SdlBackend::updateSize() {
    auto* w = static_cast<SDL_Window*>(window_);
    SDL_GetWindowSize(w, &width_, &height_);
    SDL_GL_GetDrawableSize(w, &drawW_, &drawH_);
    if (width_ > 0 && height_ > 0) setScreenSize({static_cast<float>(width_), static_cast<float>(height_)});
}

void SdlBackend::setMinimised(bool m) {
    // SDL may report both minimised and hidden. Without this check the second report would save
    // the time scale already set to 0, and restoring would leave the game frozen.
    if (m == minimised_) return;
    minimised_ = m;
    if (audio_) audio_->pause(m);
    // A handler, when set, takes over entirely and the time scale is left to it; otherwise the
    // game is stopped here and resumed at the speed it had.
    if (onMinimise) {
        onMinimise(m);
    } else if (m) {
        savedTimeScale_ = Time::timeScale;
        Time::timeScale = 0;
    } else {
        Time::timeScale = savedTimeScale_;
    }
}

// A finger is known by device and finger number together, as two touch devices may use the same
// number. The pointer is good only until fingers_ grows or shrinks.
SdlBackend::Finger* SdlBackend::finger(long long touch, long long id) {
    for (Finger& f : fingers_)
        if (f.touch == touch && f.finger == id) return &f;
    return nullptr;
}

namespace {
// Buttons outside the table, such as the stick clicks, give nothing and are ignored.
std::optional<PadButton> padButtonOf(Uint8 b) {
    static constexpr std::pair<SDL_GameControllerButton, PadButton> table[] = {
        {SDL_CONTROLLER_BUTTON_A, PadButton::A},
        {SDL_CONTROLLER_BUTTON_B, PadButton::B},
        {SDL_CONTROLLER_BUTTON_X, PadButton::X},
        {SDL_CONTROLLER_BUTTON_Y, PadButton::Y},
        {SDL_CONTROLLER_BUTTON_BACK, PadButton::Back},
        {SDL_CONTROLLER_BUTTON_START, PadButton::Start},
        {SDL_CONTROLLER_BUTTON_LEFTSHOULDER, PadButton::LeftShoulder},
        {SDL_CONTROLLER_BUTTON_RIGHTSHOULDER, PadButton::RightShoulder},
        {SDL_CONTROLLER_BUTTON_DPAD_UP, PadButton::DPadUp},
        {SDL_CONTROLLER_BUTTON_DPAD_DOWN, PadButton::DPadDown},
        {SDL_CONTROLLER_BUTTON_DPAD_LEFT, PadButton::DPadLeft},
        {SDL_CONTROLLER_BUTTON_DPAD_RIGHT, PadButton::DPadRight},
    };
    for (const auto& [sdl, pad] : table)
        if (sdl == b) return pad;
    return std::nullopt;
}
} // namespace

// Follows one controller at a time; events from another are dropped by comparing instance numbers.
void SdlBackend::gamepadEvent(const void* sdlEvent) {
    const SDL_Event& e = *static_cast<const SDL_Event*>(sdlEvent);
    switch (e.type) {
    case SDL_CONTROLLERDEVICEADDED:
        // While one controller is open, further ones are left closed until it is removed.
        if (pad_) break;
        if (SDL_GameController* c = SDL_GameControllerOpen(e.cdevice.which)) {
            pad_ = c;
            // An added event carries a device index, but the removed, button and axis events carry
            // an instance number, so that is the one to remember.
            padInstance_ = SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(c));
            const char* name = SDL_GameControllerName(c);
            Log::info("input", std::string("game controller: ") + (name ? name : "?"));
        }
        break;
    case SDL_CONTROLLERDEVICEREMOVED:
        if (!pad_ || e.cdevice.which != padInstance_) break;
        SDL_GameControllerClose(static_cast<SDL_GameController*>(pad_));
        pad_ = nullptr;
        padInstance_ = -1;
        // Cleared without sending releases, so that the next controller's first trigger pull
        // counts as a change.
        leftTrigger_ = rightTrigger_ = false;
        Actions::padDisconnected();
        Log::info("input", "game controller removed");
        // Another one still plugged in takes over.
        for (int i = 0; i < SDL_NumJoysticks(); ++i)
            if (SDL_IsGameController(i)) {
                // Passes a made-up added event through this same function, so taking over works
                // just like plugging in. The loop goes on if that controller fails to open.
                SDL_Event added{};
                added.type = SDL_CONTROLLERDEVICEADDED;
                added.cdevice.which = i;
                gamepadEvent(&added);
                if (pad_) break;
            }
        break;
    case SDL_CONTROLLERBUTTONDOWN:
    case SDL_CONTROLLERBUTTONUP:
        if (e.cbutton.which != padInstance_) break;
        if (auto b = padButtonOf(e.cbutton.button))
            Actions::setPadButton(*b, e.type == SDL_CONTROLLERBUTTONDOWN);
        break;
    case SDL_CONTROLLERAXISMOTION: {
        if (e.caxis.which != padInstance_) break;
        // A trigger counts as pressed past half its travel, with a little give on the way back.
        auto trigger = [&](bool& held, PadButton b) {
            // Pulling to 17000 presses, easing back to 13000 still holds, and 11000 releases. On
            // the way up 13000 is not yet a press, so a trigger resting near the threshold does
            // not flicker.
            const bool now = held ? e.caxis.value > 12000 : e.caxis.value > 16384;
            if (now != held) Actions::setPadButton(b, now);
            held = now;
        };
        if (e.caxis.axis == SDL_CONTROLLER_AXIS_TRIGGERLEFT) trigger(leftTrigger_, PadButton::LeftTrigger);
        if (e.caxis.axis == SDL_CONTROLLER_AXIS_TRIGGERRIGHT) trigger(rightTrigger_, PadButton::RightTrigger);
        break;
    }
    default:
        break;
    }
}

// Looking for sensors and controllers takes a while, and the first frame needs neither.
void SdlBackend::openDevices() {
    devicesOpened_ = true;
    if (SDL_InitSubSystem(SDL_INIT_SENSOR) == 0) {
        for (int i = 0; i < SDL_NumSensors(); ++i)
            if (SDL_SensorGetDeviceType(i) == SDL_SENSOR_ACCEL) {
                accelerometer_ = SDL_SensorOpen(i);
                break;
            }
    }
    // Controllers already plugged in arrive as device-added events with the next poll.
    if (SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) != 0)
        Log::warn("input", std::string("no game controllers: ") + SDL_GetError());
}

void SdlBackend::pollInput(Input& input) {
    if (!devicesOpened_ && presented_ > 0) openDevices();
    for (Key k : releaseNextFrame_) input.releaseKey(k);
    releaseNextFrame_.clear();
    std::vector<Key> wentDown;

    SDL_Event e;
    // Minimised, nothing is drawn: wait for events instead of spinning.
    if (minimised_) SDL_WaitEventTimeout(nullptr, 100);
    const auto toWindow = [&](float nx, float ny) {
        return Vec2{nx * static_cast<float>(width_), ny * static_cast<float>(height_)};
    };
    while (SDL_PollEvent(&e)) {
        switch (e.type) {
        case SDL_QUIT:
        case SDL_APP_TERMINATING:
            quit_ = true;
            break;
        case SDL_APP_WILLENTERBACKGROUND:
            setMinimised(true);
            break;
        case SDL_APP_DIDENTERFOREGROUND:
            setMinimised(false);
            break;
        case SDL_WINDOWEVENT:
            if (e.window.event == SDL_WINDOWEVENT_MINIMIZED || e.window.event == SDL_WINDOWEVENT_HIDDEN)
                setMinimised(true);
            else if (e.window.event == SDL_WINDOWEVENT_RESTORED || e.window.event == SDL_WINDOWEVENT_SHOWN ||
                     e.window.event == SDL_WINDOWEVENT_MAXIMIZED)
                setMinimised(false);
            break;
        case SDL_KEYDOWN: {
            if (e.key.repeat) break;
            auto k = keyOf(e.key.keysym.sym);
            if (!k) break;
            if ((e.key.keysym.mod & KMOD_SHIFT) && isArrow(*k) && !accelerometer_) break;
            input.pressKey(*k);
            wentDown.push_back(*k);
            break;
        }
        case SDL_KEYUP: {
            auto k = keyOf(e.key.keysym.sym);
            if (!k) break;
            // Down and up within one frame: let the game see it down first.
            if (std::find(wentDown.begin(), wentDown.end(), *k) != wentDown.end())
                releaseNextFrame_.push_back(*k);
            else
                input.releaseKey(*k);
            break;
        }
        case SDL_MOUSEBUTTONDOWN:
            // Clicks SDL makes up from touches would press a second time what the finger pressed.
            if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT) break;
            mouseDown_ = true;
            pressAt_ = {static_cast<float>(e.button.x), static_cast<float>(e.button.y)};
            input.pointerPress(pressAt_, MousePointer);
            break;
        case SDL_MOUSEMOTION:
            if (e.motion.which == SDL_TOUCH_MOUSEID) break;
            input.pointerMove({static_cast<float>(e.motion.x), static_cast<float>(e.motion.y)}, MousePointer);
            break;
        case SDL_MOUSEBUTTONUP: {
            if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT || !mouseDown_)
                break;
            mouseDown_ = false;
            const Vec2 at{static_cast<float>(e.button.x), static_cast<float>(e.button.y)};
            input.pointerRelease(at, MousePointer);
            if (std::hypot(at.x - pressAt_.x, at.y - pressAt_.y) <= tapSlop) input.tap(at, MousePointer);
            break;
        }
        case SDL_FINGERDOWN: {
            if (e.tfinger.touchId == SDL_MOUSE_TOUCHID) break;
            const Vec2 at = toWindow(e.tfinger.x, e.tfinger.y);
            // A finger SDL reports down twice keeps its first number.
            Finger* f = finger(e.tfinger.touchId, e.tfinger.fingerId);
            if (!f) {
                PointerId id = 1;
                while (std::any_of(fingers_.begin(), fingers_.end(),
                                   [&](const Finger& g) { return g.pointer == id; }))
                    ++id;
                fingers_.push_back({e.tfinger.touchId, e.tfinger.fingerId, id, at});
                f = &fingers_.back();
            }
            input.pointerPress(at, f->pointer);
            break;
        }
        case SDL_FINGERMOTION:
            if (const Finger* f = finger(e.tfinger.touchId, e.tfinger.fingerId))
                input.pointerMove(toWindow(e.tfinger.x, e.tfinger.y), f->pointer);
            break;
        case SDL_FINGERUP: {
            Finger* f = finger(e.tfinger.touchId, e.tfinger.fingerId);
            if (!f) break;
            const Vec2 at = toWindow(e.tfinger.x, e.tfinger.y);
            input.pointerRelease(at, f->pointer);
            if (std::hypot(at.x - f->pressAt.x, at.y - f->pressAt.y) <= tapSlop) input.tap(at, f->pointer);
            fingers_.erase(fingers_.begin() + (f - fingers_.data()));
            break;
        }
        case SDL_SENSORUPDATE:
            if (accelerometer_ &&
                e.sensor.which == SDL_SensorGetInstanceID(static_cast<SDL_Sensor*>(accelerometer_)))
                tilt_ = {e.sensor.data[0] / SDL_STANDARD_GRAVITY, e.sensor.data[1] / SDL_STANDARD_GRAVITY,
                         e.sensor.data[2] / SDL_STANDARD_GRAVITY};
            break;
        case SDL_CONTROLLERDEVICEADDED:
        case SDL_CONTROLLERDEVICEREMOVED:
        case SDL_CONTROLLERBUTTONDOWN:
        case SDL_CONTROLLERBUTTONUP:
        case SDL_CONTROLLERAXISMOTION:
            gamepadEvent(&e);
            break;
        default:
            break;
        }
    }
    updateSize();

    if (accelerometer_) {
        input.setTilt(tilt_);
    } else {
        const Uint8* keys = SDL_GetKeyboardState(nullptr);
        const bool shift = keys[SDL_SCANCODE_LSHIFT] || keys[SDL_SCANCODE_RSHIFT];
        auto axis = [&](SDL_Scancode neg, SDL_Scancode pos) {
            return shift ? emulatedTiltMax * static_cast<float>(keys[pos] - keys[neg]) : 0.0f;
        };
        const Vec3 target{axis(SDL_SCANCODE_LEFT, SDL_SCANCODE_RIGHT),
                          axis(SDL_SCANCODE_DOWN, SDL_SCANCODE_UP), 0};
        const float step = emulatedTiltRate *
                           std::min(Time::unscaledDeltaTime > 0 ? Time::unscaledDeltaTime : 1.0f / 60, 0.1f);
        emulatedTilt_ = Vec3::moveTowards(emulatedTilt_, target, step);
        input.setTilt(emulatedTilt_);
    }
}

// Returns the time since the previous call, so it has to be called once per frame; a second call
// would measure almost nothing.
float SdlBackend::frameTime() {
    const Uint64 now = SDL_GetPerformanceCounter();
    const double real =
        static_cast<double>(now - lastCounter_) / static_cast<double>(SDL_GetPerformanceFrequency());
    lastCounter_ = now;
    // The counter has already been moved on, even though the fixed length ignores it.
    if (fixedFrameTime_ > 0) return fixedFrameTime_;
    return real > 0 ? static_cast<float>(real) : 1.0f / 60;
}

void SdlBackend::chooseRenderScale() {
    const uint64_t now = SDL_GetPerformanceCounter();
    // A scale the player fixed wins over the automatic one, from the frame it is chosen.
    const float fija = Prefs::getFloat(AutoRenderScale::qualityKey, 0);
    if (fija > 0) {
        if (renderer_->renderScale() != std::clamp(fija, AutoRenderScale::steps.back(), 1.0f))
            renderer_->setRenderScale(std::clamp(fija, AutoRenderScale::steps.back(), 1.0f));
        lastFrameEnd_ = now;
        return;
    }
    if (lastFrameEnd_ != 0 && autoScale_ && renderer_->renderScale() != autoScale_->scale())
        renderer_->setRenderScale(autoScale_->scale());
    if (lastFrameEnd_ == 0) {
        // The store is open by the first frame; the window is made before it.
        const float kept = Prefs::getFloat(AutoRenderScale::prefsKey, 1.0f);
        autoScale_ = std::make_unique<AutoRenderScale>(kept);
        renderer_->setRenderScale(autoScale_->scale());
    } else {
        const double ms = static_cast<double>(now - lastFrameEnd_) * 1000.0 /
                          static_cast<double>(SDL_GetPerformanceFrequency());
        if (autoScale_->frame(ms)) {
            renderer_->setRenderScale(autoScale_->scale());
            Prefs::setFloat(AutoRenderScale::prefsKey, autoScale_->scale());
            Log::info("window", std::string(autoScale_->stepsDown() ? "" : "fewer pixels did not help; ") +
                                    "the scene is now drawn at " +
                                    std::to_string(static_cast<int>(std::lround(autoScale_->scale() * 100))) +
                                    " % of the window's width and height");
        }
    }
    lastFrameEnd_ = now;
}

int SdlBackend::ask(const std::string& title, const std::string& text,
                    const std::vector<std::string>& buttons) {
    if (offscreen_ || fixedFrameTime_ > 0 || buttons.empty()) return -1;
    std::vector<SDL_MessageBoxButtonData> data;
    for (size_t k = 0; k < buttons.size(); ++k) {
        Uint32 flags = 0;
        if (k == 0) flags |= SDL_MESSAGEBOX_BUTTON_RETURNKEY_DEFAULT;
        if (k + 1 == buttons.size()) flags |= SDL_MESSAGEBOX_BUTTON_ESCAPEKEY_DEFAULT;
        data.push_back({flags, static_cast<int>(k), buttons[k].c_str()});
    }
    const SDL_MessageBoxData box{SDL_MESSAGEBOX_WARNING,
                                 static_cast<SDL_Window*>(window_),
                                 title.c_str(),
                                 text.c_str(),
                                 static_cast<int>(data.size()),
                                 data.data(),
                                 nullptr};
    int chosen = -1;
    if (SDL_ShowMessageBox(&box, &chosen) != 0) return -1;
    return chosen;
}

void SdlBackend::present() {
    ++presented_;
    if (minimised_ && screenshotPath_.empty() && !keepFrames_) {
        // Time away does not count as a long frame.
        lastFrameEnd_ = lastFrameEnd_ ? SDL_GetPerformanceCounter() : 0;
        Draw2D::take();
        return;
    }
    if (autoScale_) chooseRenderScale();
    renderer_->drawScene(drawW_, drawH_);
    renderer_->drawOverlay(drawW_, drawH_);
    if (keepFrames_ || !screenshotPath_.empty()) {
        lastFrame_ = renderer_->readPixels(drawW_, drawH_);
        if (!screenshotPath_.empty()) {
            screenshotOk_ = png::write(screenshotPath_, drawW_, drawH_, lastFrame_);
            if (!*screenshotOk_) Log::warn("screenshot", "cannot write " + screenshotPath_);
            screenshotPath_.clear();
            if (!keepFrames_) lastFrame_.clear();
        }
    }
    SDL_GL_SwapWindow(static_cast<SDL_Window*>(window_));
    // Offscreen there is no real swap, and Mesa's software driver keeps every frame's
    // buffers queued until something waits for them: memory then grows by about half a
    // megabyte a frame. Waiting here keeps one frame in flight, as a window does.
    if (offscreen_) renderer_->finish();
    if (!firstFrameMark_.empty()) {
        const auto now = std::chrono::steady_clock::now().time_since_epoch();
        std::ofstream(firstFrameMark_, std::ios::trunc)
            << std::chrono::duration_cast<std::chrono::nanoseconds>(now).count() << '\n';
        firstFrameMark_.clear();
    }
}

bool SdlBackend::capture(int width, int height, std::vector<uint8_t>& rgba) {
    if (width <= 0 || height <= 0 || width > drawW_ || height > drawH_) return false;
    // Drawn into the corner of the back buffer at every pixel; the next frame clears it all.
    const float scale = renderer_->renderScale();
    renderer_->setRenderScale(1);
    renderer_->drawScene(width, height);
    rgba = renderer_->readPixels(width, height);
    renderer_->setRenderScale(scale);
    return true;
}

void SdlBackend::pace() {
    // On the real clock the frame is waited out at the game's target rate, vertical sync or
    // not, so a low target (an idle menu) really leaves the processor idle.
    if (fixedFrameTime_ > 0) return;
    const int target = FrameRate::target > 0 ? std::min(FrameRate::target, 60) : (paceFrames_ ? 60 : 0);
    if (target <= 0) return;
    const double frequency = static_cast<double>(SDL_GetPerformanceFrequency());
    const double spent = static_cast<double>(SDL_GetPerformanceCounter() - lastPresent_) / frequency;
    const double left = 1.0 / target - spent;
    const uint64_t before = SDL_GetPerformanceCounter();
    if (left > 0.001) SDL_Delay(static_cast<Uint32>(left * 1000));
    lastPresent_ = SDL_GetPerformanceCounter();
    // Waiting for a low target is not a long frame for the render scale.
    if (target < 60 && lastFrameEnd_) lastFrameEnd_ += lastPresent_ - before;
}
