#pragma once
// What every screen sounds like: the shared sounds on "datosAudio", a click on every button,
// and the screen's music.
class Scene;

namespace sonidoEscena {
// The container with the click and every piece of music, and the stored settings applied.
void crearDatosAudio(Scene& s);
// Gives each button that has none its click; every screen's builder ends with it.
void clicsEnBotones(Scene& s);
// Pieces by number in the container.
enum Pieza { Garaje = 0, Menu = 1, Autopista = 2, Noche = 3 };
// A menu's music: one piece by number.
void musicaMenu(Scene& s, Pieza pieza);
// A race's music: the race pieces in a random order.
void musicaCarrera(Scene& s);
// The player's engine: following the car's speed in a lane race, the revs in the drag race.
void motorCarrera(Scene& s);
void motorPique(Scene& s);
// The lane race's red line, in km/h: the engine note's top.
inline constexpr float kmhLineaRoja = 204;
} // namespace sonidoEscena
