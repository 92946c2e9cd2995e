#include "localisation/ActualizarTexto.h"

#include "estado/Mensajes.h"
#include "estado/PerfilJugador.h"
#include "estado/costo.h"
#include "estado/idioma.h"
#include "estado/variablesGolbales.h"
#include "localisation/Mensajes.h"
#include "platform/ui/Ui.h"

#include "estado/Carrera.h"
#include "estado/Garaje.h"
#include "estado/Global.h"
#include "estado/NivelEnCurso.h"
#include "estado/Perfil.h"
#include "estado/Pique.h"
#include "estado/Precios.h"
#include "estado/Textos.h"
#include "estado/Transporte.h"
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
    // The limits are tested before the cast, because converting a double outside int's range is
    // undefined behaviour. For example 3e9 gives 2147483647, and -2.7 gives -2.
    if (v >= 2147483647.0) return 2147483647;
    if (v <= -2147483648.0) return -2147483647 - 1;
    return static_cast<int>(v);
}

std::string n(long long v) {
    return std::to_string(v);
}

// The car shown in the garage, if the selection points at one.
registroCarro* carroMostrado() {
    const int* id = en(garaje.listaIdCArros, garaje.actual);
    if (!id) return nullptr;
    if (*id < 0 || *id >= static_cast<int>(perfil.MiCarro.size())) return nullptr;
    return &perfil.MiCarro[static_cast<size_t>(*id)];
}

Texto precioOMax(double p) {
    const int v = aEntero(p);
    return v == 0 ? textos.max : n(v);
}

Texto mejoraCarro(int registroCarro::*nivel, double factor) {
    registroCarro* c = carroMostrado();
    if (!c) return std::nullopt;
    const float* m = en(precios.mejora, c->*nivel);
    const int* precio = en(precios.carro, c->id);
    if (!m || !precio) return std::nullopt;
    return precioOMax(*m * *precio * factor);
}

template <class Item>
Texto precioItem(int idItem, const std::vector<Item>& mios, const std::vector<int>& precios) {
    const Item* item = en(mios, idItem);
    const int* precio = en(precios, idItem);
    if (!item || !precio) return std::nullopt;
    const float* m = en(::precios.mejora, item->nivel);
    if (!m) return std::nullopt;
    return precioOMax(*m * *precio);
}

// "montado: a... - probando: (b...)", the fitted item against the one being tried.
template <class F> Texto montadoProbando(int fijo, int probado, F cifra, const char* unidad) {
    const std::optional<int> a = cifra(fijo), b = cifra(probado);
    if (!a || !b) return std::nullopt;
    return textos.montado + ": " + n(*a) + unidad + " - " + textos.probando + ": (" + n(*b) + unidad + ")";
}

Texto infoObjetivo() {
    if (nivelEnCurso.objetivoMaxPoderes != -1)
        return textos.habilidades + ": " + n(carrera.poderesPartida) + " < " +
               n(nivelEnCurso.objetivoMaxPoderes);
    if (nivelEnCurso.objetivoMaxToques != -1)
        return textos.toques + ": " + n(carrera.toquesPartida) + " < " + n(nivelEnCurso.objetivoMaxToques);
    if (nivelEnCurso.objetivoMinPoderes != -1)
        return textos.habilidades + ": " + n(carrera.poderesPartida) + "/" +
               n(nivelEnCurso.objetivoMinPoderes);
    if (nivelEnCurso.objetivoMinToques != -1)
        return textos.toques + ": " + n(carrera.toquesPartida) + "/" + n(nivelEnCurso.objetivoMinToques);
    if (nivelEnCurso.objetivoMinMonedas != -1)
        return textos.creditos + ": " + n(carrera.creditosPartida) + "/" + n(nivelEnCurso.objetivoMinMonedas);
    return std::nullopt;
}

const registroNivel* registro(int id) {
    return en(perfil.MiNivel, id);
}

Texto puntosZona(int id) {
    const registroNivel* r = registro(id);
    return r ? Texto(n(r->puntosMaximo)) : std::nullopt;
}

template <class G> Texto trofeo(G leer) {
    const registroNivel* r = registro(nivelEnCurso.nivelID);
    return r ? Texto(leer(*r)) : std::nullopt;
}

float vidaTransporte() {
    return transporte.vidaTrasporte != 0 ? transporte.vidaActualTrasporte / transporte.vidaTrasporte : 0.0f;
}

Texto costoCarga(int idTransporte) {
    const int* c = en(precios.carga, idTransporte);
    return c ? Texto(n(*c)) : std::nullopt;
}

using Lector = Texto (*)();

const std::unordered_map<std::string, Lector>& tabla() {
    static const std::unordered_map<std::string, Lector> t = {
        // Captions of the language table.
        {"desarrollador", [] { return Texto(textos.desarrollador); }},
        {"disenno", [] { return Texto(textos.disenno); }},
        {"modoDeJuegoTitulo", [] { return Texto(textos.modoDeJuegoTitulo); }},
        {"juegoRapido", [] { return Texto(textos.juegoRapido); }},
        {"desafio", [] { return Texto(textos.desafio); }},
        {"arcade", [] { return Texto(textos.arcade); }},
        {"cargando", [] { return Texto(textos.cargando); }},
        {"aplicarCambios", [] { return Texto(textos.aplicar_cambios); }},
        {"finDejuego", [] { return Texto(textos.finDeJuego); }},
        {"garaje", [] { return Texto(textos.garaje); }},
        {"creditos", [] { return Texto(textos.creditos); }},
        {"toques", [] { return Texto(textos.toques); }},
        {"habilidades", [] { return Texto(textos.habilidades); }},
        {"distancia", [] { return Texto(textos.distancia); }},
        {"tiempo", [] { return Texto(textos.tiempo); }},
        {"objetivos", [] { return Texto(textos.objetivo); }},
        {"recompensa", [] { return Texto(textos.recompensa); }},
        {"Autopista", [] { return Texto(textos.zonaAutoPista); }},
        {"Campo", [] { return Texto(textos.zonaCampo); }},
        {"Ciudad", [] { return Texto(textos.zonaCiudad); }},
        {"Montana", [] { return Texto(textos.zonaMontana); }},
        {"comprarCarro", [] { return Texto(textos.comprar_carro); }},
        {"pique", [] { return Texto(textos.pique); }},
        {"automatico", [] { return Texto(textos.automatico); }},
        {"manual", [] { return Texto(textos.manual); }},
        {"transporte", [] { return Texto(textos.transporte); }},
        {"apuesta", [] { return Texto(textos.apuesta); }},
        {"mejoraPerfil", [] { return Texto(textos.mejoraPerfil); }},
        {"pausa", [] { return Texto(textos.pausa); }},
        {"videoRecompensasTitulo", [] { return Texto(textos.videoRecompensas); }},
        {"verVideoCorto", [] { return Texto(textos.videoRecompensasCorto); }},
        {"videoRecompensasDescrip", [] { return Texto(textos.videoRecompensasDescripcion); }},
        {"verVideo", [] { return Texto(textos.VerVideo); }},
        {"textoMejora",
         [] {
             const std::string* t = en(textos.textoMejora, perfil.idIcono);
             return t ? Texto(*t) : std::nullopt;
         }},
        {"materialParachoques",
         [] {
             const registroCarro* c = carroMostrado();
             const std::string* t =
                 c ? en(textos.textoMaterialParachoques, c->idMateriaParachoques) : nullptr;
             return t ? Texto(*t) : std::nullopt;
         }},

        // The lane race.
        {"infoTiempo", [] { return Texto(ActualizarTexto::formatoTiempo(carrera.tiempo)); }},
        {"infoRecorrido",
         [] {
             const double d = global.modoJuego == ModoJuego::Historia
                                  ? static_cast<double>(nivelEnCurso.distanciaEstatica) - carrera.recorrido
                                  : static_cast<double>(carrera.recorrido);
             return Texto(n(aEntero(d)) + textos.mts);
         }},
        {"soloRecorrido", [] { return Texto(n(aEntero(carrera.recorrido)) + textos.mts); }},
        // The scale starts at 8 world units a second: slower than that, as the car pulls away
        // at the start, reads 0 rather than a speed below zero.
        // Single precision, as the speeds are kept: in double, 30 with nitro 1.2 reads 203.
        {"infoVelocidad",
         [] {
             const float v = carrera.velocidadActual;
             if (!carrera.nitroActivo)
                 return Texto(n(std::max(0, aEntero((v - 8.0f) * 10.0f))) + textos.km_h);
             if ((v - 16.0f) * 10.0f > 300.0f) return Texto("Max !!!");
             return Texto(n(std::max(0, aEntero((v - 8.0f * carrera.nitro) * 10.0f))) + textos.km_h);
         }},
        // The drag race's nitro is its own, not the lane race's (0 there).
        {"infoVelocidadPique",
         [] {
             const float v = carrera.velocidadActual;
             if (!carrera.nitroActivo) return Texto(n(aEntero(v * 4.0f)) + textos.km_h);
             if (v * 4.0f > 300.0f) return Texto("Max !!!");
             return Texto(n(aEntero(v * 4.0f * pique.nitro)) + textos.km_h);
         }},
        // Before any race the base life is 0: the share is 0, not 0/0.
        {"infoVida",
         [] {
             const int p = carrera.vidaBase != 0
                               ? aEntero(static_cast<double>(carrera.vida) / carrera.vidaBase * 100)
                               : 0;
             return Texto(" " + n(p) + "%");
         }},
        {"soloToques", [] { return Texto(n(carrera.toquesPartida)); }},
        {"soloPoderes", [] { return Texto(n(carrera.poderesPartida)); }},
        {"SoloPuntos", [] { return Texto(n(carrera.puntosPartida)); }},
        {"soloTiempo", [] { return Texto(ActualizarTexto::textoFloat(carrera.tiempo)); }},
        {"soloCreditos", [] { return Texto(n(aEntero(carrera.puntosPartida * 0.077))); }},
        {"creditosNivel", [] { return Texto(n(aEntero(carrera.puntosPartida * 0.092))); }},
        {"infoObjetivo", infoObjetivo},

        // Profile and garage.
        {"creditosActuales", [] { return Texto(n(perfil.credito)); }},
        {"nivelActual", [] { return Texto(n(perfil.nivelPerfil)); }},
        {"costoEquipar", [] { return Texto(n(global.costoEquipar)); }},
        {"costoEquiparBlanco", [] { return Texto(n(global.costoEquipar)); }},
        {"costoReparar", [] { return Texto(n(precios.costoReparar)); }},
        {"carrosDisponibles",
         [] {
             if (global.modoJuego == ModoJuego::JuegoRapido) return Texto();
             int cuenta = 0;
             for (int i = 0; i < perfil.limiteCarrosDesbloqueados; ++i) {
                 if (i == garaje.actual) continue;
                 const int* id = en(garaje.listaIdCArros, i);
                 const registroCarro* c = id ? en(perfil.MiCarro, *id) : nullptr;
                 if (c && !c->bloqueado && c->resitenciaActual > 0) ++cuenta;
             }
             return Texto(textos.carros + ": " + n(cuenta));
         }},
        {"infoCostoMejora",
         [] {
             const registroCarro* c = carroMostrado();
             if (!c) return Texto();
             switch (garaje.modoActual) {
             case 4:
                 return precioItem(c->idParachoques, perfil.MiParaChoques, precios.parachoques);
             case 5:
                 return precioItem(c->idNitro, perfil.MiNitro, precios.nitro);
             case 6:
                 return precioItem(c->idReparacion, perfil.MiReparacion, precios.reparacion);
             default:
                 return Texto();
             }
         }},
        {"MejoraResistencia", [] { return mejoraCarro(&registroCarro::nivelResistencia, 0.5); }},
        {"MejoraVelocidad", [] { return mejoraCarro(&registroCarro::nivelVelocidad, 0.4); }},
        {"MejoraManejo", [] { return mejoraCarro(&registroCarro::nivelManejo, 0.45); }},
        {"MejoraNitro",
         [] {
             const registroCarro* c = carroMostrado();
             if (!c) return Texto();
             return montadoProbando(
                 garaje.nitroFijo, c->idNitro,
                 [](int f) -> std::optional<int> {
                     const auto* mio = en(perfil.MiNitro, f);
                     const float* v = en(global.nitro, f);
                     if (!mio || !v) return std::nullopt;
                     return aEntero((mio->nivel * 0.1 + (*v - 1)) * 100);
                 },
                 "%");
         }},
        {"MejoraParachoques",
         [] {
             const registroCarro* c = carroMostrado();
             if (!c) return Texto();
             return montadoProbando(
                 garaje.parachoquesFijo, c->idParachoques,
                 [](int f) -> std::optional<int> {
                     const auto* mio = en(perfil.MiParaChoques, f);
                     const float* v = en(global.parachoque, f);
                     if (!mio || !v) return std::nullopt;
                     return aEntero((mio->nivel * 0.05 + *v) * 100);
                 },
                 "%");
         }},
        {"MejoraReparacion",
         [] {
             const registroCarro* c = carroMostrado();
             if (!c) return Texto();
             return montadoProbando(
                 garaje.reparacionFijo, c->idReparacion,
                 [](int f) -> std::optional<int> {
                     const auto* mio = en(perfil.MiReparacion, f);
                     const float* r = en(global.reparacion, f);
                     if (!mio || !r) return std::nullopt;
                     return aEntero(*r + *r * 0.5 * mio->nivel);
                 },
                 "");
         }},

        // The level being described.
        {"infoNivel", [] { return Texto(textos.nivel + " " + n(nivelEnCurso.nivelID)); }},
        {"carriles", [] { return Texto(textos.carriles + ": " + nivelEnCurso.numeroDeCarriles); }},
        {"controvia",
         [] { return Texto(textos.dobleVia + ": " + (nivelEnCurso.contraVia ? textos.si : textos.no)); }},
        {"trafico",
         [] {
             const float f = nivelEnCurso.frecuenciaMinimaOponenteEstatica;
             return Texto(textos.trafico + ": " +
                          (f < 10   ? textos.alto
                           : f < 15 ? textos.medio
                                    : textos.bajo));
         }},
        {"objetivo1", [] { return Texto(nivelEnCurso.objetivo1); }},
        {"objetivo2", [] { return Texto(nivelEnCurso.objetivo2); }},
        {"recompensa1", [] { return Texto(nivelEnCurso.recompensa1); }},
        {"recompensa2", [] { return Texto(nivelEnCurso.recompensa2); }},
        {"trofeoMinPoderes",
         [] {
             return trofeo([](const registroNivel& r) {
                 return n(r.mejorLogroMinPoderes) + "/" + n(nivelEnCurso.logroMinPoderes);
             });
         }},
        {"trofeoMinChoques",
         [] {
             return trofeo([](const registroNivel& r) {
                 return n(r.mejorLogroMinToques) + "/" + n(nivelEnCurso.logroMinToques);
             });
         }},
        {"trofeoMonedas",
         [] {
             return trofeo([](const registroNivel& r) {
                 return n(r.mejorLogroMinMonedas) + "/" + n(nivelEnCurso.logroMinMonedas);
             });
         }},
        {"trofeoSinChoques",
         [] { return trofeo([](const registroNivel& r) { return n(r.mejorLogroMaxToques) + " < 1"; }); }},
        {"trofeoSinPoderes",
         [] { return trofeo([](const registroNivel& r) { return n(r.mejorLogroMaxPoderes) + " < 1"; }); }},
        {"puntosAutopista", [] { return puntosZona(81); }},
        {"puntosRural", [] { return puntosZona(82); }},
        {"puntosCiudad", [] { return puntosZona(83); }},
        {"puntosMontana", [] { return puntosZona(84); }},
        {"puntosDesierto", [] { return puntosZona(85); }},
        {"puntosMontanaNevada", [] { return puntosZona(86); }},

        // The drag race.
        {"creditosApuesta",
         [] {
             if (!pique.resultadoPique) return Texto("0");
             const int* a = en(precios.apuestaPique, pique.idApuesta);
             return a ? Texto(n(static_cast<long long>(*a) * 2)) : std::nullopt;
         }},
        {"distanciaEntreCarros",
         [] {
             const float d = static_cast<float>(aEntero(pique.distanciaEntreCarros * 10.0)) / 10.0f;
             const std::string t = ActualizarTexto::textoFloat(d) + " " + textos.mts;
             return Texto(pique.distanciaEntreCarros > 0 ? "+" + t : t);
         }},
        {"oponentePique", [] { return Texto(pique.nombreOponente); }},

        // Deliveries.
        {"costoReal", [] { return Texto(ActualizarTexto::textoFloat(transporte.costoReal)); }},
        {"pagoTeorico", [] { return Texto(ActualizarTexto::textoFloat(transporte.pagoTeorico)); }},
        {"costoTrasporte1", [] { return costoCarga(perfil.transporte1); }},
        {"costoTrasporte2", [] { return costoCarga(perfil.transporte2); }},
        {"costoTrasporte3", [] { return costoCarga(perfil.transporte3); }},
        {"distanciaTransporte",
         [] { return Texto(textos.avanzaMasDe + " " + n(transporte.distanciaTransporte) + textos.mts); }},
        {"cargaUsada", [] { return Texto(transporte.cargaUsada + " " + textos.entrega_mercancia_sin_dano); }},
        {"pagoReal",
         [] {
             if (!carrera.ObjetivoCompletado) return Texto("");
             const double v = vidaTransporte();
             return Texto(n(aEntero(v * transporte.pagoTeorico)) + " (" + n(aEntero(v * 100)) + "%)");
         }},
        {"pagoTransporte",
         [] {
             const double v = vidaTransporte();
             return Texto(textos.creditos + " " + n(aEntero(transporte.pagoTeorico * v)) + " (" +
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
        std::snprintf(buf, sizeof buf, "%02lld:%02lld.%02lld", (total / 60) % 60, total % 60,
                      fraccion / 100000);
    return buf;
}

// Writes the shortest digits that read back as the same float, whatever the locale: 12.5 gives
// "12.5" and 3 gives "3".
std::string ActualizarTexto::textoFloat(float v) {
    char buf[32];
    const auto r = std::to_chars(buf, buf + sizeof buf, v, std::chars_format::general);
    // The conversion writes no terminator, so the end pointer sets the length.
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

// Read once more at the end of the first frame, after every start and update has set up the
// screen's state: the text read at construction can be the previous screen's.
void ActualizarTexto::start() {
    invoke(mensajes::actualizar, 0);
}

// With actualizaEnMostrarMenu set, the repeating call does nothing and the text changes just when
// actualizar is called directly.
void ActualizarTexto::demonioActualizaTexto() {
    if (!actualizaEnMostrarMenu) actualizar();
}

void ActualizarTexto::actualizar() {
    if (!texto) return;
    // The label reads the key; a key with no value now leaves its text as it is.
    texto->source = [clave = tipo, l = texto] { return textoDe(clave).value_or(l->text); };
    texto->refreshEveryFrame = false;
    texto->refresh();
    if (tipo == "costoEquipar" || tipo == "costoEquiparBlanco") {
        const bool falta = perfil.credito < global.costoEquipar;
        const Color resto = tipo == "costoEquipar" ? Color{0, 0, 0, 1} : Color{1, 1, 1, 1};
        texto->color = falta ? Color{1, 0, 0, 1} : resto;
    } else if (tipo == "distanciaEntreCarros") {
        texto->color = pique.distanciaEntreCarros > 0 ? Color{1, 0, 0, 1} : Color{0, 0, 1, 1};
    } else if (tipo == "infoObjetivo" && global.modoJuego == ModoJuego::Historia) {
        // A new objective is marked by the sound and effects under the label.
        if (const std::optional<std::string> nuevo = textoDe(tipo); nuevo && *nuevo != textoAnterior) {
            broadcastMessage(mensajes::activarEfecto);
            textoAnterior = *nuevo;
        }
    }
}
