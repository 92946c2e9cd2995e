#include "dragrace/juego400mts.h"
#include "estado/Mensajes.h"
#include "platform/core/ProcessState.h"

#include "garage/NavegarCarros.h"
#include "levels/Nivel.h"
#include "platform/core/Engine.h"
#include "platform/core/Numeric.h"
#include "platform/core/Scene.h"
#include "platform/core/Time.h"
#include "platform/input/Actions.h"
#include "platform/services/Log.h"
#include "platform/services/Random.h"
#include "profile/PerfilJugador.h"
#include "profile/costo.h"
#include "race/carro.h"
#include "race/juego.h"
#include "race/manejarCamara.h"
#include "race/tacometro.h"
#include "race/variablesGolbales.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cstdio>

int juego400mts::idApuesta = 0;
float juego400mts::nitro = 0;
float juego400mts::rpmBase = 5000, juego400mts::rpmBaseOponente = 5000;
float juego400mts::rpmActual = 0, juego400mts::rpmActualOponente = 0;
float juego400mts::porcentajeTacometro = 0, juego400mts::porcentajeTacometroOponente = 0;
int juego400mts::velocidadCaja = 0, juego400mts::velocidadCajaOponente = 0;
float juego400mts::recorridoOponente = 0;
float juego400mts::velocidadBaseOponente = 0, juego400mts::velocidadActualOponente = 0;
float juego400mts::distanciaEntreCarros = 0;
float juego400mts::restanteEstatico = 0;
float juego400mts::tiempoParaIniciar = 5;
std::string juego400mts::nombreOponente;
int juego400mts::puntosPartida = 0;
bool juego400mts::ApuestaAceptada = false;
bool juego400mts::acelerando = false;
bool juego400mts::embrague = false;
bool juego400mts::automatico = false;
bool juego400mts::resultadoPique = false;
int juego400mts::premioPique = 0;

namespace {

constexpr int cambiosGuardados = 8;
constexpr float duracionCuentaAtras = 5;
constexpr float ventanaEmbrague = 0.3f;
// The opponent stops working its engine a little past the line.
constexpr float finOponente = 421;
constexpr float metaOponente = 400;
constexpr int costoCambiarOponente = 30;

// Menus start hidden, so the lookup has to see inactive objects too.
GameObject* buscar(const char* nombre) {
    if (GameObject* o = GameObject::find(nombre)) return o;
    for (GameObject* o : Engine::objects())
        if (!o->isDestroyed() && o->name == nombre) return o;
    return nullptr;
}

template <class T> T* enLista(std::vector<T>& lista, int indice) {
    return indice >= 0 && indice < static_cast<int>(lista.size()) ? &lista[indice] : nullptr;
}

float en(const std::vector<float>& v, int i) {
    return i >= 0 && i < static_cast<int>(v.size()) ? v[static_cast<std::size_t>(i)] : 0.0f;
}

carro* registro(int id) {
    return enLista(PerfilJugador::MiCarro, id);
}

Nivel* registroNivel() {
    return enLista(PerfilJugador::MiNivel, Nivel::nivelID);
}

} // namespace

void juego400mts::awake() {
    activo = this;
    nombreOponente = "void";
    resultadoPique = false;
    presicionCambio.assign(cambiosGuardados, 0);
    presicionCambioOponente.assign(cambiosGuardados, 0);

    embrague = ApuestaAceptada = acelerando = automatico = false;
    porcentajeTacometro = porcentajeTacometroOponente = 0;
    recorridoOponente = 0;
    velocidadCaja = velocidadCajaOponente = 0;
    rpmActual = rpmActualOponente = 0;
    puntosPartida = 0;
    premioPique = 0;
    distanciaEntreCarros = 0;
    velocidadBaseOponente = velocidadActualOponente = 0;
    rpmBase = rpmBaseOponente = 5000;
    tiempoParaIniciar = duracionCuentaAtras;
    restanteEstatico = static_cast<float>(Nivel::distanciaEstatica);

    juego::tiempo = juego::velocidadBase = juego::velocidadActual = juego::recorrido = 0;
    juego::creditosPartida = 0;
    // The lane race's counters would otherwise count into this race's points.
    juego::toquesPartida = juego::poderesPartida = 0;
    juego::tiempoEfectoChoque = juego::tiempoEfectoNitro = juego::tiempoEfectoRepacion =
        juego::tiempoEfectoParachoques = 0;
    juego::tiempoNitro = juego::tiempoParachoques = juego::tiempoReparacion = juego::tiempoHumo = 0;
    juego::finJuego = juego::menuResultadoVisible = false;
    juego::nitroActivo = juego::paraChoquesActivo = juego::reparacionActivo = juego::humoActivo = false;
    juego::poderes.assign(4, 0);
    juego::poderes[0] = juego::poderes[1] = 1;

    PerfilJugador::juegoActivo = true;
}

void juego400mts::start() {
    if (!resultado) resultado = buscar("Resultado_Piques");
    if (!apuesta) apuesta = buscar("MenuApuesta");
    if (!pausaMenu) pausaMenu = buscar("PausaMenu");
    if (!camara) camara = buscar("Main Camera");
    crearCarro();
    if (GameObject* c = camara.get())
        if (auto* m = c->getComponent<manejarCamara>()) m->camaraFrontal();
    if (GameObject* a = apuesta.get()) a->setActive(true);
    sendMessage(mensajes::hideBanner);
}

void juego400mts::onDestroy() {
    if (Time::timeScale == 0) Time::timeScale = 1;
    if (activo == this) activo = nullptr;
}

void juego400mts::crearCarro() {
    NavegarCarros* navegador = navegarCarros ? navegarCarros->getComponent<NavegarCarros>() : nullptr;
    if (NavegarCarros::listaIdCArros.empty()) NavegarCarros::construirLista();
    GameObject* modelo = navegador ? navegador->acualizarCarro() : nullptr;
    jugador = modelo;
    if (modelo) modelo->transform().translate(-2.5f, 0, 0);

    const carro* c = NavegarCarros::carroSeleccionado();
    if (c) {
        const auto* kit = enLista(PerfilJugador::MiNitro, c->idNitro);
        nitro = static_cast<float>(kit ? kit->nivel : 0) * 0.1f + en(variablesGolbales::nitro, c->idNitro);
    }

    const int a = Random::range(0, 3);
    const int listados =
        std::min(PerfilJugador::limiteCarrosDesbloqueados, static_cast<int>(NavegarCarros::listaIdCArros.size()));
    const int k = Random::range(0, listados);
    idCarro = listados > 0 ? NavegarCarros::listaIdCArros[static_cast<std::size_t>(k)] : (c ? c->id : 3);
    // The stronger variant only where the car table has one: a record and a model.
    if (a == 0 && registro(idCarro + 30) && NavegarCarros::tieneModelo(idCarro + 30)) idCarro += 30;
    if (!registro(idCarro)) idCarro = c ? c->id : 3;

    jugador2 = ObjectRef();
    carro2 = nullptr;
    if (navegador) {
        if (GameObject* rival = navegador->selecconarCarro(idCarro, false)) {
            jugador2 = rival;
            carro2 = rival->getComponent<carro>();
            if (!carro2) carro2 = rival->getComponentInChildren<carro>();
            if (carro2) carro2->carroOponente();
            rival->transform().translate(-2.5f, -0.5f, 4);
        }
        // The browser's stand turns what it shows; the race cars are not on a stand.
        navegador->rotando = false;
        navegador->carroActual = modelo;
    }

    dificultad = Random::range(0, 3);
    const int i = Random::range(dificultad * 10, dificultad * 10 + 10);
    const auto& nombres = variablesGolbales::nombreOponentePique;
    nombreOponente = i < static_cast<int>(nombres.size()) ? nombres[static_cast<std::size_t>(i)] : "void";
    Log::write("oponente: " + nombreOponente);

    if (c) {
        juego::vidaBase = truncToInt(c->resitencia);
        juego::vida = truncToInt(c->resitenciaActual);
    } else {
        juego::vida = juego::vidaBase = 1;
        Log::write("juego400mts: no current car in the profile");
    }
}

int juego400mts::apuestaDe(int id) {
    return id >= 0 && id < static_cast<int>(costo::apuestaPique.size())
               ? costo::apuestaPique[static_cast<std::size_t>(id)]
               : 0;
}

void juego400mts::apostar(int nivelApuesta, bool conAutomatico) {
    if (ApuestaAceptada) return;
    automatico = conAutomatico;
    idApuesta = nivelApuesta + (conAutomatico ? 0 : 3);
    const int stake = apuestaDe(idApuesta);
    if (PerfilJugador::credito < stake) return;
    PerfilJugador::sumarCredito(-static_cast<long long>(stake));
    // Saved now: closing the game after losing must not hand the stake back.
    PerfilJugador::guardarPerfil();
    ApuestaAceptada = true;
    if (GameObject* c = camara.get())
        if (auto* m = c->getComponent<manejarCamara>()) m->camaraActual();
    static constexpr float rangos[3][2] = {{0.6f, 0.9f}, {0.8f, 0.95f}, {0.9f, 0.99f}};
    for (int g = 0; g < 6; ++g)
        presicionCambioOponente[static_cast<std::size_t>(g)] =
            Random::range(rangos[nivelApuesta][0], rangos[nivelApuesta][1]);
    if (GameObject* a = apuesta.get()) a->broadcastMessage(mensajes::hideMenu);
}

void juego400mts::embragueDown() {
    if (tiempoParaIniciar <= ventanaEmbrague) embrague = true;
}

void juego400mts::update() {
    if (tacometroHud) tacometroHud->mostrar(porcentajeTacometro, tiempoParaIniciar);
    if (!PerfilJugador::juegoActivo) return;
    const float dt = Time::deltaTime;

    if (Actions::down(Accion::Embrague)) embragueDown();
    if (Actions::up(Accion::Embrague)) embrague = false;
    if (Actions::down(Accion::Acelerador)) acelerando = true;
    if (Actions::up(Accion::Acelerador)) acelerando = false;
    if (Actions::down(Accion::CambioArriba)) subirVelocidad();

    if (!ApuestaAceptada) return;
    motorEncendido();
    if (tiempoParaIniciar > 0) {
        tiempoParaIniciar -= dt;
        return;
    }
    motorOponente();
    verificaFinDejuego();

    juego::tiempo += dt;
    juego::recorrido += juego::velocidadActual * dt;
    recorridoOponente += velocidadActualOponente * dt;
    restanteEstatico = static_cast<float>(Nivel::distanciaEstatica) - juego::recorrido;
    juego::restanteEstatico = restanteEstatico;

    if (juego::nitroActivo) {
        juego::tiempoNitro += dt;
        if (juego::tiempoNitro > PerfilJugador::tMaximoNitro) juego::nitroActivo = false;
        juego::velocidadActual = juego::velocidadBase * nitro;
    } else {
        juego::velocidadActual = juego::velocidadBase;
        velocidadActualOponente = velocidadBaseOponente;
    }

    distanciaEntreCarros = recorridoOponente - juego::recorrido;
    GameObject* rival = jugador2.get();
    GameObject* yo = jugador.get();
    if (rival && yo) {
        Vec3 p = rival->transform().position();
        if (p.x > -10 || distanciaEntreCarros > -8) {
            p.x = yo->transform().position().x + distanciaEntreCarros;
            rival->transform().setPosition(p);
        }
    }
}

float juego400mts::relacion(const carro& c, int g) {
    return g < marchas(c) ? en(c.caja, g) : 0.0f;
}

int juego400mts::marchas(const carro& c) {
    return std::max(0, std::min({c.totalVelodidades, static_cast<int>(c.caja.size()), cambiosGuardados}));
}

void juego400mts::motorEncendido() {
    const carro* c = NavegarCarros::carroSeleccionado();
    if (!c) return;
    const int g = velocidadCaja;
    const float V = static_cast<float>(c->velocidadMaxima);
    const float K = constanteTacometro;
    float hechas = 0;
    for (int i = 0; i < g; ++i) hechas += relacion(*c, i) * en(presicionCambio, i);
    juego::velocidadBase = 0.25f * (V * hechas + V * relacion(*c, g) * rpmActual / rpmBase);

    const float R = (PerfilJugador::aceleracionCuenta - c->aceleracion + 5) * 1000;
    const float dt = Time::deltaTime;
    const float divisor = static_cast<float>(2 * g + 2);
    if (!acelerando || embrague) {
        if (rpmActual > 50) rpmActual -= dt * (R + 0.25f * K) / divisor;
    } else if (rpmActual < 1.2f * rpmBase) {
        rpmActual += dt * (R + (juego::nitroActivo ? K : 0.5f * K)) / divisor;
    }
    porcentajeTacometro = rpmActual / rpmBase;
}

void juego400mts::subirVelocidad() {
    if (tiempoParaIniciar >= 0) return;
    const carro* c = NavegarCarros::carroSeleccionado();
    if (!c) return;
    const int g = velocidadCaja;
    if (g + 1 >= marchas(*c)) return;
    if (!automatico && !embrague) return;
    const float t = porcentajeTacometro;
    float& calidad = presicionCambio[static_cast<std::size_t>(g)];
    if (t < 0.85f) {
        calidad = t;
        rpmActual = static_cast<float>(Random::range(0, 600));
    } else if (t < 1) {
        calidad = 1;
        rpmActual = automatico ? static_cast<float>(Random::range(2000, 2500)) : 2500.0f;
    } else {
        calidad = 0.9f;
        rpmActual = static_cast<float>(Random::range(100, 800));
    }
    velocidadCaja = g + 1;
}

const carro* juego400mts::carroOponente() const {
    return enLista(PerfilJugador::MiCarro, idCarro);
}

void juego400mts::motorOponente() {
    if (recorridoOponente > finOponente) return;
    const carro* o = carroOponente();
    if (!o) return;
    const int g = velocidadCajaOponente;
    const float A = static_cast<float>(o->velocidadMaxima) * (1 + 0.1f * static_cast<float>(dificultad));
    float hechas = 0;
    for (int i = 0; i <= g && i < marchas(*o); ++i) hechas += relacion(*o, i) * en(presicionCambioOponente, i);
    velocidadBaseOponente = 0.25f * (A * hechas + A * relacion(*o, g) * rpmActualOponente / rpmBaseOponente);

    if (rpmActualOponente < 1.2f * rpmBaseOponente)
        rpmActualOponente += Time::deltaTime * ((5 - o->aceleracion) * 1000 + 0.5f * constanteTacometro) /
                             static_cast<float>(2 * g + 2);
    porcentajeTacometroOponente = rpmActualOponente / rpmBaseOponente;
    if (porcentajeTacometroOponente > en(presicionCambioOponente, g)) subirVelocidadOponente();
}

void juego400mts::subirVelocidadOponente() {
    const carro* o = carroOponente();
    if (!o) return;
    const int g = velocidadCajaOponente;
    if (g + 1 >= marchas(*o)) return;
    const float t = porcentajeTacometroOponente;
    float& calidad = presicionCambioOponente[static_cast<std::size_t>(g)];
    if (t < 0.85f) {
        calidad = t;
        rpmActualOponente = static_cast<float>(Random::range(0, 600));
    } else if (t < 1) {
        calidad = 1;
        rpmActualOponente = 2500;
    } else {
        calidad = 0.9f;
        rpmActualOponente = static_cast<float>(Random::range(100, 800));
    }
    velocidadCajaOponente = g + 1;
}

void juego400mts::activarPoder(int posicion) {
    if (posicion < 0 || posicion >= static_cast<int>(juego::poderes.size())) return;
    switch (juego::poderes[static_cast<std::size_t>(posicion)]) {
    case 0:
        return;
    case 1:
        juego::activarNitro();
        break;
    case 2:
        juego::activarParaChoques();
        break;
    case 3:
        juego::activarReparar();
        break;
    default:
        break;
    }
    juego::poderes[static_cast<std::size_t>(posicion)] = 0;
}

void juego400mts::pagar(long long creditos) {
    const int antes = PerfilJugador::credito;
    PerfilJugador::sumarCredito(creditos);
    premioPique += PerfilJugador::credito - antes;
}

void juego400mts::verificaFinDejuego() {
    if (juego::finJuego) return;
    carro* c = NavegarCarros::carroSeleccionado();
    Nivel* nivel = registroNivel();
    const float distancia = static_cast<float>(Nivel::distanciaEstatica);
    if (juego::vida <= 0) {
        juego::finJuego = true;
        juego::vida = 0;
        PerfilJugador::juegoActivo = false;
        resultadoPique = false;
        puntosPartida = juego::calcularPuntos();
        const float puntos = static_cast<float>(puntosPartida);
        if (variablesGolbales::modoJuego == 0) return;
        if (variablesGolbales::modoJuego == 1) {
            if (c) c->resitenciaActual = static_cast<float>(juego::vida);
            pagar(truncToInt(0.092f * puntos));
        } else {
            pagar(truncToInt(0.077f * puntos));
            if (nivel && puntosPartida > nivel->puntosMaximo) nivel->puntosMaximo = puntosPartida;
        }
        if (c) c->kilometraje += juego::recorrido / 1000;
        pagar(truncToInt(0.25f * puntos));
        if (Nivel::nivelID >= PerfilJugador::nivelPerfil) {
            PerfilJugador::nivelPerfil = Nivel::nivelID;
            if (distancia > 0)
                PerfilJugador::porcentajeNivel =
                    std::max(PerfilJugador::porcentajeNivel, juego::recorrido / distancia);
        }
        if (nivel) nivel->mejorDistanciaTotal = truncToInt(juego::recorrido);
    } else if (PerfilJugador::juegoActivo && distancia - juego::recorrido < 0 && juego::recorrido > 50) {
        juego::finJuego = true;
        PerfilJugador::juegoActivo = false;
        PerfilJugador::desbloquearRecompensaNivel();
        if (c) c->kilometraje += juego::recorrido / 1000;
        resultadoPique = recorridoOponente < metaOponente;
        if (resultadoPique) {
            if (nivel) nivel->completoObjetivo1 = 1;
            if (variablesGolbales::modoJuego == 1) {
                if (c) c->resitenciaActual = static_cast<float>(juego::vida);
                if (PerfilJugador::nivelPerfil < Nivel::nivelID) {
                    PerfilJugador::nivelPerfil = Nivel::nivelID;
                    PerfilJugador::porcentajeNivel = 0.01f;
                }
                pagar(2LL * apuestaDe(idApuesta));
            }
        }
        if (nivel) nivel->mejorDistanciaTotal = Nivel::distanciaEstatica;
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
    if (juego::finJuego) return;
    PerfilJugador::juegoActivo = false;
    Time::timeScale = 0;
    if (GameObject* m = pausaMenu.get()) m->setActive(true);
}

void juego400mts::continuar() {
    // An ended race stays ended: resuming it would evaluate and pay it again.
    if (juego::finJuego) return;
    PerfilJugador::juegoActivo = true;
    Time::timeScale = 1;
    if (GameObject* m = pausaMenu.get()) m->setActive(false);
}

// The load replaces this screen at once when asked between frames, so callers do it last.
void juego400mts::recargarEscena() {
    const std::string escena = Scenes::activeName();
    Scenes::load(escena);
}

void juego400mts::repetirNivel() {
    juego::menuResultadoVisible = false;
    recargarEscena();
}

void juego400mts::cambiarOponente() {
    if (PerfilJugador::credito < costoCambiarOponente) return;
    PerfilJugador::sumarCredito(-static_cast<long long>(costoCambiarOponente));
    PerfilJugador::guardarPerfil();
    recargarEscena();
}

void juego400mts::repetirConCreditos() {
    if (PerfilJugador::credito < costo::costoReparar) return;
    juego::vida = juego::vidaBase;
    if (carro* c = NavegarCarros::carroSeleccionado()) c->resitenciaActual = static_cast<float>(juego::vida);
    PerfilJugador::sumarCredito(-static_cast<long long>(costo::costoReparar));
    PerfilJugador::guardarPerfil();
    recargarEscena();
}

void juego400mts::repetirConReparacion() {
    if (!(PerfilJugador::reparacionRapida > 0.99f)) return;
    juego::vida = juego::vidaBase;
    if (carro* c = NavegarCarros::carroSeleccionado()) c->resitenciaActual = static_cast<float>(juego::vida);
    PerfilJugador::reparacionRapida -= 1;
    PerfilJugador::guardarPerfil();
    recargarEscena();
}

void juego400mts::repetirConOtroCarro() {
    const auto& lista = NavegarCarros::listaIdCArros;
    const int limite = std::min(PerfilJugador::limiteCarrosDesbloqueados, static_cast<int>(lista.size()));
    for (int i = 0; i < limite; ++i) {
        if (i == NavegarCarros::actual) continue;
        const carro* c = registro(lista[static_cast<std::size_t>(i)]);
        if (!c || c->bloqueado || !(c->resitenciaActual > 0)) continue;
        NavegarCarros::actual = i;
        PerfilJugador::guardarPerfil();
        recargarEscena();
        return;
    }
}

void juego400mts::abrirMenuResultado() {
    if (juego::vida > 0)
        repetirNivel();
    else
        juego::menuResultadoVisible = true;
}

void juego400mts::cerrarMenuResultado() {
    juego::menuResultadoVisible = false;
}

std::string juego400mts::resumen() {
    const char* final = !juego::finJuego                     ? "none"
                        : juego::vida <= 0                   ? "wrecked"
                        : resultadoPique                     ? "won"
                                                             : "lost";
    char buf[256];
    std::snprintf(buf, sizeof buf,
                  "drag: result=%s bet=%d %s stake=%d paid=%d gear=%d opponent=%s opponent-distance=%.1fm",
                  final, idApuesta, automatico ? "automatic" : "manual",
                  ApuestaAceptada ? apuestaDe(idApuesta) : 0, premioPique, velocidadCaja + 1,
                  nombreOponente.c_str(), static_cast<double>(recorridoOponente));
    return buf;
}

nlohmann::json juego400mts::volcarEstado() {
    return {
        {"idApuesta", idApuesta},
        {"nitro", nitro},
        {"rpmBase", rpmBase},
        {"rpmBaseOponente", rpmBaseOponente},
        {"rpmActual", rpmActual},
        {"rpmActualOponente", rpmActualOponente},
        {"porcentajeTacometro", porcentajeTacometro},
        {"porcentajeTacometroOponente", porcentajeTacometroOponente},
        {"velocidadCaja", velocidadCaja},
        {"velocidadCajaOponente", velocidadCajaOponente},
        {"recorridoOponente", recorridoOponente},
        {"velocidadBaseOponente", velocidadBaseOponente},
        {"velocidadActualOponente", velocidadActualOponente},
        {"distanciaEntreCarros", distanciaEntreCarros},
        {"restanteEstatico", restanteEstatico},
        {"tiempoParaIniciar", tiempoParaIniciar},
        {"nombreOponente", nombreOponente},
        {"puntosPartida", puntosPartida},
        {"ApuestaAceptada", ApuestaAceptada},
        {"acelerando", acelerando},
        {"embrague", embrague},
        {"automatico", automatico},
        {"resultadoPique", resultadoPique},
    };
}

void juego400mts::restablecer() {
    idApuesta = 0;
    nitro = 0;
    rpmBase = rpmBaseOponente = 5000;
    rpmActual = rpmActualOponente = porcentajeTacometro = porcentajeTacometroOponente = 0;
    velocidadCaja = velocidadCajaOponente = 0;
    recorridoOponente = velocidadBaseOponente = velocidadActualOponente = distanciaEntreCarros = 0;
    restanteEstatico = 0;
    tiempoParaIniciar = duracionCuentaAtras;
    nombreOponente.clear();
    puntosPartida = premioPique = 0;
    ApuestaAceptada = acelerando = embrague = automatico = resultadoPique = false;
}

namespace {
[[maybe_unused]] const bool registradoEstado = ProcessState::add({"juego400mts", &juego400mts::restablecer, &juego400mts::volcarEstado});
} // namespace
