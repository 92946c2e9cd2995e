#include "estado/costo.h"

#include "estado/PerfilJugador.h"
#include "estado/registroCarro.h"
#include "platform/core/Numeric.h"
#include "platform/core/ProcessState.h"
#include "platform/services/Clock.h"

#include <nlohmann/json.hpp>

#include "estado/Perfil.h"
#include "estado/Precios.h"
#include <algorithm>

namespace {

enum Dia { Domingo = 0, Lunes, Martes, Miercoles, Jueves, Viernes, Sabado, SinOferta = -1 };

struct Precio {
    int id;
    int normal;
    int diaOferta;
    int oferta;
};

// The weekday is asked for every entry, as the tables are built one entry at a time.
void aplicar(std::vector<int>& tabla, std::initializer_list<Precio> precios) {
    for (const Precio& p : precios) {
        const bool rebajado = p.diaOferta != SinOferta && Clock::dayOfWeek() == p.diaOferta;
        tabla[p.id] = rebajado ? p.oferta : p.normal;
    }
}

const Precio preciosCarros[] = {
    {3, 4200, Martes, 3250},       {5, 3200, Viernes, 2520},   {7, 8700, Sabado, 6250},
    {10, 5800, Sabado, 4850},      {11, 6700, Sabado, 4520},   {12, 41000, Domingo, 4999},
    {15, 11000, Lunes, 7500},      {16, 17000, Domingo, 4530}, {18, 26000, Domingo, 13700},
    {19, 34000, Martes, 12570},    {20, 12500, Viernes, 8350}, {22, 84000, Viernes, 28500},
    {25, 48000, Miercoles, 18752},
};

// Base models whose "+30" variant is sold at 1.25 times the base price of the day.
const int modelosConVariante[] = {3, 5, 7, 10, 11, 15, 18, 19, 22, 25};

struct Modelo {
    int id;
    float manejo;
    float resitencia;
    float aceleracion;
    int velocidadMaxima;
    int totalVelodidades;
    int capacidadDeCarga;
};

const Modelo modelos[] = {
    {3, 0.9f, 20, 2.8f, 70, 4, 4},     {5, 1.0f, 20, 2.9f, 65, 4, 1},     {7, 1.05f, 22, 2.8f, 90, 5, 1},
    {10, 1.0f, 23, 2.9f, 70, 4, 1},    {11, 0.9f, 26, 3.4f, 70, 4, 6},    {12, 1.1f, 30, 2.5f, 150, 5, 4},
    {15, 0.9f, 26, 3.2f, 80, 5, 2},    {18, 1.3f, 22, 2.2f, 160, 6, 1},   {19, 1.3f, 22, 2.1f, 164, 6, 1},
    {20, 1.1f, 20, 2.0f, 120, 5, 1},   {22, 1.5f, 24, 1.8f, 182, 6, 1},   {25, 1.0f, 28, 2.8f, 104, 5, 2},
    {33, 1.08f, 24, 2.24f, 84, 4, 4},  {35, 1.2f, 24, 2.32f, 78, 4, 1},   {37, 1.26f, 26, 2.24f, 108, 5, 1},
    {40, 1.2f, 27, 2.32f, 84, 4, 1},   {41, 1.08f, 31, 2.72f, 84, 4, 4},  {45, 1.08f, 31, 2.56f, 96, 5, 2},
    {48, 1.56f, 26, 1.76f, 192, 6, 1}, {49, 1.56f, 26, 1.68f, 196, 6, 1}, {52, 1.8f, 28, 1.44f, 218, 6, 1},
    {55, 1.2f, 33, 2.24f, 124, 5, 2},
};

bool nivelDeMejoraValido(int nivelActual) {
    return nivelActual >= 0 && nivelActual < 3 && nivelActual < static_cast<int>(precios.mejora.size());
}

} // namespace

void costo::Inicializar() {
    precios.costoReparar = 1000;
    precios.costoPintura = 5000;
    precios.carro.assign(60, 999999);
    costoCarro();
    precios.pintura.assign(20, 100);
    precios.rin.assign(20, 100);
    precios.parachoques.assign(9, 200);
    costoPArachoque();
    precios.nitro.assign(30, 0);
    std::fill(precios.nitro.begin(), precios.nitro.begin() + 6, 300);
    costoNitro();
    precios.reparacion.assign(12, 150);
    costoReparacion();
    precios.materialp.assign(8, 150);
    costoMaterial();
    precios.mejoraPerfil.assign(30, 100);
    costoMejoraPerfil();
    precios.mejora = {0.6f, 0.9f, 1.4f, 0.0f};
    precios.carga.assign(6, 0);
    costoCarga();
    precios.apuestaPique = {100, 250, 500, 150, 400, 950};
}

bool costo::tablasListas() {
    return !precios.reparacion.empty() && !precios.mejora.empty() && !precios.parachoques.empty() &&
           !precios.rin.empty() && !precios.nitro.empty();
}

void costo::costoCarro() {
    for (const Precio& p : preciosCarros) aplicar(precios.carro, {p});
    for (int base : modelosConVariante)
        precios.carro[base + 30] = truncToInt(1.25f * static_cast<float>(precios.carro[base]));
}

void costo::costoPArachoque() {
    aplicar(precios.parachoques, {{0, 400, Lunes, 250},
                                  {1, 750, Martes, 450},
                                  {2, 1250, Miercoles, 850},
                                  {3, 2400, Jueves, 1150},
                                  {4, 4200, Viernes, 2250},
                                  {5, 6000, Sabado, 3120},
                                  {6, 11250, Domingo, 4210},
                                  {7, 22000, Domingo, 8250}});
}

void costo::costoNitro() {
    aplicar(precios.nitro, {{0, 400, SinOferta, 0},
                            {1, 700, SinOferta, 0},
                            {2, 1100, SinOferta, 0},
                            {3, 2500, Viernes, 1510},
                            {4, 4000, Sabado, 2500},
                            {5, 10000, Domingo, 5000}});
}

void costo::costoReparacion() {
    aplicar(precios.reparacion, {{0, 300, SinOferta, 0},
                                 {1, 500, SinOferta, 0},
                                 {2, 800, SinOferta, 0},
                                 {3, 1050, SinOferta, 0},
                                 {4, 1820, SinOferta, 0},
                                 {5, 2480, SinOferta, 0},
                                 {6, 3240, SinOferta, 0},
                                 {7, 4250, SinOferta, 0},
                                 {8, 5400, SinOferta, 0},
                                 {9, 7500, Viernes, 750},
                                 {10, 7550, Domingo, 500},
                                 {11, 7600, Sabado, 850}});
}

void costo::costoMaterial() {
    aplicar(precios.materialp, {{0, 0, SinOferta, 0},
                                {1, 100, SinOferta, 0},
                                {2, 200, SinOferta, 0},
                                {3, 1000, SinOferta, 0},
                                {4, 1000, SinOferta, 0},
                                {5, 2500, Sabado, 1150},
                                {6, 2500, Domingo, 1250}});
}

void costo::costoMejoraPerfil() {
    aplicar(precios.mejoraPerfil,
            {{0, 1000, SinOferta, 0},    {1, 5000, SinOferta, 0},     {2, 20000, Domingo, 6500},
             {3, 1000, SinOferta, 0},    {4, 5000, SinOferta, 0},     {5, 20000, Domingo, 6500},
             {6, 1000, SinOferta, 0},    {7, 5000, SinOferta, 0},     {8, 20000, Domingo, 6500},
             {9, 1200, SinOferta, 0},    {10, 6000, SinOferta, 0},    {11, 25000, Domingo, 6500},
             {12, 800, SinOferta, 0},    {13, 4000, SinOferta, 0},    {14, 16000, Domingo, 5500},
             {15, 32000, Domingo, 8500}, {16, 1500, SinOferta, 0},    {17, 6500, SinOferta, 0},
             {18, 21000, Domingo, 7500}, {19, 2000, SinOferta, 0},    {20, 8000, SinOferta, 0},
             {21, 24000, Sabado, 9500},  {22, 38000, Domingo, 15000}, {23, 2500, SinOferta, 0},
             {24, 10000, SinOferta, 0},  {25, 25000, Domingo, 12500}});
}

void costo::costoCarga() {
    precios.carga = {300, 600, 400, 450, 500, 550};
}

void costo::estadisticasModelo(registroCarro& c) {
    for (const Modelo& m : modelos) {
        if (m.id != c.id) continue;
        c.manejo = m.manejo;
        c.resitencia = m.resitencia;
        c.resitenciaActual = m.resitencia;
        c.aceleracion = m.aceleracion;
        c.velocidadMaxima = m.velocidadMaxima;
        c.totalVelodidades = m.totalVelodidades;
        c.capacidadDeCarga = m.capacidadDeCarga;
        c.nivelVelocidad = 0;
        c.idReparacion = 0;
        c.idColor = 0;
        c.idRin = 0;
        c.idMateriaParachoques = 1;
        c.bloqueado = true;
        c.visible = false;
        return;
    }
}

std::vector<float> costo::cajaDeCambios(int totalVelodidades) {
    switch (totalVelodidades) {
    case 6:
        return {0.18f, 0.17f, 0.17f, 0.16f, 0.16f, 0.16f};
    case 5:
        return {0.24f, 0.22f, 0.20f, 0.18f, 0.16f};
    default:
        return {0.25f, 0.30f, 0.25f, 0.20f};
    }
}

int costo::vidaMaxima(const registroCarro& c) {
    const float vida = c.resitencia + c.resitencia * static_cast<float>(c.nivelResistencia) * 0.25f;
    return addSaturated(truncToInt(vida), perfil.vidaCuenta);
}

int costo::vidaReparada(const registroCarro& c) {
    return truncToInt(c.resitencia * (1 + 0.25f * static_cast<float>(c.nivelResistencia)));
}

float costo::manejoEnCarrera(const registroCarro& c) {
    return c.manejo + c.manejo * static_cast<float>(c.nivelManejo) * 0.25f;
}

int costo::velocidadMaximaEnCarrera(const registroCarro& c) {
    const float extra = static_cast<float>(c.velocidadMaxima * c.nivelVelocidad) * 0.1f;
    return truncToInt(static_cast<float>(c.velocidadMaxima) + extra);
}

namespace {
int precioMejoraCarro(int idCarro, int nivelActual, float factor) {
    if (!nivelDeMejoraValido(nivelActual)) return -1;
    const std::optional<int> precio = precios.precioCarro(idCarro);
    if (!precio) return -1;
    return truncToInt(static_cast<float>(*precio) * factor * precios.mejora[nivelActual]);
}
} // namespace

int costo::precioMejoraResistencia(int idCarro, int nivelActual) {
    return precioMejoraCarro(idCarro, nivelActual, 0.5f);
}
int costo::precioMejoraVelocidad(int idCarro, int nivelActual) {
    return precioMejoraCarro(idCarro, nivelActual, 0.4f);
}
int costo::precioMejoraManejo(int idCarro, int nivelActual) {
    return precioMejoraCarro(idCarro, nivelActual, 0.45f);
}

int costo::precioMejoraItem(int precioItem, int nivelActual) {
    if (!nivelDeMejoraValido(nivelActual)) return -1;
    return truncToInt(precios.mejora[nivelActual] * static_cast<float>(precioItem));
}
