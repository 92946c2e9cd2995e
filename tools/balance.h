#pragma once
// The economy's report: the built-in drivers race every level from a fresh profile, several
// seeds each, in processes of their own; the summaries become a table per level, the play
// time a player needs to afford each car, and the level where a player gets stuck.
//
// The career it reads from them plays the levels in story order on the stock car, racing a
// level again until it is finished (as many times as its finish rate says on average) and
// buying nothing, so every credit counts towards the next car: the quickest a careful
// player reaches each price.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace balance {

struct Corrida {
    int nivel = 0;
    uint64_t semilla = 0;
    bool terminada = false;
    bool choque = false;
    float segundos = 0;
    int creditos = 0;
};

// One run's summary lines ("race: ending=... time=...s ... credits=+N", and for the drag
// race "drag: result=won|lost ..."); nullopt when there is no race line.
std::optional<Corrida> leerResumen(const std::string& salida);

struct Nivel {
    int nivel = 0;
    int corridas = 0, terminadas = 0, choques = 0;
    float minutos = 0; // of all its runs
    long long creditos = 0;
    float tasaTerminadas() const { return corridas ? static_cast<float>(terminadas) / corridas : 0; }
    float tasaChoques() const { return corridas ? static_cast<float>(choques) / corridas : 0; }
    float creditosPorMinuto() const { return minutos > 0 ? static_cast<float>(creditos) / minutos : 0; }
};
std::vector<Nivel> agrupar(const std::vector<Corrida>& corridas);

// The first story level finished in fewer than half its runs; nullopt when there is none.
std::optional<int> nivelAtascado(const std::vector<Nivel>& niveles);

// The career through the story levels: play minutes and credits after each level.
struct Paso {
    int nivel;
    float minutos;
    double creditos;
};
std::vector<Paso> carrera(const std::vector<Nivel>& niveles, int creditoInicial);
// The play minutes after which the career has `precio` credits; nullopt when it never has.
std::optional<float> minutosParaPagar(const std::vector<Paso>& pasos, int creditoInicial, int precio);

struct Precio {
    std::string que;
    int precio;
};

struct Informe {
    std::vector<Nivel> niveles;
    std::vector<Paso> pasos;
    std::vector<Precio> precios;
    int creditoInicial = 0;
};
std::string tabla(const Informe& i);
std::string csv(const Informe& i);
// credits over play time, finish rate per level, minutes to afford each car.
bool graficos(const Informe& i, const std::string& carpeta, std::string& error);

// Runs `programa` for every level and seed, `trabajos` at a time, telling `progreso` after
// each (done, total).
std::vector<Corrida> correr(const std::string& programa, const std::vector<int>& niveles, int semillas,
                            int trabajos, const std::string& carpetaDatos,
                            const std::function<void(int, int)>& progreso);

// "0-40", "3", "0-5,81-86": the levels that exist among them; nullopt for a bad text.
std::optional<std::vector<int>> leerNiveles(const std::string& texto);

} // namespace balance
