#include "support.h"

#include <gtest/gtest.h>

#include "estado/Perfil.h"
#include "estado/Precios.h"
#include <numeric>

namespace {

// The values go straight to Clock::fixDayOfWeek and into the test names, so the order is part of
// the meaning: Domingo is 0 and Sabado 6.
enum { Domingo, Lunes, Martes, Miercoles, Jueves, Viernes, Sabado };

class Costo : public ::testing::Test {
protected:
    FreshGame game;
    // The day has to be fixed before the tables are built, because Inicializar picks the day's
    // prices.
    void enDia(int dia) {
        Clock::fixDayOfWeek(dia);
        costo::Inicializar();
    }
};

struct CasoPrecio {
    const char* tabla;
    int id;
    int dia;
    int precio;
};

class PrecioDelDia : public ::testing::TestWithParam<CasoPrecio> {
protected:
    FreshGame game;
};

TEST_P(PrecioDelDia, SalePriceOnlyOnItsDay) {
    const CasoPrecio& k = GetParam();
    Clock::fixDayOfWeek(k.dia);
    costo::Inicializar();
    const std::string t = k.tabla;
    const std::vector<int>& tabla = t == "carro"         ? precios.carro
                                    : t == "parachoques" ? precios.parachoques
                                    : t == "nitro"       ? precios.nitro
                                    : t == "reparacion"  ? precios.reparacion
                                    : t == "materialp"   ? precios.materialp
                                                         : precios.mejoraPerfil;
    EXPECT_EQ(tabla.at(k.id), k.precio) << t << "[" << k.id << "] on day " << k.dia;
}

INSTANTIATE_TEST_SUITE_P(
    Costo, PrecioDelDia,
    ::testing::Values(CasoPrecio{"carro", 12, Domingo, 4999}, CasoPrecio{"carro", 12, Lunes, 41000},
                      CasoPrecio{"carro", 16, Domingo, 4530}, CasoPrecio{"carro", 16, Sabado, 17000},
                      CasoPrecio{"carro", 45, Lunes, 9375}, CasoPrecio{"carro", 45, Martes, 13750},
                      CasoPrecio{"carro", 33, Martes, 4062}, CasoPrecio{"carro", 33, Lunes, 5250},
                      CasoPrecio{"carro", 52, Viernes, 35625}, CasoPrecio{"carro", 52, Jueves, 105000},
                      CasoPrecio{"carro", 4, Lunes, 999999}, CasoPrecio{"carro", 42, Domingo, 999999},
                      CasoPrecio{"parachoques", 7, Domingo, 8250}, CasoPrecio{"parachoques", 8, Domingo, 200},
                      CasoPrecio{"parachoques", 0, Lunes, 250}, CasoPrecio{"nitro", 3, Viernes, 1510},
                      CasoPrecio{"nitro", 3, Sabado, 2500}, CasoPrecio{"nitro", 6, Lunes, 0},
                      CasoPrecio{"reparacion", 10, Domingo, 500}, CasoPrecio{"reparacion", 11, Domingo, 7600},
                      CasoPrecio{"materialp", 0, Lunes, 0}, CasoPrecio{"materialp", 7, Lunes, 150},
                      CasoPrecio{"materialp", 6, Domingo, 1250}, CasoPrecio{"mejoraPerfil", 21, Sabado, 9500},
                      CasoPrecio{"mejoraPerfil", 21, Domingo, 24000},
                      CasoPrecio{"mejoraPerfil", 26, Lunes, 100}),
    [](const auto& info) {
        // Gives names such as carro12dia0. Googletest needs them unique within the suite, so a
        // table, id and day may appear together once.
        return std::string(info.param.tabla) + std::to_string(info.param.id) + "dia" +
               std::to_string(info.param.dia);
    });

TEST_F(Costo, FixedTables) {
    enDia(Lunes);
    EXPECT_EQ(precios.costoReparar, 1000);
    EXPECT_EQ(precios.costoPintura, 5000);
    EXPECT_EQ(precios.pintura, std::vector<int>(20, 100));
    EXPECT_EQ(precios.rin, std::vector<int>(20, 100));
    EXPECT_EQ(precios.carga, (std::vector<int>{300, 600, 400, 450, 500, 550}));
    EXPECT_EQ(precios.apuestaPique, (std::vector<int>{100, 250, 500, 150, 400, 950}));
    EXPECT_EQ(precios.nitro.size(), 30u);
    EXPECT_TRUE(costo::tablasListas());
}

TEST_F(Costo, PricesStayUntilRebuilt) {
    enDia(Domingo);
    Clock::fixDayOfWeek(Lunes);
    EXPECT_EQ(precios.carro[12], 4999);
    costo::Inicializar();
    EXPECT_EQ(precios.carro[12], 41000);
}

TEST_F(Costo, UpgradePrices) {
    enDia(Lunes);
    EXPECT_EQ(costo::precioMejoraResistencia(3, 0), 1260);
    EXPECT_EQ(costo::precioMejoraVelocidad(3, 1), 1512);
    EXPECT_EQ(costo::precioMejoraManejo(3, 2), 2646);
    EXPECT_EQ(costo::precioMejoraResistencia(3, 3), -1) << "level 3 is the top";
    EXPECT_EQ(costo::precioMejoraItem(precios.nitro[5], 2), 14000);
    EXPECT_EQ(costo::precioMejoraItem(precios.nitro[5], 3), -1);
    enDia(Domingo);
    EXPECT_EQ(costo::precioMejoraResistencia(12, 2), 3499);
}

TEST_F(Costo, ModelStatisticsAndGears) {
    const carro c52(52), c16(16), c3(3);
    EXPECT_FLOAT_EQ(c52.manejo, 1.8f);
    EXPECT_EQ(c52.resitenciaActual, 28);
    EXPECT_EQ(c52.velocidadMaxima, 218);
    EXPECT_EQ(c52.caja.size(), 6u);
    EXPECT_EQ(c16.velocidadMaxima, 100) << "car 16 has no model row and keeps the defaults";
    EXPECT_EQ(c16.resitencia, 25);
    EXPECT_EQ(c3.caja, (std::vector<float>{0.25f, 0.30f, 0.25f, 0.20f}));
    EXPECT_EQ(c3.capacidadDeCarga, 4);
    for (int marchas : {4, 5, 6}) {
        const auto caja = costo::cajaDeCambios(marchas);
        // The start value must be 0.0f: with an int 0 the running sum would be cut to a whole
        // number at each step. The tolerance allows for float rounding.
        EXPECT_NEAR(std::accumulate(caja.begin(), caja.end(), 0.0f), 1.0f, 1e-5f);
    }
}

TEST_F(Costo, EffectiveStatistics) {
    carro c(12);
    c.nivelResistencia = 3;
    c.nivelManejo = 2;
    c.nivelVelocidad = 3;
    perfil.vidaCuenta = 4;
    EXPECT_EQ(costo::vidaMaxima(c), 30 + 22 + 4);
    EXPECT_FLOAT_EQ(costo::manejoEnCarrera(c), 1.1f * 1.5f);
    EXPECT_EQ(costo::velocidadMaximaEnCarrera(c), 195);
    carro d(3);
    d.nivelResistencia = 1;
    EXPECT_EQ(costo::vidaMaxima(d), 25 + 4) << "20 * 1.25 truncated, plus the skill bonus";
}

} // namespace
