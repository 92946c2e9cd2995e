/*
 * Judges frame times in separate batches and lowers the scale by one step after a slow batch.
 */
#include "platform/render/RenderScale.h"

#include <algorithm>

AutoRenderScale::AutoRenderScale(float start, double frameMs)
    : scale_(std::clamp(start, steps.back(), 1.0f)), longMs_(frameMs * 1.25) {
    times_.reserve(window);
}

bool AutoRenderScale::frame(double ms) {
    times_.push_back(ms);
    if (static_cast<int>(times_.size()) < window) return false;
    const auto late = std::count_if(times_.begin(), times_.end(), [&](double t) { return t > longMs_; });
    times_.clear();
    // At 60 Hz a frame is late above about 20.8 ms; 12 late frames in 120 pass, 13 do not.
    if (static_cast<double>(late) <= longShare * window) return false;
    for (float s : steps)
        if (s < scale_ - 0.001f) {
            scale_ = s;
            return true;
        }
    return false;
}
