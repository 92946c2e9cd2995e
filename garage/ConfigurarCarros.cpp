#include "garage/ConfigurarCarros.h"

#include "estado/PerfilJugador.h"
#include "estado/costo.h"
#include "estado/variablesGolbales.h"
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

#include <nlohmann/json.hpp>

#include "estado/Carrera.h"
#include "estado/Garaje.h"
#include "estado/Global.h"
#include "estado/Pantallas.h"
#include "estado/Perfil.h"
#include "estado/Precios.h"
#include <algorithm>
#include <cmath>
#include <cstdio>

namespace {

const Vec3 camaraPrincipal{0, 0, -6};
const Vec3 camaraEstadisticas{-1, 0, -6};
const Vec3 camaraEstadisticasCuenta{-1.4f, 0, -6};
const Vec3 camaraPintura{1, -0.2f, -5};
const Vec3 camaraRines{0, -1, -4};
const Vec3 camaraNitro{0, -0.5f, -4.2f};
const Vec3 camaraReparacion{1, 0, -5};

void apagarEfectos() {
    carrera.reparacionActivo = false;
    carrera.paraChoquesActivo = false;
    carrera.nitroActivo = false;
}

// Pads to two digits but never cuts: 7 gives 07 and 125 gives 125. The buffer has room for the
// longest long long with its sign.
std::string dosDigitos(long long v) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%02lld", v);
    return buf;
}

} // namespace

registroCarro* ConfigurarCarros::carroActual() {
    return garaje.carroSeleccionado();
}

bool ConfigurarCarros::carroPropio() {
    const registroCarro* c = carroActual();
    return c && !c->bloqueado;
}

void ConfigurarCarros::awake() {
    garaje.menuReparacionVisible = false;
    carrera.humoActivo = false;
    garaje.materialParacFijo = 1;
    garaje.modoActual = 0;
    garaje.MensajeConfirma = 0;
    garaje.tipoPendiente = 0;
    garaje.tiempo = 0;
    garaje.limiteDeTiempo = 0;
    // The clock starts again, so a notice from an earlier visit would show again.
    garaje.aviso.clear();
    garaje.avisoHasta = 0;
    global.costoEquipar = 0;
    global.estado = "menuCarro";
    // Quick play has no garage; a garage opened in that mode (or the development one)
    // shows and plays the story's way.
    if (global.modoJuego != ModoJuego::Historia && global.modoJuego != ModoJuego::Arcade)
        global.modoJuego = ModoJuego::Historia;
    garaje.idCarroFijo = -1;
    garaje.tomarSnapshot();
    origen_ = destino_ = camaraPrincipal;
    inicioMovimiento_ = -1;
    transform().setPosition(camaraPrincipal);
    invokeRepeating(mensajes::ActualizarReloj, 0, 0.35f);
    invokeRepeating(mensajes::CalcularVidaCarroActual, 0, 1);
    invokeRepeating(mensajes::TiempoTotalReparaTodo, 0, 1);
    invokeRepeating(mensajes::ProcentajeDeReparacionRapida, 0, 1);
}

void ConfigurarCarros::onDestroy() {
    garaje.restaurarSnapshot();
    global.costoEquipar = 0;
    garaje.MensajeConfirma = 0;
    garaje.tipoPendiente = 0;
}

void ConfigurarCarros::update() {
    // The screen's own global-state object starts after this controller and writes its
    // start-up word; the bumper preview only follows the garage while the word says so.
    if (global.estado != "menuCarro") global.estado = "menuCarro";
    // The preview clock runs on the physics step, so a preview lasts as long whatever the
    // frame rate.
    garaje.tiempo += Time::fixedDeltaTime;
    if (garaje.tiempo > garaje.limiteDeTiempo) apagarEfectos();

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

// Starts from where the camera is now, not from the last target, so a call in the middle of a move
// changes course without a jump.
void ConfigurarCarros::moverCamara(Vec3 destino) {
    origen_ = transform().position();
    destino_ = destino;
    inicioMovimiento_ = Time::time;
}

bool ConfigurarCarros::subMenu(int modo, const Vec3* camara) {
    if (!carroPropio()) return false;
    garaje.modoActual = modo;
    if (camara) moverCamara(*camara);
    garaje.tomarSnapshot();
    return true;
}

void ConfigurarCarros::m_estadisticas() {
    garaje.modoActual = 1;
    moverCamara(camaraEstadisticas);
}

// Only the camera moves; modoActual keeps its value.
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
    garaje.modoActual = 0;
}

void ConfigurarCarros::salir_a_menu_principal() {
    garaje.modoActual = 0;
    moverCamara(camaraPrincipal);
    apagarEfectos();
    garaje.restaurarSnapshot();
    global.costoEquipar = 0;
    garaje.MensajeConfirma = 0;
    garaje.tipoPendiente = 0;
    garaje.cambiarRin = true;
    garaje.totalRuedas = 0;
    garaje.cambiarParachoques = true;
}

void ConfigurarCarros::atras() {
    if (garaje.mensajeCompra == 2) {
        garaje.mensajeCompra = 0;
        global.costoEquipar = 0;
    } else if (garaje.menuReparacionVisible) {
        garaje.menuReparacionVisible = false;
    } else if (garaje.MensajeConfirma == 2) {
        // Back on the question keeps the preview and the sub-menu, as its "no" does.
        noEquipar();
    } else if (garaje.modoActual != 0 && garaje.MensajeConfirma == 1) {
        // An unpaid preview is not thrown away without asking.
        garaje.MensajeConfirma = 2;
    } else if (garaje.modoActual != 0) {
        salir_a_menu_principal();
    } else {
        Scenes::load(pantallas::menuPrincipal);
    }
}

void ConfigurarCarros::jugar() {
    registroCarro* c = carroActual();
    if (!c) return;
    if (c->bloqueado) {
        if (const auto precio = precios.precioCarro(c->id)) global.costoEquipar = *precio;
        garaje.mensajeCompra = 2;
        return;
    }
    // Saved at once, so the garage opens on this car after a restart even if no race ends.
    if (perfil.modeloCarro != c->id) {
        perfil.modeloCarro = c->id;
        garaje.guardarPerfil();
    }
    const char* siguiente = nullptr;
    if (global.modoJuego == ModoJuego::Historia) {
        if (c->resitenciaActual <= 0) return;
        siguiente = pantallas::menuSeleccionNivel;
    } else if (global.modoJuego == ModoJuego::Arcade) {
        siguiente = pantallas::menuSeleccionZona;
    } else {
        return;
    }
    if (Scenes::has(siguiente))
        Scenes::load(siguiente);
    else if (sinSeleccion)
        sinSeleccion(global.modoJuego);
}

void ConfigurarCarros::precioParachoques() {
    const registroCarro* c = carroActual();
    if (!c) return;
    const int m = c->idMateriaParachoques, b = c->idParachoques;
    auto precio = [](const std::vector<int>& tabla, int i) {
        return i >= 0 && i < static_cast<int>(tabla.size()) ? tabla[i] : 0;
    };
    if (m == garaje.materialParacFijo && b == garaje.parachoquesFijo) {
        global.costoEquipar = 0;
        garaje.MensajeConfirma = 0;
        garaje.tipoPendiente = 0;
        return;
    }
    if (b == garaje.parachoquesFijo)
        global.costoEquipar = precio(precios.materialp, m);
    else
        global.costoEquipar = addSaturated(precio(precios.parachoques, b), precio(precios.materialp, m));
    garaje.MensajeConfirma = 1;
    garaje.tipoPendiente = 4;
}

void ConfigurarCarros::cambiarMaterial(int paso) {
    registroCarro* c = carroActual();
    if (!c) return;
    const int antes = c->idMateriaParachoques;
    if (paso > 0 && antes <= 5) c->idMateriaParachoques = std::max(antes, 0) + 1;
    if (paso < 0 && antes > 1) c->idMateriaParachoques = std::min(antes, 7) - 1;
    if (c->idMateriaParachoques != antes) {
        garaje.limiteDeTiempo = garaje.tiempo + 3;
        carrera.paraChoquesActivo = true;
        garaje.cambiarParachoques = true;
    }
    // The finish alone carries no lock; the bumper it goes on decides.
    if (c->idParachoques == garaje.parachoquesFijo) global.puedeComprar = true;
    precioParachoques();
}

void ConfigurarCarros::subirMateria() {
    cambiarMaterial(+1);
}
void ConfigurarCarros::bajarMaterial() {
    cambiarMaterial(-1);
}

int& ConfigurarCarros::nivelMejora(registroCarro& c, int cual) {
    return cual == 0 ? c.nivelResistencia : cual == 1 ? c.nivelVelocidad : c.nivelManejo;
}

int ConfigurarCarros::precioMejora(int cual) {
    registroCarro* c = carroActual();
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
    return carroPropio() && precio >= 0 && perfil.alcanzaPara(precio);
}

void ConfigurarCarros::mejorar(int cual) {
    if (!puedeMejorar(cual)) return;
    perfil.credito -= precioMejora(cual);
    nivelMejora(*carroActual(), cual) += 1;
    garaje.guardarPerfil();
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

void ConfigurarCarros::ActualizarReloj() {
    const std::string ahora = Clock::utcNowText();
    const auto segundos = Clock::secondsBetween(perfil.fechaUltimaReparacion, ahora);
    if (!segundos) {
        // No reference to count from: start counting now rather than guess a catch-up.
        Log::warn("ActualizarReloj", "unreadable fechaUltimaReparacion '" + perfil.fechaUltimaReparacion +
                                         "', counting from now");
        perfil.fechaUltimaReparacion = ahora;
        global.segundosDesdeLaUltimaReparacion = 0;
        return;
    }
    global.segundosDesdeLaUltimaReparacion =
        static_cast<int>(std::clamp<int64_t>(*segundos, INT32_MIN, INT32_MAX));
    if (perfil.velocidadMecanido > 0 && global.segundosDesdeLaUltimaReparacion >= perfil.velocidadMecanido) {
        PerfilJugador::mecanicoRepara();
        garaje.guardarPerfil();
    }
}

std::string ConfigurarCarros::textoVida(const registroCarro& c) {
    const int maximo = costo::vidaMaxima(c);
    if (global.modoJuego != ModoJuego::Historia) return std::to_string(maximo);
    std::string s = dosDigitos(std::llround(c.resitenciaActual)) + "/" + std::to_string(maximo) + " ";
    if (!c.bloqueado && c.resitenciaActual < static_cast<float>(maximo)) {
        const long long faltan =
            static_cast<long long>(perfil.velocidadMecanido) - global.segundosDesdeLaUltimaReparacion;
        s += dosDigitos(std::max(faltan, 0LL)) + "s";
    }
    return s;
}

std::string ConfigurarCarros::textoReparacionRapida() {
    const float r = std::max(perfil.reparacionRapida, 0.0f);
    // The whole repairs the player can spend, not a rounded-up one they cannot.
    const std::string enteras = std::to_string(truncToInt(r));
    if (r < perfil.limiteReparacionRapida)
        return enteras + " (" + dosDigitos(truncToInt(std::fmod(r * 100, 100.0f))) + "%)";
    return enteras + " (100%)";
}

std::string ConfigurarCarros::textoTiempoTotal() {
    long long puntos = 0;
    const int n = std::min(perfil.limiteDeCarros, static_cast<int>(perfil.MiCarro.size()));
    // Only owned cars are repaired, and they heal to their full life, skills included.
    for (int id = 0; id < n; ++id) {
        const registroCarro& c = perfil.MiCarro[id];
        if (c.bloqueado) continue;
        puntos += std::max(0, costo::vidaMaxima(c) - truncToInt(c.resitenciaActual));
    }
    const long long segundos = puntos * perfil.velocidadMecanido;
    if (segundos <= 0) return "00:00:00";
    return dosDigitos(segundos / 3600) + ":" + dosDigitos(segundos / 60 % 60) + ":" +
           dosDigitos(segundos % 60);
}

void ConfigurarCarros::CalcularVidaCarroActual() {
    const registroCarro* c = carroActual();
    if (VidaCarroActual && c) VidaCarroActual->text = textoVida(*c);
}

void ConfigurarCarros::TiempoTotalReparaTodo() {
    if (DuracionReparacionTotalText) DuracionReparacionTotalText->text = textoTiempoTotal();
}

void ConfigurarCarros::ProcentajeDeReparacionRapida() {
    if (TiempoProximaReparacion) TiempoProximaReparacion->text = textoReparacionRapida();
}

namespace {
// The screens hook in their own "no car selected" answer; a fresh process has none.
[[maybe_unused]] const bool registrado =
    ProcessState::add({"ConfigurarCarros", [] { ConfigurarCarros::sinSeleccion = nullptr; }, {}});
} // namespace
