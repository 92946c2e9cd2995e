#pragma once
// The backend with no window: frames of a fixed length, as fast as the CPU allows, with
// input from a script of timed events.
//     auto& headless = Engine::useHeadless();
//     headless.script({{0.5f, InputEvent::press(Key::Left)}, {1.0f, InputEvent::tap(640, 360)}});
//     Engine::runFor(2.0f);
#include "platform/core/Engine.h"
#include "platform/input/Input.h"

#include <vector>

struct TimedInputEvent {
    // Seconds of backend (unscaled) time after the script call.
    float time = 0;
    InputEvent event;
};

class HeadlessBackend : public Backend {
public:
    explicit HeadlessBackend(float frameTime = 1.0f / 60.0f) : frameTime_(frameTime) {}

    void setFrameTime(float seconds) { frameTime_ = seconds; }
    // Adds timed events; each is delivered in the first frame whose end reaches its time
    // (an event at 0 arrives in the next frame). Events at the same time keep their order.
    void script(std::vector<TimedInputEvent> events);
    // Delivered in the next frame.
    void queue(InputEvent e);
    bool scriptDone() const { return pending_.empty(); }
    // Backend time: frames run times the frame length.
    double clock() const { return clock_; }
    long long framesPresented() const { return presented_; }

    void pollInput(Input& input) override;
    float frameTime() override { return frameTime_; }
    void present() override { ++presented_; }

private:
    struct Pending {
        double at;
        long long seq;
        InputEvent event;
    };
    float frameTime_;
    double clock_ = 0;
    long long seq_ = 0;
    long long presented_ = 0;
    std::vector<Pending> pending_;
    std::vector<Key> releaseNextFrame_;
};
