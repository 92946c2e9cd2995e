/*
 * Feeds scripted input to the game on a simulated clock that moves one fixed step per poll,
 * sorting events by due time and letting go of pressed keys one poll later.
 */
#include "platform/backends/Headless.h"

#include <algorithm>

void HeadlessBackend::script(std::vector<TimedInputEvent> events) {
    for (auto& e : events) pending_.push_back({clock_ + e.time, seq_++, e.event});
    std::stable_sort(pending_.begin(), pending_.end(), [](const Pending& a, const Pending& b) {
        return a.at < b.at || (a.at == b.at && a.seq < b.seq);
    });
}

void HeadlessBackend::queue(InputEvent e) {
    script({{0.0f, e}});
}

void HeadlessBackend::pollInput(Input& input) {
    clock_ += frameTime_;
    for (Key k : releaseNextFrame_) input.releaseKey(k);
    releaseNextFrame_.clear();
    std::size_t n = 0;
    // The small tolerance absorbs rounding, so an event due exactly at a frame's end is not put
    // off a frame.
    while (n < pending_.size() && pending_[n].at <= clock_ + 1e-6) {
        const InputEvent& e = pending_[n].event;
        input.apply(e);
        if (e.type == InputEvent::Type::KeyPress) releaseNextFrame_.push_back(e.key);
        ++n;
    }
    pending_.erase(pending_.begin(), pending_.begin() + static_cast<std::ptrdiff_t>(n));
}
