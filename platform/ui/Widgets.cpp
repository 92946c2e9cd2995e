#include "platform/ui/UiInternal.h"

#include "platform/render/GlyphAtlas.h"

#include <algorithm>
#include <cmath>

using namespace ui_detail;

// ---------------------------------------------------------------- graphics

void Image::setFillAmount(float v) {
    fill_ = std::isnan(v) ? 0 : std::clamp(v, 0.0f, 1.0f);
}

// Without an installed measure, 10 code points at size 20 are 10 * 20 * 0.55 = 110 pixels wide.
float TextMeasure::measure(std::string_view utf8, float size) {
    if (width) return width(utf8, size);
    return static_cast<float>(GlyphAtlas::decode(utf8).size()) * size * 0.55f;
}

std::vector<std::string> Label::lines() const {
    std::vector<std::string> out;
    std::size_t start = 0;
    const float maxWidth = getComponent<RectTransform>() ? getComponent<RectTransform>()->layoutRect().w : 0;
    // The end itself is included, so an empty text gives one empty line and a text ending in '\n'
    // gives a last empty one.
    while (start <= text.size()) {
        std::size_t end = text.find('\n', start);
        if (end == std::string::npos) end = text.size();
        const std::string paragraph = text.substr(start, end - start);
        if (!wrap || maxWidth <= 0 || TextMeasure::measure(paragraph, fontSize) <= maxWidth) {
            out.push_back(paragraph);
        } else {
            std::string line;
            std::size_t i = 0;
            while (i <= paragraph.size()) {
                std::size_t sp = paragraph.find(' ', i);
                if (sp == std::string::npos) sp = paragraph.size();
                const std::string word = paragraph.substr(i, sp - i);
                const std::string candidate = line.empty() ? word : line + " " + word;
                // An empty line takes any word, so a word wider than the label stands alone and is
                // not split.
                if (!line.empty() && TextMeasure::measure(candidate, fontSize) > maxWidth) {
                    out.push_back(line);
                    line = word;
                } else {
                    line = candidate;
                }
                i = sp + 1;
            }
            out.push_back(line);
        }
        start = end + 1;
    }
    return out;
}

void Label::refresh() {
    if (source) text = source();
}

void Label::awake() {
    if (refreshEveryFrame) refresh();
}

void Label::lateUpdate() {
    if (refreshEveryFrame) refresh();
}

// ---------------------------------------------------------------- selectables

bool Selectable::isInteractable() const {
    return interactable && gameObject() && Ui::groupState(*gameObject()).interactable;
}

void Selectable::start() {
    if (!targetGraphic) targetGraphic = getComponent<Graphic>();
    applyLook();
}

void Selectable::setPressed(bool p) {
    pressed_ = p;
    applyLook();
}

void Selectable::applyLook() {
    if (!targetGraphic) return;
    // Disabled wins over pressed, so an element switched off while held shows the disabled look.
    targetGraphic->tint = !isInteractable() ? disabledTint : pressed_ ? pressedTint : normalTint;
}

void Button::click() {
    for (auto& f : onClick)
        if (f) f();
    if (operation.empty()) return;
    if (GameObject* o = target.get())
        o->forEachComponent([&](Component* c) {
            if (c->operations() && c->operations()->has(operation)) callOperation(*c, operation, argument);
        });
}

void Toggle::setIsOn(bool on) {
    const bool changed = on != isOn;
    isOn = on;
    if (graphic) graphic->enabled = isOn;
    // Listeners run after the new state is in place, and not when the toggle is set to what it
    // already was.
    if (changed)
        for (auto& f : onValueChanged)
            if (f) f(isOn);
}

void Toggle::update() {
    if (graphic) graphic->enabled = isOn;
    Selectable::update();
}

void Scrollbar::setValue(float v) {
    v = std::isnan(v) ? 0 : std::clamp(v, 0.0f, 1.0f);
    // With 5 steps the values are quarters: 0.6 * 4 = 2.4 rounds to 2, which gives 0.5.
    if (numberOfSteps > 1) v = std::round(v * (numberOfSteps - 1)) / (numberOfSteps - 1);
    if (v == value_) return;
    value_ = v;
    for (auto& f : onValueChanged)
        if (f) f(value_);
}

void Scrollbar::onTap(Vec2 canvasPoint) {
    const auto* rt = getComponent<RectTransform>();
    if (!rt) return;
    const Rect r = rt->rect();
    const bool horizontal = direction == Direction::LeftToRight || direction == Direction::RightToLeft;
    const float track = (horizontal ? r.w : r.h) * (1 - size);
    if (track <= 0) return;
    const float along = horizontal ? canvasPoint.x - r.x : canvasPoint.y - r.y;
    // On a 200 pixel bar with size 0.2 the handle's centre travels 160 pixels, starting 20 in: a
    // tap at 100 gives (100 - 20) / 160 = 0.5.
    float v = (along - (horizontal ? r.w : r.h) * size / 2) / track;
    if (direction == Direction::RightToLeft || direction == Direction::BottomToTop) v = 1 - v;
    setValue(v);
}

void Scrollbar::update() {
    Selectable::update();
    if (!handle) return;
    const float s = std::clamp(size, 0.0f, 1.0f);
    const float v =
        (direction == Direction::RightToLeft || direction == Direction::BottomToTop) ? 1 - value_ : value_;
    // At value 0.5 and size 0.2 the handle spans 0.4 to 0.6 of its parent.
    const float lo = v * (1 - s);
    if (direction == Direction::LeftToRight || direction == Direction::RightToLeft) {
        handle->anchorMin = {lo, 0};
        handle->anchorMax = {lo + s, 1};
    } else {
        handle->anchorMin = {0, lo};
        handle->anchorMax = {1, lo + s};
    }
    handle->anchoredPosition = {0, 0};
    handle->sizeDelta = {0, 0};
}
