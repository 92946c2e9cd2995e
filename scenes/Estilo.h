#pragma once
// One look for every screen (docs/look.md, "Menus"): dark translucent panels with round
// corners over a live road or a picture, white text in a few sizes, one accent colour per
// kind of action, buttons that sink when pressed and bounce back, icons beside the figures
// a player scans, panels that fade in and out. The race interface and the menus build their
// elements with these.
#include "platform/core/Color.h"
#include "platform/core/Math.h"
#include "platform/render/Draw2D.h"

#include <functional>
#include <string>

class Button;
class GameObject;
class Image;
class Label;
class Scene;

namespace estilo {

inline constexpr Color panelOscuro{0.07f, 0.08f, 0.11f, 0.88f};
inline constexpr Color fondoMenu{0, 0, 0, 0.6f};
inline constexpr Color fondoPantalla{0.09f, 0.12f, 0.18f, 1};
inline constexpr Color textoClaro{1, 1, 1, 1};
inline constexpr Color textoSuave{0.78f, 0.82f, 0.9f, 1};
inline constexpr Color acentoVerde{0.2f, 0.68f, 0.32f, 1};
inline constexpr Color acentoAzul{0.16f, 0.48f, 0.9f, 1};
inline constexpr Color acentoNaranja{0.93f, 0.55f, 0.15f, 1};
inline constexpr Color acentoGris{0.32f, 0.35f, 0.42f, 1};

// Type sizes, in reference pixels: one step apart, so a screen reads top down.
inline constexpr float letraTitulo = 56;
inline constexpr float letraSubtitulo = 38;
inline constexpr float letraBoton = 30;
inline constexpr float letraTexto = 24;
inline constexpr float letraNota = 20;
inline constexpr Color sombraTexto{0, 0, 0, 0.55f};

inline constexpr Vec2 arribaIzq{0, 0}, arriba{0.5f, 0}, arribaDer{1, 0}, izq{0, 0.5f}, centro{0.5f, 0.5f},
    der{1, 0.5f}, abajoIzq{0, 1}, abajo{0.5f, 1}, abajoDer{1, 1};

// A fixed-size element placed from a point of its parent.
GameObject* elemento(Scene& s, GameObject* padre, const std::string& nombre, Vec2 ancla, Vec2 pivote,
                     Vec2 pos, Vec2 tam);
// An element covering its parent.
GameObject* cubrir(Scene& s, GameObject* padre, const std::string& nombre);
// "panel" pictures keep round corners of one size whatever their shape.
Image& imagen(GameObject* o, const std::string& picture, Color color);
Label& etiqueta(Scene& s, GameObject* padre, const std::string& nombre, const std::string& texto, float tam,
                TextAnchor alineado = TextAnchor::MiddleCenter, Color color = textoClaro);
// The label shows what `leer` returns, read again after every frame's updates.
Label& textoVivo(Label& l, std::function<std::string()> leer);
// A keyed label (ActualizarTexto): written now, then refreshed by its own timer.
Label& clave(Label& l, const std::string& tipo);
// A menu word by key (textosMenu), kept in the current language.
Label& palabra(Label& l, const std::string& clave);
// A panel-shaped button with a centred label (none when `texto` is empty).
Button& boton(Scene& s, GameObject* padre, const std::string& nombre, Vec2 ancla, Vec2 pivote, Vec2 pos,
              Vec2 tam, Color color, const std::string& texto, std::function<void()> accion);
// The button's label follows `leer`.
void rotular(Button& b, std::function<std::string()> leer);
// Runs `regla` on the element after every frame's updates, so the next frame's taps meet what
// this frame's taps did: a button that would be refused looks disabled, a mark shows while
// it holds.
void regla(GameObject* o, std::function<void()> regla);
// A menu panel over the whole parent, with its open and close animation.
GameObject* panelMenu(Scene& s, GameObject* canvas, const std::string& nombre, bool abierto);
// A dimmed backdrop over the whole parent and a centred box on it; returns the box.
GameObject* caja(Scene& s, GameObject* padre, Vec2 tam);

// A menu screen's canvas over a plain backdrop.
GameObject* lienzo(Scene& s);
// A menu screen's canvas over the 3D scene behind it, darkened towards the edges.
GameObject* lienzoSobreEscena(Scene& s);
// A label with a soft shadow under it, for words over pictures and the live road.
Label& etiquetaResaltada(Scene& s, GameObject* padre, const std::string& nombre, const std::string& texto,
                         float tam, TextAnchor alineado = TextAnchor::MiddleCenter, Color color = textoClaro);
// The game's name beside its emblem, drawn in code.
GameObject* logo(Scene& s, GameObject* padre, Vec2 ancla, Vec2 pivote, Vec2 pos, float alto);
// An icon ("icono_vida", "moneda"...) of a square side at the left of its parent, middle high.
Image& icono(Scene& s, GameObject* padre, const std::string& picture, float lado, float x = 10);
// A button that shows a picture of where it leads: the picture fills it, a sheen and a
// darker foot keep the caption readable; returns the button (its caption is "Texto").
Button& botonConImagen(Scene& s, GameObject* padre, const std::string& nombre, Vec2 ancla, Vec2 pivote,
                       Vec2 pos, Vec2 tam, const std::string& picture, const std::string& texto,
                       std::function<void()> accion);
// Gives an element the pressed sink and the release bounce of buttons.
void rebotar(GameObject* o);
// The screen's title, top centre.
Label& titulo(Scene& s, GameObject* padre, const std::string& texto);
// The credits counter, top right: the coin and the credits, kept current.
GameObject* contadorCreditos(Scene& s, GameObject* padre);

} // namespace estilo
