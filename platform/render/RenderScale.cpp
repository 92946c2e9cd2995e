#include "platform/render/RenderScale.h"

#include <algorithm>
#include <utility>

AutoRenderScale::AutoRenderScale(float start, double frameMs) : frameMs_(frameMs), longMs_(frameMs * 1.25) {
    // A kept scale between steps goes to the next one down; below the last, to the last.
    scale_ = steps.back();
    for (float s : steps)
        if (s <= start + 0.001f) {
            scale_ = s;
            break;
        }
    times_.reserve(window);
}

bool AutoRenderScale::step(int direction) {
    const auto at = std::find_if(steps.begin(), steps.end(), [&](float s) { return s <= scale_ + 0.001f; });
    const auto i = at - steps.begin() + direction;
    if (i < 0 || i >= static_cast<long>(steps.size())) return false;
    scale_ = steps[static_cast<std::size_t>(i)];
    return true;
}

bool AutoRenderScale::frame(double ms) {
    times_.push_back(ms);
    if (static_cast<int>(times_.size()) < window) return false;
    const auto late = std::count_if(times_.begin(), times_.end(), [&](double t) { return t > longMs_; });
    std::nth_element(times_.begin(), times_.begin() + window / 2, times_.end());
    const double median = times_[window / 2];
    times_.clear();

    if (medianBefore_ > 0) {
        const double before = std::exchange(medianBefore_, 0.0);
        if (median > before * (1 - leastGain)) {
            useless_ = true;
            return step(-1);
        }
    }
    if (static_cast<double>(late) > longShare * window) {
        quick_ = 0;
        if (useless_ || !step(+1)) return false;
        medianBefore_ = median;
        return true;
    }
    // Quick enough that the next step up, with its extra pixels, would still be on time.
    const auto at = std::find_if(steps.begin(), steps.end(), [&](float s) { return s <= scale_ + 0.001f; });
    if (at == steps.begin()) return false;
    const double mas = static_cast<double>(*(at - 1) / scale_);
    quick_ = late == 0 && median * mas * mas < frameMs_ * 0.8 ? quick_ + 1 : 0;
    if (quick_ < quickWindows) return false;
    quick_ = 0;
    return step(-1);
}
