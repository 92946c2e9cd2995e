#pragma once
// Menus by keyboard or gamepad: Tab and Shift+Tab, the arrows or the D-pad (the right shoulder
// steps like Tab) move a focus between the elements a tap could reach now (on top, visible, not
// covered by a panel); Enter, Space or the pad's A presses the focused one exactly as a tap on
// its centre would, refusals and their reasons included; a focused slider moves a tenth per
// arrow along its axis. The first key focuses the largest
// element, the screen's main button. The focus is drawn only after a navigation key, and hides
// at the next pointer down.
#include <functional>

class Selectable;

namespace KeyFocus {

// Asked every frame; when it says no (a race that wants the arrows, Enter and Space for
// itself) the keys are left to the game and no focus shows. Kept across engine resets.
void setAllowed(std::function<bool()> allowed);
// The focused element, while the focus shows.
Selectable* focused();

} // namespace KeyFocus

namespace ui_detail {
// Called by the interface's event routing and drawing.
void routeFocusKeys();
void drawFocus();
void resetFocus();
} // namespace ui_detail
