#include "garage/compraCarro.h"

#include "estado/Mensajes.h"
#include "estado/PerfilJugador.h"
#include "estado/costo.h"
#include "estado/variablesGolbales.h"
#include "garage/Item.h"
#include "garage/NavegarCarros.h"
#include "garage/menuCompra.h"
#include "platform/services/Log.h"
#include "platform/ui/Ui.h"

#include "estado/Garaje.h"
#include "estado/Global.h"
#include "estado/Perfil.h"
#include "estado/Precios.h"
#include "estado/Traduccion.h"
#include <optional>

namespace {

std::optional<int> precioDelDia(const registroCarro& c) {
    return precios.precioCarro(c.id);
}

bool alcanza(const registroCarro& c) {
    const auto precio = precioDelDia(c);
    return c.bloqueado && precio && perfil.alcanzaPara(*precio);
}

} // namespace

void compraCarro::update() {
    if (garaje.mensajeCompra != 2 || !dialogo) return;
    const registroCarro* c = garaje.carroSeleccionado();
    const auto precio = c ? precioDelDia(*c) : std::nullopt;
    if (!c || !c->bloqueado || !precio) {
        // Nothing on the stand to buy: the message has nothing to say.
        cancelar();
        return;
    }
    bool otroIdioma = false;
    if (GameObject* t = traducciones.get()) {
        const std::string antes = traduccion.idiomaActual;
        t->sendMessage(mensajes::seguirIdiomaDelJuego, perfil.miIdioma);
        otroIdioma = antes != traduccion.idiomaActual;
    }
    const bool puede = alcanza(*c);
    const Item item(c->id, "comprarCarro", puede ? "confirmarCompra" : "sinCreditos", *precio);
    if (otroIdioma || !dialogo->v_itemActual || !(*dialogo->v_itemActual == item)) {
        dialogo->setItem(item);
        // The dialog's fixed words too, in the language just followed.
        dialogo->gameObject()->broadcastMessage(mensajes::actualizarTexto);
    }
    dialogo->setTotalMonedas(perfil.credito, 0);
    if (dialogo->v_botonComprar) dialogo->v_botonComprar->interactable = puede;
}

void compraCarro::comprar(int idCarro) {
    registroCarro* c = garaje.carroSeleccionado();
    // A second tap, or an announcement for a car no longer on offer, buys nothing.
    if (garaje.mensajeCompra != 2 || !c || c->id != idCarro || !c->bloqueado) return;
    if (!alcanza(*c)) {
        Log::warn("compraCarro", "not enough credits for car " + std::to_string(idCarro));
        return;
    }
    if (!navegador) {
        Log::warn("compraCarro", "no car browser to complete the purchase");
        return;
    }
    navegador->comprarCarro();
    if (!c->bloqueado) garaje.mensajeCompra = 0;
}

void compraCarro::cancelar() {
    garaje.mensajeCompra = 0;
    global.costoEquipar = 0;
}
