#pragma once
// Chooses the render scale (GlRenderer::setRenderScale) for a window the player sees: when
// frames keep coming later than the display's rate, the 3D scene is drawn at fewer pixels,
// one step at a time, and the choice is kept in the preference store under "render.scale"
// so the next start begins there. It never steps back up by itself (that would make the
// picture pump); a player who wants every pixel back sets the key to 1.
#include <array>
#include <vector>

class AutoRenderScale {
public:
    static constexpr const char* prefsKey = "render.scale";
    static constexpr std::array<float, 4> steps{1.0f, 0.85f, 0.7f, 0.5f};
    // Frames judged together, and the share of them that may run long.
    static constexpr int window = 120;
    static constexpr double longShare = 0.1;

    // `frameMs`: what one frame may take (a 60 Hz display: 16.7 ms).
    explicit AutoRenderScale(float start = 1, double frameMs = 1000.0 / 60);

    // The time from the last frame to this one; true when the scale has just changed.
    bool frame(double ms);
    float scale() const { return scale_; }

private:
    float scale_;
    double longMs_;
    std::vector<double> times_;
};
