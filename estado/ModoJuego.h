#pragma once
// The game modes. Each keeps the number it has always had, which is what the command line,
// the analytics events, named calls and the state dumps carry.
#include <optional>

enum class ModoJuego : int {
    JuegoRapido = 0,
    Historia = 1,
    Arcade = 2,
    // The developer mode screen's "Random" choice.
    Desarrollo = 3,
};

constexpr int numeroDeModo(ModoJuego modo) {
    return static_cast<int>(modo);
}

// The mode a number from outside the game stands for; nothing for a number that is no mode.
constexpr std::optional<ModoJuego> modoDeNumero(int numero) {
    if (numero < numeroDeModo(ModoJuego::JuegoRapido) || numero > numeroDeModo(ModoJuego::Desarrollo))
        return std::nullopt;
    return static_cast<ModoJuego>(numero);
}
