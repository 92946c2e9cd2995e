#include "garage/botonConfigura.h"

#include "garage/ConfigurarCarros.h"
#include "garage/Mensajes.h"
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

// Everything the garage reads and writes for one kind of item.
struct Tipo {
    int modo, primero, cuantos;
    int carro::*campo;
    int* fijo;
    const std::vector<int>& (*precios)();
    // Items in the profile's list.
    std::size_t (*largo)();
    bool (*bloqueado)(int k);
    int (*nivel)(int k);
};

template <class T> std::size_t largoDe(const std::vector<T>& v) {
    return v.size();
}

const Tipo tipos[] = {
    {kPintura, 0, 20, &carro::idColor, &ConfigurarCarros::colorFijo, []() -> const std::vector<int>& { return costo::pintura; },
     [] { return std::min(largoDe(PerfilJugador::miColor), variablesGolbales::colorPintura.size()); },
     [](int k) { return PerfilJugador::miColor[k].bloqueado; }, [](int) { return 0; }},
    {kRin, 20, 20, &carro::idRin, &ConfigurarCarros::rinFijo, []() -> const std::vector<int>& { return costo::rin; },
     [] {
         return std::min(largoDe(PerfilJugador::miRin), static_cast<std::size_t>(std::max(PerfilJugador::limiteDeRines, 0)));
     },
     [](int k) { return PerfilJugador::miRin[k].bloqueado; }, [](int) { return 0; }},
    {kReparacion, 50, 12, &carro::idReparacion, &ConfigurarCarros::reparacionFijo,
     []() -> const std::vector<int>& { return costo::reparacion; }, [] { return largoDe(PerfilJugador::MiReparacion); },
     [](int k) { return PerfilJugador::MiReparacion[k].bloqueado; },
     [](int k) { return PerfilJugador::MiReparacion[k].nivel; }},
    {kNitro, 70, 6, &carro::idNitro, &ConfigurarCarros::nitroFijo, []() -> const std::vector<int>& { return costo::nitro; },
     [] { return largoDe(PerfilJugador::MiNitro); }, [](int k) { return PerfilJugador::MiNitro[k].bloqueado; },
     [](int k) { return PerfilJugador::MiNitro[k].nivel; }},
    {kParachoques, 80, 8, &carro::idParachoques, &ConfigurarCarros::parachoquesFijo,
     []() -> const std::vector<int>& { return costo::parachoques; }, [] { return largoDe(PerfilJugador::MiParaChoques); },
     [](int k) { return PerfilJugador::MiParaChoques[k].bloqueado; },
     [](int k) { return PerfilJugador::MiParaChoques[k].nivel; }},
};

const Tipo* tipo(int modo) {
    for (const Tipo& t : tipos)
        if (t.modo == modo) return &t;
    return nullptr;
}

int* campo(carro& c, int modo) {
    const Tipo* t = tipo(modo);
    return t ? &(c.*(t->campo)) : nullptr;
}

int* fijo(int modo) {
    const Tipo* t = tipo(modo);
    return t ? t->fijo : nullptr;
}

// The garage car shows a kit working for a moment.
void verNitro() {
    manejadorNitro::nuevoNitro = true;
    juego::nitroActivo = true;
    ConfigurarCarros::limiteDeTiempo = ConfigurarCarros::tiempo + 3;
}
void verReparacion() {
    manejadorReparacion::nuevoReparacion = true;
    juego::reparacionActivo = true;
    ConfigurarCarros::limiteDeTiempo = ConfigurarCarros::tiempo + 1;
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
    for (const Tipo& t : tipos)
        if (idBoton >= t.primero && idBoton < t.primero + t.cuantos) return {t.modo, idBoton - t.primero};
    return {};
}

bool botonConfigura::valido(Item i) {
    const Tipo* t = tipo(i.modo);
    if (!t || i.k < 0) return false;
    const auto k = static_cast<std::size_t>(i.k);
    return k < t->largo() && k < t->precios().size();
}

bool botonConfigura::bloqueado(Item i) {
    return !valido(i) || tipo(i.modo)->bloqueado(i.k);
}

int botonConfigura::nivel(Item i) {
    return valido(i) ? tipo(i.modo)->nivel(i.k) : 0;
}

int botonConfigura::precio(Item i) {
    return valido(i) ? tipo(i.modo)->precios()[static_cast<std::size_t>(i.k)] : 0;
}

void botonConfigura::start() {
    if (!imagen) imagen = getComponent<Image>();
    const Item i = item(idBoton);
    if (imagen && i.modo == kPintura && i.k < static_cast<int>(variablesGolbales::colorPintura.size()))
        imagen->color = variablesGolbales::colorPintura[i.k];
    if (!costo::tablasListas()) costo::Inicializar();
    invokeRepeating(mensajes::actualizarBoton, 0, 0.3f);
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
        verReparacion();
        break;
    case kNitro:
        verNitro();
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
    if (i.modo == kReparacion)
        PerfilJugador::MiReparacion[i.k].nivel += 1;
    else if (i.modo == kNitro)
        PerfilJugador::MiNitro[i.k].nivel += 1;
    else
        PerfilJugador::MiParaChoques[i.k].nivel += 1;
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
        verNitro();
        break;
    case kReparacion:
        verReparacion();
        break;
    default:
        break;
    }
}
