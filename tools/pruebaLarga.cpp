#include "tools/pruebaLarga.h"

#include "dragrace/juego400mts.h"
#include "estado/Garaje.h"
#include "estado/Global.h"
#include "estado/NivelEnCurso.h"
#include "estado/Pantallas.h"
#include "estado/Perfil.h"
#include "estado/PerfilJugador.h"
#include "estado/Precios.h"
#include "estado/costo.h"
#include "garage/ConfigurarCarros.h"
#include "levels/Nivel.h"
#include "platform/backends/Headless.h"
#include "platform/core/Engine.h"
#include "platform/core/ProcessState.h"
#include "platform/core/Scene.h"
#include "platform/core/Time.h"
#include "platform/render/Render.h"
#include "platform/services/Prefs.h"
#include "platform/ui/Ui.h"
#include "race/carro.h"
#include "scenes/Escenas.h"
#include "tools/pilotoAutomatico.h"
#include "tools/pilotoPiques.h"
#include "tools/sesionCarrera.h"

#include <algorithm>
#include <fstream>
#include <sstream>
#include <unistd.h>

#if defined(__SANITIZE_ADDRESS__)
#define CARRIL_CON_ASAN 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define CARRIL_CON_ASAN 1
#endif
#endif
#ifndef CARRIL_CON_ASAN
#define CARRIL_CON_ASAN 0
#endif
#if CARRIL_CON_ASAN
// The sanitizer runtime's own count; its header does not come with every compiler.
extern "C" std::size_t __sanitizer_get_current_allocated_bytes();
#endif

long pruebaLarga::rssKb() {
    std::ifstream f("/proc/self/statm");
    long total = 0, residente = 0;
    f >> total >> residente;
    return residente * (sysconf(_SC_PAGESIZE) / 1024);
}

long pruebaLarga::memoriaKb() {
#if CARRIL_CON_ASAN
    return static_cast<long>(__sanitizer_get_current_allocated_bytes() / 1024);
#else
    return rssKb();
#endif
}

const char* pruebaLarga::queMide() {
    return CARRIL_CON_ASAN ? "allocated heap" : "resident memory";
}

namespace {
struct Tramo {
    std::string escena;
    int modo = 1;
    int nivel = -1; // none: a screen, not a race
    // The stint starts in the garage: the new player buys a car and what goes on it first.
    bool garaje = false;
};

std::vector<Tramo> tramos() {
    // The screens first, being short, so even a short run opens every one; then quick play on
    // the first zone, the story with its drag race and delivery, and the arcade zones.
    // A delivery is driven in a car of the player's own, so its stints buy one first.
    std::vector<Tramo> t;
    for (const std::string& s : Scenes::names())
        if (s != pantallas::prototipo) t.push_back({s, 1, -1, s == pantallas::transCiudad});
    t.push_back({Nivel::escenaDeCarrera(primeraZonaArcade), 0, primeraZonaArcade});
    t.push_back({Nivel::escenaDeCarrera(0), 1, 0, true});
    for (int n = 0; n <= ultimoNivelHistoria; ++n)
        t.push_back({Nivel::escenaDeCarrera(n), 1, n, n == nivelTransporte});
    for (int n = primeraZonaArcade; esZonaArcade(n); ++n) t.push_back({Nivel::escenaDeCarrera(n), 2, n});
    return t;
}

// A finger on the middle of a live element of the garage's canvas, if it can be tapped now.
bool tocar(const std::string& ruta, std::string& error) {
    Engine::runFrames(1);
    Transform* t = nullptr;
    for (GameObject* o : Engine::objects())
        if (!o->isDestroyed() && !o->transform().parent() && o->name == "Canvas")
            if ((t = o->transform().find(ruta))) break;
    Button* b = t ? t->gameObject()->getComponent<Button>() : nullptr;
    if (!b || !b->isInteractable()) {
        error = "the garage's " + ruta + (b ? " cannot be tapped" : " is not on the screen");
        return false;
    }
    const Rect r = t->gameObject()->getComponent<RectTransform>()->screenRect();
    Engine::headless()->script({{0.0f, InputEvent::tap(r.x + r.w / 2, r.y + r.h / 2)}});
    Engine::runFrames(2);
    return true;
}

void atras() {
    Engine::headless()->script({{0.0f, InputEvent::press(KeyBack)}});
    Engine::runFrames(2);
}

// A story race on the first level without a driver, left at its first hit: the car comes
// back to the garage damaged, as a player who quits after a crash brings it.
bool volverConDano(std::string& error) {
    if (!sesionCarrera::preparar(Nivel::escenaDeCarrera(0), 1, 0, error)) return false;
    if (!sesionCarrera::correr(90, 0, sesionCarrera::momento("hit")).detenida) {
        error = "the car came through level 0 without a hit, so there was nothing to repair";
        return false;
    }
    Scenes::load(pantallas::menuCarro);
    Engine::runFrames(3);
    return true;
}

// What the garage stint bought, to find again in the store.
struct Compras {
    int carro = -1;
    int creditos = 0;
    float reparacionesRapidas = 0;
    int color = 0;
};

constexpr int ahorros = 20000;   // the savings of the player the garage stints play
constexpr int colorComprado = 3; // the first paint a new profile may buy

// The garage as a new player with savings plays it: buys the car on the stand, one level of
// each upgrade and a paint, brings the car back damaged twice to repair it once with a quick
// repair and once for credits, and plays it. Every price is the one of today's tables.
bool comprarEnGaraje(Compras& c, std::string& error) {
    Scenes::load(primeraEscena);
    Engine::step();
    perfil.credito = ahorros;
    PerfilJugador::guardarPerfil();
    global.modoJuego = ModoJuego::Historia;
    Scenes::load(pantallas::menuCarro);
    Engine::runFrames(3);
    registroCarro* car = ConfigurarCarros::carroActual();
    if (!car || !car->bloqueado) {
        error = "the garage of a new profile does not open on a car for sale";
        return false;
    }
    c.carro = car->id;
    c.creditos = perfil.credito - precios.precioCarro(c.carro).value_or(0);
    if (!tocar("Principal/ButtonJugar", error) || !tocar("MenuCompra/Caja/menuCompra_buttonComprar", error))
        return false;
    if (!tocar("Principal/ButtonEstadisticas", error)) return false;
    c.creditos -= costo::precioMejoraResistencia(c.carro, 0) + costo::precioMejoraVelocidad(c.carro, 0) +
                  costo::precioMejoraManejo(c.carro, 0);
    for (const char* m : {"Resistencia", "Velocidad", "Manejo"})
        if (!tocar(std::string("MenuEstadisticas/Caja/") + m + "/ButtonMejorar" + m, error)) return false;
    atras();
    c.color = colorComprado;
    c.creditos -= precios.pintura[colorComprado];
    if (!tocar("Principal/ButtonPintura", error) ||
        !tocar("MenuPintura/Opciones/Opcion" + std::to_string(colorComprado), error) ||
        !tocar("MenuPintura/Controles/ButtonEquipar", error))
        return false;
    atras();
    c.reparacionesRapidas = perfil.reparacionRapida - 1;
    if (!volverConDano(error) || !tocar("PanelReparacion/Caja/ButtonReparacionRapida", error)) return false;
    c.creditos -= precios.costoReparar;
    if (!volverConDano(error) || !tocar("PanelReparacion/Caja/ButtonRepararCreditos", error)) return false;
    // Play takes the car bought into the race, as the next start remembers.
    return tocar("Principal/ButtonJugar", error);
}

// The profile the game loads again agrees with what the garage bought, tap by tap.
std::string diferenciaConCompras(const Compras& c) {
    const registroCarro& car = perfil.MiCarro[static_cast<std::size_t>(c.carro)];
    std::string d;
    auto comparar = [&d](const std::string& que, double hay, double esperado) {
        if (hay == esperado) return;
        std::ostringstream s;
        s << (d.empty() ? "" : ", ") << que << " " << hay << " not " << esperado;
        d += s.str();
    };
    comparar("credits", perfil.credito, c.creditos);
    comparar("car bought", car.bloqueado ? 0 : 1, 1);
    comparar("car played", perfil.modeloCarro, c.carro);
    comparar("resistance level", car.nivelResistencia, 1);
    comparar("speed level", car.nivelVelocidad, 1);
    comparar("handling level", car.nivelManejo, 1);
    comparar("paint", car.idColor, c.color);
    comparar("life", car.resitenciaActual, costo::vidaReparada(car));
    comparar("quick repairs", perfil.reparacionRapida, c.reparacionesRapidas);
    return d;
}

// The player's car in the race now, if any.
const carro* carroEnCarrera() {
    for (GameObject* o : Engine::objects())
        if (!o->isDestroyed())
            if (auto* c = o->getComponent<carro>();
                c && !c->oponentePiques && o->transform().find("carroceria"))
                return c;
    return nullptr;
}

// The race shows the body in that paint of the garage's.
bool pintado(const carro& c, int color) {
    Transform* t = c.transform().find("carroceria");
    auto* cuerpo = t ? t->gameObject()->getComponent<MeshRenderer>() : nullptr;
    if (!cuerpo) return false;
    for (const Material& m : cuerpo->materials)
        if (m.name.find("carroseria") != std::string::npos &&
            m.getColor("_BaseColor") == global.colorPintura[static_cast<std::size_t>(color)])
            return true;
    return false;
}

// The first screen after a stint, settled, as the place every measure is taken.
std::size_t objetosEnInicio() {
    Scenes::load(pantallas::menuPrincipal);
    Engine::runFrames(30);
    std::size_t n = 0;
    for (GameObject* o : Engine::objects())
        if (!o->isDestroyed()) ++n;
    return n;
}
} // namespace

ResultadoPruebaLarga pruebaLarga::correr(float minutosDeJuego, const std::string& log,
                                         const std::function<void(const std::string&)>& progreso) {
    ResultadoPruebaLarga r;
    const auto lista = tramos();
    const float inicio = Time::unscaledTime;
    const float limite = minutosDeJuego * 60;
    bool base = false;
    for (std::size_t i = 0; Time::unscaledTime - inicio < limite; ++i) {
        const Tramo& t = lista[i % lista.size()];
        // Each stint as a new player starts it, so a wreck does not end every race after it;
        // the engine and what it holds stay, which is what the run watches.
        Prefs::deleteAll();
        ProcessState::resetAll();
        std::string error;
        const std::optional<int> nivel = t.nivel >= 0 ? std::optional<int>(t.nivel) : std::nullopt;
        std::string que = (t.garaje ? std::string("garage, ") : std::string()) + t.escena +
                          (nivel ? " level " + std::to_string(*nivel) : std::string());
        Compras compras;
        if (t.garaje) {
            if (!comprarEnGaraje(compras, error)) {
                r.fallos.push_back(que + ": " + error);
                break;
            }
            // The rest of the stint starts from what the game saved, not from what it holds.
            ProcessState::resetAll();
            Scenes::load(primeraEscena);
            Engine::step();
            if (const std::string d = diferenciaConCompras(compras); !d.empty())
                r.fallos.push_back(que + ": the saved profile is not what the garage bought: " + d);
        }
        if (!sesionCarrera::preparar(t.escena, t.modo, nivel, error)) {
            r.fallos.push_back(que + ": " + error);
            break;
        }
        if (nivel) {
            if (juego400mts::director())
                GameObject::create("pilotoPiques")->addComponent<pilotoPiques>();
            else
                GameObject::create("pilotoAutomatico")->addComponent<pilotoAutomatico>();
            const ResultadoCarrera fin = sesionCarrera::correr(120, 0);
            if (t.garaje) {
                const carro* c = carroEnCarrera();
                if (!c || c->id != compras.carro || !pintado(*c, compras.color) || c->nivelVelocidad != 1)
                    r.fallos.push_back(que + ": the race is not driven in the car bought");
            }
            que += ": " + sesionCarrera::resumen(fin);
            if (t.garaje && Prefs::getInt("credito") != perfil.credito)
                r.fallos.push_back(que + ": the race's credits were not saved");
        } else {
            Engine::runFrames(120);
        }
        ++r.tramos;
        const std::size_t objetos = objetosEnInicio();
        const long rss = memoriaKb();
        // Past the first quarter the caches are full: from there on nothing should grow.
        if (!base && Time::unscaledTime - inicio >= limite / 4) {
            base = true;
            r.rssBaseKb = r.rssMaxKb = rss;
            r.objetosBase = r.objetosMin = r.objetosMax = objetos;
        } else if (base) {
            r.rssMaxKb = std::max(r.rssMaxKb, rss);
            r.objetosMin = std::min(r.objetosMin, objetos);
            r.objetosMax = std::max(r.objetosMax, objetos);
        }
        r.rssFinalKb = rss;
        if (progreso)
            progreso(std::to_string(static_cast<int>((Time::unscaledTime - inicio) / 60)) + " min, " + que +
                     ", " + std::to_string(rss / 1024) + " MB, " + std::to_string(objetos) + " objects");
    }
    r.minutos = (Time::unscaledTime - inicio) / 60;
    if (base && r.rssMaxKb > r.rssBaseKb + holguraKb)
        r.fallos.push_back(std::string(queMide()) + " grew from " + std::to_string(r.rssBaseKb / 1024) +
                           " MB to " + std::to_string(r.rssMaxKb / 1024) + " MB");
    if (base && (r.objetosMin != r.objetosBase || r.objetosMax != r.objetosBase))
        r.fallos.push_back("the first screen held " + std::to_string(r.objetosMin) + " to " +
                           std::to_string(r.objetosMax) + " objects, not " + std::to_string(r.objetosBase));
    if (!base) r.fallos.push_back("the run was too short to measure");
    std::ifstream f(log);
    for (std::string l; std::getline(f, l);)
        if (l.find("[warning]") != std::string::npos || l.find("[error]") != std::string::npos)
            r.avisos.push_back(l);
    if (!r.avisos.empty()) r.fallos.push_back(std::to_string(r.avisos.size()) + " warning lines in the log");
    return r;
}
