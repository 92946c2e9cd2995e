#include "garage/botonConfigura.h"

#include "garage/ConfigurarCarros.h"
#include "garage/NavegarCarros.h"
#include "garage/candado.h"
#include "garage/cauchos.h"
#include "garage/equipado.h"
#include "garage/infoNivelMejora.h"
#include "platform/core/Numeric.h"
#include "platform/ui/Ui.h"
#include "profile/PerfilJugador.h"
#include "profile/costo.h"
#include "race/carro.h"
#include "race/juego.h"
#include "race/manejadorNitro.h"
#include "race/manejadorReparacion.h"
#include "race/parachoques.h"
#include "race/variablesGolbales.h"

#include <algorithm>

namespace {

// Sub-menu numbers of the kinds.
constexpr int kPintura = 2, kRin = 3, kParachoques = 4, kNitro = 5, kReparacion = 6;

struct Rango {
    int primero, cuantos, modo;
};
const Rango rangos[] = {{0, 20, kPintura}, {20, 20, kRin}, {50, 12, kReparacion}, {70, 6, kNitro},
                        {80, 8, kParachoques}};

int tamano(int modo) {
    switch (modo) {
    case kPintura:
        return static_cast<int>(std::min({PerfilJugador::miColor.size(), costo::pintura.size(),
                                          variablesGolbales::colorPintura.size()}));
    case kRin:
        return std::min({static_cast<int>(PerfilJugador::miRin.size()), static_cast<int>(costo::rin.size()),
                         PerfilJugador::limiteDeRines});
    case kReparacion:
        return static_cast<int>(std::min(PerfilJugador::MiReparacion.size(), costo::reparacion.size()));
    case kNitro:
        return static_cast<int>(std::min(PerfilJugador::MiNitro.size(), costo::nitro.size()));
    case kParachoques:
        return static_cast<int>(std::min(PerfilJugador::MiParaChoques.size(), costo::parachoques.size()));
    default:
        return 0;
    }
}

// The car's field and the snapshot's field for a kind.
int* campo(carro& c, int modo) {
    switch (modo) {
    case kPintura:
        return &c.idColor;
    case kRin:
        return &c.idRin;
    case kReparacion:
        return &c.idReparacion;
    case kNitro:
        return &c.idNitro;
    case kParachoques:
        return &c.idParachoques;
    default:
        return nullptr;
    }
}

int* fijo(int modo) {
    switch (modo) {
    case kPintura:
        return &ConfigurarCarros::colorFijo;
    case kRin:
        return &ConfigurarCarros::rinFijo;
    case kReparacion:
        return &ConfigurarCarros::reparacionFijo;
    case kNitro:
        return &ConfigurarCarros::nitroFijo;
    case kParachoques:
        return &ConfigurarCarros::parachoquesFijo;
    default:
        return nullptr;
    }
}

void reconstruirRines() {
    cauchos::cambiarRin = true;
    cauchos::totalRuedas = 0;
}

// The committed item of the open sub-menu, when it is a kit or a bumper.
botonConfigura::Item itemComprometido() {
    const int modo = ConfigurarCarros::modoActual;
    carro* c = ConfigurarCarros::carroActual();
    if (!c || c->id != ConfigurarCarros::idCarroFijo) return {};
    if (modo != kParachoques && modo != kNitro && modo != kReparacion) return {};
    // A preview is not the committed item, and upgrading it would pay for the wrong one.
    if (*campo(*c, modo) != *fijo(modo)) return {};
    botonConfigura::Item i{modo, *fijo(modo)};
    return botonConfigura::valido(i) ? i : botonConfigura::Item{};
}

} // namespace

botonConfigura::Item botonConfigura::item(int idBoton) {
    for (const Rango& r : rangos)
        if (idBoton >= r.primero && idBoton < r.primero + r.cuantos) return {r.modo, idBoton - r.primero};
    return {};
}

bool botonConfigura::valido(Item i) {
    return i.modo != 0 && i.k >= 0 && i.k < tamano(i.modo);
}

bool botonConfigura::bloqueado(Item i) {
    if (!valido(i)) return true;
    switch (i.modo) {
    case kPintura:
        return PerfilJugador::miColor[i.k].bloqueado;
    case kRin:
        return PerfilJugador::miRin[i.k].bloqueado;
    case kReparacion:
        return PerfilJugador::MiReparacion[i.k].bloqueado;
    case kNitro:
        return PerfilJugador::MiNitro[i.k].bloqueado;
    default:
        return PerfilJugador::MiParaChoques[i.k].bloqueado;
    }
}

int botonConfigura::nivel(Item i) {
    if (!valido(i)) return 0;
    switch (i.modo) {
    case kReparacion:
        return PerfilJugador::MiReparacion[i.k].nivel;
    case kNitro:
        return PerfilJugador::MiNitro[i.k].nivel;
    case kParachoques:
        return PerfilJugador::MiParaChoques[i.k].nivel;
    default:
        return 0;
    }
}

int botonConfigura::precio(Item i) {
    if (!valido(i)) return 0;
    switch (i.modo) {
    case kPintura:
        return costo::pintura[i.k];
    case kRin:
        return costo::rin[i.k];
    case kReparacion:
        return costo::reparacion[i.k];
    case kNitro:
        return costo::nitro[i.k];
    default:
        return costo::parachoques[i.k];
    }
}

void botonConfigura::start() {
    if (!imagen) imagen = getComponent<Image>();
    const Item i = item(idBoton);
    if (imagen && i.modo == kPintura && i.k < static_cast<int>(variablesGolbales::colorPintura.size()))
        imagen->color = variablesGolbales::colorPintura[i.k];
    if (!costo::tablasListas()) costo::Inicializar();
    invokeRepeating("actualizarBoton", 0, 0.3f);
}

void botonConfigura::actualizarBoton() {
    const Item i = item(idBoton);
    carro* c = ConfigurarCarros::carroActual();
    if (!valido(i) || !c) return;
    if (auto* m = getComponentInChildren<candado>()) bloqueado(i) ? m->bloquear() : m->desBloquear();
    if (auto* m = getComponentInChildren<equipado>()) *campo(*c, i.modo) == i.k ? m->equipar() : m->desEquipar();
    if (auto* m = getComponentInChildren<infoNivelMejora>()) m->cambiarNivel(nivel(i));
}

void botonConfigura::tocar() {
    const Item i = item(idBoton);
    carro* c = ConfigurarCarros::carroActual();
    // An id outside any table is never written into the car.
    if (!valido(i) || !c || c->bloqueado) return;
    variablesGolbales::puedeComprar = !bloqueado(i);
    *campo(*c, i.modo) = i.k;
    variablesGolbales::costoEquipar = precio(i);
    const float t = ConfigurarCarros::tiempo;
    switch (i.modo) {
    case kRin:
        reconstruirRines();
        break;
    case kReparacion:
        manejadorReparacion::nuevoReparacion = true;
        juego::reparacionActivo = true;
        ConfigurarCarros::limiteDeTiempo = t + 1;
        break;
    case kNitro:
        manejadorNitro::nuevoNitro = true;
        juego::nitroActivo = true;
        ConfigurarCarros::limiteDeTiempo = t + 3;
        break;
    case kParachoques:
        juego::paraChoquesActivo = true;
        parachoques::cambiarParachoques = true;
        ConfigurarCarros::limiteDeTiempo = t + 10;
        break;
    default:
        break;
    }
    if (i.modo == kParachoques) {
        ConfigurarCarros::precioParachoques();
    } else if (i.k != *fijo(i.modo)) {
        ConfigurarCarros::MensajeConfirma = 1;
        ConfigurarCarros::tipoPendiente = i.modo;
    } else {
        ConfigurarCarros::MensajeConfirma = 0;
        ConfigurarCarros::tipoPendiente = 0;
        variablesGolbales::costoEquipar = 0;
    }
    // The marks of the whole row follow at once, not at their next refresh.
    if (Transform* fila = transform().parent())
        for (botonConfigura* b : fila->gameObject()->getComponentsInChildren<botonConfigura>()) b->actualizarBoton();
}

bool botonConfigura::puedeEquipar() {
    const carro* c = ConfigurarCarros::carroActual();
    return c && !c->bloqueado && c->id == ConfigurarCarros::idCarroFijo && ConfigurarCarros::tipoPendiente != 0 &&
           variablesGolbales::puedeComprar && variablesGolbales::costoEquipar < PerfilJugador::credito;
}

void botonConfigura::equipar() {
    carro* c = ConfigurarCarros::carroActual();
    if (!c) return;
    if (puedeEquipar()) {
        PerfilJugador::sumarCredito(-static_cast<long long>(variablesGolbales::costoEquipar));
        // Only the item that was priced and paid is committed; any other preview on the
        // car goes back to what it was.
        const int modo = ConfigurarCarros::tipoPendiente;
        *fijo(modo) = *campo(*c, modo);
        if (modo == kParachoques) ConfigurarCarros::materialParacFijo = c->idMateriaParachoques;
        ConfigurarCarros::restaurarSnapshot();
        reconstruirRines();
        ConfigurarCarros::MensajeConfirma = 0;
        ConfigurarCarros::tipoPendiente = 0;
        variablesGolbales::costoEquipar = 0;
        ConfigurarCarros::guardarPerfil();
        return;
    }
    juego::reparacionActivo = juego::paraChoquesActivo = juego::nitroActivo = false;
    ConfigurarCarros::restaurarSnapshot();
    ConfigurarCarros::tipoPendiente = 0;
    variablesGolbales::costoEquipar = 0;
    reconstruirRines();
    parachoques::cambiarParachoques = true;
}

int botonConfigura::precioMejora() {
    const Item i = itemComprometido();
    if (!valido(i)) return -1;
    return costo::precioMejoraItem(precio(i), nivel(i));
}

bool botonConfigura::puedeMejorar() {
    const int p = precioMejora();
    return p >= 0 && p < PerfilJugador::credito;
}

void botonConfigura::mejorar() {
    if (!puedeMejorar()) return;
    const Item i = itemComprometido();
    const int p = precioMejora();
    switch (i.modo) {
    case kReparacion:
        PerfilJugador::MiReparacion[i.k].nivel += 1;
        break;
    case kNitro:
        PerfilJugador::MiNitro[i.k].nivel += 1;
        break;
    default:
        PerfilJugador::MiParaChoques[i.k].nivel += 1;
        break;
    }
    PerfilJugador::sumarCredito(-static_cast<long long>(p));
}

void botonConfigura::probar() {
    const float t = ConfigurarCarros::tiempo;
    switch (ConfigurarCarros::modoActual) {
    case kParachoques:
        juego::paraChoquesActivo = !juego::paraChoquesActivo;
        parachoques::cambiarParachoques = true;
        ConfigurarCarros::limiteDeTiempo = t + 6;
        break;
    case kNitro:
        manejadorNitro::nuevoNitro = true;
        juego::nitroActivo = true;
        ConfigurarCarros::limiteDeTiempo = t + 3;
        break;
    case kReparacion:
        manejadorReparacion::nuevoReparacion = true;
        juego::reparacionActivo = true;
        ConfigurarCarros::limiteDeTiempo = t + 1;
        break;
    default:
        break;
    }
}
