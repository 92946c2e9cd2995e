#include "dragrace/juego400mts.h"
#include "estado/Mensajes.h"
#include "platform/core/ProcessState.h"

#include "components/PlantillasCarros.h"
#include "dragrace/tacometro.h"
#include "estado/Acciones.h"
#include "estado/PerfilJugador.h"
#include "estado/costo.h"
#include "estado/ofertasResultado.h"
#include "estado/variablesGolbales.h"
#include "platform/core/Engine.h"
#include "platform/core/Numeric.h"
#include "platform/core/Scene.h"
#include "platform/core/Time.h"
#include "platform/services/Log.h"
#include "platform/services/Random.h"
#include "race/manejarCamara.h"

#include <nlohmann/json.hpp>

#include "estado/Carrera.h"
#include "estado/Garaje.h"
#include "estado/Global.h"
#include "estado/NivelEnCurso.h"
#include "estado/Pantallas.h"
#include "estado/Perfil.h"
#include "estado/Pique.h"
#include "estado/Precios.h"
#include <algorithm>
#include <cstdio>

namespace {

// Length of both change-quality lists. marchas holds the gear count to it, so the gear changes
// cannot index past their end.
constexpr int cambiosGuardados = 8;
constexpr float duracionCuentaAtras = 5;
// Seconds before the start from which pressing the clutch counts.
constexpr float ventanaEmbrague = 0.3f;
// The opponent stops working its engine a little past the line.
constexpr float finOponente = 421;
// The rival's line is fixed, while the player's is the level's own distance.
constexpr float metaOponente = 400;
constexpr int costoCambiarOponente = 30;

// Menus start hidden, so the lookup has to see inactive objects too.
GameObject* buscar(const char* nombre) {
    if (GameObject* o = GameObject::find(nombre)) return o;
    // Destroyed objects can still be listed, so they are skipped rather than returned under a
    // matching name.
    for (GameObject* o : Engine::objects())
        if (!o->isDestroyed() && o->name == nombre) return o;
    return nullptr;
}

// The pointer refers to the element inside the vector, so it must not be kept across a change in
// the vector's size.
template <class T> T* enLista(std::vector<T>& lista, int indice) {
    return indice >= 0 && indice < static_cast<int>(lista.size()) ? &lista[indice] : nullptr;
}

// Reading outside the list gives 0, so a gear or kit without an entry simply adds nothing to a
// sum.
float en(const std::vector<float>& v, int i) {
    return i >= 0 && i < static_cast<int>(v.size()) ? v[static_cast<std::size_t>(i)] : 0.0f;
}

registroCarro* registro(int id) {
    return enLista(perfil.MiCarro, id);
}

::registroNivel* registroDelNivel() {
    return enLista(perfil.MiNivel, nivelEnCurso.nivelID);
}

} // namespace

void juego400mts::awake() {
    activo = this;
    pique.nombreOponente = "void";
    pique.resultadoPique = false;
    presicionCambio.assign(cambiosGuardados, 0);
    presicionCambioOponente.assign(cambiosGuardados, 0);

    pique.embrague = pique.ApuestaAceptada = pique.acelerando = pique.automatico = false;
    pique.porcentajeTacometro = pique.porcentajeTacometroOponente = 0;
    pique.recorridoOponente = 0;
    pique.velocidadCaja = pique.velocidadCajaOponente = 0;
    pique.rpmActual = pique.rpmActualOponente = 0;
    pique.puntosPartida = 0;
    pique.premioPique = 0;
    pique.distanciaEntreCarros = 0;
    pique.velocidadBaseOponente = pique.velocidadActualOponente = 0;
    pique.rpmBase = pique.rpmBaseOponente = 5000;
    pique.tiempoParaIniciar = duracionCuentaAtras;
    pique.restanteEstatico = static_cast<float>(nivelEnCurso.distanciaEstatica);

    carrera.tiempo = carrera.velocidadBase = carrera.velocidadActual = carrera.recorrido = 0;
    carrera.creditosPartida = 0;
    // The lane race's counters would otherwise count into this race's points.
    carrera.toquesPartida = carrera.poderesPartida = 0;
    carrera.tiempoEfectoChoque = carrera.tiempoEfectoNitro = carrera.tiempoEfectoRepacion =
        carrera.tiempoEfectoParachoques = 0;
    carrera.tiempoNitro = carrera.tiempoParachoques = carrera.tiempoReparacion = carrera.tiempoHumo = 0;
    carrera.finJuego = carrera.menuResultadoVisible = false;
    carrera.nitroActivo = carrera.paraChoquesActivo = carrera.reparacionActivo = carrera.humoActivo = false;
    carrera.poderes.assign(4, 0);
    carrera.poderes[0] = carrera.poderes[1] = 1;

    perfil.juegoActivo = true;
}

void juego400mts::start() {
    if (!resultado) resultado = buscar("Resultado_Piques");
    if (!apuesta) apuesta = buscar("MenuApuesta");
    if (!pausaMenu) pausaMenu = buscar("PausaMenu");
    if (!camara) camara = buscar("Main Camera");
    crearCarro();
    arrancada = true;
    if (GameObject* c = camara.get())
        if (auto* m = c->getComponent<manejarCamara>()) m->camaraFrontal();
    if (GameObject* a = apuesta.get()) a->setActive(true);
    sendMessage(mensajes::hideBanner);
}

void juego400mts::onDestroy() {
    if (Time::timeScale == 0) Time::timeScale = 1;
    if (arrancada) carrera.conservarDano();
    if (activo == this) activo = nullptr;
}

void juego400mts::crearCarro() {
    PlantillasCarros* navegador = navegarCarros ? navegarCarros->getComponent<PlantillasCarros>() : nullptr;
    if (garaje.listaIdCArros.empty()) garaje.construirLista();
    GameObject* modelo = navegador ? navegador->acualizarCarro() : nullptr;
    jugador = modelo;
    if (modelo) modelo->transform().translate(-2.5f, 0, 0);

    const registroCarro* c = garaje.carroSeleccionado();
    if (c) {
        const auto* kit = enLista(perfil.MiNitro, c->idNitro);
        pique.nitro = static_cast<float>(kit ? kit->nivel : 0) * 0.1f + en(global.nitro, c->idNitro);
    }

    const int a = Random::range(0, 3);
    const int listados =
        std::min(perfil.limiteCarrosDesbloqueados, static_cast<int>(garaje.listaIdCArros.size()));
    const int k = Random::range(0, listados);
    idCarro = listados > 0 ? garaje.listaIdCArros[static_cast<std::size_t>(k)] : (c ? c->id : 3);
    // The stronger variant only where the car table has one: a record and a model.
    if (a == 0 && registro(idCarro + 30) && EstadoGaraje::tieneModelo(idCarro + 30)) idCarro += 30;
    if (!registro(idCarro)) idCarro = c ? c->id : 3;

    jugador2 = ObjectRef();
    carro2 = nullptr;
    if (navegador) {
        if (GameObject* rival = navegador->selecconarCarro(idCarro, false)) {
            jugador2 = rival;
            carro2 = rival->getComponent<registroCarro>();
            if (!carro2) carro2 = rival->getComponentInChildren<registroCarro>();
            if (carro2) carro2->carroOponente();
            rival->transform().translate(-2.5f, -0.5f, 4);
        }
        // The browser's stand turns what it shows; the race cars are not on a stand.
        navegador->rotando = false;
        navegador->carroActual = modelo;
    }

    dificultad = Random::range(0, 3);
    const int i = Random::range(dificultad * 10, dificultad * 10 + 10);
    const auto& nombres = global.nombreOponentePique;
    pique.nombreOponente =
        i < static_cast<int>(nombres.size()) ? nombres[static_cast<std::size_t>(i)] : "void";
    Log::info("oponente", pique.nombreOponente);

    if (c) {
        carrera.vidaBase = truncToInt(c->resitencia);
        carrera.vida = truncToInt(c->resitenciaActual);
        vidaInicial = carrera.vida;
    } else {
        carrera.vida = carrera.vidaBase = vidaInicial = 1;
        Log::warn("juego400mts", "no current car in the profile");
    }
}

int juego400mts::apuestaDe(int id) {
    return id >= 0 && id < static_cast<int>(precios.apuestaPique.size())
               ? precios.apuestaPique[static_cast<std::size_t>(id)]
               : 0;
}

void juego400mts::apostar(int nivelApuesta, bool conAutomatico) {
    if (pique.ApuestaAceptada) return;
    pique.automatico = conAutomatico;
    pique.idApuesta = nivelApuesta + (conAutomatico ? 0 : 3);
    const int stake = apuestaDe(pique.idApuesta);
    if (!perfil.alcanzaPara(stake)) return;
    PerfilJugador::sumarCredito(-static_cast<long long>(stake));
    // Saved now: closing the game after losing must not hand the stake back.
    PerfilJugador::guardarPerfil();
    pique.ApuestaAceptada = true;
    if (GameObject* c = camara.get())
        if (auto* m = c->getComponent<manejarCamara>()) m->camaraActual();
    static constexpr float rangos[3][2] = {{0.6f, 0.9f}, {0.8f, 0.95f}, {0.9f, 0.99f}};
    for (int g = 0; g < 6; ++g)
        presicionCambioOponente[static_cast<std::size_t>(g)] =
            Random::range(rangos[nivelApuesta][0], rangos[nivelApuesta][1]);
    if (GameObject* a = apuesta.get()) a->broadcastMessage(mensajes::hideMenu);
}

void juego400mts::embragueDown() {
    if (pique.tiempoParaIniciar <= ventanaEmbrague) pique.embrague = true;
}

void juego400mts::update() {
    if (tacometroHud) tacometroHud->mostrar(pique.porcentajeTacometro, pique.tiempoParaIniciar);
    if (!perfil.juegoActivo) return;
    const float dt = Time::deltaTime;

    if (Actions::down(Accion::Embrague)) embragueDown();
    if (Actions::up(Accion::Embrague)) pique.embrague = false;
    if (Actions::down(Accion::Acelerador)) pique.acelerando = true;
    if (Actions::up(Accion::Acelerador)) pique.acelerando = false;
    if (Actions::down(Accion::CambioArriba)) subirVelocidad();

    if (!pique.ApuestaAceptada) return;
    motorEncendido();
    if (!pique.salidaDada()) {
        pique.tiempoParaIniciar -= dt;
        return;
    }
    motorOponente();
    verificaFinDejuego();

    carrera.tiempo += dt;
    carrera.recorrido += carrera.velocidadActual * dt;
    pique.recorridoOponente += pique.velocidadActualOponente * dt;
    pique.restanteEstatico = static_cast<float>(nivelEnCurso.distanciaEstatica) - carrera.recorrido;
    carrera.restanteEstatico = pique.restanteEstatico;

    if (carrera.nitroActivo) {
        carrera.tiempoNitro += dt;
        if (carrera.tiempoNitro > perfil.tMaximoNitro) carrera.nitroActivo = false;
        carrera.velocidadActual = carrera.velocidadBase * pique.nitro;
    } else {
        carrera.velocidadActual = carrera.velocidadBase;
        pique.velocidadActualOponente = pique.velocidadBaseOponente;
    }

    pique.distanciaEntreCarros = pique.recorridoOponente - carrera.recorrido;
    GameObject* rival = jugador2.get();
    GameObject* yo = jugador.get();
    if (rival && yo) {
        Vec3 p = rival->transform().position();
        if (p.x > -10 || pique.distanciaEntreCarros > -8) {
            p.x = yo->transform().position().x + pique.distanciaEntreCarros;
            rival->transform().setPosition(p);
        }
    }
}

float juego400mts::relacion(const registroCarro& c, int g) {
    return g < marchas(c) ? en(c.caja, g) : 0.0f;
}

int juego400mts::marchas(const registroCarro& c) {
    return std::max(0, std::min({c.totalVelodidades, static_cast<int>(c.caja.size()), cambiosGuardados}));
}

void juego400mts::motorEncendido() {
    const registroCarro* c = garaje.carroSeleccionado();
    if (!c) return;
    const int g = pique.velocidadCaja;
    const float V = static_cast<float>(c->velocidadMaxima);
    const float K = constanteTacometro;
    float hechas = 0;
    for (int i = 0; i < g; ++i) hechas += relacion(*c, i) * en(presicionCambio, i);
    carrera.velocidadBase = 0.25f * (V * hechas + V * relacion(*c, g) * pique.rpmActual / pique.rpmBase);

    const float R = (perfil.aceleracionCuenta - c->aceleracion + 5) * 1000;
    const float dt = Time::deltaTime;
    const float divisor = static_cast<float>(2 * g + 2);
    if (!pique.acelerando || pique.embrague) {
        if (pique.rpmActual > 50) pique.rpmActual -= dt * (R + 0.25f * K) / divisor;
    } else if (pique.rpmActual < 1.2f * pique.rpmBase) {
        pique.rpmActual += dt * (R + (carrera.nitroActivo ? K : 0.5f * K)) / divisor;
    }
    pique.porcentajeTacometro = pique.rpmActual / pique.rpmBase;
}

void juego400mts::subirVelocidad() {
    if (!pique.salidaDada()) return;
    const registroCarro* c = garaje.carroSeleccionado();
    if (!c) return;
    const int g = pique.velocidadCaja;
    if (g + 1 >= marchas(*c)) return;
    if (!pique.automatico && !pique.embrague) return;
    const float t = pique.porcentajeTacometro;
    float& calidad = presicionCambio[static_cast<std::size_t>(g)];
    if (t < 0.85f) {
        calidad = t;
        pique.rpmActual = static_cast<float>(Random::range(0, 600));
    } else if (t < 1) {
        calidad = 1;
        pique.rpmActual = pique.automatico ? static_cast<float>(Random::range(2000, 2500)) : 2500.0f;
    } else {
        calidad = 0.9f;
        pique.rpmActual = static_cast<float>(Random::range(100, 800));
    }
    pique.velocidadCaja = g + 1;
}

const registroCarro* juego400mts::carroOponente() const {
    return enLista(perfil.MiCarro, idCarro);
}

void juego400mts::motorOponente() {
    if (pique.recorridoOponente > finOponente) return;
    const registroCarro* o = carroOponente();
    if (!o) return;
    const int g = pique.velocidadCajaOponente;
    const float A = static_cast<float>(o->velocidadMaxima) * (1 + 0.1f * static_cast<float>(dificultad));
    float hechas = 0;
    for (int i = 0; i <= g && i < marchas(*o); ++i)
        hechas += relacion(*o, i) * en(presicionCambioOponente, i);
    pique.velocidadBaseOponente =
        0.25f * (A * hechas + A * relacion(*o, g) * pique.rpmActualOponente / pique.rpmBaseOponente);

    if (pique.rpmActualOponente < 1.2f * pique.rpmBaseOponente)
        pique.rpmActualOponente += Time::deltaTime *
                                   ((5 - o->aceleracion) * 1000 + 0.5f * constanteTacometro) /
                                   static_cast<float>(2 * g + 2);
    pique.porcentajeTacometroOponente = pique.rpmActualOponente / pique.rpmBaseOponente;
    if (pique.porcentajeTacometroOponente > en(presicionCambioOponente, g)) subirVelocidadOponente();
}

void juego400mts::subirVelocidadOponente() {
    const registroCarro* o = carroOponente();
    if (!o) return;
    const int g = pique.velocidadCajaOponente;
    if (g + 1 >= marchas(*o)) return;
    const float t = pique.porcentajeTacometroOponente;
    float& calidad = presicionCambioOponente[static_cast<std::size_t>(g)];
    if (t < 0.85f) {
        calidad = t;
        pique.rpmActualOponente = static_cast<float>(Random::range(0, 600));
    } else if (t < 1) {
        calidad = 1;
        pique.rpmActualOponente = 2500;
    } else {
        calidad = 0.9f;
        pique.rpmActualOponente = static_cast<float>(Random::range(100, 800));
    }
    pique.velocidadCajaOponente = g + 1;
}

void juego400mts::activarPoder(int posicion) {
    if (posicion < 0 || posicion >= static_cast<int>(carrera.poderes.size())) return;
    switch (carrera.poderes[static_cast<std::size_t>(posicion)]) {
    case 0:
        return;
    case 1:
        carrera.activarNitro();
        break;
    case 2:
        carrera.activarParaChoques();
        break;
    case 3:
        carrera.activarReparar();
        break;
    default:
        break;
    }
    carrera.poderes[static_cast<std::size_t>(posicion)] = 0;
}

void juego400mts::pagar(long long creditos) {
    const int antes = perfil.credito;
    PerfilJugador::sumarCredito(creditos);
    pique.premioPique += perfil.credito - antes;
}

void juego400mts::verificaFinDejuego() {
    if (carrera.finJuego) return;
    registroCarro* c = garaje.carroSeleccionado();
    ::registroNivel* nivel = registroDelNivel();
    const float distancia = static_cast<float>(nivelEnCurso.distanciaEstatica);
    if (carrera.vida <= 0) {
        carrera.finJuego = true;
        carrera.vida = 0;
        perfil.juegoActivo = false;
        pique.resultadoPique = false;
        pique.puntosPartida = carrera.calcularPuntos();
        const float puntos = static_cast<float>(pique.puntosPartida);
        if (global.modoJuego == ModoJuego::JuegoRapido) {
            // Quick play pays and saves nothing, but the wreck still leaves a way on.
            abrirMenu(resultado);
            return;
        }
        if (global.modoJuego == ModoJuego::Historia) {
            if (c) c->resitenciaActual = static_cast<float>(carrera.vida);
            pagar(truncToInt(0.092f * puntos));
        } else {
            pagar(truncToInt(0.077f * puntos));
            if (nivel && pique.puntosPartida > nivel->puntosMaximo) nivel->puntosMaximo = pique.puntosPartida;
        }
        if (c) c->kilometraje += carrera.recorrido / 1000;
        pagar(truncToInt(0.25f * puntos));
        if (esCarreraDeHistoria(nivelEnCurso.nivelID) && nivelEnCurso.nivelID >= perfil.nivelPerfil) {
            perfil.nivelPerfil = nivelEnCurso.nivelID;
            if (distancia > 0)
                perfil.porcentajeNivel = std::max(perfil.porcentajeNivel, carrera.recorrido / distancia);
        }
        if (nivel) nivel->mejorDistanciaTotal = truncToInt(carrera.recorrido);
    } else if (perfil.juegoActivo && distancia - carrera.recorrido < 0 && carrera.recorrido > 50) {
        carrera.finJuego = true;
        perfil.juegoActivo = false;
        PerfilJugador::desbloquearRecompensaNivel();
        if (c) c->kilometraje += carrera.recorrido / 1000;
        pique.resultadoPique = pique.recorridoOponente < metaOponente;
        if (pique.resultadoPique) {
            if (nivel) nivel->completoObjetivo1 = 1;
            if (global.modoJuego == ModoJuego::Historia) {
                if (c) c->resitenciaActual = static_cast<float>(carrera.vida);
                if (perfil.nivelPerfil < nivelEnCurso.nivelID) {
                    perfil.nivelPerfil = nivelEnCurso.nivelID;
                    perfil.porcentajeNivel = 0.01f;
                }
                pagar(2LL * apuestaDe(pique.idApuesta));
            }
        }
        if (nivel) nivel->mejorDistanciaTotal = nivelEnCurso.distanciaEstatica;
    } else {
        return;
    }
    PerfilJugador::guardarPerfil();
    abrirMenu(resultado);
}

void juego400mts::abrirMenu(const ObjectRef& menu) {
    GameObject* m = menu.get();
    if (!m) return;
    m->setActive(true);
    m->broadcastMessage(mensajes::showMenu);
}

void juego400mts::pausa() {
    if (carrera.finJuego) return;
    perfil.juegoActivo = false;
    Time::timeScale = 0;
    if (GameObject* m = pausaMenu.get()) m->setActive(true);
}

void juego400mts::continuar() {
    // An ended race stays ended: resuming it would evaluate and pay it again.
    if (carrera.finJuego) return;
    perfil.juegoActivo = true;
    Time::timeScale = 1;
    if (GameObject* m = pausaMenu.get()) m->setActive(false);
}

// The load replaces this screen at once when asked between frames, so callers do it last.
void juego400mts::recargarEscena() {
    const std::string escena = Scenes::activeName();
    Scenes::load(escena);
}

void juego400mts::repetirNivel() {
    carrera.menuResultadoVisible = false;
    recargarEscena();
}

void juego400mts::cambiarOponente() {
    // Spent by its first tap until the new rival's screen is up: a second finger pays nothing.
    if (Scenes::loadPending() || !perfil.alcanzaPara(costoCambiarOponente)) return;
    PerfilJugador::sumarCredito(-static_cast<long long>(costoCambiarOponente));
    PerfilJugador::guardarPerfil();
    recargarEscena();
}

void juego400mts::repetirConCreditos() {
    ofertasResultado::repetirConCreditos(Scenes::activeName());
}

void juego400mts::repetirConReparacion() {
    ofertasResultado::repetirConReparacion(Scenes::activeName());
}

void juego400mts::repetirConOtroCarro() {
    ofertasResultado::repetirConOtroCarro(Scenes::activeName());
}

void juego400mts::abrirMenuResultado() {
    if (carrera.vida > 0)
        repetirNivel();
    else
        carrera.menuResultadoVisible = true;
}

void juego400mts::cerrarMenuResultado() {
    carrera.menuResultadoVisible = false;
}

bool juego400mts::puedeApostar() {
    for (int id = 0; id < static_cast<int>(precios.apuestaPique.size()); ++id)
        if (perfil.alcanzaPara(apuestaDe(id))) return true;
    return false;
}

void juego400mts::salirDeApuesta() {
    if (pique.ApuestaAceptada) return;
    const char* destino =
        global.modoJuego == ModoJuego::Historia && Scenes::has(pantallas::menuSeleccionNivel)
            ? pantallas::menuSeleccionNivel
            : pantallas::menuPrincipal;
    if (Scenes::load(destino)) Time::timeScale = 1;
}

bool juego400mts::alPulsarAtras() {
    if (carrera.finJuego) {
        GameObject* r = resultado.get();
        if (r && !r->activeSelf()) {
            abrirMenu(resultado);
        } else if (Scenes::load(pantallas::menuPrincipal)) {
            Time::timeScale = 1;
        }
        return false;
    }
    if (!pique.ApuestaAceptada) {
        salirDeApuesta();
        return false;
    }
    if (Time::timeScale == 0)
        continuar();
    else
        pausa();
    return false;
}

std::string juego400mts::resumen() {
    const char* final = !carrera.finJuego      ? "none"
                        : carrera.vida <= 0    ? "wrecked"
                        : pique.resultadoPique ? "won"
                                               : "lost";
    char buf[256];
    std::snprintf(buf, sizeof buf,
                  "drag: result=%s bet=%d %s stake=%d paid=%d gear=%d opponent=%s opponent-distance=%.1fm",
                  final, pique.idApuesta, pique.automatico ? "automatic" : "manual",
                  pique.ApuestaAceptada ? apuestaDe(pique.idApuesta) : 0, pique.premioPique,
                  pique.velocidadCaja + 1, pique.nombreOponente.c_str(),
                  static_cast<double>(pique.recorridoOponente));
    return buf;
}
