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
//
// Times are seconds since the script started, in real (unpaused) time.
#include "platform/core/Component.h"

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

    // Reads a script; on the first bad line returns nullopt and says where and why in `error`.
    static std::optional<std::vector<Accion>> leer(const std::string& texto, std::string& error);
    static std::optional<std::vector<Accion>> leerArchivo(const std::string& ruta, std::string& error);

    void start() override;
    void update() override;
    bool terminado() const { return siguiente >= acciones.size(); }

    // Carries out one action now (the autopilot uses the same path).
    static void ejecutar(const Accion& accion);

private:
    size_t siguiente = 0;
    float inicio = 0;
};
