#include "levels/Nivel.h"

#include "platform/core/ProcessState.h"
#include "localisation/idioma.h"
#include "platform/services/Log.h"
#include "platform/core/Numeric.h"
#include "profile/trasporte.h"
#include "race/juego.h"
#include "race/variablesGolbales.h"

#include <nlohmann/json.hpp>

#include <charconv>
#include <cstdlib>

int Nivel::nivelID = 0;
int Nivel::distanciaEstatica = 0;
bool Nivel::contraVia = false;
float Nivel::frecuenciaMinimaOponenteEstatica = 0;
float Nivel::frecuenciaMaximaOponenteEstatica = 0;
float Nivel::probabilidadSimpleEstatica = 0;
float Nivel::probabolidadDobleEstatica = 0;
float Nivel::probabilidadTripleEstatica = 0;
float Nivel::velocidadMinimaOponeneteEstatica = 0;
float Nivel::velocidadMaximaOponeneteEstatica = 0;
float Nivel::velocidadTerrenoEstatica = 0;
float Nivel::probabilidadReparacion = 0;
float Nivel::probabilidadParachoques = 0;
std::vector<float> Nivel::distanciaCaminoEstatico;
std::vector<int> Nivel::tipoCaminoEstatico;
int Nivel::logroMinToques = 0;
int Nivel::logroMaxToques = 0;
int Nivel::logroMinPoderes = 0;
int Nivel::logroMinMonedas = 0;
int Nivel::logroMaxPoderes = 0;
int Nivel::objetivoMinToques = 0;
int Nivel::objetivoMaxToques = 0;
int Nivel::objetivoMinPoderes = 0;
int Nivel::objetivoMinMonedas = 0;
int Nivel::objetivoMaxPoderes = 0;
int Nivel::distaciaGenerarPoderes = 0;
int Nivel::distanciaGenerarCreditos = 0;
std::string Nivel::numeroDeCarriles;
std::string Nivel::objetivo1;
std::string Nivel::objetivo2;
std::string Nivel::recompensa1;
std::string Nivel::recompensa2;
std::string Nivel::iconoObjetivo1;
std::string Nivel::iconoObjetivo2;
std::string Nivel::iconoRecompensa1;
std::string Nivel::iconoRecompensa2;

namespace {

// One piece of an objective or reward text. Words are read from the language table when
// the level is built, so the texts come out in the language current at that moment.
struct Pieza {
    enum class Tipo { Palabra, Numero, Literal, PagoTransporte };
    Tipo tipo;
    const std::string* palabra = nullptr;
    int numero = 0;
    const char* literal = "";

    Pieza(const std::string& p) : tipo(Tipo::Palabra), palabra(&p) {}
    Pieza(int n) : tipo(Tipo::Numero), numero(n) {}
    Pieza(const char* l) : tipo(Tipo::Literal), literal(l) {}
    explicit Pieza(Tipo t) : tipo(t) {}
};
using Texto = std::vector<Pieza>;

const Pieza pagoTransporte{Pieza::Tipo::PagoTransporte};

// The delivery level takes its distance from the contract being driven.
constexpr int distanciaDelTransporte = -1;

std::string textoFloat(float f) {
    char buf[64];
    auto res = std::to_chars(buf, buf + sizeof buf, f);
    return std::string(buf, res.ptr);
}

std::string componer(const Texto& texto) {
    std::string s;
    for (size_t i = 0; i < texto.size(); ++i) {
        if (i > 0) s += ' ';
        const Pieza& p = texto[i];
        switch (p.tipo) {
        case Pieza::Tipo::Palabra:
            s += *p.palabra;
            break;
        case Pieza::Tipo::Numero:
            s += std::to_string(p.numero);
            break;
        case Pieza::Tipo::Literal:
            s += p.literal;
            break;
        case Pieza::Tipo::PagoTransporte:
            s += textoFloat(trasporte::pagoTeorico);
            break;
        }
    }
    return s;
}

struct FilaTrafico {
    int id;
    const char* escena;
    int distancia;
    float frecuenciaMinima, frecuenciaMaxima;
    float simple, doble, triple;
    float velocidadMinima, velocidadMaxima;
    float terreno;
    float reparacion, parachoques;
    int distanciaPoderes;
    int distanciaCreditos;
    int camino;
};

// Traffic and pickups of the story levels, by id.
// clang-format off
const FilaTrafico tablaTrafico[] = {
//   id  scene           metres  waves     1/2/3     traffic road  repair/bumper  power-ups credits schedule
    { 0, "autopista",      800,  25, 40,  10,  0,  0,  4,  6, 10,  0.2f, 0.4f,   800, 40,  0},
    { 1, "autopista",     1000,  20, 22,  10,  2,  0,  4,  6, 10,  0,    0,       70, 60,  0},
    { 2, "autopista",     1200,  19, 22,  10,  3,  0,  4,  6, 10,  0,    1,       80, 60,  0},
    { 3, "autopista",     1400,  18, 22,  10,  5,  0,  4,  6, 10,  1,    0,      450, 65,  0},
    { 4, "autopista",     1300,  17, 22,  10,  5,  1,  4,  6, 10,  0.2f, 0.4f,    70, 60,  0},
    { 5, "autopista",      900,  17, 22,  10,  5,  1,  4,  6, 10,  0.1f, 0.3f,    70, 60,  0},
    { 6, "autopista",     1500,  18, 22,  10,  5,  2,  4,  6, 10,  0.1f, 0.5f,    50, 65,  0},
    { 7, "autopista",     1200,  16, 20,  10,  5,  1,  4,  6, 10,  0.2f, 0.4f,    70, 60,  0},
    { 8, "autopista",     1400,  16, 22,  10,  5,  3,  4,  6, 11,  0.2f, 0.4f,    70, 60,  0},
    { 9, "autopista",     2500,  16, 20,  10, 10,  5,  4,  6, 14,  0.33f, 0.34f,  70, 60,  0},
    {10, "carreras400mts", 400, 400, 450, 10,  2,  0,  4,  6,  0,  0,    0,      500, 400, 0},
    {11, "ciudad",        1500,  16, 20,  10,  8,  4,  4,  6, 12,  0.1f, 0.4f,    48, 62, 52},
    {12, "ciudad",        1600,  16, 20,  10, 10,  4,  4,  6, 12,  0.1f, 0.5f,    70, 60,  0},
    {13, "ciudad",        1800,  16, 19,  10, 10,  5,  4,  6, 12,  0.2f, 0.4f,    70, 60, 52},
    {14, "ciudad",        1600,  16, 18,  10, 10,  6,  4,  6, 13,  0.1f, 0.5f,    70, 60,  0},
    {15, "ciudad",        1200,  16, 18,  10, 10, 10,  4,  6, 13,  0.1f, 0.6f,    70, 60,  0},
    {16, "ciudad",        1800,  16, 18,  10, 10, 10,  4,  6, 13,  0.2f, 0.4f,    70, 60, 52},
    {17, "ciudad",        1700,  16, 18,  10, 10, 10,  4,  6, 13,  0.2f, 0.3f,    45, 60,  0},
    {18, "ciudad",        2000,  15, 22,  10, 12,  8,  4,  6, 14,  0.2f, 0.4f,    70, 60,  0},
    {19, "ciudad",        3400,  16, 18,  10, 12, 12,  4,  6, 16,  0.3f, 0.4f,    70, 60, 52},
    {20, "transCiudad", distanciaDelTransporte,
                                 10, 25,  10, 10, 12,  5,  7, 11,  0.1f, 0.4f,    80, 60, 56},
    {21, "rural",         2200,  18, 22,   8, 14,  5,  6,  8, 14,  0.2f, 0.3f,   100, 50, 51},
    {22, "rural",         2400,  18, 22,  12, 15,  4,  6,  8, 14,  0.2f, 0.3f,    75, 50, 51},
    {23, "rural",         2400,  15, 20,   6, 12, 14,  5,  7, 13,  0.2f, 0.6f,    55, 72, 51},
    {24, "rural",         1800,  16, 18,   4, 10,  2,  5,  7, 15,  0.1f, 0.3f,    55, 60, 51},
    {25, "rural",         2300,  15, 18,  10, 10,  5,  5,  7, 14,  0.2f, 0.4f,    75, 50, 51},
    {26, "rural",         2500,  16, 18,  10, 10,  4,  5,  7, 15,  0.3f, 0.4f,    70, 45, 51},
    {27, "rural",         2600,  15, 17,  10, 10, 10,  5,  7, 15,  0.2f, 0.4f,    75, 50, 51},
    {28, "rural",         1800,  14, 22,  15, 10,  5,  7,  8, 15,  0.3f, 0.2f,    80, 50, 51},
    {29, "rural",         3800,  14, 18,  10, 12, 12,  6,  8, 17,  0.3f, 0.4f,    70, 50, 51},
    {30, "montana",       2000,  20, 22,  10, 10, 12,  7,  9, 16,  0.2f, 0.3f,    70, 60, 51},
    {31, "montana",       2800,  20, 22,  12, 10,  8,  6,  8, 16,  0.2f, 0.3f,    80, 40, 53},
    {32, "montana",       2900,  16, 22,   5, 10, 12,  6,  7, 16,  0.1f, 0.3f,    50, 75, 53},
    {33, "montana",       2700,  16, 20,  10, 10, 10,  6,  8, 15,  0.2f, 0.4f,    70, 40, 53},
    {34, "montana",       2800,  12, 18,   8, 10, 15,  6,  8, 15,  0.1f, 0.3f,    50, 60, 53},
    {35, "montana",       3000,  12, 18,  10, 20, 30,  6,  7, 16,  0.3f, 0.4f,    70, 60, 53},
    {36, "montana",       2400,  20, 24,  10, 10, 10,  6,  9, 17,  0.3f, 0.4f,    70, 60, 53},
    {37, "montana",       3000,  12, 18,   8, 10, 15,  6,  9, 15,  0.3f, 0.3f,    70, 60, 53},
    {38, "montana",       3400,  12, 20,  20, 10,  5,  8, 10, 17,  0.1f, 0.2f,    42, 50, 53},
    {39, "montana",       4500,  12, 22,   5, 10, 15,  6,  8, 18,  0.2f, 0.5f,    70, 60, 53},
    {40, "autopista",     5400,  12, 15,  10, 12, 12,  4,  6, 16,  0.3f, 0.4f,    70, 60,  0},
};
// clang-format on

struct Trofeos {
    int minToques, maxToques, minPoderes, minMonedas, maxPoderes;
};

struct FilaObjetivos {
    int id;
    int* umbral;
    int valor;
    Texto objetivo2;
    const char* iconoObjetivo2;
    Texto recompensa1;
    const char* iconoRecompensa1;
    Texto recompensa2;
    const char* iconoRecompensa2;
    Trofeos trofeos;
};

using I = idioma;
int* const minMonedas = &Nivel::objetivoMinMonedas;
int* const minPoderes = &Nivel::objetivoMinPoderes;
int* const minToques = &Nivel::objetivoMinToques;
int* const maxToques = &Nivel::objetivoMaxToques;
int* const maxPoderes = &Nivel::objetivoMaxPoderes;

// Second objective, rewards and trophies of the story levels, by id. The trophies are
// min hits / max hits / min power-ups / min credits / max power-ups.
// clang-format off
const FilaObjetivos tablaObjetivos[] = {
    { 0, minMonedas,   5, {I::capturaMasDe, 5, I::creditos},     "objetivoMinMonedas", {I::pintura, I::disponible},      "pintura",      {I::nivel, 1, I::desbloqueado},  "desafio",  { 8, 1, 12,  5, 1}},
    { 1, minPoderes,   4, {I::activaMasDe, 4, I::habilidades},   "nitro0",             {I::rin, I::disponible},          "rin",          {I::nivel, 2, I::desbloqueado},  "desafio",  {10, 1,  6,  6, 1}},
    { 2, minPoderes,   3, {I::activaMasDe, 3, I::habilidades},   "parachoques0",       {I::pintura, I::disponible},      "pintura",      {I::nivel, 3, I::desbloqueado},  "desafio",  {12, 1,  6,  7, 1}},
    { 3, minPoderes,   1, {I::activaMasDe, 1, I::habilidades},   "reparacion0",        {I::rin, I::disponible},          "rin",          {I::nivel, 4, I::desbloqueado},  "desafio",  {12, 1,  2,  8, 1}},
    { 4, minToques,    4, {I::chocaMasDe, 4, I::carros},         "objetivoMinToques",  {I::nitro, I::disponible},        "nitro1",       {I::nivel, 5, I::disponible},    "desafio",  { 8, 1, 14,  8, 1}},
    { 5, maxToques,    2, {I::chocaMenosDe, 2, I::carros},       "objetivoMaxToques",  {I::parachoques, I::disponible},  "parachoques1", {I::nivel, 6, I::desbloqueado},  "desafio",  { 8, 1, 14,  8, 1}},
    { 6, minPoderes,   8, {I::activaMasDe, 8, I::habilidades},   "objetivoMinPoderes", {I::reparacion, I::disponible},   "reparacion1",  {I::nivel, 7, I::desbloqueado},  "desafio",  {10, 1, 10,  8, 1}},
    { 7, minMonedas,   7, {I::capturaMasDe, 7, I::creditos},     "objetivoMinMonedas", {I::pintura, I::disponible},      "pintura",      {I::nivel, 8, I::desbloqueado},  "desafio",  {12, 1, 12,  9, 1}},
    { 8, minToques,   10, {I::chocaMasDe, 10, I::carros},        "objetivoMinToques",  {I::rin, I::disponible},          "rin",          {I::nivel, 9, I::desbloqueado},  "desafio",  {14, 1, 12,  8, 1}},
    { 9, maxToques,    2, {I::chocaMenosDe, 2, I::carros},       "objetivoMaxToques",  {I::nivel, 11, I::disponible},    "desafio",      {I::nivel, 10, I::desbloqueado}, "especial", {14, 1, 14, 10, 1}},
    {10, minPoderes,   5, {I::activaMasDe, 5, I::habilidades},   "objetivoMinPoderes", {I::rin, I::disponible},          "especial",     {I::nivel, 11, I::desbloqueado}, "desafio",  {14, 1, 14,  6, 1}},
    {11, minPoderes,  10, {I::activaMasDe, 10, I::habilidades},  "objetivoMinPoderes", {I::nitro, I::disponible},        "nitro2",       {I::nivel, 12, I::desbloqueado}, "desafio",  {16, 1, 12, 12, 1}},
    {12, maxPoderes,   2, {I::activaMenosDe, 2, I::habilidades}, "objetivoMaxPoderes", {I::parachoques, I::disponible},  "parachoques2", {I::nivel, 13, I::desbloqueado}, "desafio",  {15, 1, 14, 10, 1}},
    {13, minToques,   15, {I::chocaMasDe, 15, I::carros},        "objetivoMinToques",  {I::reparacion, I::disponible},   "reparacion2",  {I::nivel, 14, I::desbloqueado}, "desafio",  {20, 1, 10, 10, 1}},
    {14, maxToques,    2, {I::chocaMenosDe, 2, I::carros},       "objetivoMaxToques",  {I::pintura, I::disponible},      "pintura",      {I::nivel, 15, I::desbloqueado}, "desafio",  {19, 1, 10, 10, 1}},
    {15, minToques,   16, {I::chocaMasDe, 16, I::carros},        "objetivoMinToques",  {I::rin, I::disponible},          "rin",          {I::nivel, 16, I::desbloqueado}, "desafio",  {14, 1, 14, 12, 1}},
    {16, minMonedas,  12, {I::capturaMasDe, 12, I::creditos},    "objetivoMinMonedas", {I::pintura, I::disponible},      "pintura",      {I::nivel, 17, I::desbloqueado}, "desafio",  {15, 1, 14, 12, 1}},
    {17, minPoderes,  12, {I::activaMasDe, 12, I::habilidades},  "objetivoMinPoderes", {I::rin, I::disponible},          "rin",          {I::nivel, 18, I::desbloqueado}, "desafio",  {16, 1, 18, 15, 1}},
    {18, maxPoderes,   2, {I::activaMenosDe, 2, I::habilidades}, "objetivoMaxPoderes", {I::nitro, I::disponible},        "nitro3",       {I::nivel, 19, I::desbloqueado}, "desafio",  {20, 1, 14, 15, 1}},
    {19, minToques,   30, {I::chocaMasDe, 30, I::carros},        "objetivoMinToques",  {I::nivel, 20, I::desbloqueado},  "especial",     {I::nivel, 21, I::desbloqueado}, "desafio",  {24, 1, 24, 25, 1}},
    {20, maxToques,    2, {I::entrega_mercancia_sin_dano},       "desafio",            {I::creditos, pagoTransporte, "100%"}, "desafio", {I::nivel, 21, I::desbloqueado}, "desafio",  {28, 1, 14, 12, 1}},
    {21, maxToques,    3, {I::chocaMenosDe, 3, I::carros},       "objetivoMaxToques",  {I::pintura, I::disponible},      "pintura",      {I::nivel, 22, I::desbloqueado}, "desafio",  {35, 1, 18, 25, 1}},
    {22, minMonedas,  15, {I::capturaMasDe, 15, I::creditos},    "objetivoMinMonedas", {I::parachoques, I::disponible},  "parachoques3", {I::nivel, 23, I::desbloqueado}, "desafio",  {32, 1, 18, 20, 1}},
    {23, minToques,   28, {I::chocaMasDe, 28, I::carros},        "objetivoMinToques",  {I::rin, I::disponible},          "rin",          {I::nivel, 24, I::desbloqueado}, "desafio",  {36, 1, 15, 16, 1}},
    {24, minPoderes,  10, {I::activaMasDe, 10, I::habilidades},  "objetivoMinPoderes", {I::reparacion, I::disponible},   "reparacion3",  {I::nivel, 25, I::desbloqueado}, "desafio",  {28, 1, 15, 16, 1}},
    {25, maxPoderes,   3, {I::activaMenosDe, 3, I::habilidades}, "objetivoMaxPoderes", {I::rin, I::disponible},          "rin",          {I::nivel, 26, I::desbloqueado}, "desafio",  {28, 1, 17, 15, 1}},
    {26, minMonedas,  20, {I::capturaMasDe, 20, I::creditos},    "objetivoMinMonedas", {I::pintura, I::disponible},      "pintura",      {I::nivel, 27, I::desbloqueado}, "desafio",  {42, 1, 15, 24, 1}},
    {27, minToques,   30, {I::chocaMasDe, 30, I::carros},        "objetivoMinToques",  {I::pintura, I::disponible},      "pintura",      {I::nivel, 28, I::desbloqueado}, "desafio",  {40, 1, 18, 20, 1}},
    {28, maxToques,    3, {I::chocaMenosDe, 3, I::carros},       "objetivoMaxToques",  {I::reparacion, I::disponible},   "reparacion4",  {I::nivel, 29, I::desbloqueado}, "desafio",  {44, 1, 22, 20, 1}},
    {29, minToques,   50, {I::chocaMasDe, 50, I::carros},        "objetivoMinToques",  {I::pintura, 30, I::desbloqueado}, "pintura",     {I::nivel, 31, I::desbloqueado}, "desafio",  {65, 1, 25, 25, 1}},
    {30, maxToques,    4, {I::chocaMenosDe, 4, I::carros},       "objetivoMaxToques",  {I::pintura, ""},                 "pintura",      {I::nivel, 31, I::desbloqueado}, "desafio",  {40, 1, 22, 25, 1}},
    {31, maxPoderes,   4, {I::activaMenosDe, 4, I::habilidades}, "desafio",            {I::rin},                         "rin",          {I::nivel, 32, I::desbloqueado}, "desafio",  {49, 1, 24, 26, 1}},
    {32, maxToques,    3, {I::chocaMenosDe, 3, I::carros},       "objetivoMaxToques",  {I::reparacion, I::disponible},   "reparacion5",  {I::nivel, 33, I::desbloqueado}, "desafio",  {51, 1, 22, 22, 1}},
    {33, minMonedas,  20, {I::capturaMasDe, 20, I::creditos},    "objetivoMinMonedas", {I::rin, I::disponible},          "rin",          {I::nivel, 34, I::desbloqueado}, "desafio",  {38, 1, 25, 28, 1}},
    {34, minPoderes,  20, {I::activaMasDe, 20, I::habilidades},  "objetivoMinPoderes", {I::pintura, I::disponible},      "pintura",      {I::nivel, 35, I::desbloqueado}, "desafio",  {50, 1, 30, 32, 1}},
    {35, minToques,   70, {I::chocaMasDe, 70, I::carros},        "objetivoMinToques",  {I::parachoques, I::disponible},  "parachoques4", {I::nivel, 36, I::desbloqueado}, "desafio",  {90, 1, 25, 32, 1}},
    {36, maxToques,    3, {I::chocaMenosDe, 3, I::carros},       "objetivoMaxToques",  {I::pintura, I::disponible},      "pintura",      {I::nivel, 37, I::desbloqueado}, "desafio",  {57, 1, 34, 24, 1}},
    {37, maxPoderes,   4, {I::activaMenosDe, 4, I::habilidades}, "objetivoMaxPoderes", {I::reparacion, I::disponible},   "reparacion6",  {I::nivel, 38, I::desbloqueado}, "desafio",  {56, 1, 31, 25, 1}},
    {38, minMonedas,  28, {I::capturaMasDe, 28, I::creditos},    "objetivoMinMonedas", {I::rin, I::disponible},          "rin",          {I::nivel, 39, I::desbloqueado}, "desafio",  {70, 1, 28, 30, 1}},
    {39, minToques,   80, {I::chocaMasDe, 80, I::carros},        "objetivoMinToques",  {I::nitro, I::disponible},        "nitro4",       {I::nivel, 40, I::desbloqueado}, "desafio",  {75, 1, 44, 45, 1}},
    {40, minToques,  100, {I::chocaMasDe, 100, I::carros},       "objetivoMinToques",  {I::nivel, 41, I::desbloqueado},  "especial",     {I::nivel, 42, I::desbloqueado}, "desafio",  {24, 1, 24, 25, 1}},
};
// clang-format on

constexpr int ultimoNivelHistoria = 40;

struct ZonaArcade {
    int id;
    const char* zona;
    const char* nivelActual;
    int camino;
};

// clang-format off
const ZonaArcade tablaZonas[] = {
    {81, "autopista",      "autopista",      50},
    {82, "rural",          "Campo",          51},
    {83, "ciudad",         "ciudadPlaya",    52},
    {84, "montana",        "montana",        53},
    {85, "desierto",       "desierto",       50},
    {86, "montana_nevada", "montana_nevada", 55},
};
// clang-format on

struct Tramo {
    int tipo;
    float hasta;
};

struct Camino {
    int codigo;
    std::vector<Tramo> tramos;
};

// Road schedules by code: each segment type lasts until the distance travelled reaches
// the number beside it. The last segment of every schedule runs to the end of any race.
// clang-format off
const Camino tablaCaminos[] = {
    { 0, {{1, 50000}}},
    {50, {{1, 1000}, {1, 2000}, {1, 50000}}},
    {51, {{1, 300}, {2, 600}, {1, 860}, {2, 1100}, {1, 1400}, {2, 1600}, {1, 1800}, {2, 2200}, {1, 2450},
          {2, 2700}, {1, 2950}, {2, 3300}, {1, 3450}, {2, 3700}, {1, 4100}, {2, 4700}, {1, 50000}}},
    {52, {{1, 200}, {9, 400}, {1, 500}, {9, 700}, {1, 1000}, {9, 1200}, {1, 1500}, {9, 1700}, {1, 2000},
          {9, 2200}, {1, 2500}, {9, 2700}, {1, 2900}, {9, 3100}, {1, 3300}, {9, 3700}, {1, 4100},
          {9, 4300}, {1, 4600}, {9, 5000}, {1, 50000}}},
    {53, {{1, 200}, {10, 400}, {1, 500}, {11, 700}, {1, 1000}, {10, 1200}, {1, 1500}, {11, 1700}, {1, 2000},
          {10, 2200}, {1, 2500}, {10, 2700}, {1, 2900}, {11, 3100}, {1, 3300}, {11, 3700}, {1, 4100},
          {10, 4300}, {1, 4600}, {11, 5000}, {1, 50000}}},
    {55, {{1, 200}, {10, 400}, {1, 500}, {2, 700}, {1, 1000}, {10, 1200}, {1, 1500}, {2, 1700}, {1, 2000},
          {10, 2200}, {1, 2500}, {10, 2700}, {1, 2900}, {2, 3100}, {1, 3300}, {11, 3700}, {1, 4100},
          {10, 4300}, {1, 4600}, {2, 5000}, {1, 50000}}},
    {56, {{1, 200}, {9, 800}, {1, 1200}, {9, 1600}, {1, 2200}, {9, 2600}, {1, 3100}, {9, 3500}, {1, 4000},
          {9, 4300}, {1, 4800}, {9, 5200}, {1, 6100}, {9, 6800}, {1, 7300}, {9, 8000}, {1, 8700},
          {9, 9500}, {1, 11000}, {1, 12000}, {9, 50000}}},
};
// clang-format on

template <class Fila, size_t N> const Fila* buscar(const Fila (&tabla)[N], int id) {
    for (const Fila& f : tabla)
        if (f.id == id) return &f;
    return nullptr;
}

// A float as the dump shows it: the shortest decimal that reads back as the same float,
// so 0.1f appears as 0.1 and not as its double expansion.
double paraVolcado(float f) {
    return std::strtod(textoFloat(f).c_str(), nullptr);
}

nlohmann::json paraVolcado(const std::vector<float>& v) {
    nlohmann::json a = nlohmann::json::array();
    for (float f : v) a.push_back(paraVolcado(f));
    return a;
}

} // namespace

Nivel::Nivel() {
    contraVia = false;
    numeroDeCarriles = "4";
    distaciaGenerarPoderes = 50;
    distanciaGenerarCreditos = 50;
}

void Nivel::awake() {
    crearNivel(nivelID);
}

void Nivel::update() {
    rampaArcade(juego::recorrido, juego::tiempo);
}

std::string Nivel::escenaDeNivel(int nivelId) {
    const FilaTrafico* fila = buscar(tablaTrafico, nivelId);
    return fila ? fila->escena : "";
}

std::string Nivel::escenaDeCarrera(int nivelId) {
    if (const ZonaArcade* z = buscar(tablaZonas, nivelId)) return z->zona;
    return escenaDeNivel(nivelId);
}

bool Nivel::existeNivel(int nivelId) {
    return (nivelId >= 0 && nivelId <= ultimoNivelHistoria) || esZonaArcade(nivelId);
}

int Nivel::idZonaArcade(const std::string& zona) {
    for (const ZonaArcade& z : tablaZonas)
        if (zona == z.zona) return z.id;
    return -1;
}

void Nivel::crearNivel(int nivelId) {
    variablesGolbales::nivelActualId = nivelId;
    int camino = 0;

    const FilaTrafico* trafico = buscar(tablaTrafico, nivelId);
    const FilaObjetivos* objetivos = buscar(tablaObjetivos, nivelId);
    if (trafico && objetivos) {
        const FilaTrafico& t = *trafico;
        const FilaObjetivos& o = *objetivos;

        distanciaEstatica =
            t.distancia == distanciaDelTransporte ? trasporte::distanciaTransporte : t.distancia;
        frecuenciaMinimaOponenteEstatica = t.frecuenciaMinima;
        frecuenciaMaximaOponenteEstatica = t.frecuenciaMaxima;
        probabilidadSimpleEstatica = t.simple;
        probabolidadDobleEstatica = t.doble;
        probabilidadTripleEstatica = t.triple;
        velocidadMinimaOponeneteEstatica = t.velocidadMinima;
        velocidadMaximaOponeneteEstatica = t.velocidadMaxima;
        velocidadTerrenoEstatica = t.terreno;
        probabilidadReparacion = t.reparacion;
        probabilidadParachoques = t.parachoques;
        distaciaGenerarPoderes = t.distanciaPoderes;
        distanciaGenerarCreditos = t.distanciaCreditos;

        objetivoMinToques = objetivoMaxToques = objetivoMinPoderes = objetivoMinMonedas = objetivoMaxPoderes =
            -1;
        *o.umbral = o.valor;
        logroMinToques = o.trofeos.minToques;
        logroMaxToques = o.trofeos.maxToques;
        logroMinPoderes = o.trofeos.minPoderes;
        logroMinMonedas = o.trofeos.minMonedas;
        logroMaxPoderes = o.trofeos.maxPoderes;

        contraVia = false;
        numeroDeCarriles = "4";

        objetivo1 = componer({idioma::avanzaMasDe, distanciaEstatica});
        iconoObjetivo1 = "avanza";
        objetivo2 = componer(o.objetivo2);
        iconoObjetivo2 = o.iconoObjetivo2;
        recompensa1 = componer(o.recompensa1);
        iconoRecompensa1 = o.iconoRecompensa1;
        recompensa2 = componer(o.recompensa2);
        iconoRecompensa2 = o.iconoRecompensa2;
        camino = t.camino;
    } else if (const ZonaArcade* z = buscar(tablaZonas, nivelId)) {
        // The zone's texts, icons and pickup mix stay those of the last story level built.
        distanciaEstatica = 1;
        frecuenciaMinimaOponenteEstatica = 25;
        frecuenciaMaximaOponenteEstatica = 30;
        probabilidadSimpleEstatica = 10;
        probabolidadDobleEstatica = 0;
        probabilidadTripleEstatica = 0;
        velocidadMinimaOponeneteEstatica = 4;
        velocidadMaximaOponeneteEstatica = 6;
        velocidadTerrenoEstatica = 10;
        objetivoMinMonedas = 10;
        objetivoMinToques = objetivoMaxToques = objetivoMinPoderes = objetivoMaxPoderes = -1;
        logroMinToques = 3;
        logroMaxToques = 0;
        logroMinPoderes = 1;
        logroMinMonedas = 12;
        logroMaxPoderes = -1;
        variablesGolbales::nivelActual = z->nivelActual;
        camino = z->camino;
    } else {
        Log::warn("crearNivel",
                  "no hay nivel " + std::to_string(nivelId) + ", siguen los parametros del nivel anterior");
        return;
    }

    caminoID = camino;
    crearCamino(camino);
}

void Nivel::crearCamino(int caminoSeleccionado) {
    std::vector<int> tipos(largoCamino, 0);
    std::vector<float> distancias(largoCamino, 0.0f);
    for (const Camino& c : tablaCaminos) {
        if (c.codigo != caminoSeleccionado) continue;
        for (size_t i = 0; i < c.tramos.size(); ++i) {
            tipos[i] = c.tramos[i].tipo;
            distancias[i] = c.tramos[i].hasta;
        }
    }
    tipoCaminoEstatico = std::move(tipos);
    distanciaCaminoEstatico = std::move(distancias);
}

void Nivel::rampaArcade(float d, float t) {
    if (!esZonaArcade(nivelID)) return;
    distanciaEstatica = addSaturated(truncToInt(d), 1);
    velocidadTerrenoEstatica = 10 + 0.2f * t;
    // Once the gap between waves is down to 10 m it stays there for the rest of the run.
    if (frecuenciaMinimaOponenteEstatica > 10) {
        frecuenciaMinimaOponenteEstatica = 25 - 0.001f * d;
        frecuenciaMaximaOponenteEstatica = 30 - 0.001f * d;
    }
    probabilidadSimpleEstatica = 10 + 0.01f * d;
    probabolidadDobleEstatica = 5 + 0.02f * d;
    probabilidadTripleEstatica = 1 + 0.03f * d;
    velocidadMinimaOponeneteEstatica = 4 + 0.001f * d;
    velocidadMaximaOponeneteEstatica = 6 + 0.001f * d;
}

nlohmann::json Nivel::volcarEstado() {
    return {
        {"nivelID", nivelID},
        {"distanciaEstatica", distanciaEstatica},
        {"contraVia", contraVia},
        {"frecuenciaMinimaOponenteEstatica", paraVolcado(frecuenciaMinimaOponenteEstatica)},
        {"frecuenciaMaximaOponenteEstatica", paraVolcado(frecuenciaMaximaOponenteEstatica)},
        {"probabilidadSimpleEstatica", paraVolcado(probabilidadSimpleEstatica)},
        {"probabolidadDobleEstatica", paraVolcado(probabolidadDobleEstatica)},
        {"probabilidadTripleEstatica", paraVolcado(probabilidadTripleEstatica)},
        {"velocidadMinimaOponeneteEstatica", paraVolcado(velocidadMinimaOponeneteEstatica)},
        {"velocidadMaximaOponeneteEstatica", paraVolcado(velocidadMaximaOponeneteEstatica)},
        {"velocidadTerrenoEstatica", paraVolcado(velocidadTerrenoEstatica)},
        {"probabilidadReparacion", paraVolcado(probabilidadReparacion)},
        {"probabilidadParachoques", paraVolcado(probabilidadParachoques)},
        {"distanciaCaminoEstatico", paraVolcado(distanciaCaminoEstatico)},
        {"tipoCaminoEstatico", tipoCaminoEstatico},
        {"logroMinToques", logroMinToques},
        {"logroMaxToques", logroMaxToques},
        {"logroMinPoderes", logroMinPoderes},
        {"logroMinMonedas", logroMinMonedas},
        {"logroMaxPoderes", logroMaxPoderes},
        {"objetivoMinToques", objetivoMinToques},
        {"objetivoMaxToques", objetivoMaxToques},
        {"objetivoMinPoderes", objetivoMinPoderes},
        {"objetivoMinMonedas", objetivoMinMonedas},
        {"objetivoMaxPoderes", objetivoMaxPoderes},
        {"distaciaGenerarPoderes", distaciaGenerarPoderes},
        {"distanciaGenerarCreditos", distanciaGenerarCreditos},
        {"numeroDeCarriles", numeroDeCarriles},
        {"objetivo1", objetivo1},
        {"objetivo2", objetivo2},
        {"recompensa1", recompensa1},
        {"recompensa2", recompensa2},
        {"iconoObjetivo1", iconoObjetivo1},
        {"iconoObjetivo2", iconoObjetivo2},
        {"iconoRecompensa1", iconoRecompensa1},
        {"iconoRecompensa2", iconoRecompensa2},
    };
}

void Nivel::restablecer() {
    nivelID = 0;
    distanciaEstatica = 0;
    contraVia = false;
    frecuenciaMinimaOponenteEstatica = 0;
    frecuenciaMaximaOponenteEstatica = 0;
    probabilidadSimpleEstatica = 0;
    probabolidadDobleEstatica = 0;
    probabilidadTripleEstatica = 0;
    velocidadMinimaOponeneteEstatica = 0;
    velocidadMaximaOponeneteEstatica = 0;
    velocidadTerrenoEstatica = 0;
    probabilidadReparacion = 0;
    probabilidadParachoques = 0;
    distanciaCaminoEstatico.clear();
    tipoCaminoEstatico.clear();
    logroMinToques = logroMaxToques = logroMinPoderes = logroMinMonedas = logroMaxPoderes = 0;
    objetivoMinToques = objetivoMaxToques = objetivoMinPoderes = objetivoMinMonedas = objetivoMaxPoderes = 0;
    distaciaGenerarPoderes = 0;
    distanciaGenerarCreditos = 0;
    numeroDeCarriles.clear();
    objetivo1.clear();
    objetivo2.clear();
    recompensa1.clear();
    recompensa2.clear();
    iconoObjetivo1.clear();
    iconoObjetivo2.clear();
    iconoRecompensa1.clear();
    iconoRecompensa2.clear();
}

namespace {
[[maybe_unused]] const bool registrado = ProcessState::add({"Nivel", &Nivel::restablecer, &Nivel::volcarEstado});
} // namespace
