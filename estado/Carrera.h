#pragma once
// The running lane race: life, speeds, distance, clock, the four power-up slots, the
// counters the result is judged on, effect flags and timers, end flags. The race director
// writes it; the car, traffic, HUD, camera and result menus read it.
#include <nlohmann/json_fwd.hpp>

#include <vector>

struct EstadoCarrera {
    // juego
    std::vector<int> poderes = std::vector<int>(4, 0);
    int poderesPartida = 0;
    int toquesPartida = 0;
    int vida = 0;
    int vidaBase = 0;
    int creditosPartida = 0;
    float velocidadActual = 0;
    float nitro = 0;
    float parachoque = 0;
    float reparacion = 0;
    float velocidadBase = 0;
    int puntosPartida = 0;
    int modoCamara = 0;
    float tiempoParachoques = 0;
    float tiempoNitro = 0;
    float tiempoReparacion = 0;
    float tiempoHumo = 0;
    float tiempo = 0;
    float restanteEstatico = 0;
    float tiempoEfectoChoque = 0;
    float tiempoEfectoNitro = 0;
    float tiempoEfectoRepacion = 0;
    float tiempoEfectoParachoques = 0;
    float recorrido = 0;
    bool paraChoquesActivo = false;
    bool nitroActivo = false;
    bool reparacionActivo = false;
    bool humoActivo = false;
    bool finJuego = false;
    bool ObjetivoCompletado = false;
    bool menuResultadoVisible = false;
    // What the last finish unlocked for the first time, for the result to say: the level's
    // first reward (its text) and the next level (-1: nothing).
    std::string recompensaNueva;
    int nivelDesbloqueado = -1;
    // carro
    // Target lane of the player car (0 leftmost .. 3 rightmost) and its accumulated own speed.
    int miCarril = 1;
    float velocidad = 0;
    // manejadorNitro
    // Set when the equipped kit changed and the model must be mounted again.
    bool nuevoNitro = false;
    // manejadorReparacion
    // Set when the equipped kit changed and the effect must be mounted again.
    bool nuevoReparacion = false;
    // How long the repair effect and the smoke of a badly damaged car last, in seconds.
    static constexpr float duracionReparacion = 0.5f;
    static constexpr float duracionHumo = 5;

    // The rules both races play by. A hit takes life (the reinforced bumper absorbs part of
    // it; without it the cargo suffers and the car slows); the story keeps the car's damage.
    void danoDeChoque(int dano);
    void activarNitro();
    void activarParaChoques();
    void activarReparar();
    void activarHumo();
    // Points of the race from its counters.
    int calcularPuntos() const;
    // The same with `metros` in place of the distance travelled.
    int calcularPuntos(float metros) const;
    // A story race left before its end (the pause menu, the back key, a closed window) keeps
    // the damage it did: the car's life is saved as the race left it.
    void conservarDano() const;
};

inline EstadoCarrera carrera;

void to_json(nlohmann::json& j, const EstadoCarrera& bloque);

// Reset and --dump-state entry, made by the first file that includes this header.
bool registrarCarrera();
inline const bool registradoCarrera = registrarCarrera();
