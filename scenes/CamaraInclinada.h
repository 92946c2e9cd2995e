#pragma once
// The menus' cameras lean a few degrees with the phone (Shift and the arrows on a desktop).
class GameObject;
class Scene;

void inclinarConElTelefono(GameObject& camara);
// The screen's main camera leans; a screen with none gets one that shows its backdrop.
void camaraMenuInclinada(Scene& s);
