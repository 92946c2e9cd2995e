#pragma once
// The race screen's interface, built in code: the canvas with the life bar, distance,
// speed and time, the four power-up slots, the pause and camera buttons, the lane touch
// areas, the screen flashes, and the pause and result menus; plus the hit sparks and the
// engine smoke that follow the car.
#include "platform/core/Color.h"
#include "platform/core/Component.h"
#include "platform/ui/Ui.h"

#include <functional>
#include <string>

class Scene;

// The race screens' look and the pieces their interfaces are made of.
namespace hud {

// Dark translucent panels, white text, one accent per action.
inline constexpr Color panelOscuro{0.07f, 0.08f, 0.11f, 0.88f};
inline constexpr Color fondoMenu{0, 0, 0, 0.6f};
inline constexpr Color textoClaro{1, 1, 1, 1};
inline constexpr Color textoSuave{0.78f, 0.82f, 0.9f, 1};
inline constexpr Color acentoVerde{0.2f, 0.68f, 0.32f, 1};
inline constexpr Color acentoAzul{0.16f, 0.48f, 0.9f, 1};
inline constexpr Color acentoNaranja{0.93f, 0.55f, 0.15f, 1};
inline constexpr Color acentoGris{0.32f, 0.35f, 0.42f, 1};

inline constexpr Vec2 arribaIzq{0, 0}, arriba{0.5f, 0}, arribaDer{1, 0}, centro{0.5f, 0.5f}, abajo{0.5f, 1},
    abajoDer{1, 1};

GameObject* elemento(Scene& s, GameObject* padre, const std::string& nombre, Vec2 ancla, Vec2 pivote,
                     Vec2 pos, Vec2 tam);
// A child that fills its parent.
GameObject* cubrir(Scene& s, GameObject* padre, const std::string& nombre);
Image& imagen(GameObject* o, const std::string& picture, Color color);
Label& etiqueta(Scene& s, GameObject* padre, const std::string& nombre, const std::string& texto, float tam,
                TextAnchor alineado = TextAnchor::MiddleCenter, Color color = textoClaro);
// Greyed out, rather than a button that does nothing, in a build with no garage screen.
bool hayGaraje();
Button& boton(Scene& s, GameObject* padre, const std::string& nombre, Vec2 ancla, Vec2 pivote, Vec2 pos,
              Vec2 tam, Color color, const std::string& texto, std::function<void()> accion);
// An operation of the screen's button panel (leaving, the garage).
void aInterfaz(const char* operacion);
// A value in whole units, never below 0.
std::string entero(float v);
// A menu panel over the whole screen, with its open and close animation.
GameObject* panelMenu(Scene& s, GameObject* canvas, const std::string& nombre, bool abierto);
// A dimmed screen with a panel of this size in the middle.
GameObject* caja(Scene& s, GameObject* padre, Vec2 tam);
// One line of a result panel: a name on the left, its value on the right.
Label& fila(Scene& s, GameObject* padre, const std::string& nombre, const std::string& texto, float y);

} // namespace hud


// Builds the interface of a race screen under an object named "Canvas".
void construirHudCarrera(Scene& escena);
