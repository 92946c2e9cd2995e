#include "race/juego.h"

#include "platform/core/ProcessState.h"
#include "garage/NavegarCarros.h"
#include "levels/Nivel.h"
#include "platform/core/Engine.h"
#include "platform/services/Log.h"
#include "platform/core/Numeric.h"
#include "platform/core/Scene.h"
#include "platform/core/Time.h"
#include "profile/PerfilJugador.h"
#include "profile/costo.h"
#include "profile/trasporte.h"
#include "race/carro.h"
#include "race/variablesGolbales.h"
#include "estado/Mensajes.h"
#include "race/Mensajes.h"

#include <nlohmann/json.hpp>

#include <algorithm>

std::vector<int> juego::poderes(4, 0);
int juego::poderesPartida = 0;
int juego::toquesPartida = 0;
int juego::vida = 0;
int juego::vidaBase = 0;
int juego::creditosPartida = 0;
float juego::velocidadActual = 0;
float juego::nitro = 0;
float juego::parachoque = 0;
float juego::reparacion = 0;
float juego::velocidadBase = 0;
int juego::puntosPartida = 0;
int juego::modoCamara = 0;
float juego::tiempoParachoques = 0, juego::tiempoNitro = 0, juego::tiempoReparacion = 0,
      juego::tiempoHumo = 0;
float juego::tiempo = 0;
float juego::restanteEstatico = 0;
float juego::tiempoEfectoChoque = 0, juego::tiempoEfectoNitro = 0, juego::tiempoEfectoRepacion = 0,
      juego::tiempoEfectoParachoques = 0;
float juego::recorrido = 0;
bool juego::paraChoquesActivo = false, juego::nitroActivo = false, juego::reparacionActivo = false,
     juego::humoActivo = false;
bool juego::finJuego = false;
bool juego::ObjetivoCompletado = false;
bool juego::menuResultadoVisible = false;

namespace {

constexpr int nivelTransporte = 20;
constexpr float duracionReparacion = 0.5f;
constexpr float duracionHumo = 5;

// Menus start hidden on the race screen, so the lookup has to see inactive objects too.
GameObject* buscar(const char* nombre) {
    if (GameObject* o = GameObject::find(nombre)) return o;
    for (GameObject* o : Engine::objects())
        if (!o->isDestroyed() && o->name == nombre) return o;
    Log::write(std::string("juego: no encuentro '") + nombre + "'");
    return nullptr;
}

template <class T> T* enLista(std::vector<T>& lista, int indice) {
    return indice >= 0 && indice < static_cast<int>(lista.size()) ? &lista[indice] : nullptr;
}

int nivelDe(const auto* item) {
    return item ? item->nivel : 0;
}

float valorDe(const std::vector<float>& tabla, int indice) {
    if (tabla.empty()) return 0;
    return tabla[std::clamp(indice, 0, static_cast<int>(tabla.size()) - 1)];
}

// A race only ever pays.
void sumarCreditoPorPuntos(float factor) {
    PerfilJugador::sumarCredito(static_cast<long long>(
        std::max(0, truncToInt(static_cast<float>(juego::puntosPartida) * factor))));
}

} // namespace

void juego::awake() {
    activo = this;
    reiniciarCarrera();
}

void juego::reiniciarCarrera() {
    // Everything a race reads starts here, before any component of the new screen runs a
    // frame: the last race may have ended in any state (a car that fell leaves its own
    // speed at minus a million), and the first tick reads the car's speed before the new
    // car has started.
    tiempoParachoques = tiempoNitro = tiempoReparacion = tiempoHumo = 0;
    tiempo = 0;
    velocidadBase = 0;
    puntosPartida = 0;
    tiempoEfectoChoque = tiempoEfectoNitro = tiempoEfectoRepacion = tiempoEfectoParachoques = 0;
    // A delivery keeps its distance across the reloads of a repair.
    if (Nivel::nivelID != nivelTransporte || !(recorrido >= 0)) recorrido = 0;
    restanteEstatico = static_cast<float>(Nivel::distanciaEstatica) - recorrido;
    creditosPartida = 0;
    velocidadActual = 0;
    poderesPartida = 0;
    toquesPartida = 0;
    poderes.assign(4, 0);
    vida = vidaBase = 1;
    humoActivo = finJuego = ObjetivoCompletado = menuResultadoVisible = false;
    paraChoquesActivo = nitroActivo = reparacionActivo = false;
    carro::velocidad = 0;
    carro::miCarril = 2;
}

void juego::start() {
    vida = vidaBase = 1;
    PerfilJugador::juegoActivo = true;
    humoActivo = finJuego = ObjetivoCompletado = menuResultadoVisible = false;
    paraChoquesActivo = nitroActivo = reparacionActivo = false;
    crearCarro();

    menuPausa = buscar("PausaMenu");
    resultadoHistoria = buscar("Resultado_Historia");
    resultadoArcade = buscar("Resultado_Arcade");
    v_menuFinJuego = resultadoArcade;
    Log::debug("race", "busque menu resuktado " + (resultadoArcade ? resultadoArcade->name : std::string()));
    botonPausarJuego = buscar("ButtonPausaJuego");
    canvas = buscar("Canvas");
    efectoObjetivoDesafioActualizado = buscar("EfectoObjetivoDesafio");

    sendMessage(mensajes::hideBanner);
}

void juego::update() {
    if (!PerfilJugador::juegoActivo) return;
    const float dt = Time::deltaTime;
    verificaFinDejuego();
    // The result was evaluated from this frame's counters; nothing may move them after it.
    if (finJuego) return;
    // Hits slow the car, but the world never runs backwards.
    velocidadBase = std::max(0.0f, Nivel::velocidadTerrenoEstatica + carro::velocidad);
    tiempo += dt;
    recorrido += velocidadActual * dt;
    restanteEstatico = static_cast<float>(Nivel::distanciaEstatica) - recorrido;
    if (paraChoquesActivo) {
        tiempoParachoques += dt;
        if (tiempoParachoques > PerfilJugador::tMaximoParachoques) paraChoquesActivo = false;
    }
    if (nitroActivo) {
        tiempoNitro += dt;
        if (tiempoNitro > PerfilJugador::tMaximoNitro) nitroActivo = false;
        velocidadActual = velocidadBase * nitro;
    } else {
        velocidadActual = velocidadBase;
    }
    if (reparacionActivo) {
        tiempoReparacion += dt;
        if (tiempoReparacion > duracionReparacion) reparacionActivo = false;
    }
    if (humoActivo) {
        tiempoHumo += dt;
        if (tiempoHumo > duracionHumo) humoActivo = false;
    }
}

void juego::onDestroy() {
    // Only the pause stops time on a race screen; the next screen must not open frozen.
    if (Time::timeScale == 0) Time::timeScale = 1;
    if (activo == this) activo = nullptr;
}

void juego::crearCarro() {
    NavegarCarros* navegador = navegarCarros ? navegarCarros->getComponent<NavegarCarros>() : nullptr;
    if (!navegador) Log::write("juego: no car browser on 'navegarCarros', the race has no car model");
    GameObject* modelo = nullptr;
    if (variablesGolbales::modoJuego != 0) {
        // A race reached without the garage (a fresh profile, the headless runner) still
        // has a current car: the first one listed.
        if (NavegarCarros::listaIdCArros.empty()) NavegarCarros::construirLista();
        if (navegador) modelo = navegador->acualizarCarro();
        if (carro* car = NavegarCarros::carroSeleccionado()) {
            nitro = valorDe(variablesGolbales::nitro, car->idNitro) +
                    0.1f * static_cast<float>(nivelDe(enLista(PerfilJugador::MiNitro, car->idNitro)));
            parachoque = variablesGolbales::absorcionParachoque(car->idParachoques) +
                         0.05f * static_cast<float>(
                                     nivelDe(enLista(PerfilJugador::MiParaChoques, car->idParachoques)));
            const float r = valorDe(variablesGolbales::reparacion, car->idReparacion);
            reparacion =
                r + r * 0.5f *
                        static_cast<float>(nivelDe(enLista(PerfilJugador::MiReparacion, car->idReparacion)));
        }
    } else {
        if (navegador) {
            navegador->inicializarDatos();
            modelo = navegador->acualizarCarroRandom();
        } else {
            NavegarCarros::construirLista();
        }
        nitro = valorDe(variablesGolbales::nitro, 1) + 0.1f;
        parachoque = variablesGolbales::absorcionParachoque(1) + 0.05f;
        reparacion = 1.5f * valorDe(variablesGolbales::reparacion, 1);
    }
    // The browser's stand turns the model it shows; the race car is not on a stand.
    if (navegador) navegador->rotando = false;

    jugador = modelo;
    carroScript = nullptr;
    if (modelo) {
        modelo->transform().translate(-2.5f, 0, 0);
        carroScript = modelo->getComponent<carro>();
        if (!carroScript) carroScript = modelo->getComponentInChildren<carro>();
    }

    const carro* car = NavegarCarros::carroSeleccionado();
    if (!car) {
        Log::write("juego: no current car in the profile, the race keeps a life of 1");
        return;
    }
    switch (variablesGolbales::modoJuego) {
    case 2:
        vida = vidaBase = addSaturated(truncToInt(car->resitencia), PerfilJugador::vidaCuenta);
        break;
    case 1:
        vidaBase = costo::vidaMaxima(*car);
        vida = std::max(0, truncToInt(car->resitenciaActual));
        break;
    default:
        vida = vidaBase = truncToInt(car->resitencia);
        break;
    }
}

void juego::danoDeChoque(int dano) {
    // An ended race keeps its car as it was: the fall check and contacts still fire on it.
    if (finJuego) return;
    if (paraChoquesActivo) {
        // A kit upgraded past full absorption takes no damage; a hit never heals.
        const int absorbido = std::max(0, truncToInt((1 - parachoque) * static_cast<float>(dano)));
        vida = addSaturated(vida, -static_cast<long long>(absorbido));
    } else {
        vida = addSaturated(vida, -static_cast<long long>(dano));
        trasporte::vidaActualTrasporte -= static_cast<float>(dano / 2);
        if (carro::velocidad > -1) carro::velocidad += -0.1f * static_cast<float>(dano);
        if (static_cast<float>(vidaBase) * 0.25f > static_cast<float>(vida)) activarHumo();
    }
    // A wreck has no life left; it never owes any.
    vida = std::max(vida, 0);
    if (variablesGolbales::modoJuego == 1)
        if (carro* car = NavegarCarros::carroSeleccionado()) car->resitenciaActual = static_cast<float>(vida);
}

void juego::capturaPoder(int id) {
    if (finJuego) return;
    if (id == 100) {
        creditosPartida = addSaturated(creditosPartida, 1);
        return;
    }
    const int usables = std::min(PerfilJugador::maximoPoderes, static_cast<int>(poderes.size()));
    for (int k = 0; k < usables; ++k) {
        if (poderes[k] == 0) {
            poderes[k] = id;
            return;
        }
    }
}

void juego::activarNitro() {
    nitroActivo = true;
    tiempoNitro = 0;
    poderesPartida = addSaturated(poderesPartida, 1);
    tiempoEfectoNitro = tiempo + 3;
}

void juego::activarParaChoques() {
    paraChoquesActivo = true;
    tiempoParachoques = 0;
    poderesPartida = addSaturated(poderesPartida, 1);
    tiempoEfectoParachoques = tiempo + 4;
}

void juego::activarReparar() {
    reparacionActivo = true;
    tiempoReparacion = 0;
    poderesPartida = addSaturated(poderesPartida, 1);
    tiempoEfectoRepacion = tiempo + duracionReparacion;
    vida =
        addSaturated(addSaturated(vida, truncToInt(reparacion)), truncToInt(PerfilJugador::tMaximoReparar));
    if (vida > vidaBase) vida = vidaBase;
    if (variablesGolbales::modoJuego == 1)
        if (carro* car = NavegarCarros::carroSeleccionado()) car->resitenciaActual = static_cast<float>(vida);
}

void juego::activarHumo() {
    humoActivo = true;
    tiempoHumo = 0;
}

void juego::usarPoder(int posicion) {
    if (finJuego) return;
    if (posicion < 0 || posicion >= static_cast<int>(poderes.size())) return;
    switch (poderes[posicion]) {
    case 0:
        return;
    case 1:
        activarNitro();
        break;
    case 2:
        activarParaChoques();
        break;
    case 3:
        activarReparar();
        break;
    default:
        break;
    }
    poderes[posicion] = 0;
}

void juego::moverDerecha() {
    Log::debug("race", "moverDerecha");
    carro::moverDerecha();
}

void juego::moverIzquierda() {
    Log::debug("race", "moverIzquierda");
    carro::moverIzquierda();
}

void juego::pausa() {
    PerfilJugador::juegoActivo = false;
    Time::timeScale = 0;
    if (GameObject* m = menuPausa.get()) m->setActive(true);
    sendMessage(mensajes::showInterstitial);
}

void juego::continuar() {
    // An ended race stays ended; only a repeat or leaving the screen gets out of it.
    if (finJuego) return;
    PerfilJugador::juegoActivo = true;
    Time::timeScale = 1;
    if (GameObject* m = menuPausa.get()) m->setActive(false);
    sendMessage(mensajes::hideBanner);
}

// The load replaces this screen at once when asked between frames, so callers do it last.
void juego::recargarEscena() {
    const std::string escena = Scenes::activeName();
    Scenes::load(escena);
}

void juego::repetirNivel() {
    recargarEscena();
}

bool juego::haySiguienteNivel() {
    const int id = Nivel::nivelID;
    // Levels 10 and 20 are not lane races, and past the last story level there is none.
    if (id > 79 || id == 9 || id == 19 || !ObjetivoCompletado || !Nivel::existeNivel(id + 1)) return false;
    const Nivel* siguiente = enLista(PerfilJugador::MiNivel, id + 1);
    return siguiente && !siguiente->bloqueado;
}

void juego::siguienteNivel() {
    if (!haySiguienteNivel()) {
        // After the last story level there is none to race: back to choosing a level.
        const int id = Nivel::nivelID;
        if (ObjetivoCompletado && Nivel::existeNivel(id) && !Nivel::esZonaArcade(id) &&
            !Nivel::existeNivel(id + 1))
            Scenes::load("MenuSeleccionNivel");
        return;
    }
    Nivel::nivelID += 1;
    recargarEscena();
}

void juego::repetirConCreditos() {
    if (PerfilJugador::credito < costo::costoReparar) return;
    vida = vidaBase;
    if (carro* car = NavegarCarros::carroSeleccionado()) car->resitenciaActual = static_cast<float>(vida);
    PerfilJugador::sumarCredito(-static_cast<long long>(costo::costoReparar));
    PerfilJugador::guardarPerfil();
    recargarEscena();
}

void juego::repetirConReparacion() {
    if (!(PerfilJugador::reparacionRapida > 0.99f)) return;
    vida = vidaBase;
    if (carro* car = NavegarCarros::carroSeleccionado()) car->resitenciaActual = static_cast<float>(vida);
    PerfilJugador::reparacionRapida -= 1;
    PerfilJugador::guardarPerfil();
    recargarEscena();
}

void juego::repetirConOtroCarro() {
    const auto& lista = NavegarCarros::listaIdCArros;
    const int limite = std::min(PerfilJugador::limiteCarrosDesbloqueados, static_cast<int>(lista.size()));
    for (int i = 0; i < limite; ++i) {
        if (i == NavegarCarros::actual) continue;
        const carro* c = enLista(PerfilJugador::MiCarro, lista[i]);
        if (!c || c->bloqueado || !(c->resitenciaActual > 0)) continue;
        NavegarCarros::actual = i;
        // The reload rebuilds the browser's list around the car chosen to play.
        PerfilJugador::modeloCarro = lista[i];
        PerfilJugador::guardarPerfil();
        recargarEscena();
        return;
    }
}

void juego::abrirMenuResultado() {
    if (Nivel::nivelID != nivelTransporte) {
        if (vida <= 0)
            menuResultadoVisible = true;
        else
            recargarEscena();
    } else if (trasporte::vidaTrasporte > 0) {
        menuResultadoVisible = true;
    }
}

void juego::cerrarMenuResultado() {
    menuResultadoVisible = false;
}

void juego::verificaFinDejuego() {
    if (finJuego) return;
    if (vida < 1) {
        finJuego = true;
        vida = 0;
        PerfilJugador::juegoActivo = false;
        evaluarChoque();
    } else if (PerfilJugador::juegoActivo && static_cast<float>(Nivel::distanciaEstatica) - recorrido < 0 &&
               recorrido > 200) {
        PerfilJugador::juegoActivo = false;
        finJuego = true;
        ObjetivoCompletado = true;
        evaluarFinal();
    }
}

int juego::calcularPuntos() {
    const float puntos = tiempo * 10.0f + recorrido + static_cast<float>(toquesPartida * 50LL) +
                         static_cast<float>(poderesPartida * 60LL) +
                         static_cast<float>(creditosPartida * 100LL);
    return std::max(0, truncToInt(puntos));
}

int juego::pagoEntrega() {
    if (!(trasporte::vidaTrasporte > 0)) return 0;
    const float pago = trasporte::vidaActualTrasporte / trasporte::vidaTrasporte * trasporte::pagoTeorico;
    return std::max(0, truncToInt(pago));
}

Nivel* juego::registroNivel() {
    return enLista(PerfilJugador::MiNivel, Nivel::nivelID);
}

void juego::evaluarChoque() {
    puntosPartida = calcularPuntos();
    carro* car = NavegarCarros::carroSeleccionado();
    if (car) car->kilometraje += recorrido / 1000;
    if (Nivel::nivelID <= 80 && Nivel::nivelID >= PerfilJugador::nivelPerfil) {
        PerfilJugador::nivelPerfil = Nivel::nivelID;
        if (Nivel::distanciaEstatica > 0)
            PerfilJugador::porcentajeNivel = std::max(
                PerfilJugador::porcentajeNivel, recorrido / static_cast<float>(Nivel::distanciaEstatica));
    }
    Nivel* nivel = registroNivel();
    if (nivel) nivel->mejorDistanciaTotal = truncToInt(recorrido);
    recompensaJuego();

    // The credits are added before the save, so closing the game on the result screen
    // keeps them.
    switch (variablesGolbales::modoJuego) {
    case 0:
        sumarCreditoPorPuntos(0.092f);
        break;
    case 1:
        if (car) car->resitenciaActual = static_cast<float>(vida);
        sumarCreditoPorPuntos(0.137f);
        PerfilJugador::guardarPerfil();
        sendMessage(mensajes::showInterstitial);
        abrirMenu(resultadoHistoria, true);
        return;
    default:
        sumarCreditoPorPuntos(0.25f);
        if (nivel && puntosPartida > nivel->puntosMaximo) nivel->puntosMaximo = puntosPartida;
        break;
    }
    PerfilJugador::guardarPerfil();
    sendMessage(mensajes::showInterstitial);
    if (GameObject* panel = v_menuFinJuego.get()) {
        // The panel reads the race counters itself; it must be active to get the message.
        panel->setActive(true);
        panel->broadcastMessage(mensajes::mostrarMenuFinJuegoArcade);
    }
    abrirMenu(resultadoArcade, false);
}

void juego::evaluarFinal() {
    PerfilJugador::desbloquearRecompensaNivel();
    puntosPartida = calcularPuntos();
    const int id = Nivel::nivelID;
    if (variablesGolbales::modoJuego == 1) {
        if (carro* car = NavegarCarros::carroSeleccionado()) car->resitenciaActual = static_cast<float>(vida);
        if (PerfilJugador::nivelPerfil < id) {
            PerfilJugador::nivelPerfil = id;
            PerfilJugador::porcentajeNivel = 0.01f;
        }
        PerfilJugador::sumarCredito(
            static_cast<long long>(std::max(0, truncToInt(static_cast<double>(puntosPartida) * 0.092))));
        if (id == nivelTransporte) PerfilJugador::sumarCredito(static_cast<long long>(pagoEntrega()));
    }

    if (Nivel::objetivoMinMonedas != -1 && creditosPartida < Nivel::objetivoMinMonedas)
        ObjetivoCompletado = false;
    if (Nivel::objetivoMinToques != -1 && toquesPartida < Nivel::objetivoMinToques)
        ObjetivoCompletado = false;
    if (Nivel::objetivoMaxToques != -1 && toquesPartida >= Nivel::objetivoMaxToques)
        ObjetivoCompletado = false;
    if (Nivel::objetivoMinPoderes != -1 && poderesPartida < Nivel::objetivoMinPoderes)
        ObjetivoCompletado = false;
    if (Nivel::objetivoMaxPoderes != -1 && poderesPartida >= Nivel::objetivoMaxPoderes)
        ObjetivoCompletado = false;

    if (Nivel* nivel = registroNivel()) {
        // Trophies count from the run after the one that first met the second objective.
        if (nivel->desbloqueadaRecompensa2 == 1) {
            nivel->mejorLogroMaxPoderes = std::min(nivel->mejorLogroMaxPoderes, poderesPartida);
            nivel->mejorLogroMaxToques = std::min(nivel->mejorLogroMaxToques, toquesPartida);
            nivel->mejorLogroMinPoderes = std::max(nivel->mejorLogroMinPoderes, poderesPartida);
            nivel->mejorLogroMinToques = std::max(nivel->mejorLogroMinToques, toquesPartida);
            nivel->mejorLogroMinMonedas = std::max(nivel->mejorLogroMinMonedas, creditosPartida);
            if (creditosPartida >= Nivel::logroMinMonedas) nivel->logroMinMonedasCompleto = 1;
            if (toquesPartida >= Nivel::logroMinToques) nivel->logroMinToquesCompleto = 1;
            if (toquesPartida <= Nivel::logroMaxToques) nivel->logroMaxToquesCompleto = 1;
            if (poderesPartida >= Nivel::logroMinPoderes) nivel->logroMinPoderesCompleto = 1;
            if (poderesPartida <= Nivel::logroMaxPoderes) nivel->logroMaxPoderesCompleto = 1;
        }
        nivel->completoObjetivo1 = 1;
        if (ObjetivoCompletado && id <= 79) {
            nivel->completoObjetivo2 = 1;
            nivel->desbloqueadaRecompensa2 = 1;
            if (Nivel* siguiente = enLista(PerfilJugador::MiNivel, id + 1)) siguiente->bloqueado = false;
        }
        nivel->mejorDistanciaTotal = Nivel::distanciaEstatica;
    }

    PerfilJugador::guardarPerfil();
    sendMessage(mensajes::showInterstitial);
    abrirMenu(resultadoHistoria, true);
}

void juego::recompensaJuego() {
    const carro* car = NavegarCarros::carroSeleccionado();
    if (!car || !(car->kilometraje >= 100)) return;
    // Only variants with a model, statistics and a price can be offered in the garage.
    const int variante = car->id + 30;
    if (!NavegarCarros::tieneModelo(variante)) return;
    if (carro* v = enLista(PerfilJugador::MiCarro, variante)) v->visible = true;
}

void juego::abrirMenu(const ObjectRef& menu, bool conShowMenu) {
    GameObject* m = menu.get();
    if (!m) return;
    m->setActive(true);
    if (conShowMenu) m->broadcastMessage(mensajes::showMenu);
}

const std::vector<std::pair<std::string, std::string>>& juego::botones() {
    static const std::vector<std::pair<std::string, std::string>> tabla = {
        {"ButtonPausaJuego", "pausa"},
        {"buttonContinuarConOtroCarro", "repetirConOtroCarro"},
        {"ButtonHistoriaSiguienteNivel", "siguienteNivel"},
        {"ReparacionRapida", "repetirConReparacion"},
        {"PagarReparacion", "repetirConCreditos"},
        {"ButtonContinuarJuego", "continuar"},
        {"ButtonRepetirNivelDesdePausa", "repetirNivel"},
        {"ButtonRepetirNivelArcade", "repetirNivel"},
    };
    return tabla;
}

bool juego::pulsarBoton(std::string nombre) {
    for (const auto& [boton, operacion] : botones()) {
        if (boton != nombre) continue;
        if (!activo) {
            Log::write("juego: no race director for the button '" + nombre + "'");
            return false;
        }
        return callOperation(*activo, operacion);
    }
    Log::write("juego: '" + nombre + "' is not a button of the race screen");
    return false;
}

nlohmann::json juego::volcarEstado() {
    return {
        {"poderes", poderes},
        {"poderesPartida", poderesPartida},
        {"toquesPartida", toquesPartida},
        {"vida", vida},
        {"vidaBase", vidaBase},
        {"creditosPartida", creditosPartida},
        {"velocidadActual", velocidadActual},
        {"nitro", nitro},
        {"parachoque", parachoque},
        {"reparacion", reparacion},
        {"velocidadBase", velocidadBase},
        {"puntosPartida", puntosPartida},
        {"modoCamara", modoCamara},
        {"tiempoParachoques", tiempoParachoques},
        {"tiempoNitro", tiempoNitro},
        {"tiempoReparacion", tiempoReparacion},
        {"tiempoHumo", tiempoHumo},
        {"tiempo", tiempo},
        {"restanteEstatico", restanteEstatico},
        {"tiempoEfectoChoque", tiempoEfectoChoque},
        {"tiempoEfectoNitro", tiempoEfectoNitro},
        {"tiempoEfectoRepacion", tiempoEfectoRepacion},
        {"tiempoEfectoParachoques", tiempoEfectoParachoques},
        {"recorrido", recorrido},
        {"paraChoquesActivo", paraChoquesActivo},
        {"nitroActivo", nitroActivo},
        {"reparacionActivo", reparacionActivo},
        {"humoActivo", humoActivo},
        {"finJuego", finJuego},
        {"ObjetivoCompletado", ObjetivoCompletado},
        {"menuResultadoVisible", menuResultadoVisible},
    };
}

void juego::restablecer() {
    poderes.assign(4, 0);
    poderesPartida = toquesPartida = vida = vidaBase = creditosPartida = puntosPartida = modoCamara = 0;
    velocidadActual = nitro = parachoque = reparacion = velocidadBase = 0;
    tiempoParachoques = tiempoNitro = tiempoReparacion = tiempoHumo = tiempo = restanteEstatico = 0;
    tiempoEfectoChoque = tiempoEfectoNitro = tiempoEfectoRepacion = tiempoEfectoParachoques = recorrido = 0;
    paraChoquesActivo = nitroActivo = reparacionActivo = humoActivo = false;
    finJuego = ObjetivoCompletado = menuResultadoVisible = false;
}

namespace {
[[maybe_unused]] const bool registrado = ProcessState::add({"juego", &juego::restablecer, &juego::volcarEstado});
} // namespace
