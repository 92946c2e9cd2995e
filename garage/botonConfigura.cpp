#include "garage/botonConfigura.h"

#include "estado/PerfilJugador.h"
#include "estado/costo.h"
#include "estado/textosMenu.h"
#include "estado/variablesGolbales.h"
#include "garage/ConfigurarCarros.h"
#include "garage/Mensajes.h"
#include "garage/NavegarCarros.h"
#include "garage/candado.h"
#include "garage/cauchos.h"
#include "garage/equipado.h"
#include "garage/infoNivelMejora.h"
#include "platform/core/Numeric.h"
#include "platform/ui/Ui.h"

#include "estado/Carrera.h"
#include "estado/Garaje.h"
#include "estado/Global.h"
#include "estado/Perfil.h"
#include "estado/Precios.h"
#include <algorithm>
#include <string>

namespace {

// Sub-menu numbers of the kinds.
constexpr int kPintura = 2, kRin = 3, kParachoques = 4, kNitro = 5, kReparacion = 6;

// Everything the garage reads and writes for one kind of item.
struct Tipo {
    int modo, primero, cuantos;
    int registroCarro::*campo;
    int* fijo;
    // A function rather than a stored reference, so the price table is looked up at the moment of
    // each call.
    const std::vector<int>& (*precios)();
    // Items in the profile's list.
    std::size_t (*largo)();
    // This and nivel index the profile list without a check, so k must have passed
    // botonConfigura::valido first.
    bool (*bloqueado)(int k);
    int (*nivel)(int k);
};

template <class T> std::size_t largoDe(const std::vector<T>& v) {
    return v.size();
}

const Tipo tipos[] = {
    {kPintura, 0, 20, &registroCarro::idColor, &garaje.colorFijo,
     []() -> const std::vector<int>& { return precios.pintura; },
     [] { return std::min(largoDe(perfil.miColor), global.colorPintura.size()); },
     [](int k) { return perfil.miColor[k].bloqueado; }, [](int) { return 0; }},
    {kRin, 20, 20, &registroCarro::idRin, &garaje.rinFijo,
     []() -> const std::vector<int>& { return precios.rin; },
     [] {
         return std::min(largoDe(perfil.miRin), static_cast<std::size_t>(std::max(perfil.limiteDeRines, 0)));
     },
     [](int k) { return perfil.miRin[k].bloqueado; }, [](int) { return 0; }},
    {kReparacion, 50, 12, &registroCarro::idReparacion, &garaje.reparacionFijo,
     []() -> const std::vector<int>& { return precios.reparacion; },
     [] { return largoDe(perfil.MiReparacion); }, [](int k) { return perfil.MiReparacion[k].bloqueado; },
     [](int k) { return perfil.MiReparacion[k].nivel; }},
    {kNitro, 70, 6, &registroCarro::idNitro, &garaje.nitroFijo,
     []() -> const std::vector<int>& { return precios.nitro; }, [] { return largoDe(perfil.MiNitro); },
     [](int k) { return perfil.MiNitro[k].bloqueado; }, [](int k) { return perfil.MiNitro[k].nivel; }},
    {kParachoques, 80, 8, &registroCarro::idParachoques, &garaje.parachoquesFijo,
     []() -> const std::vector<int>& { return precios.parachoques; },
     [] { return largoDe(perfil.MiParaChoques); }, [](int k) { return perfil.MiParaChoques[k].bloqueado; },
     [](int k) { return perfil.MiParaChoques[k].nivel; }},
};

// Null for a sub-menu without a row, including 0, which Item uses for no kind; campo and fijo pass
// that null on.
const Tipo* tipo(int modo) {
    for (const Tipo& t : tipos)
        if (t.modo == modo) return &t;
    return nullptr;
}

int* campo(registroCarro& c, int modo) {
    const Tipo* t = tipo(modo);
    return t ? &(c.*(t->campo)) : nullptr;
}

int* fijo(int modo) {
    const Tipo* t = tipo(modo);
    return t ? t->fijo : nullptr;
}

// The garage car shows a kit working for a moment.
void verNitro() {
    carrera.nuevoNitro = true;
    carrera.nitroActivo = true;
    garaje.limiteDeTiempo = garaje.tiempo + 3;
}
void verReparacion() {
    carrera.nuevoReparacion = true;
    carrera.reparacionActivo = true;
    garaje.limiteDeTiempo = garaje.tiempo + 1;
}

void reconstruirRines() {
    garaje.cambiarRin = true;
    garaje.totalRuedas = 0;
}

// The committed item of the open sub-menu, when it is a kit or a bumper.
botonConfigura::Item itemComprometido() {
    const int modo = garaje.modoActual;
    registroCarro* c = ConfigurarCarros::carroActual();
    if (!c || c->id != garaje.idCarroFijo) return {};
    if (modo != kParachoques && modo != kNitro && modo != kReparacion) return {};
    // A preview is not the committed item, and upgrading it would pay for the wrong one.
    if (*campo(*c, modo) != *fijo(modo)) return {};
    botonConfigura::Item i{modo, *fijo(modo)};
    return botonConfigura::valido(i) ? i : botonConfigura::Item{};
}

} // namespace

botonConfigura::Item botonConfigura::item(int idBoton) {
    // The ranges are half open: 19 is paint 19, while 20 is already rim 0. A negative number
    // matches no row and gives the empty item.
    for (const Tipo& t : tipos)
        if (idBoton >= t.primero && idBoton < t.primero + t.cuantos) return {t.modo, idBoton - t.primero};
    return {};
}

bool botonConfigura::valido(Item i) {
    const Tipo* t = tipo(i.modo);
    if (!t || i.k < 0) return false;
    const auto k = static_cast<std::size_t>(i.k);
    // The profile list and the price table may differ in length, and the shorter one decides: with
    // 12 kits but 10 prices, index 10 is refused.
    return k < t->largo() && k < t->precios().size();
}

bool botonConfigura::bloqueado(Item i) {
    // An item that does not exist counts as locked, and the short circuit keeps the list from
    // being indexed for it.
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
    if (imagen && i.modo == kPintura && i.k < static_cast<int>(global.colorPintura.size()))
        imagen->color = global.colorPintura[i.k];
    if (!costo::tablasListas()) costo::Inicializar();
    invokeRepeating(mensajes::actualizarBoton, 0, 0.3f);
}

void botonConfigura::actualizarBoton() {
    const Item i = item(idBoton);
    registroCarro* c = ConfigurarCarros::carroActual();
    if (!valido(i) || !c) return;
    if (auto* m = getComponentInChildren<candado>()) bloqueado(i) ? m->bloquear() : m->desBloquear();
    if (auto* m = getComponentInChildren<equipado>())
        *campo(*c, i.modo) == i.k ? m->equipar() : m->desEquipar();
    if (auto* m = getComponentInChildren<infoNivelMejora>()) m->cambiarNivel(nivel(i));
}

void botonConfigura::tocar() {
    const Item i = item(idBoton);
    registroCarro* c = ConfigurarCarros::carroActual();
    // An id outside any table is never written into the car.
    if (!valido(i) || !c || c->bloqueado) return;
    global.puedeComprar = !bloqueado(i);
    // A locked item is shown on the car all the same; the player learns at once how to get it.
    if (!global.puedeComprar) garaje.avisar(porQueBloqueado(i));
    *campo(*c, i.modo) = i.k;
    global.costoEquipar = precio(i);
    const float t = garaje.tiempo;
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
        carrera.paraChoquesActivo = true;
        garaje.cambiarParachoques = true;
        garaje.limiteDeTiempo = t + 10;
        break;
    default:
        break;
    }
    if (i.modo == kParachoques) {
        ConfigurarCarros::precioParachoques();
    } else if (i.k != *fijo(i.modo)) {
        garaje.MensajeConfirma = 1;
        garaje.tipoPendiente = i.modo;
    } else {
        garaje.MensajeConfirma = 0;
        garaje.tipoPendiente = 0;
        global.costoEquipar = 0;
    }
    // The marks of the whole row follow at once, not at their next refresh.
    if (Transform* fila = transform().parent())
        for (botonConfigura* b : fila->gameObject()->getComponentsInChildren<botonConfigura>())
            b->actualizarBoton();
}

bool botonConfigura::hayCambio() {
    const registroCarro* c = ConfigurarCarros::carroActual();
    return c && !c->bloqueado && c->id == garaje.idCarroFijo && garaje.tipoPendiente != 0;
}

bool botonConfigura::puedeEquipar() {
    return hayCambio() && global.puedeComprar && perfil.alcanzaPara(global.costoEquipar);
}

std::string botonConfigura::porQueBloqueado(Item i) {
    // Kits and bumpers are each the reward of one story level; paints and rims are drawn at
    // random from the rewards of many.
    struct Premio {
        int modo, k, nivel;
    };
    static constexpr Premio premios[] = {
        {kNitro, 1, 4},       {kNitro, 2, 11},       {kNitro, 3, 18},       {kNitro, 5, 39},
        {kParachoques, 1, 5}, {kParachoques, 2, 12}, {kParachoques, 3, 22}, {kParachoques, 4, 35},
        {kReparacion, 1, 6},  {kReparacion, 2, 13},  {kReparacion, 3, 24},  {kReparacion, 4, 28},
        {kReparacion, 5, 32}, {kReparacion, 6, 37},
    };
    for (const Premio& p : premios)
        if (p.modo == i.modo && p.k == i.k)
            return textosMenu::texto("desbloqueaNivel") + " " + std::to_string(p.nivel);
    if (i.modo == kPintura || i.modo == kRin) return textosMenu::texto("bloqueadoHistoria");
    return textosMenu::texto("bloqueado");
}

void botonConfigura::equipar() {
    registroCarro* c = ConfigurarCarros::carroActual();
    if (!c) return;
    if (puedeEquipar()) {
        PerfilJugador::sumarCredito(-static_cast<long long>(global.costoEquipar));
        // Only the item that was priced and paid is committed; any other preview on the
        // car goes back to what it was.
        const int modo = garaje.tipoPendiente;
        *fijo(modo) = *campo(*c, modo);
        if (modo == kParachoques) garaje.materialParacFijo = c->idMateriaParachoques;
        garaje.restaurarSnapshot();
        reconstruirRines();
        garaje.MensajeConfirma = 0;
        garaje.tipoPendiente = 0;
        global.costoEquipar = 0;
        garaje.guardarPerfil();
        return;
    }
    // The player is told why before the preview goes, while the item is still on the car.
    if (hayCambio()) {
        const Item pendiente{garaje.tipoPendiente, *campo(*c, garaje.tipoPendiente)};
        garaje.avisar(!global.puedeComprar ? porQueBloqueado(pendiente)
                                           : textosMenu::texto("faltanCreditos"));
    }
    carrera.reparacionActivo = carrera.paraChoquesActivo = carrera.nitroActivo = false;
    garaje.restaurarSnapshot();
    garaje.tipoPendiente = 0;
    // Nothing is pending any more, so leaving the sub-menu has nothing to confirm.
    garaje.MensajeConfirma = 0;
    global.costoEquipar = 0;
    reconstruirRines();
    garaje.cambiarParachoques = true;
}

int botonConfigura::precioMejora() {
    const Item i = itemComprometido();
    // The -1 keeps "no item" apart from a real price of 0, and puedeMejorar relies on that.
    if (!valido(i)) return -1;
    return costo::precioMejoraItem(precio(i), nivel(i));
}

bool botonConfigura::puedeMejorar() {
    const int p = precioMejora();
    return p >= 0 && perfil.alcanzaPara(p);
}

void botonConfigura::mejorar() {
    if (!puedeMejorar()) return;
    const Item i = itemComprometido();
    const int p = precioMejora();
    if (i.modo == kReparacion)
        perfil.MiReparacion[i.k].nivel += 1;
    else if (i.modo == kNitro)
        perfil.MiNitro[i.k].nivel += 1;
    else
        perfil.MiParaChoques[i.k].nivel += 1;
    PerfilJugador::sumarCredito(-static_cast<long long>(p));
    // Saved when bought, as every purchase is: a quit right after must not lose it.
    garaje.guardarPerfil();
}

void botonConfigura::probar() {
    const float t = garaje.tiempo;
    switch (garaje.modoActual) {
    case kParachoques:
        carrera.paraChoquesActivo = !carrera.paraChoquesActivo;
        garaje.cambiarParachoques = true;
        garaje.limiteDeTiempo = t + 6;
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
