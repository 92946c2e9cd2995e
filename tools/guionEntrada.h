#pragma once
// A recorded or hand-written sequence of player actions, replayed at their times through
// the same controls a person uses. One action per line:
//
//     # seconds  action  argument
//     0.50       key     D            press and release a key (A, D, W, S, Left, Right, Escape, ...)
//     1.00       down    Left         hold a key ...
//     1.40       up      Left         ... and let it go
//     2.00       lane    right        change lane (the lane action the D or A key gives)
//     3.25       slot    0            tap power-up slot 0..3
//     9.00       tap     ButtonPausaJuego   a finger on the button of that name that can be
//                                            tapped now (any screen), else the race director's
//                                            button of that name
//     4.00       pointer down Embrague 1      finger 1 goes down on the middle of an element ...
//     4.20       pointer move 700 360 1       ... moves to window pixels (700, 360) ...
//     4.50       pointer up 700 360 1         ... and goes up (no number: the mouse, 0)
//     5.00       tap     640 360 2            a tap at window pixels (pointer's number optional)
//     6.00       tilt    0.4 0 -0.9           the accelerometer reads this, in g, from now on
//     7.00       pad     a down               a gamepad button goes down (or up)
//     8.00       action  carrilderecha press  an action as a driver gives it (press, hold, release)
//
// Times are seconds since the script started, in real (unpaused) time. A recorded race starts
// with comment lines that say how it was raced (see Cabecera); a hand-written script needs none.
#include "platform/core/Component.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

class guionEntrada : public Component {
public:
    struct Accion {
        float tiempo = 0;
        std::string tipo;      // key, down, up, lane, slot, tap, pointer
        std::string argumento; // for a pointer, the rest of the line
    };

    std::vector<Accion> acciones;

    // What a recording says at its top: "# carril replay", then "# rules N", "# seed N",
    // "# level N", "# mode N", "# scene NAME", "# window WxH", "# frame-time S" (or
    // "variable" when the window's frames had no fixed length).
    struct Cabecera {
        bool grabacion = false;
        std::optional<int> reglas;
        std::optional<uint64_t> semilla;
        std::optional<int> nivel, modo;
        std::string escena;
        std::optional<int> ancho, alto;
        std::optional<float> tiempoDeCuadro;
        bool cuadrosVariables = false;
    };
    static Cabecera leerCabecera(const std::string& texto);
    static std::string escribirCabecera(const Cabecera& c);

    // Reads a script; on the first bad line returns nullopt and says where and why in `error`.
    static std::optional<std::vector<Accion>> leer(const std::string& texto, std::string& error);
    static std::optional<std::vector<Accion>> leerArchivo(const std::string& ruta, std::string& error);

    void start() override;
    void update() override;
    bool terminado() const { return siguiente >= acciones.size(); }

    // Carries out one action now (the autopilot uses the same path).
    static void ejecutar(const Accion& accion);
    // Told of the actions ejecutar carries out without going through the input (a slot, a
    // button only the race director knows), which a recording has to write down itself.
    static inline std::function<void(const Accion&)> alEjecutarDirecto;

private:
    size_t siguiente = 0;
    float inicio = 0;
};
