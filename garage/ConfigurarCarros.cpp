#include "garage/ConfigurarCarros.h"

#include "garage/Mensajes.h"
#include "garage/NavegarCarros.h"
#include "garage/cauchos.h"
#include "platform/core/Numeric.h"
#include "platform/core/ProcessState.h"
#include "platform/core/Scene.h"
#include "platform/core/Time.h"
#include "platform/services/Clock.h"
#include "platform/services/Log.h"
#include "platform/ui/Ui.h"
#include "profile/PerfilJugador.h"
#include "profile/costo.h"
#include "race/juego.h"
#include "race/parachoques.h"
#include "race/variablesGolbales.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>
#include <cstdio>

int ConfigurarCarros::modoActual = 0;
int ConfigurarCarros::MensajeConfirma = 0;
float ConfigurarCarros::limiteDeTiempo = 0;
float ConfigurarCarros::tiempo = 0;
int ConfigurarCarros::colorFijo = 0;
int ConfigurarCarros::rinFijo = 0;
int ConfigurarCarros::reparacionFijo = 0;
int ConfigurarCarros::nitroFijo = 0;
int ConfigurarCarros::parachoquesFijo = 0;
int ConfigurarCarros::materialParacFijo = 1;
int ConfigurarCarros::idCarroFijo = -1;
int ConfigurarCarros::tipoPendiente = 0;
bool ConfigurarCarros::menuReparacionVisible = false;

namespace {

const Vec3 camaraPrincipal{0, 0, -6};
const Vec3 camaraEstadisticas{-1, 0, -6};
const Vec3 camaraEstadisticasCuenta{-1.4f, 0, -6};
const Vec3 camaraPintura{1, -0.2f, -5};
const Vec3 camaraRines{0, -1, -4};
const Vec3 camaraNitro{0, -0.5f, -4.2f};
const Vec3 camaraReparacion{1, 0, -5};

void apagarEfectos() {
    juego::reparacionActivo = false;
    juego::paraChoquesActivo = false;
    juego::nitroActivo = false;
}

std::string dosDigitos(long long v) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%02lld", v);
    return buf;
}

} // namespace

carro* ConfigurarCarros::carroActual() {
    return NavegarCarros::carroSeleccionado();
}

bool ConfigurarCarros::carroPropio() {
    const carro* c = carroActual();
    return c && !c->bloqueado;
}

void ConfigurarCarros::awake() {
    menuReparacionVisible = false;
    juego::humoActivo = false;
    materialParacFijo = 1;
    modoActual = 0;
    MensajeConfirma = 0;
    tipoPendiente = 0;
    tiempo = 0;
    limiteDeTiempo = 0;
    variablesGolbales::costoEquipar = 0;
    variablesGolbales::estado = "menuCarro";
    // Quick play has no garage; a garage opened in that mode (or the development one)
    // shows and plays the story's way.
    if (variablesGolbales::modoJuego != 1 && variablesGolbales::modoJuego != 2) variablesGolbales::modoJuego = 1;
    idCarroFijo = -1;
    tomarSnapshot();
    origen_ = destino_ = camaraPrincipal;
    inicioMovimiento_ = -1;
    transform().setPosition(camaraPrincipal);
    invokeRepeating(mensajes::ActualizarReloj, 0, 0.35f);
    invokeRepeating(mensajes::CalcularVidaCarroActual, 0, 1);
    invokeRepeating(mensajes::TiempoTotalReparaTodo, 0, 1);
    invokeRepeating(mensajes::ProcentajeDeReparacionRapida, 0, 1);
}

void ConfigurarCarros::onDestroy() {
    restaurarSnapshot();
    variablesGolbales::costoEquipar = 0;
    MensajeConfirma = 0;
    tipoPendiente = 0;
}

void ConfigurarCarros::update() {
    // The preview clock runs on the physics step, so a preview lasts as long whatever the
    // frame rate.
    tiempo += Time::fixedDeltaTime;
    if (tiempo > limiteDeTiempo) apagarEfectos();

    if (inicioMovimiento_ >= 0) {
        const float t = duracionCamara > 0 ? (Time::time - inicioMovimiento_) / duracionCamara : 1;
        if (t >= 1) {
            transform().setPosition(destino_);
            inicioMovimiento_ = -1;
        } else {
            const float s = t * t * (3 - 2 * t);
            transform().setPosition(origen_ + (destino_ - origen_) * s);
        }
    }
}

void ConfigurarCarros::moverCamara(Vec3 destino) {
    origen_ = transform().position();
    destino_ = destino;
    inicioMovimiento_ = Time::time;
}

bool ConfigurarCarros::subMenu(int modo, const Vec3* camara) {
    if (!carroPropio()) return false;
    modoActual = modo;
    if (camara) moverCamara(*camara);
    tomarSnapshot();
    return true;
}

void ConfigurarCarros::m_estadisticas() {
    modoActual = 1;
    moverCamara(camaraEstadisticas);
}

void ConfigurarCarros::m_estadisticas_cuenta() {
    if (carroPropio()) moverCamara(camaraEstadisticasCuenta);
}

void ConfigurarCarros::m_pintura() {
    subMenu(2, &camaraPintura);
}
void ConfigurarCarros::m_rines() {
    subMenu(3, &camaraRines);
}
void ConfigurarCarros::m_parachoques() {
    subMenu(4, nullptr);
}
void ConfigurarCarros::m_nitro() {
    subMenu(5, &camaraNitro);
}
void ConfigurarCarros::m_reparacion() {
    subMenu(6, &camaraReparacion);
}

void ConfigurarCarros::reiniciarCamara() {
    moverCamara(camaraPrincipal);
    modoActual = 0;
}

void ConfigurarCarros::salir_a_menu_principal() {
    modoActual = 0;
    moverCamara(camaraPrincipal);
    apagarEfectos();
    restaurarSnapshot();
    variablesGolbales::costoEquipar = 0;
    MensajeConfirma = 0;
    tipoPendiente = 0;
    cauchos::cambiarRin = true;
    cauchos::totalRuedas = 0;
    parachoques::cambiarParachoques = true;
}

void ConfigurarCarros::atras() {
    if (NavegarCarros::mensajeCompra == 2) {
        NavegarCarros::mensajeCompra = 0;
        variablesGolbales::costoEquipar = 0;
    } else if (menuReparacionVisible) {
        menuReparacionVisible = false;
    } else if (modoActual != 0) {
        salir_a_menu_principal();
    } else {
        Scenes::load("MenuPrincipal");
    }
}

void ConfigurarCarros::jugar() {
    carro* c = carroActual();
    if (!c) return;
    if (c->bloqueado) {
        if (c->id >= 0 && c->id < static_cast<int>(costo::carro.size()))
            variablesGolbales::costoEquipar = costo::carro[c->id];
        NavegarCarros::mensajeCompra = 2;
        return;
    }
    PerfilJugador::modeloCarro = c->id;
    const char* siguiente = nullptr;
    if (variablesGolbales::modoJuego == 1) {
        if (c->resitenciaActual <= 0) return;
        siguiente = "MenuSeleccionNivel";
    } else if (variablesGolbales::modoJuego == 2) {
        siguiente = "MenuSeleccionZona";
    } else {
        return;
    }
    if (Scenes::has(siguiente))
        Scenes::load(siguiente);
    else if (sinSeleccion)
        sinSeleccion(variablesGolbales::modoJuego);
}

void ConfigurarCarros::tomarSnapshot() {
    carro* c = carroActual();
    if (!c) return;
    // Anything on this car that differs from its snapshot is a preview nobody paid for.
    if (idCarroFijo == c->id) restaurarSnapshot();
    colorFijo = c->idColor;
    rinFijo = c->idRin;
    reparacionFijo = c->idReparacion;
    nitroFijo = c->idNitro;
    parachoquesFijo = c->idParachoques;
    materialParacFijo = c->idMateriaParachoques;
    idCarroFijo = c->id;
}

void ConfigurarCarros::restaurarSnapshot() {
    carro* c = carroActual();
    if (!c || c->id != idCarroFijo) return;
    c->idColor = colorFijo;
    c->idRin = rinFijo;
    c->idParachoques = parachoquesFijo;
    c->idReparacion = reparacionFijo;
    c->idNitro = nitroFijo;
    c->idMateriaParachoques = materialParacFijo;
}

void ConfigurarCarros::precioParachoques() {
    const carro* c = carroActual();
    if (!c) return;
    const int m = c->idMateriaParachoques, b = c->idParachoques;
    auto precio = [](const std::vector<int>& tabla, int i) {
        return i >= 0 && i < static_cast<int>(tabla.size()) ? tabla[i] : 0;
    };
    if (m == materialParacFijo && b == parachoquesFijo) {
        variablesGolbales::costoEquipar = 0;
        MensajeConfirma = 0;
        tipoPendiente = 0;
        return;
    }
    if (b == parachoquesFijo)
        variablesGolbales::costoEquipar = precio(costo::materialp, m);
    else
        variablesGolbales::costoEquipar =
            addSaturated(precio(costo::parachoques, b), precio(costo::materialp, m));
    MensajeConfirma = 1;
    tipoPendiente = 4;
}

void ConfigurarCarros::cambiarMaterial(int paso) {
    carro* c = carroActual();
    if (!c) return;
    const int antes = c->idMateriaParachoques;
    if (paso > 0 && antes <= 5) c->idMateriaParachoques = std::max(antes, 0) + 1;
    if (paso < 0 && antes > 1) c->idMateriaParachoques = std::min(antes, 7) - 1;
    if (c->idMateriaParachoques != antes) {
        limiteDeTiempo = tiempo + 3;
        juego::paraChoquesActivo = true;
        parachoques::cambiarParachoques = true;
    }
    // The finish alone carries no lock; the bumper it goes on decides.
    if (c->idParachoques == parachoquesFijo) variablesGolbales::puedeComprar = true;
    precioParachoques();
}

void ConfigurarCarros::subirMateria() {
    cambiarMaterial(+1);
}
void ConfigurarCarros::bajarMaterial() {
    cambiarMaterial(-1);
}

int& ConfigurarCarros::nivelMejora(carro& c, int cual) {
    return cual == 0 ? c.nivelResistencia : cual == 1 ? c.nivelVelocidad : c.nivelManejo;
}

int ConfigurarCarros::precioMejora(int cual) {
    carro* c = carroActual();
    if (!c) return -1;
    const int nivel = nivelMejora(*c, cual);
    if (nivel > 2) return -1;
    if (cual == 0) return costo::precioMejoraResistencia(c->id, nivel);
    if (cual == 1) return costo::precioMejoraVelocidad(c->id, nivel);
    return costo::precioMejoraManejo(c->id, nivel);
}

bool ConfigurarCarros::puedeMejorar(int cual) {
    const int precio = precioMejora(cual);
    // A car that is not owned takes no upgrades.
    return carroPropio() && precio >= 0 && PerfilJugador::credito >= precio;
}

void ConfigurarCarros::mejorar(int cual) {
    if (!puedeMejorar(cual)) return;
    PerfilJugador::credito -= precioMejora(cual);
    nivelMejora(*carroActual(), cual) += 1;
    guardarPerfil();
}

void ConfigurarCarros::mejorarResistencia() {
    mejorar(0);
}
void ConfigurarCarros::mejorarVelocidad() {
    mejorar(1);
}
void ConfigurarCarros::mejorarManejo() {
    mejorar(2);
}

void ConfigurarCarros::guardarPerfil() {
    carro* c = carroActual();
    if (!c || c->id != idCarroFijo) {
        PerfilJugador::guardarPerfil();
        return;
    }
    // The store gets the committed equipment; the preview goes back on the car after.
    const carro vista = *c;
    restaurarSnapshot();
    PerfilJugador::guardarPerfil();
    c->idColor = vista.idColor;
    c->idRin = vista.idRin;
    c->idParachoques = vista.idParachoques;
    c->idReparacion = vista.idReparacion;
    c->idNitro = vista.idNitro;
    c->idMateriaParachoques = vista.idMateriaParachoques;
}

void ConfigurarCarros::ActualizarReloj() {
    const std::string ahora = Clock::utcNowText();
    const auto segundos = Clock::secondsBetween(PerfilJugador::fechaUltimaReparacion, ahora);
    if (!segundos) {
        // No reference to count from: start counting now rather than guess a catch-up.
        Log::write("ActualizarReloj: unreadable fechaUltimaReparacion '" + PerfilJugador::fechaUltimaReparacion +
                   "', counting from now");
        PerfilJugador::fechaUltimaReparacion = ahora;
        variablesGolbales::segundosDesdeLaUltimaReparacion = 0;
        return;
    }
    variablesGolbales::segundosDesdeLaUltimaReparacion =
        static_cast<int>(std::clamp<int64_t>(*segundos, INT32_MIN, INT32_MAX));
    if (PerfilJugador::velocidadMecanido > 0 &&
        variablesGolbales::segundosDesdeLaUltimaReparacion >= PerfilJugador::velocidadMecanido) {
        PerfilJugador::mecanicoRepara();
        guardarPerfil();
    }
}

std::string ConfigurarCarros::textoVida(const carro& c) {
    const int maximo = costo::vidaMaxima(c);
    if (variablesGolbales::modoJuego != 1) return std::to_string(maximo);
    std::string s = dosDigitos(std::llround(c.resitenciaActual)) + "/" + std::to_string(maximo) + " ";
    if (!c.bloqueado && c.resitenciaActual < static_cast<float>(maximo)) {
        const long long faltan = static_cast<long long>(PerfilJugador::velocidadMecanido) -
                                 variablesGolbales::segundosDesdeLaUltimaReparacion;
        s += dosDigitos(std::max(faltan, 0LL)) + "s";
    }
    return s;
}

std::string ConfigurarCarros::textoReparacionRapida() {
    const float r = std::max(PerfilJugador::reparacionRapida, 0.0f);
    // The whole repairs the player can spend, not a rounded-up one they cannot.
    const std::string enteras = std::to_string(truncToInt(r));
    if (r < PerfilJugador::limiteReparacionRapida)
        return enteras + " (" + dosDigitos(truncToInt(std::fmod(r * 100, 100.0f))) + "%)";
    return enteras + " (100%)";
}

std::string ConfigurarCarros::textoTiempoTotal() {
    long long puntos = 0;
    const int n = std::min(PerfilJugador::limiteDeCarros, static_cast<int>(PerfilJugador::MiCarro.size()));
    // Only owned cars are repaired, and they heal to their full life, skills included.
    for (int id = 0; id < n; ++id) {
        const carro& c = PerfilJugador::MiCarro[id];
        if (c.bloqueado) continue;
        puntos += std::max(0, costo::vidaMaxima(c) - truncToInt(c.resitenciaActual));
    }
    const long long segundos = puntos * PerfilJugador::velocidadMecanido;
    if (segundos <= 0) return "00:00:00";
    return dosDigitos(segundos / 3600) + ":" + dosDigitos(segundos / 60 % 60) + ":" + dosDigitos(segundos % 60);
}

void ConfigurarCarros::CalcularVidaCarroActual() {
    const carro* c = carroActual();
    if (VidaCarroActual && c) VidaCarroActual->text = textoVida(*c);
}

void ConfigurarCarros::TiempoTotalReparaTodo() {
    if (DuracionReparacionTotalText) DuracionReparacionTotalText->text = textoTiempoTotal();
}

void ConfigurarCarros::ProcentajeDeReparacionRapida() {
    if (TiempoProximaReparacion) TiempoProximaReparacion->text = textoReparacionRapida();
}

nlohmann::json ConfigurarCarros::volcarEstado() {
    return {
        {"modoActual", modoActual},
        {"MensajeConfirma", MensajeConfirma},
        {"limiteDeTiempo", limiteDeTiempo},
        {"tiempo", tiempo},
        {"colorFijo", colorFijo},
        {"rinFijo", rinFijo},
        {"reparacionFijo", reparacionFijo},
        {"nitroFijo", nitroFijo},
        {"parachoquesFijo", parachoquesFijo},
        {"materialParacFijo", materialParacFijo},
        {"menuReparacionVisible", menuReparacionVisible},
    };
}

void ConfigurarCarros::restablecer() {
    modoActual = 0;
    MensajeConfirma = 0;
    limiteDeTiempo = 0;
    tiempo = 0;
    colorFijo = rinFijo = reparacionFijo = nitroFijo = parachoquesFijo = 0;
    materialParacFijo = 1;
    idCarroFijo = -1;
    tipoPendiente = 0;
    menuReparacionVisible = false;
    sinSeleccion = nullptr;
}

namespace {
[[maybe_unused]] const bool registrado = ProcessState::add({"ConfigurarCarros", &ConfigurarCarros::restablecer, {}});
} // namespace
