/*
 * Draws a tool panel afresh on every update: label and button calls made inside onGui claim a
 * rectangle from the top of a stack of areas and draw into it at once, and a button answers from
 * the current taps. Each area holds a cursor that moves as rectangles are claimed, so the order of
 * calls is the layout.
 */
#include "platform/ui/Ui.h"

#include "platform/input/Input.h"

// ---------------------------------------------------------------- immediate panel

void ImmediatePanel::update() {
    areas_.clear();
    beginArea({0, 0, Draw2D::screenSize().x, Draw2D::screenSize().y});
    onGui();
    areas_.clear();
}

void ImmediatePanel::beginArea(Rect area) {
    areas_.push_back({area, {area.x, area.y}, false, 0});
}

void ImmediatePanel::endArea() {
    // The bottom area stays on the stack, so one endArea too many does no harm.
    if (areas_.size() > 1) areas_.pop_back();
}

void ImmediatePanel::beginHorizontal() {
    if (areas_.empty()) return;
    Area row = areas_.back();
    // The row begins at the cursor and takes the width left: an area at x 10, 200 wide, with its
    // cursor at 60 gives a row of 150.
    row.r = {row.cursor.x, row.cursor.y, row.r.x + row.r.w - row.cursor.x, lineHeight};
    row.horizontal = true;
    row.rowHeight = lineHeight;
    areas_.push_back(row);
}

void ImmediatePanel::endHorizontal() {
    if (areas_.size() < 2 || !areas_.back().horizontal) return;
    const Area row = areas_.back();
    areas_.pop_back();
    // Filling the row moved the row's own cursor, so the area below it is stepped past the row
    // here.
    areas_.back().cursor.y += row.rowHeight + 4;
}

Rect ImmediatePanel::nextRect(float width) {
    if (areas_.empty()) return {};
    Area& a = areas_.back();
    if (a.horizontal) {
        const Rect r{a.cursor.x, a.cursor.y, width, lineHeight};
        a.cursor.x += width + 4;
        return r;
    }
    const Rect r{a.cursor.x, a.cursor.y, a.r.w, lineHeight};
    a.cursor.y += lineHeight + 4;
    return r;
}

void ImmediatePanel::label(std::string_view text) {
    const float size = lineHeight * 0.7f;
    const Rect r = nextRect(TextMeasure::measure(text, size) + 8);
    Draw2D::text(text, {r.x + 4, r.y + (r.h - size) / 2}, size, {1, 1, 1, 1});
}

void ImmediatePanel::box(Rect r) {
    Draw2D::quad(r, {0.05f, 0.05f, 0.08f, 0.8f});
}

bool ImmediatePanel::button(std::string_view text) {
    const float size = lineHeight * 0.7f;
    const Rect r = nextRect(TextMeasure::measure(text, size) + 24);
    const bool held = Input::pointerHeld() && r.contains(Input::pointerPosition());
    Draw2D::quad(r, held ? Color{0.35f, 0.35f, 0.4f, 0.9f} : Color{0.15f, 0.15f, 0.2f, 0.85f});
    Draw2D::text(text, {r.x + r.w / 2, r.y + (r.h - size) / 2}, size, {1, 1, 1, 1}, TextAnchor::UpperCenter);
    for (Vec2 t : Input::taps())
        if (r.contains(t)) return true;
    return false;
}
