#include "profile/trasporte.h"

#include "garage/NavegarCarros.h"
#include "levels/Nivel.h"
#include "levels/mnivel.h"
#include "platform/core/Numeric.h"
#include "platform/core/ProcessState.h"
#include "platform/core/Scene.h"
#include "platform/services/Clock.h"
#include "platform/services/Log.h"
#include "platform/services/Random.h"
#include "profile/PerfilJugador.h"
#include "profile/cargaVisible.h"
#include "profile/costo.h"
#include "race/juego.h"
#include "race/variablesGolbales.h"

#include <algorithm>

float trasporte::pagoTeorico = 0;
float trasporte::costoReal = 0;
int trasporte::distanciaTransporte = 0;
float trasporte::vidaTrasporte = 0;
float trasporte::vidaActualTrasporte = 0;
std::string trasporte::cargaUsada;
int trasporte::numeroDeCajas = 0;

int trasporte::tiposDeCarga() {
    return static_cast<int>(std::min(costo::carga.size(), variablesGolbales::transporteDistanciaBase.size()));
}

namespace {
// Stored kinds are checked on load, but a table shorter than the kinds (or a value set by
// hand) must still never be read out of range.
int enRango(int k) {
    const int n = trasporte::tiposDeCarga();
    if (n <= 0) return 0;
    return std::clamp(k, 0, n - 1);
}
int cargaDe(int k) {
    return costo::carga.empty() ? 0 : costo::carga[static_cast<size_t>(enRango(k))];
}
int distanciaBase(int k) {
    const auto& t = variablesGolbales::transporteDistanciaBase;
    return t.empty() ? 0 : t[static_cast<size_t>(enRango(k))];
}
} // namespace

int trasporte::tipoDeOferta(int oferta) {
    switch (oferta) {
    case 0:
        return enRango(PerfilJugador::transporte1);
    case 1:
        return enRango(PerfilJugador::transporte2);
    default:
        return enRango(PerfilJugador::transporte3);
    }
}

bool trasporte::sorteoPendiente() {
    const auto desde = Clock::parseUtc(PerfilJugador::fechaUltimoTransporte);
    if (!desde) {
        // An unreadable date counts as now: no draw this time, and the next draw writes a
        // good date.
        Log::warn("trasporte", "the date of the last draw cannot be read; no new cargo this time");
        return false;
    }
    const int64_t s = Clock::utcNow() - *desde;
    // A date ahead of the clock (the clock was set back) must not hold the draw forever.
    if (s < 0) return true;
    return static_cast<float>(s) >= variablesGolbales::tiempoEntreTrasporte;
}

void trasporte::abrir() {
    pagoTeorico = 0;
    costoReal = 0;
    vidaTrasporte = 1;
    vidaActualTrasporte = 1;
    distanciaTransporte = 0;
    if (!sorteoPendiente()) return;
    const int n = std::max(1, static_cast<int>(costo::carga.size()));
    // Written in range even if the two tables ever differ in length.
    PerfilJugador::transporte1 = enRango(Random::range(0, n));
    PerfilJugador::transporte2 = enRango(Random::range(0, n));
    PerfilJugador::transporte3 = enRango(Random::range(0, n));
    PerfilJugador::fechaUltimoTransporte = Clock::utcNowText();
    PerfilJugador::guardarPerfil();
}

trasporte::Oferta trasporte::calcularOferta(int oferta) {
    static constexpr int kVeces[] = {4, 6, 9};
    static constexpr float kPorDistancia[] = {0.06f, 0.08f, 0.1f};
    static constexpr float kPrecio[] = {0.5f, 0.3f, 0.25f};
    static constexpr float kVida[] = {50, 80, 120};
    static constexpr int kCajas[] = {1, 2, 6};
    oferta = std::clamp(oferta, 0, 2);
    // The screen offers for the garage's car; before the garage has run, the same list it
    // builds picks the profile's car.
    if (!NavegarCarros::carroSeleccionado()) NavegarCarros::construirLista();
    const carro* car = NavegarCarros::carroSeleccionado();
    const int c = car ? car->capacidadDeCarga : 0;
    Oferta o;
    o.tipo = tipoDeOferta(oferta);
    // Every size goes as far as the small offer's cargo.
    o.distancia = kVeces[oferta] * distanciaBase(PerfilJugador::transporte1);
    const float distancia = static_cast<float>(o.distancia);
    const float carga = static_cast<float>(cargaDe(o.tipo));
    int n = 1;
    if (oferta == 0) {
        o.pago = truncToInt(kPorDistancia[0] * distancia + carga);
    } else {
        n = c < kCajas[oferta] + 1 ? c : kCajas[oferta];
        o.pago = truncToInt(static_cast<float>(n) * carga + kPorDistancia[oferta] * distancia);
    }
    o.cajas = std::to_string(n) + "/" + std::to_string(c);
    o.costo = truncToInt(kPrecio[oferta] * static_cast<float>(o.pago));
    o.vida = kVida[oferta];
    o.cajasVisibles = kCajas[oferta];
    return o;
}

void trasporte::preparar(int oferta) {
    const Oferta o = calcularOferta(oferta);
    distanciaTransporte = o.distancia;
    pagoTeorico = static_cast<float>(o.pago);
    costoReal = static_cast<float>(o.costo);
    cargaUsada = o.cajas;
    vidaTrasporte = vidaActualTrasporte = o.vida;
    numeroDeCajas = o.cajasVisibles;
    cargaVisible::idCarga = o.tipo;
}

void trasporte::trasportePequeno() {
    preparar(0);
}
void trasporte::trasporteMediano() {
    preparar(1);
}
void trasporte::trasporteGrande() {
    preparar(2);
}

bool trasporte::iniciarTransporte() {
    // Opening the screen clears the pay, so only an offer prepared since then can start.
    if (!(costoReal <= static_cast<float>(PerfilJugador::credito)) || !(pagoTeorico > 0)) return false;
    PerfilJugador::credito -= truncToInt(costoReal);
    // The delivery's distance becomes the level's, so its parameters are built now, as the
    // level screen does for every other level.
    if (!mnivel::elegirNivel(nivelTransporte)) Nivel::nivelID = nivelTransporte;
    juego::recorrido = 0;
    if (Scenes::has(escenaTransporte)) Scenes::load(escenaTransporte);
    return true;
}

void trasporte::restablecer() {
    pagoTeorico = 0;
    costoReal = 0;
    distanciaTransporte = 0;
    vidaTrasporte = 0;
    vidaActualTrasporte = 0;
    cargaUsada.clear();
    numeroDeCajas = 0;
    cargaVisible::idCarga = 0;
}

nlohmann::json trasporte::volcarEstado() {
    return {{"pagoTeorico", pagoTeorico},
            {"costoReal", costoReal},
            {"numeroDeCajas", numeroDeCajas},
            {"distanciaTransporte", distanciaTransporte},
            {"vidaTrasporte", vidaTrasporte},
            {"vidaActualTrasporte", vidaActualTrasporte}};
}

namespace {
[[maybe_unused]] const bool registrado = ProcessState::add({"trasporte", &trasporte::restablecer, &trasporte::volcarEstado});
} // namespace
