#include "platform/render/Pictures.h"

#include <map>
#include <mutex>
#include <optional>
#include <thread>

namespace {

struct Entry {
    Pictures::Drawer drawer;
    Pictures::Numbering numbering = Pictures::Numbering::None;
};

// The drawers, read by the start-up worker while the game may still be registering.
struct Registry {
    std::mutex lock;
    std::map<std::string, Entry, std::less<>> entries;
};
Registry& registry() {
    static Registry r;
    return r;
}

// "nitro3" -> ("nitro", 3); names without a trailing number give -1.
std::pair<std::string, int> splitNumber(std::string_view name) {
    std::size_t i = name.size();
    while (i > 0 && name[i - 1] >= '0' && name[i - 1] <= '9') --i;
    if (i == name.size() || name.size() - i > 2) return {std::string(name), -1};
    return {std::string(name.substr(0, i)), std::stoi(std::string(name.substr(i)))};
}

// The drawer for a name and the number it draws, if any.
std::optional<std::pair<Pictures::Drawer, int>> lookup(std::string_view name) {
    Registry& r = registry();
    const std::lock_guard<std::mutex> hold(r.lock);
    auto [family, n] = splitNumber(name);
    if (n >= 0) {
        auto it = r.entries.find(family);
        if (it != r.entries.end() && it->second.numbering != Pictures::Numbering::None)
            return std::pair{it->second.drawer, n};
    }
    // The families' plain names draw their first member when the number is optional.
    auto it = r.entries.find(name);
    if (it == r.entries.end() || it->second.numbering == Pictures::Numbering::Required) return std::nullopt;
    return std::pair{it->second.drawer, 0};
}

} // namespace

Color Pictures::Bitmap::at(int x, int y) const {
    if (x < 0 || y < 0 || x >= width || y >= height) return {0, 0, 0, 0};
    const std::size_t i = (static_cast<std::size_t>(y) * width + x) * 4;
    return {rgba[i] / 255.0f, rgba[i + 1] / 255.0f, rgba[i + 2] / 255.0f, rgba[i + 3] / 255.0f};
}

void Pictures::add(std::string name, Drawer drawer, Numbering numbering) {
    Registry& r = registry();
    const std::lock_guard<std::mutex> hold(r.lock);
    r.entries[std::move(name)] = Entry{std::move(drawer), numbering};
}

bool Pictures::known(std::string_view name) {
    return lookup(name).has_value();
}

Pictures::Bitmap Pictures::draw(std::string_view name) {
    const auto d = lookup(name);
    return d ? d->first(d->second) : Bitmap{};
}

namespace {

// Pictures drawn ahead of use by the start-up worker, taken by the first texture() of each.
struct Ahead {
    std::mutex lock;
    std::map<std::string, Pictures::Bitmap, std::less<>> done;
    std::jthread worker;
};
Ahead& ahead() {
    static Ahead a;
    return a;
}

std::optional<Pictures::Bitmap> takeAhead(std::string_view name) {
    Ahead& a = ahead();
    const std::lock_guard<std::mutex> hold(a.lock);
    auto it = a.done.find(name);
    if (it == a.done.end()) return std::nullopt;
    Pictures::Bitmap b = std::move(it->second);
    a.done.erase(it);
    return b;
}

} // namespace

TextureId Pictures::texture(std::string_view name) {
    if (TextureId id = Textures::find(name)) return id;
    if (!known(name)) return 0;
    // Drawing a picture is a pure function of its name, so one drawn here while the worker
    // is still on it looks exactly the same.
    Bitmap b = takeAhead(name).value_or(Bitmap{});
    if (b.width == 0) b = draw(name);
    return Textures::add(std::string(name), b.width, b.height, std::move(b.rgba));
}

std::vector<std::string> Pictures::names() {
    Registry& r = registry();
    const std::lock_guard<std::mutex> hold(r.lock);
    std::vector<std::string> out;
    for (const auto& [name, entry] : r.entries)
        out.push_back(entry.numbering == Numbering::Required ? name + "0" : name);
    return out;
}

void Pictures::drawAheadOfUse() {
    // The registry is made before the worker's state, so it outlives the worker at exit.
    registry();
    Ahead& a = ahead();
    if (a.worker.joinable()) return;
    a.worker = std::jthread([&a, list = names()](std::stop_token stop) {
        for (const std::string& n : list) {
            if (stop.stop_requested()) return;
            Bitmap b = draw(n);
            const std::lock_guard<std::mutex> hold(a.lock);
            a.done.emplace(n, std::move(b));
        }
    });
}
