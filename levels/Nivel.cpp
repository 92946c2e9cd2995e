#include "levels/Nivel.h"

#include "estado/variablesGolbales.h"
#include "platform/core/Numeric.h"
#include "platform/core/ProcessState.h"
#include "platform/services/Log.h"

#include "estado/Carrera.h"
#include "estado/Global.h"
#include "estado/NivelEnCurso.h"
#include "estado/Pantallas.h"
#include "estado/Textos.h"
#include "estado/Transporte.h"
#include <charconv>

namespace {

// One piece of an objective or reward text. Words are read from the language table when
// the level is built, so the texts come out in the language current at that moment.
struct Pieza {
    // The kind decides which field componer reads: palabra, numero or literal. PagoTransporte uses
    // none of them, since its value is fetched while the text is being composed.
    enum class Tipo { Palabra, Numero, Literal, PagoTransporte };
    Tipo tipo;
    // Not owned. The string must outlive the tables, which hold these pointers for the whole run.
    const std::string* palabra = nullptr;
    int numero = 0;
    const char* literal = "";

    // Keeps the address of the argument, so it must be given a lasting string; a temporary would
    // leave the pointer dangling. This and the next two constructors are implicit so that a braced
    // row can mix words, numbers and literals.
    Pieza(const std::string& p) : tipo(Tipo::Palabra), palabra(&p) {}
    Pieza(int n) : tipo(Tipo::Numero), numero(n) {}
    Pieza(const char* l) : tipo(Tipo::Literal), literal(l) {}
    // Meant for a kind that needs no data. A Pieza made this way with Tipo::Palabra would carry a
    // null palabra, which componer dereferences.
    explicit Pieza(Tipo t) : tipo(t) {}
};
using Texto = std::vector<Pieza>;

// Copied into tablaObjetivos while that table is initialised, so it has to be defined above it:
// within one source file, globals are initialised in order of definition.
const Pieza pagoTransporte{Pieza::Tipo::PagoTransporte};

// The delivery level takes its distance from the contract being driven.
constexpr int distanciaDelTransporte = -1;

// std::to_chars without a format writes the shortest text that reads back as the same float, such
// as 0.1 for 0.1f, whatever the locale. It adds no terminating null, hence the string built from
// the range up to res.ptr. The error code goes unchecked because the shortest form of a float fits
// well within 64 characters.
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
            s += textoFloat(transporte.pagoTeorico);
            break;
        }
    }
    return s;
}

// Rows are filled by position and nearly every field is a number, so reordering fields here
// without reordering the columns would still compile and mix the values up.
struct FilaTrafico {
    int id;
    const char* escena;
    // Whole metres, or distanciaDelTransporte (-1), which crearNivel replaces with the contract's
    // distance.
    int distancia;
    // Shortest and longest gap between waves, in metres. A smaller number means denser traffic.
    float frecuenciaMinima, frecuenciaMaxima;
    // Relative figures for waves of one, two and three; they do not add up to a fixed total. Level
    // 0 has 10 + 0 + 0 = 10, while level 35 has 10 + 20 + 30 = 60.
    float simple, doble, triple;
    float velocidadMinima, velocidadMaxima;
    float terreno;
    float reparacion, parachoques;
    int distanciaPoderes;
    int distanciaCreditos;
    int camino;
};

using pantallas::autopista, pantallas::carreras400mts, pantallas::ciudad, pantallas::montana,
    pantallas::rural, pantallas::transCiudad;

// Traffic and pickups of the story levels, by id.
// clang-format off
const FilaTrafico tablaTrafico[] = {
//   id  scene           metres  waves     1/2/3     traffic road  repair/bumper  power-ups credits schedule
    { 0, autopista,        800,  25, 40,  10,  0,  0,  4,  6, 10,  0.2f, 0.4f,   800, 40,  0},
    { 1, autopista,       1000,  20, 22,  10,  2,  0,  4,  6, 10,  0,    0,       70, 60,  0},
    { 2, autopista,       1200,  19, 22,  10,  3,  0,  4,  6, 10,  0,    1,       80, 60,  0},
    { 3, autopista,       1400,  18, 22,  10,  5,  0,  4,  6, 10,  1,    0,      450, 65,  0},
    { 4, autopista,       1300,  17, 22,  10,  5,  1,  4,  6, 10,  0.2f, 0.4f,    70, 60,  0},
    { 5, autopista,        900,  17, 22,  10,  5,  1,  4,  6, 10,  0.1f, 0.3f,    70, 60,  0},
    { 6, autopista,       1500,  18, 22,  10,  5,  2,  4,  6, 10,  0.1f, 0.5f,    50, 65,  0},
    { 7, autopista,       1200,  16, 20,  10,  5,  1,  4,  6, 10,  0.2f, 0.4f,    70, 60,  0},
    { 8, autopista,       1400,  16, 22,  10,  5,  3,  4,  6, 11,  0.2f, 0.4f,    70, 60,  0},
    { 9, autopista,       2500,  16, 20,  10, 10,  5,  4,  6, 14,  0.33f, 0.34f,  70, 60,  0},
    {10, carreras400mts,   400, 400, 450, 10,  2,  0,  4,  6,  0,  0,    0,      500, 400, 0},
    {11, ciudad,          1500,  16, 20,  10,  8,  4,  4,  6, 12,  0.1f, 0.4f,    48, 62, 52},
    {12, ciudad,          1600,  16, 20,  10, 10,  4,  4,  6, 12,  0.1f, 0.5f,    70, 60,  0},
    {13, ciudad,          1800,  16, 19,  10, 10,  5,  4,  6, 12,  0.2f, 0.4f,    70, 60, 52},
    {14, ciudad,          1600,  16, 18,  10, 10,  6,  4,  6, 13,  0.1f, 0.5f,    70, 60,  0},
    {15, ciudad,          1200,  16, 18,  10, 10, 10,  4,  6, 13,  0.1f, 0.6f,    70, 60,  0},
    {16, ciudad,          1800,  16, 18,  10, 10, 10,  4,  6, 13,  0.2f, 0.4f,    70, 60, 52},
    {17, ciudad,          1700,  16, 18,  10, 10, 10,  4,  6, 13,  0.2f, 0.3f,    45, 60,  0},
    {18, ciudad,          2000,  15, 22,  10, 12,  8,  4,  6, 14,  0.2f, 0.4f,    70, 60,  0},
    {19, ciudad,          3400,  16, 18,  10, 12, 12,  4,  6, 16,  0.3f, 0.4f,    70, 60, 52},
    {20, transCiudad,   distanciaDelTransporte,
                                 10, 25,  10, 10, 12,  5,  7, 11,  0.1f, 0.4f,    80, 60, 56},
    {21, rural,           2200,  18, 22,   8, 14,  5,  6,  8, 14,  0.2f, 0.3f,   100, 50, 51},
    {22, rural,           2400,  18, 22,  12, 15,  4,  6,  8, 14,  0.2f, 0.3f,    75, 50, 51},
    {23, rural,           2400,  15, 20,   6, 12, 14,  5,  7, 13,  0.2f, 0.6f,    55, 72, 51},
    {24, rural,           1800,  16, 18,   4, 10,  2,  5,  7, 15,  0.1f, 0.3f,    55, 60, 51},
    {25, rural,           2300,  15, 18,  10, 10,  5,  5,  7, 14,  0.2f, 0.4f,    75, 50, 51},
    {26, rural,           2500,  16, 18,  10, 10,  4,  5,  7, 15,  0.3f, 0.4f,    70, 45, 51},
    {27, rural,           2600,  15, 17,  10, 10, 10,  5,  7, 15,  0.2f, 0.4f,    75, 50, 51},
    {28, rural,           1800,  14, 22,  15, 10,  5,  7,  8, 15,  0.3f, 0.2f,    80, 50, 51},
    {29, rural,           3800,  14, 18,  10, 12, 12,  6,  8, 17,  0.3f, 0.4f,    70, 50, 51},
    {30, montana,         2000,  20, 22,  10, 10, 12,  7,  9, 16,  0.2f, 0.3f,    70, 60, 51},
    {31, montana,         2800,  20, 22,  12, 10,  8,  6,  8, 16,  0.2f, 0.3f,    80, 40, 53},
    {32, montana,         2900,  16, 22,   5, 10, 12,  6,  7, 16,  0.1f, 0.3f,    50, 75, 53},
    {33, montana,         2700,  16, 20,  10, 10, 10,  6,  8, 15,  0.2f, 0.4f,    70, 40, 53},
    {34, montana,         2800,  12, 18,   8, 10, 15,  6,  8, 15,  0.1f, 0.3f,    50, 60, 53},
    {35, montana,         3000,  12, 18,  10, 20, 30,  6,  7, 16,  0.3f, 0.4f,    70, 60, 53},
    {36, montana,         2400,  20, 24,  10, 10, 10,  6,  9, 17,  0.3f, 0.4f,    70, 60, 53},
    {37, montana,         3000,  12, 18,   8, 10, 15,  6,  9, 15,  0.3f, 0.3f,    70, 60, 53},
    {38, montana,         3400,  12, 20,  20, 10,  5,  8, 10, 17,  0.1f, 0.2f,    42, 50, 53},
    {39, montana,         4500,  12, 22,   5, 10, 15,  6,  8, 18,  0.2f, 0.5f,    70, 60, 53},
    {40, autopista,       5400,  12, 15,  10, 12, 12,  4,  6, 16,  0.3f, 0.4f,    70, 60,  0},
};
// clang-format on

struct Trofeos {
    // Filled by position from five plain ints. Note that maxPoderes comes last, after minMonedas,
    // and not next to minPoderes.
    int minToques, maxToques, minPoderes, minMonedas, maxPoderes;
};

// One story level's second objective, rewards and trophies. Its id must also appear in
// tablaTrafico, because crearNivel takes the story branch only when both tables have the level.
struct FilaObjetivos {
    int id;
    // Points at the Nivel static this level's second objective is measured by; crearNivel writes
    // valor through it. A level therefore has exactly one such threshold in force.
    int* umbral;
    int valor;
    // The number shown to the player is typed here separately from valor, so changing a threshold
    // means changing both. Level 1, for instance, has 4 as valor and 4 again in its text.
    Texto objetivo2;
    const char* iconoObjetivo2;
    Texto recompensa1;
    const char* iconoRecompensa1;
    Texto recompensa2;
    const char* iconoRecompensa2;
    Trofeos trofeos;
};

int* const minMonedas = &nivelEnCurso.objetivoMinMonedas;
int* const minPoderes = &nivelEnCurso.objetivoMinPoderes;
int* const minToques = &nivelEnCurso.objetivoMinToques;
int* const maxToques = &nivelEnCurso.objetivoMaxToques;
int* const maxPoderes = &nivelEnCurso.objetivoMaxPoderes;

// Second objective, rewards and trophies of the story levels, by id. The trophies are
// min hits / max hits / min power-ups / min credits / max power-ups.
// clang-format off
const FilaObjetivos tablaObjetivos[] = {
    { 0, minMonedas,   5, {textos.capturaMasDe, 5, textos.creditos},     "objetivoMinMonedas", {textos.pintura, textos.disponible},      "pintura",      {textos.nivel, 1, textos.desbloqueado},  "desafio",  { 8, 1, 12,  5, 1}},
    { 1, minPoderes,   4, {textos.activaMasDe, 4, textos.habilidades},   "nitro0",             {textos.rin, textos.disponible},          "rin",          {textos.nivel, 2, textos.desbloqueado},  "desafio",  {10, 1,  6,  6, 1}},
    { 2, minPoderes,   3, {textos.activaMasDe, 3, textos.habilidades},   "parachoques0",       {textos.pintura, textos.disponible},      "pintura",      {textos.nivel, 3, textos.desbloqueado},  "desafio",  {12, 1,  6,  7, 1}},
    { 3, minPoderes,   1, {textos.activaMasDe, 1, textos.habilidades},   "reparacion0",        {textos.rin, textos.disponible},          "rin",          {textos.nivel, 4, textos.desbloqueado},  "desafio",  {12, 1,  2,  8, 1}},
    { 4, minToques,    4, {textos.chocaMasDe, 4, textos.carros},         "objetivoMinToques",  {textos.nitro, textos.disponible},        "nitro1",       {textos.nivel, 5, textos.disponible},    "desafio",  { 8, 1, 14,  8, 1}},
    { 5, maxToques,    2, {textos.chocaMenosDe, 2, textos.carros},       "objetivoMaxToques",  {textos.parachoques, textos.disponible},  "parachoques1", {textos.nivel, 6, textos.desbloqueado},  "desafio",  { 8, 1, 14,  8, 1}},
    { 6, minPoderes,   8, {textos.activaMasDe, 8, textos.habilidades},   "objetivoMinPoderes", {textos.reparacion, textos.disponible},   "reparacion1",  {textos.nivel, 7, textos.desbloqueado},  "desafio",  {10, 1, 10,  8, 1}},
    { 7, minMonedas,   7, {textos.capturaMasDe, 7, textos.creditos},     "objetivoMinMonedas", {textos.pintura, textos.disponible},      "pintura",      {textos.nivel, 8, textos.desbloqueado},  "desafio",  {12, 1, 12,  9, 1}},
    { 8, minToques,   10, {textos.chocaMasDe, 10, textos.carros},        "objetivoMinToques",  {textos.rin, textos.disponible},          "rin",          {textos.nivel, 9, textos.desbloqueado},  "desafio",  {14, 1, 12,  8, 1}},
    { 9, maxToques,    2, {textos.chocaMenosDe, 2, textos.carros},       "objetivoMaxToques",  {textos.nivel, 11, textos.disponible},    "desafio",      {textos.nivel, 10, textos.desbloqueado}, "especial", {14, 1, 14, 10, 1}},
    {10, minPoderes,   5, {textos.activaMasDe, 5, textos.habilidades},   "objetivoMinPoderes", {textos.rin, textos.disponible},          "especial",     {textos.nivel, 11, textos.desbloqueado}, "desafio",  {14, 1, 14,  6, 1}},
    {11, minPoderes,  10, {textos.activaMasDe, 10, textos.habilidades},  "objetivoMinPoderes", {textos.nitro, textos.disponible},        "nitro2",       {textos.nivel, 12, textos.desbloqueado}, "desafio",  {16, 1, 12, 12, 1}},
    {12, maxPoderes,   2, {textos.activaMenosDe, 2, textos.habilidades}, "objetivoMaxPoderes", {textos.parachoques, textos.disponible},  "parachoques2", {textos.nivel, 13, textos.desbloqueado}, "desafio",  {15, 1, 14, 10, 1}},
    {13, minToques,   15, {textos.chocaMasDe, 15, textos.carros},        "objetivoMinToques",  {textos.reparacion, textos.disponible},   "reparacion2",  {textos.nivel, 14, textos.desbloqueado}, "desafio",  {20, 1, 10, 10, 1}},
    {14, maxToques,    2, {textos.chocaMenosDe, 2, textos.carros},       "objetivoMaxToques",  {textos.pintura, textos.disponible},      "pintura",      {textos.nivel, 15, textos.desbloqueado}, "desafio",  {19, 1, 10, 10, 1}},
    {15, minToques,   16, {textos.chocaMasDe, 16, textos.carros},        "objetivoMinToques",  {textos.rin, textos.disponible},          "rin",          {textos.nivel, 16, textos.desbloqueado}, "desafio",  {14, 1, 14, 12, 1}},
    {16, minMonedas,  12, {textos.capturaMasDe, 12, textos.creditos},    "objetivoMinMonedas", {textos.pintura, textos.disponible},      "pintura",      {textos.nivel, 17, textos.desbloqueado}, "desafio",  {15, 1, 14, 12, 1}},
    {17, minPoderes,  12, {textos.activaMasDe, 12, textos.habilidades},  "objetivoMinPoderes", {textos.rin, textos.disponible},          "rin",          {textos.nivel, 18, textos.desbloqueado}, "desafio",  {16, 1, 18, 15, 1}},
    {18, maxPoderes,   2, {textos.activaMenosDe, 2, textos.habilidades}, "objetivoMaxPoderes", {textos.nitro, textos.disponible},        "nitro3",       {textos.nivel, 19, textos.desbloqueado}, "desafio",  {20, 1, 14, 15, 1}},
    {19, minToques,   30, {textos.chocaMasDe, 30, textos.carros},        "objetivoMinToques",  {textos.nivel, 20, textos.desbloqueado},  "especial",     {textos.nivel, 21, textos.desbloqueado}, "desafio",  {24, 1, 24, 25, 1}},
    {20, maxToques,    2, {textos.entrega_mercancia_sin_dano},       "desafio",            {textos.creditos, pagoTransporte, "100%"}, "desafio", {textos.nivel, 21, textos.desbloqueado}, "desafio",  {28, 1, 14, 12, 1}},
    {21, maxToques,    3, {textos.chocaMenosDe, 3, textos.carros},       "objetivoMaxToques",  {textos.pintura, textos.disponible},      "pintura",      {textos.nivel, 22, textos.desbloqueado}, "desafio",  {35, 1, 18, 25, 1}},
    {22, minMonedas,  15, {textos.capturaMasDe, 15, textos.creditos},    "objetivoMinMonedas", {textos.parachoques, textos.disponible},  "parachoques3", {textos.nivel, 23, textos.desbloqueado}, "desafio",  {32, 1, 18, 20, 1}},
    {23, minToques,   28, {textos.chocaMasDe, 28, textos.carros},        "objetivoMinToques",  {textos.rin, textos.disponible},          "rin",          {textos.nivel, 24, textos.desbloqueado}, "desafio",  {36, 1, 15, 16, 1}},
    {24, minPoderes,  10, {textos.activaMasDe, 10, textos.habilidades},  "objetivoMinPoderes", {textos.reparacion, textos.disponible},   "reparacion3",  {textos.nivel, 25, textos.desbloqueado}, "desafio",  {28, 1, 15, 16, 1}},
    {25, maxPoderes,   3, {textos.activaMenosDe, 3, textos.habilidades}, "objetivoMaxPoderes", {textos.rin, textos.disponible},          "rin",          {textos.nivel, 26, textos.desbloqueado}, "desafio",  {28, 1, 17, 15, 1}},
    {26, minMonedas,  20, {textos.capturaMasDe, 20, textos.creditos},    "objetivoMinMonedas", {textos.pintura, textos.disponible},      "pintura",      {textos.nivel, 27, textos.desbloqueado}, "desafio",  {42, 1, 15, 24, 1}},
    {27, minToques,   30, {textos.chocaMasDe, 30, textos.carros},        "objetivoMinToques",  {textos.pintura, textos.disponible},      "pintura",      {textos.nivel, 28, textos.desbloqueado}, "desafio",  {40, 1, 18, 20, 1}},
    {28, maxToques,    3, {textos.chocaMenosDe, 3, textos.carros},       "objetivoMaxToques",  {textos.reparacion, textos.disponible},   "reparacion4",  {textos.nivel, 29, textos.desbloqueado}, "desafio",  {44, 1, 22, 20, 1}},
    {29, minToques,   50, {textos.chocaMasDe, 50, textos.carros},        "objetivoMinToques",  {textos.pintura, 30, textos.desbloqueado}, "pintura",     {textos.nivel, 31, textos.desbloqueado}, "desafio",  {65, 1, 25, 25, 1}},
    {30, maxToques,    4, {textos.chocaMenosDe, 4, textos.carros},       "objetivoMaxToques",  {textos.pintura, ""},                 "pintura",      {textos.nivel, 31, textos.desbloqueado}, "desafio",  {40, 1, 22, 25, 1}},
    {31, maxPoderes,   4, {textos.activaMenosDe, 4, textos.habilidades}, "desafio",            {textos.rin},                         "rin",          {textos.nivel, 32, textos.desbloqueado}, "desafio",  {49, 1, 24, 26, 1}},
    {32, maxToques,    3, {textos.chocaMenosDe, 3, textos.carros},       "objetivoMaxToques",  {textos.reparacion, textos.disponible},   "reparacion5",  {textos.nivel, 33, textos.desbloqueado}, "desafio",  {51, 1, 22, 22, 1}},
    {33, minMonedas,  20, {textos.capturaMasDe, 20, textos.creditos},    "objetivoMinMonedas", {textos.rin, textos.disponible},          "rin",          {textos.nivel, 34, textos.desbloqueado}, "desafio",  {38, 1, 25, 28, 1}},
    {34, minPoderes,  20, {textos.activaMasDe, 20, textos.habilidades},  "objetivoMinPoderes", {textos.pintura, textos.disponible},      "pintura",      {textos.nivel, 35, textos.desbloqueado}, "desafio",  {50, 1, 30, 32, 1}},
    {35, minToques,   70, {textos.chocaMasDe, 70, textos.carros},        "objetivoMinToques",  {textos.parachoques, textos.disponible},  "parachoques4", {textos.nivel, 36, textos.desbloqueado}, "desafio",  {90, 1, 25, 32, 1}},
    {36, maxToques,    3, {textos.chocaMenosDe, 3, textos.carros},       "objetivoMaxToques",  {textos.pintura, textos.disponible},      "pintura",      {textos.nivel, 37, textos.desbloqueado}, "desafio",  {57, 1, 34, 24, 1}},
    {37, maxPoderes,   4, {textos.activaMenosDe, 4, textos.habilidades}, "objetivoMaxPoderes", {textos.reparacion, textos.disponible},   "reparacion6",  {textos.nivel, 38, textos.desbloqueado}, "desafio",  {56, 1, 31, 25, 1}},
    {38, minMonedas,  28, {textos.capturaMasDe, 28, textos.creditos},    "objetivoMinMonedas", {textos.rin, textos.disponible},          "rin",          {textos.nivel, 39, textos.desbloqueado}, "desafio",  {70, 1, 28, 30, 1}},
    {39, minToques,   80, {textos.chocaMasDe, 80, textos.carros},        "objetivoMinToques",  {textos.nitro, textos.disponible},        "nitro4",       {textos.nivel, 40, textos.desbloqueado}, "desafio",  {75, 1, 44, 45, 1}},
    {40, minToques,  100, {textos.chocaMasDe, 100, textos.carros},       "objetivoMinToques",  {textos.nivel, 41, textos.desbloqueado},  "especial",     {textos.nivel, 42, textos.desbloqueado}, "desafio",  {24, 1, 24, 25, 1}},
};
// clang-format on

struct ZonaArcade {
    int id;
    const char* nivelActual;
    int camino;
};

// clang-format off
const ZonaArcade tablaZonas[] = {
    {81, "autopista",      50},
    {82, "Campo",          51},
    {83, "ciudadPlaya",    52},
    {84, "montana",        53},
    {85, "desierto",       50},
    {86, "montana_nevada", 55},
};
// clang-format on

struct Tramo {
    int tipo;
    // Distance from the start of the race, not the segment's own length. In code 51, {1, 300}, {2,
    // 600} means type 1 from 0 to 300 and type 2 from 300 to 600, so the values must increase
    // along a schedule.
    float hasta;
};

// A schedule may hold at most Nivel::largoCamino (25) segments, since crearCamino copies them into
// vectors of that size by index. The longest ones here have 21.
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
    // Matches on the id field and not on the position, so rows may be in any order. With a
    // repeated id the first row wins.
    for (const Fila& f : tabla)
        if (f.id == id) return &f;
    // Null is the normal answer for an id the table lacks. Callers use it to tell story levels,
    // zones and unknown ids apart.
    return nullptr;
}

} // namespace

void Nivel::awake() {
    crearNivel(nivelEnCurso.nivelID);
}

void Nivel::update() {
    rampaArcade(carrera.recorrido, carrera.tiempo);
}

std::string Nivel::escenaDeNivel(int nivelId) {
    const FilaTrafico* fila = buscar(tablaTrafico, nivelId);
    return fila ? fila->escena : "";
}

std::string Nivel::escenaDeCarrera(int nivelId) {
    if (const ZonaArcade* z = buscar(tablaZonas, nivelId)) return escenaZonaArcade(z->id);
    return escenaDeNivel(nivelId);
}

int Nivel::idZonaArcade(const std::string& zona) {
    for (const ZonaArcade& z : tablaZonas)
        if (zona == escenaZonaArcade(z.id)) return z.id;
    return -1;
}

void Nivel::crearNivel(int nivelId) {
    global.nivelActualId = nivelId;
    int camino = 0;

    const FilaTrafico* trafico = buscar(tablaTrafico, nivelId);
    const FilaObjetivos* objetivos = buscar(tablaObjetivos, nivelId);
    if (trafico && objetivos) {
        const FilaTrafico& t = *trafico;
        const FilaObjetivos& o = *objetivos;

        nivelEnCurso.distanciaEstatica =
            t.distancia == distanciaDelTransporte ? transporte.distanciaTransporte : t.distancia;
        nivelEnCurso.frecuenciaMinimaOponenteEstatica = t.frecuenciaMinima;
        nivelEnCurso.frecuenciaMaximaOponenteEstatica = t.frecuenciaMaxima;
        nivelEnCurso.probabilidadSimpleEstatica = t.simple;
        nivelEnCurso.probabolidadDobleEstatica = t.doble;
        nivelEnCurso.probabilidadTripleEstatica = t.triple;
        nivelEnCurso.velocidadMinimaOponeneteEstatica = t.velocidadMinima;
        nivelEnCurso.velocidadMaximaOponeneteEstatica = t.velocidadMaxima;
        nivelEnCurso.velocidadTerrenoEstatica = t.terreno;
        nivelEnCurso.probabilidadReparacion = t.reparacion;
        nivelEnCurso.probabilidadParachoques = t.parachoques;
        nivelEnCurso.distaciaGenerarPoderes = t.distanciaPoderes;
        nivelEnCurso.distanciaGenerarCreditos = t.distanciaCreditos;

        nivelEnCurso.objetivoMinToques = nivelEnCurso.objetivoMaxToques = nivelEnCurso.objetivoMinPoderes =
            nivelEnCurso.objetivoMinMonedas = nivelEnCurso.objetivoMaxPoderes = -1;
        *o.umbral = o.valor;
        nivelEnCurso.logroMinToques = o.trofeos.minToques;
        nivelEnCurso.logroMaxToques = o.trofeos.maxToques;
        nivelEnCurso.logroMinPoderes = o.trofeos.minPoderes;
        nivelEnCurso.logroMinMonedas = o.trofeos.minMonedas;
        nivelEnCurso.logroMaxPoderes = o.trofeos.maxPoderes;

        nivelEnCurso.contraVia = false;
        nivelEnCurso.numeroDeCarriles = "4";

        nivelEnCurso.objetivo1 = componer({textos.avanzaMasDe, nivelEnCurso.distanciaEstatica});
        nivelEnCurso.iconoObjetivo1 = "avanza";
        nivelEnCurso.objetivo2 = componer(o.objetivo2);
        nivelEnCurso.iconoObjetivo2 = o.iconoObjetivo2;
        nivelEnCurso.recompensa1 = componer(o.recompensa1);
        nivelEnCurso.iconoRecompensa1 = o.iconoRecompensa1;
        nivelEnCurso.recompensa2 = componer(o.recompensa2);
        nivelEnCurso.iconoRecompensa2 = o.iconoRecompensa2;
        camino = t.camino;
    } else if (const ZonaArcade* z = buscar(tablaZonas, nivelId)) {
        // The zone's texts, icons and pickup mix stay those of the last story level built.
        nivelEnCurso.distanciaEstatica = 1;
        nivelEnCurso.frecuenciaMinimaOponenteEstatica = 25;
        nivelEnCurso.frecuenciaMaximaOponenteEstatica = 30;
        nivelEnCurso.probabilidadSimpleEstatica = 10;
        nivelEnCurso.probabolidadDobleEstatica = 0;
        nivelEnCurso.probabilidadTripleEstatica = 0;
        nivelEnCurso.velocidadMinimaOponeneteEstatica = 4;
        nivelEnCurso.velocidadMaximaOponeneteEstatica = 6;
        nivelEnCurso.velocidadTerrenoEstatica = 10;
        nivelEnCurso.objetivoMinMonedas = 10;
        nivelEnCurso.objetivoMinToques = nivelEnCurso.objetivoMaxToques = nivelEnCurso.objetivoMinPoderes =
            nivelEnCurso.objetivoMaxPoderes = -1;
        nivelEnCurso.logroMinToques = 3;
        nivelEnCurso.logroMaxToques = 0;
        nivelEnCurso.logroMinPoderes = 1;
        nivelEnCurso.logroMinMonedas = 12;
        nivelEnCurso.logroMaxPoderes = -1;
        global.nivelActual = z->nivelActual;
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
    nivelEnCurso.tipoCaminoEstatico = std::move(tipos);
    nivelEnCurso.distanciaCaminoEstatico = std::move(distancias);
}

void Nivel::rampaArcade(float d, float t) {
    if (!esZonaArcade(nivelEnCurso.nivelID)) return;
    nivelEnCurso.distanciaEstatica = addSaturated(truncToInt(d), 1);
    nivelEnCurso.velocidadTerrenoEstatica = 10 + 0.2f * t;
    // Once the gap between waves is down to 10 m it stays there for the rest of the run.
    if (nivelEnCurso.frecuenciaMinimaOponenteEstatica > 10) {
        nivelEnCurso.frecuenciaMinimaOponenteEstatica = 25 - 0.001f * d;
        nivelEnCurso.frecuenciaMaximaOponenteEstatica = 30 - 0.001f * d;
    }
    nivelEnCurso.probabilidadSimpleEstatica = 10 + 0.01f * d;
    nivelEnCurso.probabolidadDobleEstatica = 5 + 0.02f * d;
    nivelEnCurso.probabilidadTripleEstatica = 1 + 0.03f * d;
    nivelEnCurso.velocidadMinimaOponeneteEstatica = 4 + 0.001f * d;
    nivelEnCurso.velocidadMaximaOponeneteEstatica = 6 + 0.001f * d;
}
