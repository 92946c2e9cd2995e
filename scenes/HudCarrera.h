#pragma once
// The race screen's interface, built in code: the canvas with the life bar, distance,
// speed and time, the four power-up slots, the pause and camera buttons, the lane touch
// areas, the screen flashes, and the pause and result menus; plus the hit sparks and the
// engine smoke that follow the car.
#include "platform/core/Color.h"
#include "platform/core/Component.h"
#include "platform/ui/Ui.h"
#include "scenes/Estilo.h"

#include <functional>
#include <string>

class Scene;

// The race screens' look and the pieces their interfaces are made of: the game's one style
// (scenes/Estilo.h) and the race's own pieces.
namespace hud {

using namespace estilo;

// Greyed out, rather than a button that does nothing, in a build with no garage screen.
bool hayGaraje();
// An operation of the screen's button panel (leaving, the garage).
void aInterfaz(const char* operacion);
// A value in whole units, never below 0.
std::string entero(float v);
// One line of a result panel: a name on the left, its value on the right.
Label& fila(Scene& s, GameObject* padre, const std::string& nombre, const std::string& texto, float y);
// The interface's fixed words follow the language: every label under `t` built with one of
// the race screens' Spanish words reads that word in the current language from then on.
void traducirPalabrasFijas(Transform& t);
// The pause menu of a race screen ("PausaMenu", hidden): resume, repeat, and the main menu.
GameObject* menuPausa(Scene& s, GameObject* canvas, std::function<void()> continuar,
                      std::function<void()> repetir);

} // namespace hud

// Builds the interface of a race screen under an object named "Canvas".
void construirHudCarrera(Scene& escena);
