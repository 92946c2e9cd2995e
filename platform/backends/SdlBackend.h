#pragma once
// The backend with a window: SDL for the window, the GL context, input and the clock, and
// GlRenderer for the pictures. On a desktop it asks for OpenGL 3.3 core and falls back to
// OpenGL ES 3.0; on a phone the other way round. With no display it can render offscreen
// (SDL's "offscreen" video driver, through EGL), which is how screenshots and the pixel
// tests run on machines without a screen.
//
//     std::string error;
//     auto window = SdlBackend::create({.width = 1280, .height = 720}, error);
//     if (!window) { ... error says why ... }
//     SdlBackend& w = *window;
//     Engine::setBackend(std::move(window));
//     while (!w.quitRequested()) Engine::step();
//
// Input: keys as Input's keys (Escape is also the phone's back key); the mouse as pointer 0
// and each finger as a pointer of its own from 1 (touch positions in window pixels), and
// each as a tap when released close to where it went down; tilt from the accelerometer, or
// on desktops from the arrow keys held with Shift (which then do not change lanes).
//
// A minimised window (or a phone app sent to the background) calls onMinimise(true), and
// onMinimise(false) when it is back; the default stops time (Time::timeScale 0) and puts it
// back. While minimised no frames are drawn, the loop sleeps between events and sound is
// held where it is.
//
// A window the player sees starts at the render scale kept in the preference store and
// lowers it when frames run long (RenderScale.h); fixed-frame-time runs draw every pixel.
//
// Sound: a window the player sees opens the sound card (SdlAudioOutput) and plays every
// sound the game starts; with no sound card it plays to SDL's dummy driver, and if even that
// fails it runs silent after one log line. Offscreen and fixed-frame-time runs (screenshots,
// tests) stay silent unless WindowOptions::sound asks otherwise.
#include "platform/core/Engine.h"
#include "platform/input/Input.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class AutoRenderScale;
class GlRenderer;
class SdlAudioOutput;

struct WindowOptions {
    int width = 1280;
    int height = 720;
    bool fullscreen = false;
    // Render with no display at all (sets SDL_VIDEODRIVER=offscreen before SDL starts).
    bool offscreen = false;
    // Try OpenGL ES 3.0 before desktop GL.
    bool preferGles = false;
    bool vsync = true;
    // Seconds per frame reported to the engine; 0 means the real time between frames.
    // Screenshots and tests fix it so that frame N shows the same moment on any machine.
    float fixedFrameTime = 0;
    // Wait out each frame to a 60th of a second, so fixed frames in front of a player keep
    // to the wall clock whatever the display's refresh.
    bool paceFixedFrames = false;
    // Open the sound device; unset, only for a window the player sees (not offscreen and
    // with the real frame time), so batch runs neither wait for a device nor make noise.
    std::optional<bool> sound;
    std::string title = "Carril";
    // When set, the steady clock's reading in nanoseconds is written to this file as the first
    // frame is presented, so a start-up can be timed from outside the process.
    std::string firstFrameMark;
};

class SdlBackend : public Backend {
public:
    // nullptr, with the reason in `error`, when no window or GL context can be made.
    static std::unique_ptr<SdlBackend> create(const WindowOptions& options, std::string& error);
    // True if SDL can open a window on this machine without the offscreen driver.
    static bool displayAvailable();
    // Hands a web address to the desktop's handler (Links checks it first).
    static bool openUrl(const std::string& url);
    ~SdlBackend() override;

    void pollInput(Input& input) override;
    float frameTime() override;
    void present() override;
    bool draws() const override { return true; }
    void pace() override;
    bool capture(int width, int height, std::vector<uint8_t>& rgba) override;

    // The window was closed (or the app asked to quit).
    bool quitRequested() const { return quit_; }
    void requestQuit() { quit_ = true; }
    bool minimised() const { return minimised_; }
    std::function<void(bool minimised)> onMinimise;

    // Window size in the pixels Input and Draw2D use, and the GL drawable size (larger on
    // high-density screens).
    int width() const { return width_; }
    int height() const { return height_; }
    int drawableWidth() const { return drawW_; }
    int drawableHeight() const { return drawH_; }
    bool gles() const { return gles_; }
    // "OpenGL 4.5 (Core Profile) Mesa ..." and the like.
    const std::string& glDescription() const { return glDescription_; }

    // Keeps a copy of each presented frame (RGBA8, rows from the top) in lastFrame().
    void keepFrames(bool keep) { keepFrames_ = keep; }
    const std::vector<uint8_t>& lastFrame() const { return lastFrame_; }
    // Writes the next presented frame to a PNG file; the result is in screenshotWritten().
    void screenshotNextFrame(std::string path) { screenshotPath_ = std::move(path); }
    std::optional<bool> screenshotWritten() const { return screenshotOk_; }

    GlRenderer& renderer() { return *renderer_; }
    // Where this window's sounds go; nullptr when it runs silent.
    SdlAudioOutput* audio() const { return audio_.get(); }
    long long framesPresented() const { return presented_; }

    // A box over the window that the player answers before the game goes on: `buttons` from
    // left to right, and the one chosen comes back (-1 when closed). Only a window the
    // player sees shows one; a batch or offscreen run has nobody to answer and gets -1.
    int ask(const std::string& title, const std::string& text, const std::vector<std::string>& buttons);

private:
    SdlBackend() = default;
    void updateSize();
    void setMinimised(bool m);
    void chooseRenderScale();
    void openDevices();

    void* window_ = nullptr;
    void* context_ = nullptr;
    void* accelerometer_ = nullptr;
    // The game controller in use (one at a time; another one plugged in waits its turn).
    void* pad_ = nullptr;
    int padInstance_ = -1;
    bool leftTrigger_ = false, rightTrigger_ = false;
    void gamepadEvent(const void* sdlEvent);
    std::unique_ptr<GlRenderer> renderer_;
    std::unique_ptr<SdlAudioOutput> audio_;
    bool gles_ = false;
    std::string glDescription_;
    float fixedFrameTime_ = 0;
    unsigned long long lastCounter_ = 0;
    bool quit_ = false, minimised_ = false;
    int width_ = 0, height_ = 0, drawW_ = 0, drawH_ = 0;
    bool keepFrames_ = false;
    bool offscreen_ = false;
    bool paceFrames_ = false;
    uint64_t lastPresent_ = 0;
    // A window the player sees picks its render scale from its frame times; batch runs
    // (screenshots, tests, benchmarks) draw every pixel unless told otherwise.
    std::unique_ptr<AutoRenderScale> autoScale_;
    uint64_t lastFrameEnd_ = 0;
    std::vector<uint8_t> lastFrame_;
    std::string screenshotPath_;
    std::optional<bool> screenshotOk_;
    long long presented_ = 0;
    bool devicesOpened_ = false;
    float savedTimeScale_ = 1;
    std::string firstFrameMark_;

    // Pointer state: where each press began (a release near it is a tap), and the pointer
    // number each finger on the screen was given.
    struct Finger {
        long long touch = 0, finger = 0;
        PointerId pointer = 1;
        Vec2 pressAt{};
    };
    Finger* finger(long long touch, long long id);
    bool mouseDown_ = false;
    Vec2 pressAt_{};
    std::vector<Finger> fingers_;
    std::vector<Key> releaseNextFrame_;
    Vec3 tilt_{}, emulatedTilt_{};
};
