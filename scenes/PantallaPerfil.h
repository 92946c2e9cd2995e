#pragma once
// The pieces the profile screens (skills, transport) are built from besides the shared ones
// (scenes/Estilo.h): their canvas, title, credits and back button.
#include "platform/core/Scene.h"
#include "platform/ui/Ui.h"
#include "scenes/Estilo.h"

#include <functional>
#include <string>

namespace pantallaPerfil {

// The shared look and pieces of every menu screen.
using namespace estilo;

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

} // namespace pantallaPerfil
