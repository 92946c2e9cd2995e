#pragma once
// The economy's report: the built-in drivers race every level from a fresh profile, several
// seeds each, in processes of their own; the summaries become a table per level, the play
// time a player needs to afford each car, and the level where a player gets stuck.
//
// The career it reads from them plays the levels in story order on the stock car, racing a
// level again until it is finished (as many times as its finish rate says on average) and
// buying nothing, so every credit counts towards the next car: the quickest a careful
// player reaches each price.
//
// The buying career plays the story itself, one profile per seed that carries from level to
// level, and goes to the garage before every race to buy what `visitarTaller` says.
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
    float distancia = 0;
    int toques = 0;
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

// Runs `programa` for every level and seed, `trabajos` at a time, telling `progreso` after
// each (done, total).
std::vector<Corrida> correr(const std::string& programa, const std::vector<int>& niveles, int semillas,
                            int trabajos, const std::string& carpetaDatos,
                            const std::function<void(int, int)>& progreso);

// What one visit to the garage bought, in the order it was bought; precio 0 for what the
// player already had (a quick repair from the stock).
struct Compra {
    std::string que;
    int precio = 0;
    float espera = 0; // minutes away from the game, for the mechanics
};
// The visit between two races, on the profile as it stands (perfil, precios, garaje), by the
// rule a careful player follows, through the garage's own prices and purchase checks:
//  1. the mechanics repair for the `segundosDeJuego` raced since the last visit; a car still
//     damaged takes a quick repair from the stock, or else a repair paid with credits, or else
//     the player waits away from the game until the mechanics have repaired it;
//  2. with no car of its own, the dearest car the credits reach while keeping one repair's
//     price in hand;
//  3. then, while the credits reach it with that repair kept, the cheapest of: a level of the
//     car's resistance, speed or handling, a level of its nitro kit, bumper or repair kit, or
//     an unlocked kit or bumper better (later in its list) than the one it has;
//  4. then a dearer car than its own when the credits reach it with the repair kept, and
//     step 3 again for that car.
std::vector<Compra> visitarTaller(float segundosDeJuego);

// One race of the buying career: the car it was raced in and the career after it.
struct Intento {
    int nivel = 0;
    int semilla = 0; // the career's
    int intento = 0; // 0 the first try of the level
    int carro = -1;
    int vidaMaxima = 0;
    int vida = 0; // at the start, after the garage
    Corrida corrida;
    float minutos = 0;           // of play when it ended
    long long ganado = 0;        // every credit the races have paid so far, spent or not
    int creditos = 0;            // in hand when it ended
    std::vector<Compra> compras; // in the garage just before it
};
// The story levels in order, each raced until it is finished or `intentos` times; a level never
// finished does not stop it (the command line opens any level), so later levels are still
// raced with what the career has built. A race that gives no summary ends its level's tries
// and leaves no row.
struct Trayectoria {
    int semilla = 0;
    std::vector<Intento> intentos;
};
// The races are run by `correrCarrera`, which gets the level, the race's seed and the profile
// folder and returns the race's summary; the garage visits happen in between, one at a time
// across threads.
using CorredorCarrera =
    std::function<std::optional<Corrida>(int nivel, int semilla, const std::string& datos)>;
Trayectoria jugarCarrera(int semilla, const std::vector<int>& niveles, int intentos, const std::string& datos,
                         const CorredorCarrera& correrCarrera);
// One race of `programa` headless with the built-in driver on the profile in `datos`.
std::optional<Corrida> correrUna(const std::string& programa, int nivel, int semilla,
                                 const std::string& datos);
// Every seed's career, `trabajos` at a time.
std::vector<Trayectoria> correrCarreras(const std::string& programa, const std::vector<int>& niveles,
                                        int semillas, int intentos, int trabajos,
                                        const std::string& carpetaDatos,
                                        const std::function<void(int, int)>& progreso);

// The sturdiest car the garage sells (the most life at the top resistance level) with every
// upgrade and kit level bought and its life full: more than any career affords, to tell a level
// out of the career's reach from one out of the driver's.
struct CarroTope {
    int carro = -1;
    int vida = 0;
};
// Writes a fresh profile owning only that car into `datos`.
CarroTope prepararCarroTope(const std::string& datos);
struct PruebaTope {
    CarroTope carro;
    std::vector<Corrida> corridas;
};
// Each of `niveles` raced once a seed in that car, `trabajos` at a time.
PruebaTope correrConCarroTope(const std::string& programa, const std::vector<int>& niveles, int semillas,
                              int trabajos, const std::string& carpetaDatos);

// The buying career's races of one level over every seed, and who is at fault where a career
// never finished it. The driver, when the same cars finish it in other tries, or when the
// sturdiest car fully upgraded does not finish it either (no purchase would help); the level,
// when that car finishes it (it is out of reach of what the career can afford). Without that
// car's races: the driver when a level with as much traffic is finished with no more life,
// otherwise the level.
struct NivelCarrera {
    int nivel = 0;
    int intentos = 0, terminadas = 0;
    int carreras = 0, carrerasTerminadas = 0;
    int primeras = 0; // first tries finished
    std::vector<int> carros;
    float vidaMedia = 0; // maximum life of the cars raced
    float recorrido = 0; // mean share of the distance reached, 0..1
    float trafico = 0;   // vehicles per 100 m the level sends
    int metros = 0;      // its distance
    bool culpaDelNivel = false;
    std::string evidencia; // empty where every career finished it
};
// Vehicles per 100 m of road the level's traffic sends (its mean wave over its mean spacing).
float traficoDeNivel(int nivel);
std::vector<NivelCarrera> agruparCarrera(const std::vector<Trayectoria>& carreras,
                                         const PruebaTope& tope = {});

// What the careers bought, by name (a car's own upgrades name the car), with the mean play
// minute of the careers that bought it.
struct Adquisicion {
    std::string que;
    int precio = 0;
    int carreras = 0;
    float minutos = 0;
};
std::vector<Adquisicion> adquisiciones(const std::vector<Trayectoria>& carreras);
// The play minutes after which the career's income (the start credit and every credit its
// races paid, spent or not) reaches `precio`; nullopt when it never does.
std::optional<float> minutosConIngresos(const Trayectoria& t, int creditoInicial, int precio);

// How many times the buying career races a level before it moves on without a finish.
inline constexpr int intentosPorNivel = 3;

struct Informe {
    std::vector<Nivel> niveles;
    std::vector<Paso> pasos;
    std::vector<Precio> precios;
    int creditoInicial = 0;
    std::vector<Trayectoria> carreras;
    PruebaTope tope;
    // The career's car with its upgrades, each path's levels added to the car's price.
    std::vector<Precio> mejoras;
};
// The price of car `carro` plus each path of its own upgrades up to each level, and with every
// level of all three, from this day's price tables.
std::vector<Precio> preciosDeMejoras(int carro);
std::string tabla(const Informe& i);
// The buying career's part of the table: its finishes per level, who is at fault where it
// never finishes, what it bought when, and when its income reaches each car.
std::string tablaCarrera(const Informe& i);
std::string csv(const Informe& i);
// credits over play time, finish rate per level, minutes to afford each car.
bool graficos(const Informe& i, const std::string& carpeta, std::string& error);

// "0-40", "3", "0-5,81-86": the levels that exist among them; nullopt for a bad text.
std::optional<std::vector<int>> leerNiveles(const std::string& texto);

} // namespace balance
