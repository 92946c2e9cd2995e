#include "monetisation/tarjetaAnuncio.h"

#include "platform/core/GameObject.h"
#include "platform/ui/BackKey.h"
#include "platform/ui/Ui.h"

#include <cmath>

bool tarjetaAnuncio::mostrando() const {
    const LocalAds* l = Ads::local();
    return l && l->current() && l->current()->id == show;
}

void tarjetaAnuncio::start() {
    BackKey::openPanel(*this, [this] {
        if (!mostrando()) return true;
        const auto& s = *Ads::local()->current();
        if (s.kind == LocalAds::Kind::Rewarded)
            saltar();
        else
            cerrarAnuncio();
        return false;
    });
    update();
}

void tarjetaAnuncio::update() {
    if (!mostrando()) return;
    const auto& s = *Ads::local()->current();
    const int segundos = static_cast<int>(std::ceil(s.remaining()));
    if (cuenta && textoCuenta) cuenta->text = textoCuenta(segundos);
    if (progreso) progreso->setFillAmount(s.seconds > 0 ? std::min(1.0f, s.elapsed / s.seconds) : 1.0f);
    if (cerrar) cerrar->setActive(s.kind == LocalAds::Kind::Rewarded || s.closable());
}

void tarjetaAnuncio::saltar() {
    if (mostrando()) Ads::local()->skip();
}

void tarjetaAnuncio::cerrarAnuncio() {
    if (mostrando()) Ads::local()->close();
}

void tarjetaAnuncio::onDestroy() {
    BackKey::closePanel(*this);
    // Its screen was left with the card still up: the player did not watch to the end.
    if (mostrando()) Ads::local()->abandon();
}
