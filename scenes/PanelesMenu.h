#pragma once
// Pieces that several menu screens share: the screen controller, the loading panel before a
// race and the "coming soon" panel.
#include "contenido/Zonas.h"

#include <functional>
#include <string>

class GameObject;
class Scene;
class menu;
class menuManager;

namespace paneles {

// The screen controller (`manejadorMenu`) with its back-key target, and the panel manager.
menuManager& controlador(Scene& s, const std::string& atras);
// The loading panel: its bar fills, then Continuar runs `alContinuar`. Meanwhile it shows
// the picture of the zone `zona` names (read when the panel shows) and a tip.
GameObject* panelCarga(Scene& s, GameObject* canvas, std::function<void()> alContinuar,
                       std::function<Zona()> zona = {});
// Opens the loading panel and starts its bar from empty.
void mostrarCarga(menuManager& m, GameObject* panel);
// Says that a race is not in this version yet; Cerrar and the back key run `alCerrar`.
GameObject* panelProximamente(Scene& s, GameObject* canvas, std::function<void()> alCerrar);

// The panel of an object built by panelMenu.
menu* panelDe(GameObject* o);

} // namespace paneles
