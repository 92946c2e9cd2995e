#pragma once
// How many frames a second the game asks for. A window that runs on the real clock waits out
// the rest of each frame at this rate, so a lower target really leaves the processor idle;
// headless and fixed-frame-time runs keep it only as a value to read.
class FrameRate {
public:
    // Frames a second, at most 60; 0 or less leaves the pace to the display's vertical sync.
    static inline int target = 60;
    static void reset() { target = 60; }
};
