#include "platform/services/Links.h"

#include "platform/core/Engine.h"
#include "platform/services/Log.h"

#include <algorithm>

namespace {
struct State {
    std::function<bool(const std::string&)> opener;
    std::vector<std::string> opened;
};
State& state() {
    static State s;
    return s;
}
const bool registered = Engine::addModule({"links", [] { state() = {}; }, {}});
} // namespace

bool Links::isSafe(const std::string& url) {
    const std::string scheme = "https://";
    if (url.size() <= scheme.size() || url.compare(0, scheme.size(), scheme) != 0) return false;
    // No spaces or control characters: the handler gets one address, not a command line.
    return std::none_of(url.begin(), url.end(), [](char c) { return static_cast<unsigned char>(c) <= ' '; });
}

bool Links::open(const std::string& url) {
    if (!isSafe(url)) {
        Log::warn("links", "refused to open \"" + url + "\": only https addresses are opened");
        return false;
    }
    state().opened.push_back(url);
    if (!state().opener) {
        Log::info("links", "would open " + url);
        return true;
    }
    const bool ok = state().opener(url);
    if (!ok) Log::warn("links", "the device could not open " + url);
    return ok;
}

void Links::setOpener(std::function<bool(const std::string&)> opener) {
    state().opener = std::move(opener);
}

const std::vector<std::string>& Links::opened() {
    return state().opened;
}
