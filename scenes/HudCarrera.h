#pragma once
// The race screen's interface, built in code: the canvas with the life bar, distance,
// speed and time, the four power-up slots, the pause and camera buttons, the lane touch
// areas, the screen flashes, and the pause and result menus; plus the hit sparks and the
// engine smoke that follow the car.

class Scene;

// Builds the interface of a race screen under an object named "Canvas".
void construirHudCarrera(Scene& escena);
