#include "garage/compraCarro.h"

#include "garage/Item.h"
#include "garage/NavegarCarros.h"
#include "garage/menuCompra.h"
#include "localisation/idiomaV2.h"
#include "estado/Mensajes.h"
#include "platform/services/Log.h"
#include "platform/ui/Ui.h"
#include "profile/PerfilJugador.h"
#include "profile/costo.h"
#include "race/carro.h"
#include "race/variablesGolbales.h"

#include <optional>

namespace {

std::optional<int> precioDelDia(const carro& c) {
    if (c.id < 0 || c.id >= static_cast<int>(costo::carro.size())) return std::nullopt;
    return costo::carro[static_cast<size_t>(c.id)];
}

bool alcanza(const carro& c) {
    const auto precio = precioDelDia(c);
    return c.bloqueado && precio && *precio < PerfilJugador::credito;
}

} // namespace

void compraCarro::update() {
    if (NavegarCarros::mensajeCompra != 2 || !dialogo) return;
    const carro* c = NavegarCarros::carroSeleccionado();
    const auto precio = c ? precioDelDia(*c) : std::nullopt;
    if (!c || !c->bloqueado || !precio) {
        // Nothing on the stand to buy: the message has nothing to say.
        cancelar();
        return;
    }
    bool otroIdioma = false;
    if (traducciones) {
        const std::string antes = idiomaV2::idiomaActual;
        traducciones->seguirIdiomaDelJuego(PerfilJugador::miIdioma);
        otroIdioma = antes != idiomaV2::idiomaActual;
    }
    const bool puede = alcanza(*c);
    const Item item(c->id, "comprarCarro", puede ? "confirmarCompra" : "sinCreditos", *precio);
    if (otroIdioma || !dialogo->v_itemActual || !(*dialogo->v_itemActual == item)) {
        dialogo->setItem(item);
        // The dialog's fixed words too, in the language just followed.
        dialogo->gameObject()->broadcastMessage(mensajes::actualizarTexto);
    }
    dialogo->setTotalMonedas(PerfilJugador::credito, 0);
    if (dialogo->v_botonComprar) dialogo->v_botonComprar->interactable = puede;
}

void compraCarro::comprar(int idCarro) {
    carro* c = NavegarCarros::carroSeleccionado();
    // A second tap, or an announcement for a car no longer on offer, buys nothing.
    if (NavegarCarros::mensajeCompra != 2 || !c || c->id != idCarro || !c->bloqueado) return;
    if (!alcanza(*c)) {
        Log::write("compraCarro: not enough credits for car " + std::to_string(idCarro));
        return;
    }
    if (!navegador) {
        Log::write("compraCarro: no car browser to complete the purchase");
        return;
    }
    navegador->comprarCarro();
    if (!c->bloqueado) NavegarCarros::mensajeCompra = 0;
}

void compraCarro::cancelar() {
    NavegarCarros::mensajeCompra = 0;
    variablesGolbales::costoEquipar = 0;
}
