#include "estado/PerfilJugador.h"

#include "estado/costo.h"
#include "estado/idioma.h"
#include "estado/textosMenu.h"
#include "estado/variablesGolbales.h"
#include "platform/core/Engine.h"
#include "platform/core/Numeric.h"
#include "platform/core/ProcessState.h"
#include "platform/core/Utf8.h"
#include "platform/render/Draw2D.h"
#include "platform/services/Analytics.h"
#include "platform/services/Clock.h"
#include "platform/services/Log.h"
#include "platform/services/Prefs.h"
#include "platform/services/Random.h"

#include "estado/Global.h"
#include "estado/NivelEnCurso.h"
#include "estado/Perfil.h"
#include "estado/Precios.h"
#include <algorithm>
#include <array>
#include <bit>
#include <charconv>
#include <climits>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <map>
#include <optional>
#include <tuple>
#include <type_traits>
#include <variant>

namespace {

constexpr int kNiveles = 100;
constexpr int kParachoques = 9;
constexpr int kNitros = 6;
constexpr int kReparaciones = 12;
constexpr int kColores = 20;
constexpr int kRines = 30;
constexpr int kMejoras = 30;
constexpr int kIdiomas = 5;
constexpr int kTiposDeCarga = 6;
// Upgrade levels index the price factors, which stop at level 3.
constexpr int kNivelMaximoMejora = 3;
// Half a frame at 60 Hz: the longest a save waits for another program's lock.
constexpr int kEsperaDeGuardadoMs = 8;

const int carrosALaVenta[] = {3, 5, 7, 10, 11, 12, 15, 16, 18, 19, 20, 22, 25};

std::string texto(bool b) {
    return b ? "True" : "False";
}

// Shortest text that reads back to the same float; never uses a comma, whatever the locale.
std::string texto(float f) {
    if (!std::isfinite(f)) f = 0;
    char buf[32];
    auto [end, ec] = std::to_chars(buf, buf + sizeof buf, f);
    return ec == std::errc() ? std::string(buf, end) : "0";
}

std::vector<std::string> partes(const std::string& s) {
    std::vector<std::string> out;
    size_t from = 0;
    for (;;) {
        const size_t comma = s.find(',', from);
        if (comma == std::string::npos) {
            out.push_back(s.substr(from));
            return out;
        }
        out.push_back(s.substr(from, comma - from));
        from = comma + 1;
    }
}

std::string_view recortado(std::string_view s) {
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\r' || s.back() == '\n'))
        s.remove_suffix(1);
    if (!s.empty() && s.front() == '+') s.remove_prefix(1);
    return s;
}

int leerEntero(const std::string& p) {
    const std::string_view s = recortado(p);
    int v = 0;
    auto [ptr, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
    return ec == std::errc() && ptr == s.data() + s.size() ? v : 0;
}

float leerFlotante(const std::string& p) {
    const std::string_view s = recortado(p);
    float v = 0;
    auto [ptr, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
    if (ec != std::errc() || ptr != s.data() + s.size() || !std::isfinite(v)) return 0;
    return v;
}

// A stored index that falls outside its table reads as the value a new profile has.
int indiceValido(int valor, int limite, int porDefecto, const std::string& donde) {
    if (valor >= 0 && valor < limite) return valor;
    Log::warn("cargarPerfil", donde + " = " + std::to_string(valor) + " is out of range, using " +
                                  std::to_string(porDefecto));
    return porDefecto;
}

// What is stored under `clave`, checked before use: missing reads as `siFalta`; a value of
// another type or outside [minimo, maximo] reads as `creado`, with one log line.
long long leerEnteroGuardado(const std::string& clave, long long siFalta, long long creado, long long minimo,
                             long long maximo) {
    const auto v = Prefs::stored(clave);
    if (!v) return siFalta;
    if (v->type == "int" && v->sound && v->i >= minimo && v->i <= maximo) return v->i;
    Log::warn("cargarPerfil", clave + " = " + validUtf8(v->s) + " (" + v->type +
                                  ") is not a whole number from " + std::to_string(minimo) + " to " +
                                  std::to_string(maximo) + ", using " + std::to_string(creado));
    return creado;
}

float leerFlotanteGuardado(const std::string& clave, float siFalta, float creado, float minimo,
                           float maximo) {
    const auto v = Prefs::stored(clave);
    if (!v) return siFalta;
    if (v->type == "float" && v->sound && std::isfinite(v->f) && v->f >= minimo && v->f <= maximo)
        return static_cast<float>(v->f);
    Log::warn("cargarPerfil", clave + " = " + validUtf8(v->s) + " (" + v->type + ") is not a number from " +
                                  texto(minimo) + " to " + texto(maximo) + ", using " + texto(creado));
    return creado;
}

std::string leerTextoGuardado(const std::string& clave, const std::string& siFalta) {
    const auto v = Prefs::stored(clave);
    if (!v) return siFalta;
    if (v->type != "string" || !v->sound) {
        Log::warn("cargarPerfil",
                  clave + " is stored as " + v->type + ", not as text; using " + validUtf8(siFalta));
        return siFalta;
    }
    if (!isValidUtf8(v->s)) {
        Log::warn("cargarPerfil", clave + " is not valid UTF-8; its bad bytes are replaced");
        return validUtf8(v->s);
    }
    return v->s;
}

int leerEnteroGuardado(const std::string& clave, int siFalta, int creado, int minimo = INT_MIN,
                       int maximo = INT_MAX) {
    return static_cast<int>(leerEnteroGuardado(clave, static_cast<long long>(siFalta),
                                               static_cast<long long>(creado), static_cast<long long>(minimo),
                                               static_cast<long long>(maximo)));
}

// Every save writes this mark, so that a load can tell a damaged profile from no profile.
constexpr const char* kClaveMarca = "nombre";
constexpr const char* kMarca = "jugador";

std::string idNuevo() {
    return "sctg2" + Clock::utcNowText() + texto(Random::range(0.0f, 2000000.9f));
}
std::string ahora() {
    return Clock::utcNowText();
}

// clang-format off
#define CAMPO(nombreDelCampo) .nombre = #nombreDelCampo, .campo = &EstadoPerfil::nombreDelCampo
using enum ValorGuardado::SiFalta;
const ValorGuardado kValoresGuardados[] = {
    {.clave = "supersonicID", CAMPO(supersonicID), .siFalta = Queda, .nuevo = idNuevo},
    {.clave = "maximoPoderes", CAMPO(maximoPoderes), .creado = 4, .minimo = 0, .maximo = 1000, .siFalta = Cero},
    {.clave = "credito", CAMPO(credito), .creado = 5000, .minimo = 0, .acotar = true},
    {.clave = "idioma", CAMPO(miIdioma), .creado = 1, .minimo = 0, .maximo = kIdiomas - 1},
    {.clave = "velocidadMecanico", CAMPO(velocidadMecanido), .creado = 30, .minimo = 1, .siFalta = Queda},
    {.clave = "numeroMecanicos", CAMPO(numeroMecanicos), .creado = 1, .minimo = 1, .maximo = 1000},
    {.clave = "fechaUltimaR", CAMPO(fechaUltimaReparacion), .siFalta = Ahora, .nuevo = ahora},
    {.clave = "ReparacionesRapidas", CAMPO(reparacionRapida), .creado = 3, .minimo = 0, .maximo = 1000},
    {.clave = "nivelPerfil", CAMPO(nivelPerfil), .minimo = 0},
    {.clave = "porcentajeNivel", CAMPO(porcentajeNivel), .minimo = 0, .maximo = 1},
    {.clave = "fechaUltimoTransporte", CAMPO(fechaUltimoTransporte), .siFalta = Queda, .nuevo = ahora},
    {.clave = "transporte1", CAMPO(transporte1), .creado = 1, .minimo = 0, .maximo = kTiposDeCarga - 1, .siFalta = Queda},
    {.clave = "transporte2", CAMPO(transporte2), .creado = 2, .minimo = 0, .maximo = kTiposDeCarga - 1, .siFalta = Queda},
    {.clave = "transporte3", CAMPO(transporte3), .creado = 3, .minimo = 0, .maximo = kTiposDeCarga - 1, .siFalta = Queda},
    // The car last played, so the garage opens on it after a restart.
    {.clave = "modeloCarro", CAMPO(modeloCarro), .minimo = 0, .maximo = 59, .siFalta = Queda},
};
#undef CAMPO
// clang-format on

// Each item of these lists is saved as a lock row, and an upgradable one as a level row too.
struct ItemsGuardados {
    const char* palabra;
    std::vector<registroItem> EstadoPerfil::*lista;
    int cuantos;
    bool conNivel;
};
const ItemsGuardados kItemsGuardados[] = {
    {"parachoques", &EstadoPerfil::MiParaChoques, kParachoques, true},
    {"nitro", &EstadoPerfil::MiNitro, kNitros, true},
    {"reparacion", &EstadoPerfil::MiReparacion, kReparaciones, true},
    {"color", &EstadoPerfil::miColor, kColores, false},
    {"rin", &EstadoPerfil::miRin, kRines, false},
    {"mejora", &EstadoPerfil::mejoraPerfil, kMejoras, false},
};

template <class... Caso> struct PorTipo : Caso... { using Caso::operator()...; };
// Spelled out for compilers without deduction for aggregates (the fuzzing build's clang).
template <class... Caso> PorTipo(Caso...) -> PorTipo<Caso...>;

template <class T> const char* claveDe(T EstadoPerfil::*campo) {
    for (const ValorGuardado& v : kValoresGuardados)
        if (const auto* c = std::get_if<T EstadoPerfil::*>(&v.campo); c && *c == campo) return v.clave;
    return nullptr;
}

void crear(const ValorGuardado& v) {
    std::visit(PorTipo{[&](std::string EstadoPerfil::*c) {
                           if (v.nuevo) perfil.*c = v.nuevo();
                       },
                       [&](auto c) {
                           perfil.*c = static_cast<std::remove_reference_t<decltype(perfil.*c)>>(v.creado);
                       }},
               v.campo);
}

// What the last save wrote, and the store's count of changes right after it. While the store
// has seen no change since but the profile's own, every row still holds what it was given, so a
// save stages only the rows whose value differs from the one it wrote last.
struct Escritos {
    std::uint64_t generacion = 0; // 0: not known, a save stages every row
    bool todo = true;             // this save stages every row
    std::uint64_t escrituras = 0; // the rows this save has staged so far
    std::vector<std::variant<std::monostate, int, float, std::string>> valores;
    std::vector<std::vector<std::optional<registroItem>>> items;
};
Escritos escritos;

bool iguales(float a, float b) {
    return std::bit_cast<std::uint32_t>(a) == std::bit_cast<std::uint32_t>(b);
}
template <class T> bool iguales(const T& a, const T& b) {
    return a == b;
}

// Whether a row whose last written value is `antes` needs staging now that it is `ahora`; when
// it does, `antes` becomes `ahora`.
template <class T>
bool hayQueEscribir(std::variant<std::monostate, int, float, std::string>& antes, const T& ahora) {
    const T* escrito = std::get_if<T>(&antes);
    if (!escritos.todo && escrito && iguales(*escrito, ahora)) return false;
    antes = ahora;
    return true;
}

// Every row a save stages goes through these, so that the save can tell its own changes of the
// store from anybody else's.
void escribirTexto(const std::string& clave, std::string_view valor) {
    Prefs::setString(clave, valor);
    ++escritos.escrituras;
}
void escribirEntero(const std::string& clave, int valor) {
    Prefs::setInt(clave, valor);
    ++escritos.escrituras;
}

void guardar(const ValorGuardado& v, std::variant<std::monostate, int, float, std::string>& escrito) {
    std::visit(PorTipo{[&](int EstadoPerfil::*c) {
                           if (hayQueEscribir(escrito, perfil.*c)) escribirEntero(v.clave, perfil.*c);
                       },
                       [&](float EstadoPerfil::*c) {
                           if (!hayQueEscribir(escrito, perfil.*c)) return;
                           Prefs::setFloat(v.clave, perfil.*c);
                           ++escritos.escrituras;
                       },
                       [&](std::string EstadoPerfil::*c) {
                           if (hayQueEscribir(escrito, perfil.*c)) escribirTexto(v.clave, perfil.*c);
                       }},
               v.campo);
}

template <class T> T siFalta(const ValorGuardado& v, T actual) {
    switch (v.siFalta) {
    case Creado:
        return static_cast<T>(v.creado);
    case Cero:
        return T{};
    case Queda:
    case Ahora:
        break;
    }
    return actual;
}

// A stored whole number of the right type but out of range, brought into it.
std::optional<int> acotado(const ValorGuardado& v) {
    const auto g = Prefs::stored(v.clave);
    if (!v.acotar || !g || g->type != "int" || !g->sound) return std::nullopt;
    const long long n = std::clamp(g->i, static_cast<long long>(v.minimo), static_cast<long long>(v.maximo));
    if (n == g->i) return std::nullopt;
    Log::warn("cargarPerfil", std::string(v.clave) + " = " + std::to_string(g->i) +
                                  " is out of range, using " + std::to_string(n));
    return static_cast<int>(n);
}

void cargar(const ValorGuardado& v) {
    std::visit(PorTipo{[&](int EstadoPerfil::*c) {
                           if (const auto n = acotado(v)) {
                               perfil.*c = *n;
                               return;
                           }
                           perfil.*c =
                               leerEnteroGuardado(v.clave, siFalta(v, perfil.*c), static_cast<int>(v.creado),
                                                  static_cast<int>(v.minimo), static_cast<int>(v.maximo));
                       },
                       [&](float EstadoPerfil::*c) {
                           perfil.*c = leerFlotanteGuardado(
                               v.clave, siFalta(v, perfil.*c), static_cast<float>(v.creado),
                               static_cast<float>(v.minimo), static_cast<float>(v.maximo));
                       },
                       [&](std::string EstadoPerfil::*c) {
                           perfil.*c = leerTextoGuardado(v.clave, v.siFalta == Ahora ? ahora() : perfil.*c);
                       }},
               v.campo);
}

// A profile was saved on this device when any of the keys that only a save writes is there.
// Keys of other parts of the game (adverts, language) or legacy seeds do not make one.
bool hayPerfilGuardado() {
    const std::string_view id = claveDe(&EstadoPerfil::supersonicID);
    for (const std::string& k : Prefs::keys()) {
        if (k == kClaveMarca || k == id) return true;
        for (const char* registro : {"carro", "nivel"})
            if (k.rfind(registro, 0) == 0 && k.size() > std::strlen(registro) &&
                k.find_first_not_of("0123456789", std::strlen(registro)) == std::string::npos)
                return true;
    }
    return false;
}

bool ultimoGuardadoEnDisco = true;
bool reintentoInstalado = false;

// A save that another program's lock kept from the disk is tried again each frame.
void reintentarEnCadaCuadro() {
    if (reintentoInstalado) return;
    reintentoInstalado = true;
    Engine::addDrawHook([] {
        if (Prefs::hasPending() && Prefs::status() == Prefs::Status::Ok) Prefs::flushPending(2);
    });
}

// What a record was when it was last written out, with its key and its text: a record that
// still equals it has not changed since, and its text is staged again as it was instead of
// being written out anew. Only a record that differs is serialised.
template <class Campos> struct Escrito {
    std::string clave;
    std::optional<Campos> campos;
    std::string texto;
};

// The fields of a car or a level that its saved text holds.
auto camposCarro(const registroCarro& c) {
    return std::tuple{c.visible,         c.bloqueado,    c.nivelManejo,          c.nivelResistencia,
                      c.nivelVelocidad,  c.idReparacion, c.idParachoques,        c.idNitro,
                      c.idColor,         c.idRin,        c.idMateriaParachoques, c.kilometraje,
                      c.resitenciaActual};
}
auto camposNivel(const registroNivel& n) {
    return std::tuple{n.bloqueado, n.completo,
                      std::array{n.mejorLogroMinToques, n.mejorLogroMaxToques, n.mejorLogroMinPoderes,
                                 n.mejorLogroMaxPoderes, n.mejorLogroMinMonedas, n.completoObjetivo1,
                                 n.completoObjetivo2, n.desbloqueadaRecompensa1, n.desbloqueadaRecompensa2,
                                 n.logroMinToquesCompleto, n.logroMinPoderesCompleto,
                                 n.logroMinMonedasCompleto, n.logroMaxPoderesCompleto,
                                 n.logroMaxToquesCompleto, n.puntosMaximo}};
}

// Stages record `i` of a list under "<palabra><i>", serialising it only when it changed.
template <class Campos, class Leer, class Escribir>
void guardarRegistro(std::vector<Escrito<Campos>>& registros, const char* palabra, int i, Leer&& leer,
                     Escribir&& escribir) {
    if (registros.size() <= static_cast<size_t>(i)) registros.resize(static_cast<size_t>(i) + 1);
    Escrito<Campos>& e = registros[static_cast<size_t>(i)];
    if (e.clave.empty()) e.clave = palabra + std::to_string(i);
    Campos ahora = leer();
    // NaN never equals itself, so a record holding one is simply written out every time.
    const bool cambio = !e.campos || !(*e.campos == ahora);
    if (cambio) {
        e.texto = escribir();
        e.campos = std::move(ahora);
    }
    if (cambio || escritos.todo) escribirTexto(e.clave, e.texto);
}

void guardarItems(const ItemsGuardados& items, std::vector<std::optional<registroItem>>& escritosItems) {
    // The keys of every item, made once.
    static std::map<const char*, std::vector<std::pair<std::string, std::string>>> claves;
    auto& lasClaves = claves[items.palabra];
    const std::vector<registroItem>& lista = perfil.*items.lista;
    for (size_t k = lasClaves.size(); k < lista.size(); ++k) {
        const std::string base = items.palabra + std::to_string(k);
        lasClaves.emplace_back(base + "bloqueado", base + "nivel");
    }
    if (escritosItems.size() < lista.size()) escritosItems.resize(lista.size());
    for (size_t k = 0; k < lista.size(); ++k) {
        const registroItem ahora{.nivel = items.conNivel ? lista[k].nivel : 0,
                                 .bloqueado = lista[k].bloqueado};
        std::optional<registroItem>& antes = escritosItems[k];
        if (!escritos.todo && antes && antes->nivel == ahora.nivel && antes->bloqueado == ahora.bloqueado)
            continue;
        antes = ahora;
        escribirTexto(lasClaves[k].first, ahora.bloqueado ? "True" : "False");
        if (items.conNivel) escribirEntero(lasClaves[k].second, ahora.nivel);
    }
}

void cargarItems(const ItemsGuardados& items) {
    std::vector<registroItem>& lista = perfil.*items.lista;
    for (size_t k = 0; k < lista.size(); ++k) {
        const std::string base = items.palabra + std::to_string(k);
        lista[k].bloqueado = Prefs::getString(base + "bloqueado") == "True";
        if (items.conNivel) lista[k].nivel = leerEnteroGuardado(base + "nivel", 0, 0, 0, kNivelMaximoMejora);
    }
}

// The items as a new profile has them: all locked but the starter ones.
void crearItems(EstadoPerfil& p) {
    for (const ItemsGuardados& i : kItemsGuardados) (p.*i.lista).assign(i.cuantos, registroItem());
    for (int k = 0; k < 4; ++k) p.miColor[k].bloqueado = false;
    p.miRin[0].bloqueado = false;
    p.MiReparacion[0].bloqueado = false;
    p.MiNitro[0].bloqueado = false;
    p.MiParaChoques[0].bloqueado = false;
}

// A lost lock row reads as unlocked, as stored files may rely on; a salvage of a damaged file
// writes every lock row it could not recover as a new profile has it instead, so that no
// damage gives a skill, a bumper or a rim away.
std::vector<Prefs::Entry> filasDeBloqueoNuevas() {
    EstadoPerfil nuevo;
    crearItems(nuevo);
    std::vector<Prefs::Entry> filas;
    for (const ItemsGuardados& i : kItemsGuardados) {
        const std::vector<registroItem>& lista = nuevo.*i.lista;
        for (size_t k = 0; k < lista.size(); ++k)
            filas.push_back(
                {i.palabra + std::to_string(k) + "bloqueado", "string", texto(lista[k].bloqueado)});
    }
    return filas;
}
[[maybe_unused]] const bool rescateRegistrado = (Prefs::salvageFallback = filasDeBloqueoNuevas, true);

// A stored life outside the car's range (0 to its full life, skills counted) is damage: it
// would overflow the garage's sums and keep the mechanic busy for millions of passes.
void acotarVidas() {
    const int velocidad = perfil.velocidadMecanido;
    const int mecanicos = perfil.numeroMecanicos;
    PerfilJugador::calcularMejorasCuenta();
    perfil.velocidadMecanido = velocidad;
    perfil.numeroMecanicos = mecanicos;
    const int coches = std::min(perfil.limiteDeCarros, static_cast<int>(perfil.MiCarro.size()));
    for (int id = 0; id < coches; ++id) {
        registroCarro& c = perfil.MiCarro[id];
        const float maximo = static_cast<float>(costo::vidaMaxima(c));
        const float vida = std::clamp(c.resitenciaActual, 0.0f, maximo);
        if (vida == c.resitenciaActual) continue;
        Log::warn("cargarPerfil", "carro" + std::to_string(id) + " life " + texto(c.resitenciaActual) +
                                      " is outside 0 to " + texto(maximo) + ", using " + texto(vida));
        c.resitenciaActual = vida;
    }
}

void premioAleatorio(std::vector<registroItem>& lista, int limite) {
    limite = std::min(limite, static_cast<int>(lista.size()));
    bool quedaBloqueado = false;
    for (int k = 0; k < limite; ++k) quedaBloqueado = quedaBloqueado || lista[k].bloqueado;
    if (!quedaBloqueado) {
        PerfilJugador::sumarCredito(static_cast<long long>(precios.costoPintura));
        return;
    }
    for (;;) {
        const int k = Random::range(0, limite);
        if (lista[k].bloqueado) {
            lista[k].bloqueado = false;
            return;
        }
    }
}

} // namespace

void PerfilJugador::iniciar() {
    if (global.juegoCargado) return;
    crearPerfil();
    // Only a store with no profile at all is a first run: one damaged row must not wipe one.
    if (!hayPerfilGuardado()) {
        global.juegoCargado = true;
        guardarPerfil();
        return;
    }
    cargarPerfil();
    global.juegoCargado = true;
    idioma::cambiarIdioma();
    ActualizarPerfilForzado();
    Analytics::customEvent("EstadisticasPerfil",
                           {{"credito", perfil.credito},
                            {"limiteCarrosDesbloqueados", perfil.limiteCarrosDesbloqueados},
                            {"nivelPerfil", perfil.nivelPerfil}});
}

void PerfilJugador::crearPerfil() {
    for (const ValorGuardado& v : kValoresGuardados) crear(v);
    Log::debug("profile", "ids" + perfil.supersonicID);
    perfil.modeloCarro = 0;
    perfil.limiteReparacionRapida = 3;

    perfil.MiCarro.clear();
    perfil.MiCarro.reserve(60);
    for (int i = 0; i < 60; ++i) perfil.MiCarro.emplace_back(i);
    perfil.MiNivel.assign(kNiveles, registroNivel());
    crearItems(perfil);

    for (int id : carrosALaVenta) perfil.MiCarro[id].visible = true;
    perfil.MiNivel[0].bloqueado = false;
}

void PerfilJugador::guardarPerfil() {
    Log::debug("profile", "guardarPerfil");
    // Only rows whose value changed reach the file; the store compares them with what it holds.
    static std::vector<Escrito<decltype(camposCarro(registroCarro{}))>> carrosEscritos;
    static std::vector<Escrito<decltype(camposNivel(registroNivel{}))>> nivelesEscritos;
    for (bool otraVez = true; otraVez;) {
        // One transaction: a crash or power cut leaves either the previous save or this one.
        Prefs::Transaction save;
        const std::uint64_t antes = Prefs::generation();
        escritos.todo = antes != escritos.generacion;
        escritos.escrituras = 0;
        // Always staged: a commit with a row to compare looks at the file, so this save learns
        // whether another program wrote it since the last one.
        escribirTexto(kClaveMarca, kMarca);
        escritos.valores.resize(std::size(kValoresGuardados));
        for (size_t k = 0; k < std::size(kValoresGuardados); ++k)
            guardar(kValoresGuardados[k], escritos.valores[k]);
        const int carros = std::min(perfil.limiteDeCarros, static_cast<int>(perfil.MiCarro.size()));
        for (int i = 0; i < carros; ++i)
            guardarRegistro(
                carrosEscritos, "carro", i,
                [i] { return camposCarro(perfil.MiCarro[static_cast<size_t>(i)]); },
                [i] { return ToStringCarro(i); });
        for (int j = 0; j < static_cast<int>(perfil.MiNivel.size()); ++j)
            guardarRegistro(
                nivelesEscritos, "nivel", j,
                [j] { return camposNivel(perfil.MiNivel[static_cast<size_t>(j)]); },
                [j] { return ToStringNivel(j); });
        escritos.items.resize(std::size(kItemsGuardados));
        for (size_t k = 0; k < std::size(kItemsGuardados); ++k)
            guardarItems(kItemsGuardados[k], escritos.items[k]);
        // Waits for another program's lock only within the frame; after that the save is kept
        // and tried again at the next frames.
        const bool enDisco = save.commit(kEsperaDeGuardadoMs);
        // A save kept for later counts once it gets through; one that was dropped never does.
        ultimoGuardadoEnDisco = enDisco || Prefs::hasPending();
        if (!enDisco && Prefs::hasPending()) reintentarEnCadaCuadro();
        const bool soloEste = Prefs::generation() == antes + escritos.escrituras;
        escritos.generacion = soloEste ? Prefs::generation() : 0;
        // The commit found that another program had written the file: the rows this save left
        // out are written again now, as a save of every row would have.
        otraVez = enDisco && !soloEste && !escritos.todo;
    }
    calcularMejorasCuenta();
}

void PerfilJugador::cargarPerfil() {
    Log::debug("profile", "cargarPerfil");
    {
        // Reading inside one transaction sees one save, even if another process writes meanwhile.
        Prefs::Transaction load;
        // Written only when it differs: a load that changes nothing costs no commit.
        if (Prefs::getString(kClaveMarca) != kMarca) {
            Log::warn("cargarPerfil",
                      std::string("the profile's mark \"") + kClaveMarca + "\" was damaged; it is repaired");
            Prefs::setString(kClaveMarca, kMarca);
        }
        for (const ValorGuardado& v : kValoresGuardados) cargar(v);
        const int carros = std::min(perfil.limiteDeCarros, static_cast<int>(perfil.MiCarro.size()));
        for (int i = 0; i < carros; ++i)
            FromStringCarro(leerTextoGuardado("carro" + std::to_string(i), ""), i);
        for (int j = 0; j < static_cast<int>(perfil.MiNivel.size()); ++j)
            FromStringNivel(leerTextoGuardado("nivel" + std::to_string(j), ""), j);
        for (const ItemsGuardados& i : kItemsGuardados) cargarItems(i);
        load.commit();
    }
    acotarVidas();
    mecanicoRepara();
    calcularMejorasCuenta();
}

void PerfilJugador::ActualizarPerfilForzado() {
    for (int id : {12, 20, 16})
        if (id < static_cast<int>(perfil.MiCarro.size())) perfil.MiCarro[id].visible = true;
}

std::string PerfilJugador::ToStringCarro(int id) {
    const registroCarro& c = perfil.MiCarro.at(id);
    std::string s;
    for (const std::string& campo :
         {texto(c.visible), texto(c.bloqueado), std::to_string(c.nivelManejo),
          std::to_string(c.nivelResistencia), std::to_string(c.nivelVelocidad),
          std::to_string(c.idReparacion), std::to_string(c.idParachoques), std::to_string(c.idNitro),
          std::to_string(c.idColor), std::to_string(c.idRin), std::to_string(c.idMateriaParachoques),
          texto(c.kilometraje), texto(c.resitenciaActual)})
        s += campo + ",";
    return s;
}

void PerfilJugador::FromStringCarro(const std::string& textoCarro, int id) {
    if (id < 0 || id >= static_cast<int>(perfil.MiCarro.size())) return;
    registroCarro& c = perfil.MiCarro[id];
    const std::vector<std::string> p = partes(textoCarro);
    const std::string nombre = "carro" + std::to_string(id) + " ";
    // Each field is read only if the text reaches it; the rest keep their created values.
    auto entero = [&](size_t k, int& campo, int limite, int porDefecto, const char* que) {
        if (k >= p.size()) return false;
        campo = indiceValido(leerEntero(p[k]), limite, porDefecto, nombre + que);
        return true;
    };
    if (p.size() > 0) c.visible = p[0] == "True";
    if (p.size() > 1) c.bloqueado = p[1] == "True";
    if (!entero(2, c.nivelManejo, kNivelMaximoMejora + 1, 0, "nivelManejo")) return;
    if (!entero(3, c.nivelResistencia, kNivelMaximoMejora + 1, 0, "nivelResistencia")) return;
    if (!entero(4, c.nivelVelocidad, kNivelMaximoMejora + 1, 0, "nivelVelocidad")) return;
    if (!entero(5, c.idReparacion, kReparaciones, 0, "idReparacion")) return;
    if (!entero(6, c.idParachoques, kParachoques, 0, "idParachoques")) return;
    if (!entero(7, c.idNitro, kNitros, 0, "idNitro")) return;
    if (!entero(8, c.idColor, kColores, 0, "idColor")) return;
    if (!entero(9, c.idRin, perfil.limiteDeRines, 0, "idRin")) return;
    if (!entero(10, c.idMateriaParachoques, 8, 1, "idMateriaParachoques")) return;
    if (p.size() > 11) c.kilometraje = leerFlotante(p[11]);
    if (p.size() > 12) c.resitenciaActual = leerFlotante(p[12]);
}

std::string PerfilJugador::ToStringNivel(int id) {
    const registroNivel& n = perfil.MiNivel.at(id);
    std::string s = texto(n.bloqueado) + "," + texto(n.completo) + ",";
    for (int v :
         {n.mejorLogroMinToques, n.mejorLogroMaxToques, n.mejorLogroMinPoderes, n.mejorLogroMaxPoderes,
          n.mejorLogroMinMonedas, n.completoObjetivo1, n.completoObjetivo2, n.desbloqueadaRecompensa1,
          n.desbloqueadaRecompensa2, n.logroMinToquesCompleto, n.logroMinPoderesCompleto,
          n.logroMinMonedasCompleto, n.logroMaxPoderesCompleto, n.logroMaxToquesCompleto, n.puntosMaximo})
        s += std::to_string(v) + ",";
    return s;
}

void PerfilJugador::FromStringNivel(const std::string& textoNivel, int id) {
    if (id < 0 || id >= static_cast<int>(perfil.MiNivel.size())) return;
    registroNivel& n = perfil.MiNivel[id];
    const std::vector<std::string> p = partes(textoNivel);
    if (p.size() > 0) n.bloqueado = p[0] == "True";
    if (p.size() > 1) n.completo = p[1] == "True";
    int* campos[] = {&n.mejorLogroMinToques,     &n.mejorLogroMaxToques,     &n.mejorLogroMinPoderes,
                     &n.mejorLogroMaxPoderes,    &n.mejorLogroMinMonedas,    &n.completoObjetivo1,
                     &n.completoObjetivo2,       &n.desbloqueadaRecompensa1, &n.desbloqueadaRecompensa2,
                     &n.logroMinToquesCompleto,  &n.logroMinPoderesCompleto, &n.logroMinMonedasCompleto,
                     &n.logroMaxPoderesCompleto, &n.logroMaxToquesCompleto,  &n.puntosMaximo};
    for (size_t k = 0; k < std::size(campos) && k + 2 < p.size(); ++k) *campos[k] = leerEntero(p[k + 2]);
}

void PerfilJugador::desbloquearRecompensaNivel() {
    const int id = nivelEnCurso.nivelID;
    if (id < 0 || id > 39 || id >= static_cast<int>(perfil.MiNivel.size())) return;
    registroNivel& nivel = perfil.MiNivel[id];
    if (nivel.desbloqueadaRecompensa1 == 1) return;
    auto en = [id](std::initializer_list<int> ids) {
        for (int k : ids)
            if (k == id) return true;
        return false;
    };
    auto desbloquear = [id](auto& lista, std::initializer_list<int> niveles,
                            std::initializer_list<int> items) {
        auto item = items.begin();
        for (int n : niveles) {
            if (n == id) lista[*item].bloqueado = false;
            ++item;
        }
    };
    if (en({10, 20})) return;
    if (en({0, 2, 7, 14, 16, 21, 26, 27, 29, 31, 34, 36}))
        colorRandom();
    else if (en({1, 3, 8, 15, 17, 23, 25, 30, 33, 38}))
        rinRandom();
    else if (en({4, 11, 18, 39}))
        desbloquear(perfil.MiNitro, {4, 11, 18, 39}, {1, 2, 3, 5});
    else if (en({5, 12, 22, 35}))
        desbloquear(perfil.MiParaChoques, {5, 12, 22, 35}, {1, 2, 3, 4});
    else if (en({6, 13, 24, 28, 32, 37}))
        desbloquear(perfil.MiReparacion, {6, 13, 24, 28, 32, 37}, {1, 2, 3, 4, 5, 6});
    else if (id == 9)
        perfil.MiNivel[11].bloqueado = false;
    else if (id == 19)
        perfil.MiNivel[21].bloqueado = false;
    nivel.desbloqueadaRecompensa1 = 1;
}

void PerfilJugador::colorRandom() {
    premioAleatorio(perfil.miColor, perfil.limiteDeColores);
}
void PerfilJugador::rinRandom() {
    premioAleatorio(perfil.miRin, perfil.limiteDeRines);
}

void PerfilJugador::cobrarVideoRecompensa() {
    sumarCredito(5LL * precios.costoReparar);
    if (perfil.reparacionRapida < perfil.limiteReparacionRapida) perfil.reparacionRapida += 1;
    guardarPerfil();
}

void PerfilJugador::mecanicoRepara() {
    // A period of 0 (or less) would divide by zero; it repairs nothing instead.
    const int n =
        perfil.velocidadMecanido > 0 ? global.segundosDesdeLaUltimaReparacion / perfil.velocidadMecanido : 0;
    int reparados = 0;
    const std::string ahora = Clock::utcNowText();
    const int coches = std::min(perfil.limiteDeCarros, static_cast<int>(perfil.MiCarro.size()));
    // Each pass is one period; once a pass finds nothing to repair, the later ones would not either.
    bool repararon = true;
    for (int paso = 0; paso < n && repararon; ++paso) {
        int mecanicos = perfil.numeroMecanicos;
        int enPaso = 0;
        for (int id = 0; id < coches && mecanicos > 0; ++id) {
            registroCarro& c = perfil.MiCarro[id];
            if (c.bloqueado || truncToInt(c.resitenciaActual) >= costo::vidaMaxima(c)) continue;
            c.resitenciaActual += 1;
            --mecanicos;
            ++enPaso;
            perfil.fechaUltimaReparacion = ahora;
        }
        reparados += enPaso;
        repararon = enPaso > 0;
    }
    if (n - reparados > 0) {
        perfil.reparacionRapida += static_cast<float>(n - reparados) * 0.1f;
        perfil.fechaUltimaReparacion = ahora;
    }
    if (perfil.reparacionRapida > perfil.limiteReparacionRapida)
        perfil.reparacionRapida = perfil.limiteReparacionRapida;
}

void PerfilJugador::calcularMejorasCuenta() {
    // The effects are never stored: each value starts from its base and every bought skill
    // of its group changes it in index order. A skill that sets a value replaces the base, so
    // a later skill bought without it adds to the base.
    auto comprada = [](int k) {
        return k < static_cast<int>(perfil.mejoraPerfil.size()) &&
               !perfil.mejoraPerfil[static_cast<size_t>(k)].bloqueado;
    };
    perfil.tMaximoNitro = 3;
    if (comprada(0)) perfil.tMaximoNitro = 4;
    if (comprada(1)) perfil.tMaximoNitro += 1;
    if (comprada(2)) perfil.tMaximoNitro += 1;

    perfil.tMaximoReparar = 0;
    if (comprada(3)) perfil.tMaximoReparar = 5;
    if (comprada(4)) perfil.tMaximoReparar += 5;
    if (comprada(5)) perfil.tMaximoReparar += 10;

    perfil.tMaximoParachoques = 5;
    if (comprada(6)) perfil.tMaximoParachoques = 6;
    if (comprada(7)) perfil.tMaximoParachoques += 2;
    if (comprada(8)) perfil.tMaximoParachoques += 2;

    perfil.aceleracionCuenta = 0;
    if (comprada(9)) perfil.aceleracionCuenta = 0.1f;
    if (comprada(10)) perfil.aceleracionCuenta += 0.1f;
    if (comprada(11)) perfil.aceleracionCuenta += 0.2f;

    perfil.vidaCuenta = 0;
    if (comprada(12)) perfil.vidaCuenta = 4;
    if (comprada(13)) perfil.vidaCuenta += 6;
    if (comprada(14)) perfil.vidaCuenta += 8;
    if (comprada(15)) perfil.vidaCuenta += 12;

    perfil.presicionManejo = -0.2f;
    if (comprada(16)) perfil.presicionManejo = -0.3f;
    if (comprada(17)) perfil.presicionManejo -= 0.1f;
    if (comprada(18)) perfil.presicionManejo -= 0.1f;

    perfil.velocidadMecanido = 30;
    perfil.numeroMecanicos = 1;
    if (comprada(19)) perfil.velocidadMecanido = 25;
    if (comprada(20)) perfil.numeroMecanicos += 1;
    if (comprada(21)) perfil.velocidadMecanido -= 5;
    if (comprada(22)) perfil.numeroMecanicos += 1;

    perfil.limiteReparacionRapida = 3;
    if (comprada(23)) perfil.limiteReparacionRapida = 4;
    if (comprada(24)) perfil.limiteReparacionRapida += 1;
    if (comprada(25)) perfil.limiteReparacionRapida += 1;
}

namespace {
// `clave` is prefijo + a decimal number below `cuantos` + sufijo.
bool esClaveNumerada(std::string_view clave, std::string_view prefijo, int cuantos,
                     std::string_view sufijo = "") {
    if (clave.size() <= prefijo.size() + sufijo.size() || clave.substr(0, prefijo.size()) != prefijo ||
        clave.substr(clave.size() - sufijo.size()) != sufijo)
        return false;
    const std::string_view numero =
        clave.substr(prefijo.size(), clave.size() - prefijo.size() - sufijo.size());
    if (numero.size() > 1 && numero[0] == '0') return false;
    int n = -1;
    auto [ptr, ec] = std::from_chars(numero.data(), numero.data() + numero.size(), n);
    return ec == std::errc() && ptr == numero.data() + numero.size() && n >= 0 && n < cuantos;
}
} // namespace

const char* PerfilJugador::tipoDeClave(std::string_view clave) {
    if (clave == kClaveMarca) return "string";
    for (const ValorGuardado& v : kValoresGuardados)
        if (clave == v.clave) return v.tipo();
    if (esClaveNumerada(clave, "carro", perfil.limiteDeCarros) || esClaveNumerada(clave, "nivel", kNiveles))
        return "string";
    for (const ItemsGuardados& i : kItemsGuardados) {
        if (esClaveNumerada(clave, i.palabra, i.cuantos, "bloqueado")) return "string";
        if (i.conNivel && esClaveNumerada(clave, i.palabra, i.cuantos, "nivel")) return "int";
    }
    // Outside the profile: the adverts' switch, the chosen language and the sound settings
    // (with the old on/off switch, still read once from older stores), the privacy choices and
    // the purchases granted.
    if (clave == "MostrarAds" || clave == "idiomaV2" || clave == "configuracionAudio") return "string";
    if (clave == "consentimiento" || clave == "mayorDeEdad" || clave == "comprasOtorgadas") return "string";
    if (clave == "sonido") return "int";
    // The legacy seed keys.
    if (clave == "limiteDeCarros" || esClaveNumerada(clave, "c", perfil.limiteDeCarros)) return "int";
    if (esClaveNumerada(clave, "c", perfil.limiteDeCarros, "Manejo")) return "float";
    for (const char* sufijo : {"Resistencia", "NivelManejo", "NivelResistencia"})
        if (esClaveNumerada(clave, "c", perfil.limiteDeCarros, sufijo)) return "int";
    return nullptr;
}

std::span<const ValorGuardado> valoresGuardados() {
    return kValoresGuardados;
}

bool PerfilJugador::guardadoEnDisco() {
    return ultimoGuardadoEnDisco && !Prefs::hasPending() && Prefs::status() != Prefs::Status::Unavailable &&
           Prefs::status() != Prefs::Status::ReadOnly;
}

std::string PerfilJugador::avisoDeGuardado() {
    if (Prefs::status() == Prefs::Status::Unavailable && Prefs::path() != std::filesystem::path())
        return textosMenu::texto("guardadoIlegible") + ": " + textosMenu::texto("volveraIntacta");
    if (guardadoEnDisco() || Prefs::status() == Prefs::Status::Memory) return "";
    const char* porque = nullptr;
    switch (Prefs::problem()) {
    case Prefs::Problem::DiskFull:
        porque = "discoLleno";
        break;
    case Prefs::Problem::ReadOnly:
        porque = "soloLectura";
        break;
    case Prefs::Problem::NoPermission:
        porque = "sinPermiso";
        break;
    case Prefs::Problem::Busy:
        porque = "otroPrograma";
        break;
    case Prefs::Problem::InputOutput:
        porque = "errorDisco";
        break;
    default:
        break;
    }
    const std::string razon = porque ? textosMenu::texto(porque) : validUtf8(Prefs::lastError());
    return textosMenu::texto("sinGuardar") + (razon.empty() ? "" : ": " + razon);
}

void PerfilJugador::dibujarAvisoDeGuardado() {
    const std::string aviso = avisoDeGuardado();
    if (aviso.empty()) return;
    const Vec2 pantalla = Draw2D::screenSize();
    const float alto = std::max(28.0f, pantalla.y * 0.045f);
    const float letra = alto * 0.62f;
    float ancho = Draw2D::measureText(aviso, letra).x;
    const float escala = ancho > pantalla.x * 0.96f ? pantalla.x * 0.96f / ancho : 1.0f;
    Draw2D::quad({0, 0, pantalla.x, alto}, {0.55f, 0.08f, 0.06f, 0.92f});
    Draw2D::text(aviso, {pantalla.x / 2, alto / 2}, letra * escala, {1, 1, 1, 1}, TextAnchor::MiddleCenter);
}

void PerfilJugador::sumarCredito(long long cantidad) {
    perfil.credito = addSaturated(perfil.credito, cantidad);
}
void PerfilJugador::sumarCredito(float cantidad) {
    perfil.credito = addSaturated(perfil.credito, truncToInt(cantidad));
}

namespace {
// The save's own bookkeeping, not part of the profile: a fresh process has saved nothing yet.
[[maybe_unused]] const bool registrado = ProcessState::add({"guardado",
                                                            [] {
                                                                ultimoGuardadoEnDisco = true;
                                                                reintentoInstalado = false;
                                                                escritos = {};
                                                            },
                                                            {}});
} // namespace
