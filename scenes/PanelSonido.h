#pragma once
// The sound settings as every screen shows them: the volume slider and the music and
// effects switches, driven by one manejadorAudioMixer.
#include "platform/core/Math.h"

#include <functional>

class GameObject;
class Scene;

namespace paneles {
// The controls in a box of 440x230 placed from the parent's centre.
GameObject* controlesSonido(Scene& s, GameObject* padre, Vec2 pos);
// The main menu's panel: the controls and a close button that runs `alCerrar`.
GameObject* panelSonido(Scene& s, GameObject* canvas, std::function<void()> alCerrar);
} // namespace paneles
