#pragma once
// The pieces the profile screens (skills, transport) are built from, in the race interface's
// look: dark rounded panels, white text, one accent colour per action.
#include "platform/core/Scene.h"
#include "platform/ui/Ui.h"

#include <functional>
#include <string>

namespace pantallaPerfil {

inline constexpr Color panelOscuro{0.07f, 0.08f, 0.11f, 0.88f};
inline constexpr Color textoClaro{1, 1, 1, 1};
inline constexpr Color textoSuave{0.78f, 0.82f, 0.9f, 1};
inline constexpr Color acentoVerde{0.2f, 0.68f, 0.32f, 1};
inline constexpr Color acentoAzul{0.16f, 0.48f, 0.9f, 1};
inline constexpr Color acentoNaranja{0.93f, 0.55f, 0.15f, 1};
inline constexpr Color acentoGris{0.32f, 0.35f, 0.42f, 1};

// The process-wide state a screen needs when it is the first one opened (as the first
// screen and the race screens carry it): tables, prices, profile, texts.
void globales(Scene& s);
// The screen's canvas over a dark backdrop.
GameObject* lienzo(Scene& s, Color fondo);
GameObject* elemento(Scene& s, GameObject* padre, const std::string& nombre, Vec2 ancla, Vec2 pivote, Vec2 pos,
                     Vec2 tam);
Image& imagen(GameObject* o, const std::string& picture, Color color);
Label& etiqueta(Scene& s, GameObject* padre, const std::string& nombre, const std::string& texto, float tam,
                TextAnchor alineado = TextAnchor::MiddleCenter, Color color = textoClaro);
Button& boton(Scene& s, GameObject* padre, const std::string& nombre, Vec2 ancla, Vec2 pivote, Vec2 pos, Vec2 tam,
              Color color, const std::string& texto, std::function<void()> accion);
// The credits, kept current.
void creditos(Scene& s, GameObject* padre);
// The screen's title, in the current language.
void titulo(Scene& s, GameObject* padre, const std::string* texto);
// Back to the first screen, top left.
void volver(Scene& s, GameObject* padre);

// A label whose text is rebuilt every frame.
class textoVivo : public Component {
public:
    std::function<std::string()> texto;
    void update() override {
        if (auto* l = getComponent<Label>(); l && texto) l->text = texto();
    }
};

// Runs a function every frame (a panel that follows the game's state).
class alCuadro : public Component {
public:
    std::function<void()> accion;
    void update() override {
        if (accion) accion();
    }
};

} // namespace pantallaPerfil
