#pragma once
// The play settings as the settings panel shows them: the three steering layouts, each with
// its small picture, and the smooth-menus switch. Each choice is kept in the store at once.
#include "platform/core/Math.h"

class GameObject;
class Scene;

namespace paneles {
// The controls in a box of 460x300 placed from the parent's centre.
GameObject* controlesConduccion(Scene& s, GameObject* padre, Vec2 pos);
} // namespace paneles
