#include "profile/mejoraPerfil.h"
#include "platform/core/ProcessState.h"

#include "estado/Global.h"
#include "estado/Perfil.h"
#include "estado/PerfilJugador.h"
#include "estado/Precios.h"
#include "estado/costo.h"
#include "estado/variablesGolbales.h"
#include "platform/ui/Ui.h"
#include "profile/iconoMejora.h"

namespace {
constexpr int kBlanco = 17;
constexpr int kGris = 18;
} // namespace

bool mejoraPerfil::valida(int k) {
    return k >= 0 && k < static_cast<int>(perfil.mejoraPerfil.size()) &&
           k < static_cast<int>(precios.mejoraPerfil.size());
}

bool mejoraPerfil::comprada(int k) {
    return valida(k) && !perfil.mejoraPerfil[static_cast<size_t>(k)].bloqueado;
}

void mejoraPerfil::awake() {
    if (!imagen) imagen = getComponent<Image>();
    colorear();
}

void mejoraPerfil::update() {
    colorear();
}

void mejoraPerfil::colorear() {
    if (!imagen || !valida(idMejora)) return;
    const size_t c = comprada(idMejora) ? kBlanco : kGris;
    if (c < global.colorPintura.size()) imagen->color = global.colorPintura[c];
}

void mejoraPerfil::seleccionar() {
    // A button that shows no skill would index the price, icon and text tables.
    if (!ofrecida(idMejora)) return;
    perfil.idIcono = idMejora;
    global.costoEquipar = precios.mejoraPerfil[static_cast<size_t>(idMejora)];
    perfil.mensajeMejora = 2;
}

void mejoraPerfil::comprarMejora() {
    const int k = perfil.idIcono;
    if (!ofrecida(k) || comprada(k)) return;
    const int precio = precios.mejoraPerfil[static_cast<size_t>(k)];
    if (!perfil.alcanzaPara(precio)) return;
    perfil.mejoraPerfil[static_cast<size_t>(k)].bloqueado = false;
    perfil.credito -= precio;
    // The save recomputes the skill values, so the skill acts from the next race on.
    PerfilJugador::guardarPerfil();
}
