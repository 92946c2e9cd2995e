#include "platform/ui/KeyFocus.h"

#include "platform/input/Actions.h"
#include "platform/input/Input.h"
#include "platform/render/Draw2D.h"
#include "platform/ui/UiInternal.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <vector>

using namespace ui_detail;

namespace {

struct Estado {
    ObjectRef focused;
    bool shown = false;
    // The gamepad buttons that move and press, as they were last frame.
    std::array<bool, 6> pad{};
};

// The D-pad moves like the arrows, A presses like Enter, the shoulders step like Tab.
constexpr PadButton padKeys[] = {PadButton::DPadLeft, PadButton::DPadRight, PadButton::DPadUp,
                                 PadButton::DPadDown, PadButton::A,         PadButton::RightShoulder};

Estado& state() {
    static Estado e;
    return e;
}

std::function<bool()>& allowedFn() {
    static std::function<bool()> f;
    return f;
}

struct Candidate {
    Selectable* selectable;
    Rect rect;
    Vec2 centre() const { return {rect.x + rect.w / 2, rect.y + rect.h / 2}; }
};

// What a tap could reach: the element itself is what a tap on its centre lands on.
std::vector<Candidate> candidates() {
    std::vector<Candidate> out;
    for (Canvas* c : sortedCanvases())
        walk(*c->gameObject(), [&](const GameObject& o) {
            auto* s = o.getComponent<Selectable>();
            if (!s || !s->enabled) return;
            const auto* rt = o.getComponent<RectTransform>();
            if (!rt) return;
            const Rect r = rt->screenRect();
            if (r.w <= 0 || r.h <= 0) return;
            const Candidate k{s, r};
            const Graphic* g = Ui::hitTest(k.centre());
            if (g && g->getComponentInParent<Selectable>() == s) out.push_back(k);
        });
    return out;
}

// Rows from the top, then left to right, a row being as tall as a small button.
void readingOrder(std::vector<Candidate>& v) {
    constexpr float row = 24;
    std::stable_sort(v.begin(), v.end(), [](const Candidate& a, const Candidate& b) {
        const float ra = std::floor(a.centre().y / row), rb = std::floor(b.centre().y / row);
        return ra != rb ? ra < rb : a.centre().x < b.centre().x;
    });
}

const Candidate* find(const std::vector<Candidate>& v, const GameObject* o) {
    for (const Candidate& k : v)
        if (k.selectable->gameObject() == o) return &k;
    return nullptr;
}

// The nearest element the arrow points at, straying sideways counting double.
const Candidate* toward(const std::vector<Candidate>& v, const Candidate& from, Vec2 dir) {
    const Candidate* best = nullptr;
    float bestScore = std::numeric_limits<float>::max();
    for (const Candidate& k : v) {
        if (&k == &from) continue;
        const Vec2 d{k.centre().x - from.centre().x, k.centre().y - from.centre().y};
        const float along = d.x * dir.x + d.y * dir.y;
        if (along <= 1) continue;
        const float score = along + 2 * std::fabs(d.x * dir.y - d.y * dir.x);
        if (score < bestScore) bestScore = score, best = &k;
    }
    return best;
}

bool anyPointerWentDown() {
    for (const Pointer& p : Input::pointers())
        if (p.down) return true;
    return !Input::taps().empty();
}

} // namespace

namespace KeyFocus {

void setAllowed(std::function<bool()> allowed) {
    allowedFn() = std::move(allowed);
}

Selectable* focused() {
    Estado& e = state();
    GameObject* o = e.shown ? e.focused.get() : nullptr;
    return o ? o->getComponent<Selectable>() : nullptr;
}

} // namespace KeyFocus

namespace ui_detail {

void resetFocus() {
    state() = {};
}

void routeFocusKeys() {
    Estado& e = state();
    if (allowedFn() && !allowedFn()()) {
        e.shown = false;
        for (std::size_t i = 0; i < e.pad.size(); ++i) e.pad[i] = Actions::padButton(padKeys[i]);
        return;
    }
    if (anyPointerWentDown()) e.shown = false;
    std::array<bool, 6> padDown{};
    for (std::size_t i = 0; i < padDown.size(); ++i) {
        const bool now = Actions::padButton(padKeys[i]);
        padDown[i] = now && !e.pad[i];
        e.pad[i] = now;
    }
    const bool shift = Input::getKey(Key::LeftShift) || Input::getKey(Key::RightShift);
    const bool tab = Input::getKeyDown(Key::Tab) || padDown[5];
    Vec2 dir{};
    if (Input::getKeyDown(Key::Left) || padDown[0]) dir = {-1, 0};
    if (Input::getKeyDown(Key::Right) || padDown[1]) dir = {1, 0};
    if (Input::getKeyDown(Key::Up) || padDown[2]) dir = {0, -1};
    if (Input::getKeyDown(Key::Down) || padDown[3]) dir = {0, 1};
    const bool press = Input::getKeyDown(Key::Enter) || Input::getKeyDown(Key::Space) || padDown[4];
    if (!tab && dir.x == 0 && dir.y == 0 && !press) return;

    std::vector<Candidate> v = candidates();
    if (v.empty()) {
        e = {};
        return;
    }
    readingOrder(v);
    const Candidate* now = e.shown ? find(v, e.focused.get()) : nullptr;
    // A focused slider takes the arrows along its own axis a tenth at a time, and ignores a
    // press, which would jump its handle to the middle.
    if (Scrollbar* bar = now ? componentCast<Scrollbar>(now->selectable) : nullptr) {
        const bool across = bar->direction == Scrollbar::Direction::LeftToRight ||
                            bar->direction == Scrollbar::Direction::RightToLeft;
        const float along = across ? dir.x : -dir.y;
        const bool reversed = bar->direction == Scrollbar::Direction::RightToLeft ||
                              bar->direction == Scrollbar::Direction::TopToBottom;
        if (along != 0) {
            if (bar->isInteractable())
                bar->setValue(std::clamp(bar->value() + 0.1f * (reversed ? -along : along), 0.0f, 1.0f));
            return;
        }
        if (press) return;
    }
    if (press) {
        // A press with nothing shown first shows where it would land.
        if (now) {
            Ui::routeTap(now->centre());
            return;
        }
    }
    const Candidate* next = nullptr;
    if (!now) {
        // The first focus goes to the screen's main button, which is its largest; a slider only
        // when there is nothing else.
        const auto peso = [](const Candidate& k) {
            return (componentCast<Scrollbar>(k.selectable) ? 0.0f : 1e9f) + k.rect.w * k.rect.h;
        };
        next = &*std::max_element(v.begin(), v.end(),
                                  [&](const Candidate& a, const Candidate& b) { return peso(a) < peso(b); });
    } else if (tab) {
        const auto i = static_cast<std::ptrdiff_t>(now - v.data());
        const auto n = static_cast<std::ptrdiff_t>(v.size());
        next = &v[static_cast<std::size_t>((i + (shift ? n - 1 : 1)) % n)];
    } else if (dir.x != 0 || dir.y != 0) {
        next = toward(v, *now, dir);
        if (!next) next = now;
    } else {
        next = now;
    }
    e.focused = ObjectRef(next->selectable->gameObject());
    e.shown = true;
}

void drawFocus() {
    const Selectable* s = KeyFocus::focused();
    const auto* rt = s ? s->getComponent<RectTransform>() : nullptr;
    if (!rt || !visible(*s)) return;
    const Rect r = rt->screenRect();
    const float t = std::max(2.0f, std::round(Draw2D::screenSize().y / 240));
    const float g = t + 2;
    const Color c{1.0f, 0.82f, 0.2f, 1};
    const Rect x{r.x - g, r.y - g, r.w + 2 * g, r.h + 2 * g};
    Draw2D::quad({x.x, x.y, x.w, t}, c);
    Draw2D::quad({x.x, x.y + x.h - t, x.w, t}, c);
    Draw2D::quad({x.x, x.y + t, t, x.h - 2 * t}, c);
    Draw2D::quad({x.x + x.w - t, x.y + t, t, x.h - 2 * t}, c);
}

} // namespace ui_detail
