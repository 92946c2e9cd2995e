#pragma once
// The race screen's interface, built in code: the canvas with the life bar, distance,
// speed and time, the four power-up slots, the pause and camera buttons, the lane touch
// areas, the screen flashes, and the pause and result menus; plus the hit sparks and the
// engine smoke that follow the car.
#include "platform/core/Component.h"

#include <functional>
#include <string>

class Scene;
class Label;
class Image;
class Button;

// A label that shows a value of the race, read every frame.
class lecturaHud : public Component {
public:
    Label* texto = nullptr;
    std::function<std::string()> leer;
    void start() override;
    void update() override;
};

// One power-up slot: its picture follows what the slot holds, and slots beyond the
// profile's usable count show a padlock and take no taps.
class ranuraPoder : public Component {
public:
    int posicion = 0;
    Image* icono = nullptr;
    Image* candado = nullptr;
    Button* boton = nullptr;
    void update() override;
    // The picture of a slot's content (the empty slot for anything unknown).
    static const char* pictureFor(int poder);
};

// Which offers the story result shows: the next level and a repeat after a finish, the
// repairs and the other car after a crash.
class vistaResultadoHistoria : public Component {
public:
    void showMenu();
    void update() override;
    static void expose(Operations<vistaResultadoHistoria>& ops) {
        ops.add("showMenu", &vistaResultadoHistoria::showMenu);
    }
};

// Keeps an effect at the player's car.
class seguirJugador : public Component {
public:
    Vec3 desplazamiento{};
    void lateUpdate() override;
};

// Builds the interface of a race screen under an object named "Canvas".
void construirHudCarrera(Scene& escena);
