#include "monetisation/dialogoTiendaLocal.h"

#include "platform/core/GameObject.h"
#include "platform/services/Purchases.h"
#include "platform/ui/BackKey.h"
#include "platform/ui/Ui.h"

void dialogoTiendaLocal::update() {
    LocalStore* tienda = Purchases::local();
    const bool preguntando = tienda && tienda->asking();
    if (preguntando && pregunta && textoPregunta) pregunta->text = textoPregunta(tienda->asking()->id);
    if (preguntando == abierto_) return;
    abierto_ = preguntando;
    if (panel) panel->setActive(abierto_);
    if (abierto_)
        BackKey::openPanel(*this, [this] {
            cancelar();
            return false;
        });
    else
        BackKey::closePanel(*this);
}

void dialogoTiendaLocal::confirmar() {
    if (LocalStore* t = Purchases::local()) t->confirm();
    update();
}

void dialogoTiendaLocal::cancelar() {
    if (LocalStore* t = Purchases::local()) t->cancel();
    update();
}

void dialogoTiendaLocal::onDestroy() {
    BackKey::closePanel(*this);
    // A question left open when the screen goes is a no.
    if (abierto_)
        if (LocalStore* t = Purchases::local()) t->cancel();
}
