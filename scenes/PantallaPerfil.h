#pragma once
// The pieces the profile screens (skills, transport) are built from, in the race interface's
// look: dark rounded panels, white text, one accent colour per action.
#include "platform/core/Scene.h"
#include "platform/ui/Ui.h"
#include "scenes/Estilo.h"

#include <functional>
#include <string>

namespace pantallaPerfil {

// The shared look of every menu screen.
using estilo::panelOscuro;
using estilo::textoClaro;
using estilo::textoSuave;
using estilo::acentoVerde;
using estilo::acentoAzul;
using estilo::acentoNaranja;
using estilo::acentoGris;
using estilo::elemento;
using estilo::imagen;
using estilo::etiqueta;
using estilo::boton;
using estilo::textoVivo;
using estilo::clave;
using estilo::palabra;

// The process-wide state a screen needs when it is the first one opened (as the first
// screen and the race screens carry it): tables, prices, profile, texts.
void globales(Scene& s);
// The screen's canvas over a dark backdrop.
GameObject* lienzo(Scene& s, Color fondo);
// The credits, kept current.
void creditos(Scene& s, GameObject* padre);
// The screen's title, in the current language.
void titulo(Scene& s, GameObject* padre, const std::string* texto);
// Back to the first screen, top left; the back key leads there too.
void volver(Scene& s, GameObject* padre);

// Runs a function every frame (a panel that follows the game's state).
class alCuadro : public Component {
public:
    std::function<void()> accion;
    void update() override {
        if (accion) accion();
    }
};

} // namespace pantallaPerfil
