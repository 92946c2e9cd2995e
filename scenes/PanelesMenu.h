#pragma once
// Pieces that several menu screens share: the screen controller, the loading panel before a
// race, the "coming soon" panel, and labels that follow the language.
#include <functional>
#include <string>

class Button;
class GameObject;
class Label;
class Scene;
class menu;
class menuManager;

namespace paneles {

// The screen controller (`manejadorMenu`) with its back-key target, and the panel manager.
menuManager& controlador(Scene& s, const std::string& atras);
// The label follows `leer` every frame (a language field, a menu word...).
Label& textoVivo(Label& l, std::function<std::string()> leer);
// A keyed label (ActualizarTexto): written now, then refreshed by its own timer.
Label& clave(Label& l, const std::string& tipo);
// A menu word by key (textosMenu), kept in the current language.
Label& palabra(Label& l, const std::string& clave);
// A button whose label is a menu word.
void rotular(Button& b, std::function<std::string()> leer);

// The loading panel: its bar fills, then Continuar runs `alContinuar`.
GameObject* panelCarga(Scene& s, GameObject* canvas, std::function<void()> alContinuar);
// Opens the loading panel and starts its bar from empty.
void mostrarCarga(menuManager& m, GameObject* panel);
// Says that a race is not in this version yet; Cerrar and the back key run `alCerrar`.
GameObject* panelProximamente(Scene& s, GameObject* canvas, std::function<void()> alCerrar);

// The panel of an object built by panelMenu.
menu* panelDe(GameObject* o);

} // namespace paneles
