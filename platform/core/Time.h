#pragma once
// Frame and physics time, read by game code as Time::deltaTime and friends. The engine
// writes these; game code only writes timeScale (the race pause sets it to 0) and, rarely,
// fixedDeltaTime.
class Time {
public:
    // Scaled length of this frame (unscaledDeltaTime * timeScale). Inside fixedUpdate it
    // is the physics step (fixedDeltaTime), as game code that uses it there expects.
    static inline float deltaTime = 0;
    static inline float unscaledDeltaTime = 0;
    // Scaled time at the start of this frame; delayed and repeating calls run on it.
    static inline float time = 0;
    static inline float unscaledTime = 0;
    // Physics time: advances by fixedDeltaTime at each physics step.
    static inline float fixedTime = 0;
    static inline float fixedDeltaTime = 0.02f;
    // 0 stops physics steps, deltaTime and delayed calls; unscaled time still runs.
    static inline float timeScale = 1;
    // Longest frame the engine accepts; a longer stall is treated as this long, so a
    // hitch does not run dozens of physics steps at once.
    static inline float maximumDeltaTime = 1.0f / 3.0f;
    // Frames begun so far: 1 during the first frame.
    static inline int frameCount = 0;
    // True while the engine is inside fixed steps (fixedUpdate and physics hooks).
    static inline bool inFixedTimeStep = false;
    // The clock a rule means by "now": physics time inside a fixed step, else frame time.
    static float now() { return inFixedTimeStep ? fixedTime : time; }

    static void reset() {
        deltaTime = unscaledDeltaTime = time = unscaledTime = fixedTime = 0;
        fixedDeltaTime = 0.02f;
        timeScale = 1;
        maximumDeltaTime = 1.0f / 3.0f;
        frameCount = 0;
        inFixedTimeStep = false;
    }
};
