#include "monetisation/compraTienda.h"

#include "estado/Perfil.h"
#include "platform/services/Log.h"
#include "platform/services/Purchases.h"
#include "platform/ui/BackKey.h"

void compraTienda::mostrarPregunta(const std::string& producto) {
    if (GameObject* t = traducciones.get()) t->sendMessage(mensajes::seguirIdiomaDelJuego, perfil.miIdioma);
    producto_ = producto;
    idioma_ = perfil.miIdioma;
    idItem_ = mostrar ? mostrar(producto) : -1;
    // The dialog's fixed words too, in the language just followed.
    if (panel) panel->broadcastMessage(mensajes::actualizarTexto);
}

void compraTienda::update() {
    LocalStore* tienda = Purchases::local();
    const auto& pregunta = tienda ? tienda->asking() : std::nullopt;
    if (pregunta && abierto_ && (pregunta->id != producto_ || perfil.miIdioma != idioma_)) {
        mostrarPregunta(pregunta->id);
        if (idItem_ < 0) cancelar();
        return;
    }
    if (pregunta.has_value() == abierto_) return;
    abierto_ = pregunta.has_value();
    if (panel) panel->setActive(abierto_);
    if (abierto_) {
        mostrarPregunta(pregunta->id);
        if (idItem_ < 0) {
            // Nothing the dialog can show is nothing the player can agree to.
            Log::warn("compraTienda",
                      "the shop has no item for '" + pregunta->id + "'; the store is told no");
            cancelar();
            return;
        }
        BackKey::openPanel(*this, [this] {
            cancelar();
            return false;
        });
    } else {
        producto_.clear();
        idItem_ = -1;
        BackKey::closePanel(*this);
    }
}

void compraTienda::comprar(int idItem) {
    LocalStore* tienda = Purchases::local();
    // A second tap, or an announcement for another item than the one asked about, buys nothing.
    if (!tienda || !tienda->asking() || !abierto_ || tienda->asking()->id != producto_ || idItem != idItem_) {
        Log::warn("compraTienda", "item " + std::to_string(idItem) + " is not the one the store asks about");
        return;
    }
    tienda->confirm();
    update();
}

void compraTienda::cancelar() {
    if (LocalStore* t = Purchases::local()) t->cancel();
    update();
}

void compraTienda::onDestroy() {
    BackKey::closePanel(*this);
    // A question left open when the screen goes is a no.
    if (abierto_)
        if (LocalStore* t = Purchases::local()) t->cancel();
}
