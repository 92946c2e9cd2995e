#include "profile/trasporte.h"

#include "estado/PerfilJugador.h"
#include "estado/costo.h"
#include "estado/variablesGolbales.h"
#include "platform/core/Numeric.h"
#include "platform/core/ProcessState.h"
#include "platform/core/Scene.h"
#include "platform/services/Clock.h"
#include "platform/services/Log.h"
#include "platform/services/Random.h"
#include "profile/cargaVisible.h"

#include "estado/Carrera.h"
#include "estado/Garaje.h"
#include "estado/Global.h"
#include "estado/NivelEnCurso.h"
#include "estado/Pantallas.h"
#include "estado/Perfil.h"
#include "estado/Precios.h"
#include "estado/Transporte.h"
#include <algorithm>

int trasporte::tiposDeCarga() {
    return static_cast<int>(std::min(precios.carga.size(), global.transporteDistanciaBase.size()));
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
    return precios.carga.empty() ? 0 : precios.carga[static_cast<size_t>(enRango(k))];
}
int distanciaBase(int k) {
    const auto& t = global.transporteDistanciaBase;
    return t.empty() ? 0 : t[static_cast<size_t>(enRango(k))];
}
} // namespace

int trasporte::tipoDeOferta(int oferta) {
    switch (oferta) {
    case 0:
        return enRango(perfil.transporte1);
    case 1:
        return enRango(perfil.transporte2);
    default:
        return enRango(perfil.transporte3);
    }
}

bool trasporte::sorteoPendiente() {
    const auto desde = Clock::parseUtc(perfil.fechaUltimoTransporte);
    if (!desde) {
        // An unreadable date counts as now: no draw this time, and the next draw writes a
        // good date.
        Log::warn("trasporte", "the date of the last draw cannot be read; no new cargo this time");
        return false;
    }
    const int64_t s = Clock::utcNow() - *desde;
    // A date ahead of the clock (the clock was set back) must not hold the draw forever.
    if (s < 0) return true;
    return static_cast<float>(s) >= global.tiempoEntreTrasporte;
}

registroCarro* trasporte::carroDeEntrega() {
    garaje.construirLista();
    auto propio = [](int id) {
        return id >= 0 && id < static_cast<int>(perfil.MiCarro.size()) && !perfil.MiCarro[id].bloqueado;
    };
    if (!propio(garaje.idCarroActual())) {
        const int n =
            std::min(perfil.limiteCarrosDesbloqueados, static_cast<int>(garaje.listaIdCArros.size()));
        for (int k = 0; k < n; ++k)
            if (propio(garaje.listaIdCArros[k])) {
                garaje.actual = k;
                break;
            }
    }
    registroCarro* c = garaje.carroSeleccionado();
    if (!c || c->bloqueado) return nullptr;
    perfil.modeloCarro = c->id;
    return c;
}

bool trasporte::hayCarroPropio() {
    const int n = std::min(perfil.limiteDeCarros, static_cast<int>(perfil.MiCarro.size()));
    for (int id = 0; id < n; ++id)
        if (perfil.MiCarro[id].visible && !perfil.MiCarro[id].bloqueado) return true;
    return false;
}

void trasporte::abrir() {
    carroDeEntrega();
    transporte.pagoTeorico = 0;
    transporte.costoReal = 0;
    transporte.vidaTrasporte = 1;
    transporte.vidaActualTrasporte = 1;
    transporte.distanciaTransporte = 0;
    transporte.recorridoPagado = 0;
    if (!sorteoPendiente()) return;
    const int n = std::max(1, static_cast<int>(precios.carga.size()));
    // Written in range even if the two tables ever differ in length.
    perfil.transporte1 = enRango(Random::range(0, n));
    perfil.transporte2 = enRango(Random::range(0, n));
    perfil.transporte3 = enRango(Random::range(0, n));
    perfil.fechaUltimoTransporte = Clock::utcNowText();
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
    if (!garaje.carroSeleccionado()) garaje.construirLista();
    const registroCarro* car = garaje.carroSeleccionado();
    const int c = car ? car->capacidadDeCarga : 0;
    Oferta o;
    o.tipo = tipoDeOferta(oferta);
    // Every size goes as far as the small offer's cargo.
    o.distancia = kVeces[oferta] * distanciaBase(perfil.transporte1);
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
    transporte.distanciaTransporte = o.distancia;
    transporte.pagoTeorico = static_cast<float>(o.pago);
    transporte.costoReal = static_cast<float>(o.costo);
    transporte.cargaUsada = o.cajas;
    transporte.vidaTrasporte = transporte.vidaActualTrasporte = o.vida;
    transporte.numeroDeCajas = o.cajasVisibles;
    perfil.idCarga = o.tipo;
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

bool trasporte::iniciarTransporte(ElegirNivel elegirNivel) {
    // Spent by its first tap until the delivery's screen is up: a second finger pays nothing.
    if (Scenes::loadPending()) return false;
    // Opening the screen clears the pay, so only an offer prepared since then can start.
    if (!(transporte.costoReal <= static_cast<float>(perfil.credito)) || !(transporte.pagoTeorico > 0))
        return false;
    if (!carroDeEntrega()) {
        Log::info("trasporte", "no car of the player's own: the delivery does not start");
        return false;
    }
    perfil.credito -= truncToInt(transporte.costoReal);
    transporte.recorridoPagado = 0;
    // Saved now, as a bet is: leaving during the delivery never gives the cost back.
    garaje.guardarPerfil();
    // The delivery's distance becomes the level's, so its parameters are built now, as the
    // level screen does for every other level.
    if (!elegirNivel || !elegirNivel(nivelTransporte)) nivelEnCurso.nivelID = nivelTransporte;
    carrera.recorrido = 0;
    if (Scenes::has(pantallas::transCiudad)) Scenes::load(pantallas::transCiudad);
    return true;
}
