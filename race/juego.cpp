#include "race/juego.h"

#include "components/PlantillasCarros.h"
#include "estado/Mensajes.h"
#include "estado/PerfilJugador.h"
#include "estado/costo.h"
#include "estado/ofertasResultado.h"
#include "estado/variablesGolbales.h"
#include "platform/core/Engine.h"
#include "platform/core/Numeric.h"
#include "platform/core/ProcessState.h"
#include "platform/core/Scene.h"
#include "platform/core/Time.h"
#include "platform/services/Log.h"
#include "race/Mensajes.h"
#include "race/carro.h"

#include <nlohmann/json.hpp>

#include "estado/Carrera.h"
#include "estado/Garaje.h"
#include "estado/Global.h"
#include "estado/NivelEnCurso.h"
#include "estado/Pantallas.h"
#include "estado/Perfil.h"
#include "estado/Precios.h"
#include "estado/Transporte.h"
#include <algorithm>

namespace {

// Menus start hidden on the race screen, so the lookup has to see inactive objects too.
GameObject* buscar(const char* nombre) {
    if (GameObject* o = GameObject::find(nombre)) return o;
    for (GameObject* o : Engine::objects())
        if (!o->isDestroyed() && o->name == nombre) return o;
    Log::warn("juego", std::string("no encuentro '") + nombre + "'");
    return nullptr;
}

// Gives null outside the list, so an id of -1 reads as no item and nivelDe turns it into level 0.
// The pointer is into the vector and must not be kept across a resize of the list.
template <class T> T* enLista(std::vector<T>& lista, int indice) {
    return indice >= 0 && indice < static_cast<int>(lista.size()) ? &lista[indice] : nullptr;
}

int nivelDe(const auto* item) {
    return item ? item->nivel : 0;
}

// Unlike enLista this clamps: an id of -1 takes the first entry and one past the end takes the
// last.
float valorDe(const std::vector<float>& tabla, int indice) {
    if (tabla.empty()) return 0;
    return tabla[std::clamp(indice, 0, static_cast<int>(tabla.size()) - 1)];
}

// A race only ever pays.
// A delivery's metres are paid once: a crash after a repair pays only for those since the
// last payment.
int puntosDeLaPartida() {
    if (nivelEnCurso.nivelID != nivelTransporte) return carrera.calcularPuntos();
    const float metros = std::max(0.0f, carrera.recorrido - transporte.recorridoPagado);
    transporte.recorridoPagado = std::max(transporte.recorridoPagado, carrera.recorrido);
    return carrera.calcularPuntos(metros);
}

void sumarCreditoPorPuntos(float factor) {
    PerfilJugador::sumarCredito(
        static_cast<long long>(std::max(0, truncToInt(static_cast<float>(carrera.puntosPartida) * factor))));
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
    carrera.tiempoParachoques = carrera.tiempoNitro = carrera.tiempoReparacion = carrera.tiempoHumo = 0;
    carrera.tiempo = 0;
    carrera.velocidadBase = 0;
    carrera.puntosPartida = 0;
    carrera.tiempoEfectoChoque = carrera.tiempoEfectoNitro = carrera.tiempoEfectoRepacion =
        carrera.tiempoEfectoParachoques = 0;
    // A delivery keeps its distance across the reloads of a repair.
    if (nivelEnCurso.nivelID != nivelTransporte || !(carrera.recorrido >= 0)) {
        carrera.recorrido = 0;
        transporte.recorridoPagado = 0;
    }
    carrera.restanteEstatico = static_cast<float>(nivelEnCurso.distanciaEstatica) - carrera.recorrido;
    carrera.creditosPartida = 0;
    carrera.velocidadActual = 0;
    carrera.poderesPartida = 0;
    carrera.toquesPartida = 0;
    carrera.poderes.assign(4, 0);
    carrera.vida = carrera.vidaBase = 1;
    carrera.humoActivo = carrera.finJuego = carrera.ObjetivoCompletado = carrera.menuResultadoVisible = false;
    carrera.paraChoquesActivo = carrera.nitroActivo = carrera.reparacionActivo = false;
    carrera.velocidad = 0;
    carrera.miCarril = 2;
    carrera.recompensaNueva.clear();
    carrera.nivelDesbloqueado = -1;
}

void juego::start() {
    carrera.vida = carrera.vidaBase = 1;
    perfil.juegoActivo = true;
    carrera.humoActivo = carrera.finJuego = carrera.ObjetivoCompletado = carrera.menuResultadoVisible = false;
    carrera.paraChoquesActivo = carrera.nitroActivo = carrera.reparacionActivo = false;
    crearCarro();
    arrancada = true;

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
    if (!perfil.juegoActivo) return;
    const float dt = Time::deltaTime;
    verificaFinDejuego();
    // The result was evaluated from this frame's counters; nothing may move them after it.
    if (carrera.finJuego) return;
    // Hits slow the car, but the world never runs backwards.
    carrera.velocidadBase = std::max(0.0f, nivelEnCurso.velocidadTerrenoEstatica + carrera.velocidad);
    carrera.tiempo += dt;
    carrera.recorrido += carrera.velocidadActual * dt;
    carrera.restanteEstatico = static_cast<float>(nivelEnCurso.distanciaEstatica) - carrera.recorrido;
    if (carrera.paraChoquesActivo) {
        carrera.tiempoParachoques += dt;
        if (carrera.tiempoParachoques > perfil.tMaximoParachoques) carrera.paraChoquesActivo = false;
    }
    if (carrera.nitroActivo) {
        carrera.tiempoNitro += dt;
        if (carrera.tiempoNitro > perfil.tMaximoNitro) carrera.nitroActivo = false;
        carrera.velocidadActual = carrera.velocidadBase * carrera.nitro;
    } else {
        carrera.velocidadActual = carrera.velocidadBase;
    }
    if (carrera.reparacionActivo) {
        carrera.tiempoReparacion += dt;
        if (carrera.tiempoReparacion > EstadoCarrera::duracionReparacion) carrera.reparacionActivo = false;
    }
    if (carrera.humoActivo) {
        carrera.tiempoHumo += dt;
        if (carrera.tiempoHumo > EstadoCarrera::duracionHumo) carrera.humoActivo = false;
    }
}

void juego::onDestroy() {
    // Only the pause stops time on a race screen; the next screen must not open frozen.
    if (Time::timeScale == 0) Time::timeScale = 1;
    if (arrancada) carrera.conservarDano();
    if (activo == this) activo = nullptr;
}

void juego::crearCarro() {
    PlantillasCarros* navegador = navegarCarros ? navegarCarros->getComponent<PlantillasCarros>() : nullptr;
    if (!navegador) Log::warn("juego", "no car browser on 'navegarCarros', the race has no car model");
    GameObject* modelo = nullptr;
    if (global.modoJuego != ModoJuego::JuegoRapido) {
        // A race reached without the garage (a fresh profile, the headless runner) still
        // has a current car: the first one listed.
        if (garaje.listaIdCArros.empty()) garaje.construirLista();
        if (navegador) modelo = navegador->acualizarCarro();
        if (registroCarro* car = garaje.carroSeleccionado()) {
            carrera.nitro = valorDe(global.nitro, car->idNitro) +
                            0.1f * static_cast<float>(nivelDe(enLista(perfil.MiNitro, car->idNitro)));
            carrera.parachoque =
                variablesGolbales::absorcionParachoque(car->idParachoques) +
                0.05f * static_cast<float>(nivelDe(enLista(perfil.MiParaChoques, car->idParachoques)));
            const float r = valorDe(global.reparacion, car->idReparacion);
            carrera.reparacion =
                r + r * 0.5f * static_cast<float>(nivelDe(enLista(perfil.MiReparacion, car->idReparacion)));
        }
    } else {
        garaje.construirLista();
        if (navegador) modelo = navegador->acualizarCarroRandom();
        carrera.nitro = valorDe(global.nitro, 1) + 0.1f;
        carrera.parachoque = variablesGolbales::absorcionParachoque(1) + 0.05f;
        carrera.reparacion = 1.5f * valorDe(global.reparacion, 1);
    }
    // The browser's stand turns the model it shows; the race car is not on a stand.
    if (navegador) navegador->rotando = false;

    jugador = modelo;
    carroScript = nullptr;
    if (modelo) {
        modelo->transform().translate(-2.5f, 0, 0);
        carroScript = modelo->getComponent<carro>();
        if (!carroScript) carroScript = modelo->getComponentInChildren<carro>();
        // What the effects kit pulls pickups toward.
        modelo->tag = "Player";
        if (carroScript) carroScript->gameObject()->tag = "Player";
    }

    const registroCarro* car = garaje.carroSeleccionado();
    if (!car) {
        Log::warn("juego", "no current car in the profile, the race keeps a life of 1");
        return;
    }
    switch (global.modoJuego) {
    case ModoJuego::Arcade:
        carrera.vida = carrera.vidaBase = addSaturated(truncToInt(car->resitencia), perfil.vidaCuenta);
        break;
    case ModoJuego::Historia:
        carrera.vidaBase = costo::vidaMaxima(*car);
        carrera.vida = std::max(0, truncToInt(car->resitenciaActual));
        break;
    default:
        carrera.vida = carrera.vidaBase = truncToInt(car->resitencia);
        break;
    }
}

void juego::capturaPoder(int id) {
    if (carrera.finJuego) return;
    if (id == 100) {
        carrera.creditosPartida = addSaturated(carrera.creditosPartida, 1);
        return;
    }
    const int usables = std::min(perfil.maximoPoderes, static_cast<int>(carrera.poderes.size()));
    for (int k = 0; k < usables; ++k) {
        if (carrera.poderes[k] == 0) {
            carrera.poderes[k] = id;
            return;
        }
    }
}

void juego::usarPoder(int posicion) {
    if (carrera.finJuego) return;
    if (posicion < 0 || posicion >= static_cast<int>(carrera.poderes.size())) return;
    switch (carrera.poderes[posicion]) {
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
    carrera.poderes[posicion] = 0;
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
    perfil.juegoActivo = false;
    Time::timeScale = 0;
    if (GameObject* m = menuPausa.get()) m->setActive(true);
    sendMessage(mensajes::showInterstitial);
}

void juego::continuar() {
    // An ended race stays ended; only a repeat or leaving the screen gets out of it.
    if (carrera.finJuego) return;
    perfil.juegoActivo = true;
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
    const int id = nivelEnCurso.nivelID;
    // Levels 10 and 20 are not lane races, and past the last story level there is none.
    if (id >= ultimoNivelHistoria || id + 1 == nivelPiques || id + 1 == nivelTransporte ||
        !carrera.ObjetivoCompletado || !existeNivel(id + 1))
        return false;
    const ::registroNivel* siguiente = enLista(perfil.MiNivel, id + 1);
    return siguiente && !siguiente->bloqueado;
}

void juego::siguienteNivel() {
    if (!haySiguienteNivel()) {
        // After the last story level there is none to race: back to choosing a level.
        const int id = nivelEnCurso.nivelID;
        if (carrera.ObjetivoCompletado && existeNivel(id) && !esZonaArcade(id) && !existeNivel(id + 1))
            Scenes::load(pantallas::menuSeleccionNivel);
        return;
    }
    nivelEnCurso.nivelID += 1;
    recargarEscena();
}

void juego::repetirConCreditos() {
    ofertasResultado::repetirConCreditos(Scenes::activeName());
}

void juego::repetirConReparacion() {
    ofertasResultado::repetirConReparacion(Scenes::activeName());
}

void juego::repetirConOtroCarro() {
    ofertasResultado::repetirConOtroCarro(Scenes::activeName());
}

void juego::abrirMenuResultado() {
    if (nivelEnCurso.nivelID != nivelTransporte) {
        if (carrera.vida <= 0)
            carrera.menuResultadoVisible = true;
        else
            recargarEscena();
    } else if (transporte.vidaTrasporte > 0) {
        carrera.menuResultadoVisible = true;
    }
}

void juego::cerrarMenuResultado() {
    carrera.menuResultadoVisible = false;
}

void juego::verificaFinDejuego() {
    if (carrera.finJuego) return;
    if (carrera.vida < 1) {
        carrera.finJuego = true;
        carrera.vida = 0;
        perfil.juegoActivo = false;
        evaluarChoque();
    } else if (perfil.juegoActivo &&
               static_cast<float>(nivelEnCurso.distanciaEstatica) - carrera.recorrido < 0 &&
               carrera.recorrido > 200) {
        perfil.juegoActivo = false;
        carrera.finJuego = true;
        carrera.ObjetivoCompletado = true;
        evaluarFinal();
    }
}

int juego::pagoEntrega() {
    if (!(transporte.vidaTrasporte > 0)) return 0;
    // A cargo wrecked below nothing costs its share: the pay is then a penalty.
    const float pago = transporte.vidaActualTrasporte / transporte.vidaTrasporte * transporte.pagoTeorico;
    return truncToInt(pago);
}

::registroNivel* juego::registroNivel() {
    return enLista(perfil.MiNivel, nivelEnCurso.nivelID);
}

void juego::evaluarChoque() {
    carrera.puntosPartida = puntosDeLaPartida();
    registroCarro* car = garaje.carroSeleccionado();
    if (car) car->kilometraje += carrera.recorrido / 1000;
    if (esCarreraDeHistoria(nivelEnCurso.nivelID) && nivelEnCurso.nivelID >= perfil.nivelPerfil) {
        perfil.nivelPerfil = nivelEnCurso.nivelID;
        if (nivelEnCurso.distanciaEstatica > 0)
            perfil.porcentajeNivel =
                std::max(perfil.porcentajeNivel,
                         carrera.recorrido / static_cast<float>(nivelEnCurso.distanciaEstatica));
    }
    ::registroNivel* nivel = registroNivel();
    if (nivel) nivel->mejorDistanciaTotal = truncToInt(carrera.recorrido);
    recompensaJuego();

    // The credits are added before the save, so closing the game on the result screen
    // keeps them.
    switch (global.modoJuego) {
    case ModoJuego::JuegoRapido:
        sumarCreditoPorPuntos(0.092f);
        break;
    case ModoJuego::Historia:
        if (car) car->resitenciaActual = static_cast<float>(carrera.vida);
        sumarCreditoPorPuntos(0.137f);
        PerfilJugador::guardarPerfil();
        sendMessage(mensajes::showInterstitial);
        abrirMenu(resultadoHistoria, true);
        return;
    default:
        sumarCreditoPorPuntos(0.25f);
        if (nivel && carrera.puntosPartida > nivel->puntosMaximo) nivel->puntosMaximo = carrera.puntosPartida;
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
    const ::registroNivel* antes = registroNivel();
    const bool recompensaPendiente = antes && antes->desbloqueadaRecompensa1 != 1;
    PerfilJugador::desbloquearRecompensaNivel();
    if (recompensaPendiente && antes->desbloqueadaRecompensa1 == 1)
        carrera.recompensaNueva = nivelEnCurso.recompensa1;
    carrera.puntosPartida = puntosDeLaPartida();
    const int id = nivelEnCurso.nivelID;
    if (global.modoJuego == ModoJuego::Historia) {
        if (registroCarro* car = garaje.carroSeleccionado())
            car->resitenciaActual = static_cast<float>(carrera.vida);
        if (perfil.nivelPerfil < id) {
            perfil.nivelPerfil = id;
            perfil.porcentajeNivel = 0.01f;
        }
        PerfilJugador::sumarCredito(static_cast<long long>(
            std::max(0, truncToInt(static_cast<double>(carrera.puntosPartida) * 0.092))));
        if (id == nivelTransporte) {
            PerfilJugador::sumarCredito(static_cast<long long>(pagoEntrega()));
            // The penalty of a wrecked cargo takes at most every credit, never more.
            perfil.credito = std::max(perfil.credito, 0);
        }
    }

    if (nivelEnCurso.objetivoMinMonedas != -1 && carrera.creditosPartida < nivelEnCurso.objetivoMinMonedas)
        carrera.ObjetivoCompletado = false;
    if (nivelEnCurso.objetivoMinToques != -1 && carrera.toquesPartida < nivelEnCurso.objetivoMinToques)
        carrera.ObjetivoCompletado = false;
    if (nivelEnCurso.objetivoMaxToques != -1 && carrera.toquesPartida >= nivelEnCurso.objetivoMaxToques)
        carrera.ObjetivoCompletado = false;
    if (nivelEnCurso.objetivoMinPoderes != -1 && carrera.poderesPartida < nivelEnCurso.objetivoMinPoderes)
        carrera.ObjetivoCompletado = false;
    if (nivelEnCurso.objetivoMaxPoderes != -1 && carrera.poderesPartida >= nivelEnCurso.objetivoMaxPoderes)
        carrera.ObjetivoCompletado = false;

    if (::registroNivel* nivel = registroNivel()) {
        // Trophies count from the run after the one that first met the second objective.
        if (nivel->desbloqueadaRecompensa2 == 1) {
            nivel->mejorLogroMaxPoderes = std::min(nivel->mejorLogroMaxPoderes, carrera.poderesPartida);
            nivel->mejorLogroMaxToques = std::min(nivel->mejorLogroMaxToques, carrera.toquesPartida);
            nivel->mejorLogroMinPoderes = std::max(nivel->mejorLogroMinPoderes, carrera.poderesPartida);
            nivel->mejorLogroMinToques = std::max(nivel->mejorLogroMinToques, carrera.toquesPartida);
            nivel->mejorLogroMinMonedas = std::max(nivel->mejorLogroMinMonedas, carrera.creditosPartida);
            if (carrera.creditosPartida >= nivelEnCurso.logroMinMonedas) nivel->logroMinMonedasCompleto = 1;
            if (carrera.toquesPartida >= nivelEnCurso.logroMinToques) nivel->logroMinToquesCompleto = 1;
            if (carrera.toquesPartida <= nivelEnCurso.logroMaxToques) nivel->logroMaxToquesCompleto = 1;
            if (carrera.poderesPartida >= nivelEnCurso.logroMinPoderes) nivel->logroMinPoderesCompleto = 1;
            if (carrera.poderesPartida <= nivelEnCurso.logroMaxPoderes) nivel->logroMaxPoderesCompleto = 1;
        }
        nivel->completoObjetivo1 = 1;
        if (carrera.ObjetivoCompletado && id + 1 < primeraZonaArcade) {
            nivel->completoObjetivo2 = 1;
            nivel->desbloqueadaRecompensa2 = 1;
            if (::registroNivel* siguiente = enLista(perfil.MiNivel, id + 1)) {
                if (siguiente->bloqueado) carrera.nivelDesbloqueado = id + 1;
                siguiente->bloqueado = false;
            }
        }
        nivel->mejorDistanciaTotal = nivelEnCurso.distanciaEstatica;
    }

    PerfilJugador::guardarPerfil();
    sendMessage(mensajes::showInterstitial);
    abrirMenu(resultadoHistoria, true);
}

void juego::recompensaJuego() {
    const registroCarro* car = garaje.carroSeleccionado();
    if (!car || !(car->kilometraje >= 100)) return;
    // Only variants with a model, statistics and a price can be offered in the garage.
    const int variante = car->id + 30;
    if (!EstadoGaraje::tieneModelo(variante)) return;
    if (registroCarro* v = enLista(perfil.MiCarro, variante)) v->visible = true;
}

void juego::abrirMenu(const ObjectRef& menu, bool conShowMenu) {
    GameObject* m = menu.get();
    // An empty reference is skipped, so a screen on which buscar did not find the menu still
    // settles its race.
    if (!m) return;
    m->setActive(true);
    if (conShowMenu) m->broadcastMessage(mensajes::showMenu);
}

const std::vector<std::pair<std::string, std::string>>& juego::botones() {
    // Pairs of a button's name and the operation pulsarBoton calls for it. The second must match
    // an operation of juego, because it is looked up by text at run time.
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
            Log::warn("juego", "no race director for the button '" + nombre + "'");
            return false;
        }
        return callOperation(*activo, operacion);
    }
    Log::warn("juego", "'" + nombre + "' is not a button of the race screen");
    return false;
}
