#pragma once
// Chooses the render scale (GlRenderer::setRenderScale) for a window the player sees: when
// frames keep coming later than the display's rate, the 3D scene is drawn at fewer pixels,
// one step at a time, and the choice is kept in the preference store under "render.scale"
// so the next start begins there. A step down is kept only if the frames that follow are
// measurably quicker; one that does not help is undone and none is tried again this run (on
// a renderer whose time goes elsewhere, fewer pixels buy nothing). Once frames are quick
// again for a while, the scale goes back up one step at a time.
//
// The player may fix the scale instead: "render.quality" holds a scale of `steps`, or 0
// (or nothing) for the automatic choice.
#include <array>
#include <vector>

class AutoRenderScale {
public:
    static constexpr const char* prefsKey = "render.scale";
    static constexpr const char* qualityKey = "render.quality";
    static constexpr std::array<float, 4> steps{1.0f, 0.85f, 0.7f, 0.5f};
    // Frames judged together, and the share of them that may run long.
    static constexpr int window = 120;
    static constexpr double longShare = 0.1;
    // A step down must take at least this share off the median frame to be kept.
    static constexpr double leastGain = 0.1;
    // Windows in a row with no long frame, and a median that would stay on time with the next
    // step's extra pixels, before a step up.
    static constexpr int quickWindows = 5;

    // `frameMs`: what one frame may take (a 60 Hz display: 16.7 ms).
    explicit AutoRenderScale(float start = 1, double frameMs = 1000.0 / 60);

    // The time from the last frame to this one; true when the scale has just changed.
    bool frame(double ms);
    float scale() const { return scale_; }
    // False once a step down was tried and did not make frames quicker.
    bool stepsDown() const { return !useless_; }

private:
    bool step(int direction);

    float scale_;
    double frameMs_;
    double longMs_;
    std::vector<double> times_;
    // The median before the last step down, while the window after it is judged; else 0.
    double medianBefore_ = 0;
    int quick_ = 0;
    bool useless_ = false;
};
