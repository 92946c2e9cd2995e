#include "localisation/ActualizarTexto.h"

#include "dragrace/juego400mts.h"
#include "garage/ConfigurarCarros.h"
#include "garage/NavegarCarros.h"
#include "levels/Nivel.h"
#include "localisation/idioma.h"
#include "localisation/Mensajes.h"
#include "platform/ui/Ui.h"
#include "profile/PerfilJugador.h"
#include "profile/costo.h"
#include "profile/iconoMejora.h"
#include "profile/trasporte.h"
#include "race/carro.h"
#include "race/juego.h"
#include "race/variablesGolbales.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <unordered_map>

namespace {

using Texto = std::optional<std::string>;

// A table entry, or nothing when the index is outside it: the label then keeps its text
// instead of reading past the end.
template <class V> auto en(const V& v, long long i) -> const typename V::value_type* {
    if (i < 0 || i >= static_cast<long long>(v.size())) return nullptr;
    return &v[static_cast<size_t>(i)];
}

// Conversion toward zero that never feeds a NaN or an out-of-range value to int.
int aEntero(double v) {
    if (!std::isfinite(v)) return 0;
    if (v >= 2147483647.0) return 2147483647;
    if (v <= -2147483648.0) return -2147483647 - 1;
    return static_cast<int>(v);
}

std::string n(long long v) { return std::to_string(v); }

// The car shown in the garage, if the selection points at one.
carro* carroMostrado() {
    const int* id = en(NavegarCarros::listaIdCArros, NavegarCarros::actual);
    if (!id) return nullptr;
    if (*id < 0 || *id >= static_cast<int>(PerfilJugador::MiCarro.size())) return nullptr;
    return &PerfilJugador::MiCarro[static_cast<size_t>(*id)];
}

Texto precioOMax(double p) {
    const int v = aEntero(p);
    return v == 0 ? idioma::max : n(v);
}

Texto mejoraCarro(int carro::*nivel, double factor) {
    carro* c = carroMostrado();
    if (!c) return std::nullopt;
    const float* m = en(costo::mejora, c->*nivel);
    const int* precio = en(costo::carro, c->id);
    if (!m || !precio) return std::nullopt;
    return precioOMax(*m * *precio * factor);
}

template <class Item> Texto precioItem(int idItem, const std::vector<Item>& mios, const std::vector<int>& precios) {
    const Item* item = en(mios, idItem);
    const int* precio = en(precios, idItem);
    if (!item || !precio) return std::nullopt;
    const float* m = en(costo::mejora, item->nivel);
    if (!m) return std::nullopt;
    return precioOMax(*m * *precio);
}

// "montado: a... - probando: (b...)", the fitted item against the one being tried.
template <class F>
Texto montadoProbando(int fijo, int probado, F cifra, const char* unidad) {
    const std::optional<int> a = cifra(fijo), b = cifra(probado);
    if (!a || !b) return std::nullopt;
    return idioma::montado + ": " + n(*a) + unidad + " - " + idioma::probando + ": (" + n(*b) + unidad + ")";
}

Texto infoObjetivo() {
    if (Nivel::objetivoMaxPoderes != -1)
        return idioma::habilidades + ": " + n(juego::poderesPartida) + " < " + n(Nivel::objetivoMaxPoderes);
    if (Nivel::objetivoMaxToques != -1)
        return idioma::toques + ": " + n(juego::toquesPartida) + " < " + n(Nivel::objetivoMaxToques);
    if (Nivel::objetivoMinPoderes != -1)
        return idioma::habilidades + ": " + n(juego::poderesPartida) + "/" + n(Nivel::objetivoMinPoderes);
    if (Nivel::objetivoMinToques != -1)
        return idioma::toques + ": " + n(juego::toquesPartida) + "/" + n(Nivel::objetivoMinToques);
    if (Nivel::objetivoMinMonedas != -1)
        return idioma::creditos + ": " + n(juego::creditosPartida) + "/" + n(Nivel::objetivoMinMonedas);
    return std::nullopt;
}

const Nivel* registro(int id) { return en(PerfilJugador::MiNivel, id); }

Texto puntosZona(int id) {
    const Nivel* r = registro(id);
    return r ? Texto(n(r->puntosMaximo)) : std::nullopt;
}

template <class G> Texto trofeo(G leer) {
    const Nivel* r = registro(Nivel::nivelID);
    return r ? Texto(leer(*r)) : std::nullopt;
}

float vidaTransporte() {
    return trasporte::vidaTrasporte != 0 ? trasporte::vidaActualTrasporte / trasporte::vidaTrasporte : 0.0f;
}

Texto costoCarga(int idTransporte) {
    const int* c = en(costo::carga, idTransporte);
    return c ? Texto(n(*c)) : std::nullopt;
}

using Lector = Texto (*)();

const std::unordered_map<std::string, Lector>& tabla() {
    static const std::unordered_map<std::string, Lector> t = {
        // Captions of the language table.
        {"desarrollador", [] { return Texto(idioma::desarrollador); }},
        {"disenno", [] { return Texto(idioma::disenno); }},
        {"modoDeJuegoTitulo", [] { return Texto(idioma::modoDeJuegoTitulo); }},
        {"juegoRapido", [] { return Texto(idioma::juegoRapido); }},
        {"desafio", [] { return Texto(idioma::desafio); }},
        {"arcade", [] { return Texto(idioma::arcade); }},
        {"cargando", [] { return Texto(idioma::cargando); }},
        {"aplicarCambios", [] { return Texto(idioma::aplicar_cambios); }},
        {"finDejuego", [] { return Texto(idioma::finDeJuego); }},
        {"garaje", [] { return Texto(idioma::garaje); }},
        {"creditos", [] { return Texto(idioma::creditos); }},
        {"toques", [] { return Texto(idioma::toques); }},
        {"habilidades", [] { return Texto(idioma::habilidades); }},
        {"distancia", [] { return Texto(idioma::distancia); }},
        {"tiempo", [] { return Texto(idioma::tiempo); }},
        {"objetivos", [] { return Texto(idioma::objetivo); }},
        {"recompensa", [] { return Texto(idioma::recompensa); }},
        {"Autopista", [] { return Texto(idioma::zonaAutoPista); }},
        {"Campo", [] { return Texto(idioma::zonaCampo); }},
        {"Ciudad", [] { return Texto(idioma::zonaCiudad); }},
        {"Montana", [] { return Texto(idioma::zonaMontana); }},
        {"comprarCarro", [] { return Texto(idioma::comprar_carro); }},
        {"pique", [] { return Texto(idioma::pique); }},
        {"automatico", [] { return Texto(idioma::automatico); }},
        {"manual", [] { return Texto(idioma::manual); }},
        {"transporte", [] { return Texto(idioma::transporte); }},
        {"apuesta", [] { return Texto(idioma::apuesta); }},
        {"mejoraPerfil", [] { return Texto(idioma::mejoraPerfil); }},
        {"pausa", [] { return Texto(idioma::pausa); }},
        {"videoRecompensasTitulo", [] { return Texto(idioma::videoRecompensas); }},
        {"verVideoCorto", [] { return Texto(idioma::videoRecompensasCorto); }},
        {"videoRecompensasDescrip", [] { return Texto(idioma::videoRecompensasDescripcion); }},
        {"verVideo", [] { return Texto(idioma::VerVideo); }},
        {"textoMejora",
         [] {
             const std::string* t = en(idioma::textoMejora, iconoMejora::idIcono);
             return t ? Texto(*t) : std::nullopt;
         }},
        {"materialParachoques",
         [] {
             const carro* c = carroMostrado();
             const std::string* t = c ? en(idioma::textoMaterialParachoques, c->idMateriaParachoques) : nullptr;
             return t ? Texto(*t) : std::nullopt;
         }},

        // The lane race.
        {"infoTiempo", [] { return Texto(ActualizarTexto::formatoTiempo(juego::tiempo)); }},
        {"infoRecorrido",
         [] {
             const double d = variablesGolbales::modoJuego == 1
                                  ? static_cast<double>(Nivel::distanciaEstatica) - juego::recorrido
                                  : static_cast<double>(juego::recorrido);
             return Texto(n(aEntero(d)) + idioma::mts);
         }},
        {"soloRecorrido", [] { return Texto(n(aEntero(juego::recorrido)) + idioma::mts); }},
        // The scale starts at 8 world units a second: slower than that, as the car pulls away
        // at the start, reads 0 rather than a speed below zero.
        {"infoVelocidad",
         [] {
             const double v = juego::velocidadActual;
             if (!juego::nitroActivo) return Texto(n(std::max(0, aEntero((v - 8) * 10))) + idioma::km_h);
             if ((v - 16) * 10 > 300) return Texto("Max !!!");
             return Texto(n(std::max(0, aEntero((v - 8.0 * juego::nitro) * 10))) + idioma::km_h);
         }},
        {"infoVelocidadPique",
         [] {
             const double v = juego::velocidadActual;
             if (!juego::nitroActivo) return Texto(n(aEntero(v * 4)) + idioma::km_h);
             if (v * 4 > 300) return Texto("Max !!!");
             return Texto(n(aEntero(v * 4 * juego::nitro)) + idioma::km_h);
         }},
        // Before any race the base life is 0: the share is 0, not 0/0.
        {"infoVida",
         [] {
             const int p = juego::vidaBase != 0
                               ? aEntero(static_cast<double>(juego::vida) / juego::vidaBase * 100)
                               : 0;
             return Texto(" " + n(p) + "%");
         }},
        {"soloToques", [] { return Texto(n(juego::toquesPartida)); }},
        {"soloPoderes", [] { return Texto(n(juego::poderesPartida)); }},
        {"SoloPuntos", [] { return Texto(n(juego::puntosPartida)); }},
        {"soloTiempo", [] { return Texto(ActualizarTexto::textoFloat(juego::tiempo)); }},
        {"soloCreditos", [] { return Texto(n(aEntero(juego::puntosPartida * 0.077))); }},
        {"creditosNivel", [] { return Texto(n(aEntero(juego::puntosPartida * 0.092))); }},
        {"infoObjetivo", infoObjetivo},

        // Profile and garage.
        {"creditosActuales", [] { return Texto(n(PerfilJugador::credito)); }},
        {"nivelActual", [] { return Texto(n(PerfilJugador::nivelPerfil)); }},
        {"costoEquipar", [] { return Texto(n(variablesGolbales::costoEquipar)); }},
        {"costoEquiparBlanco", [] { return Texto(n(variablesGolbales::costoEquipar)); }},
        {"costoReparar", [] { return Texto(n(costo::costoReparar)); }},
        {"carrosDisponibles",
         [] {
             if (variablesGolbales::modoJuego == 0) return Texto();
             int cuenta = 0;
             for (int i = 0; i < PerfilJugador::limiteCarrosDesbloqueados; ++i) {
                 if (i == NavegarCarros::actual) continue;
                 const int* id = en(NavegarCarros::listaIdCArros, i);
                 const carro* c = id ? en(PerfilJugador::MiCarro, *id) : nullptr;
                 if (c && !c->bloqueado && c->resitenciaActual > 0) ++cuenta;
             }
             return Texto(idioma::carros + ": " + n(cuenta));
         }},
        {"infoCostoMejora",
         [] {
             const carro* c = carroMostrado();
             if (!c) return Texto();
             switch (ConfigurarCarros::modoActual) {
             case 4: return precioItem(c->idParachoques, PerfilJugador::MiParaChoques, costo::parachoques);
             case 5: return precioItem(c->idNitro, PerfilJugador::MiNitro, costo::nitro);
             case 6: return precioItem(c->idReparacion, PerfilJugador::MiReparacion, costo::reparacion);
             default: return Texto();
             }
         }},
        {"MejoraResistencia", [] { return mejoraCarro(&carro::nivelResistencia, 0.5); }},
        {"MejoraVelocidad", [] { return mejoraCarro(&carro::nivelVelocidad, 0.4); }},
        {"MejoraManejo", [] { return mejoraCarro(&carro::nivelManejo, 0.45); }},
        {"MejoraNitro",
         [] {
             const carro* c = carroMostrado();
             if (!c) return Texto();
             return montadoProbando(ConfigurarCarros::nitroFijo, c->idNitro, [](int f) -> std::optional<int> {
                 const auto* mio = en(PerfilJugador::MiNitro, f);
                 const float* v = en(variablesGolbales::nitro, f);
                 if (!mio || !v) return std::nullopt;
                 return aEntero((mio->nivel * 0.1 + (*v - 1)) * 100);
             }, "%");
         }},
        {"MejoraParachoques",
         [] {
             const carro* c = carroMostrado();
             if (!c) return Texto();
             return montadoProbando(ConfigurarCarros::parachoquesFijo, c->idParachoques,
                                    [](int f) -> std::optional<int> {
                                        const auto* mio = en(PerfilJugador::MiParaChoques, f);
                                        const float* v = en(variablesGolbales::parachoque, f);
                                        if (!mio || !v) return std::nullopt;
                                        return aEntero((mio->nivel * 0.05 + *v) * 100);
                                    },
                                    "%");
         }},
        {"MejoraReparacion",
         [] {
             const carro* c = carroMostrado();
             if (!c) return Texto();
             return montadoProbando(ConfigurarCarros::reparacionFijo, c->idReparacion,
                                    [](int f) -> std::optional<int> {
                                        const auto* mio = en(PerfilJugador::MiReparacion, f);
                                        const float* r = en(variablesGolbales::reparacion, f);
                                        if (!mio || !r) return std::nullopt;
                                        return aEntero(*r + *r * 0.5 * mio->nivel);
                                    },
                                    "");
         }},

        // The level being described.
        {"infoNivel", [] { return Texto(idioma::nivel + " " + n(Nivel::nivelID)); }},
        {"carriles", [] { return Texto(idioma::carriles + ": " + Nivel::numeroDeCarriles); }},
        {"controvia", [] { return Texto(idioma::dobleVia + ": " + (Nivel::contraVia ? idioma::si : idioma::no)); }},
        {"trafico",
         [] {
             const float f = Nivel::frecuenciaMinimaOponenteEstatica;
             return Texto(idioma::trafico + ": " + (f < 10 ? idioma::alto : f < 15 ? idioma::medio : idioma::bajo));
         }},
        {"objetivo1", [] { return Texto(Nivel::objetivo1); }},
        {"objetivo2", [] { return Texto(Nivel::objetivo2); }},
        {"recompensa1", [] { return Texto(Nivel::recompensa1); }},
        {"recompensa2", [] { return Texto(Nivel::recompensa2); }},
        {"trofeoMinPoderes",
         [] { return trofeo([](const Nivel& r) { return n(r.mejorLogroMinPoderes) + "/" + n(Nivel::logroMinPoderes); }); }},
        {"trofeoMinChoques",
         [] { return trofeo([](const Nivel& r) { return n(r.mejorLogroMinToques) + "/" + n(Nivel::logroMinToques); }); }},
        {"trofeoMonedas",
         [] { return trofeo([](const Nivel& r) { return n(r.mejorLogroMinMonedas) + "/" + n(Nivel::logroMinMonedas); }); }},
        {"trofeoSinChoques", [] { return trofeo([](const Nivel& r) { return n(r.mejorLogroMaxToques) + " < 1"; }); }},
        {"trofeoSinPoderes", [] { return trofeo([](const Nivel& r) { return n(r.mejorLogroMaxPoderes) + " < 1"; }); }},
        {"puntosAutopista", [] { return puntosZona(81); }},
        {"puntosRural", [] { return puntosZona(82); }},
        {"puntosCiudad", [] { return puntosZona(83); }},
        {"puntosMontana", [] { return puntosZona(84); }},
        {"puntosDesierto", [] { return puntosZona(85); }},
        {"puntosMontanaNevada", [] { return puntosZona(86); }},

        // The drag race.
        {"creditosApuesta",
         [] {
             if (!juego400mts::resultadoPique) return Texto("0");
             const int* a = en(costo::apuestaPique, juego400mts::idApuesta);
             return a ? Texto(n(static_cast<long long>(*a) * 2)) : std::nullopt;
         }},
        {"distanciaEntreCarros",
         [] {
             const float d = static_cast<float>(aEntero(juego400mts::distanciaEntreCarros * 10.0)) / 10.0f;
             const std::string t = ActualizarTexto::textoFloat(d) + " " + idioma::mts;
             return Texto(juego400mts::distanciaEntreCarros > 0 ? "+" + t : t);
         }},
        {"oponentePique", [] { return Texto(juego400mts::nombreOponente); }},

        // Deliveries.
        {"costoReal", [] { return Texto(ActualizarTexto::textoFloat(trasporte::costoReal)); }},
        {"pagoTeorico", [] { return Texto(ActualizarTexto::textoFloat(trasporte::pagoTeorico)); }},
        {"costoTrasporte1", [] { return costoCarga(PerfilJugador::transporte1); }},
        {"costoTrasporte2", [] { return costoCarga(PerfilJugador::transporte2); }},
        {"costoTrasporte3", [] { return costoCarga(PerfilJugador::transporte3); }},
        {"distanciaTransporte",
         [] { return Texto(idioma::avanzaMasDe + " " + n(trasporte::distanciaTransporte) + idioma::mts); }},
        {"cargaUsada", [] { return Texto(trasporte::cargaUsada + " " + idioma::entrega_mercancia_sin_dano); }},
        {"pagoReal",
         [] {
             if (!juego::ObjetivoCompletado) return Texto("");
             const double v = vidaTransporte();
             return Texto(n(aEntero(v * trasporte::pagoTeorico)) + " (" + n(aEntero(v * 100)) + "%)");
         }},
        {"pagoTransporte",
         [] {
             const double v = vidaTransporte();
             return Texto(idioma::creditos + " " + n(aEntero(trasporte::pagoTeorico * v)) + " (" +
                          n(aEntero(v * 100)) + "%)");
         }},
    };
    return t;
}

} // namespace

std::string ActualizarTexto::formatoTiempo(float segundos) {
    // Whole ticks of 100 ns, as a duration would hold them; negative or broken clocks show 0.
    double s = segundos;
    if (!std::isfinite(s) || s < 0) s = 0;
    const long long ticks = std::llround(s * 1e7);
    const long long total = ticks / 10000000;
    const long long fraccion = ticks % 10000000;
    char buf[32];
    if (fraccion == 0)
        std::snprintf(buf, sizeof buf, "%02lld:%02lld", (total / 60) % 60, total % 60);
    else
        std::snprintf(buf, sizeof buf, "%02lld:%02lld.%02lld", (total / 60) % 60, total % 60, fraccion / 100000);
    return buf;
}

std::string ActualizarTexto::textoFloat(float v) {
    char buf[32];
    const auto r = std::to_chars(buf, buf + sizeof buf, v, std::chars_format::general);
    return std::string(buf, r.ptr);
}

std::optional<std::string> ActualizarTexto::textoDe(const std::string& tipo) {
    const auto& t = tabla();
    const auto it = t.find(tipo);
    if (it == t.end()) return std::nullopt;
    return it->second();
}

void ActualizarTexto::awake() {
    if (!texto) texto = getComponentInChildren<Label>(true);
    if (!costo::tablasListas()) costo::Inicializar();
    invokeRepeating(mensajes::demonioActualizaTexto, 0.5f, 0.17f);
}

void ActualizarTexto::demonioActualizaTexto() {
    if (!actualizaEnMostrarMenu) actualizar();
}

void ActualizarTexto::actualizar() {
    if (!texto) return;
    const std::optional<std::string> nuevo = textoDe(tipo);
    if (!nuevo) return;
    texto->text = *nuevo;
    if (tipo == "costoEquipar" || tipo == "costoEquiparBlanco") {
        const bool falta = PerfilJugador::credito < variablesGolbales::costoEquipar;
        const Color resto = tipo == "costoEquipar" ? Color{0, 0, 0, 1} : Color{1, 1, 1, 1};
        texto->color = falta ? Color{1, 0, 0, 1} : resto;
    } else if (tipo == "distanciaEntreCarros") {
        texto->color = juego400mts::distanciaEntreCarros > 0 ? Color{1, 0, 0, 1} : Color{0, 0, 1, 1};
    } else if (tipo == "infoObjetivo" && *nuevo != textoAnterior && variablesGolbales::modoJuego == 1) {
        // The effect that marks a new objective has no component to play it yet.
        textoAnterior = *nuevo;
    }
}
