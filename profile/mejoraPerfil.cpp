/*
 * Colours a skill button by whether its skill is bought, and handles choosing and buying.
 * seleccionar stores the skill in iconoMejora::idIcono, and comprarMejora buys the one found
 * there, whichever button calls it, so a selection has to come first.
 */
#include "profile/mejoraPerfil.h"
#include "platform/core/ProcessState.h"

#include "platform/ui/Ui.h"
#include "profile/PerfilJugador.h"
#include "profile/costo.h"
#include "profile/iconoMejora.h"
#include "race/variablesGolbales.h"

int mejoraPerfil::mensajeMejora = 0;

namespace {
constexpr int kBlanco = 17;
constexpr int kGris = 18;
} // namespace

bool mejoraPerfil::valida(int k) {
    // Both tables must hold k, since a purchase reads the price from one and the lock from the
    // other.
    return k >= 0 && k < static_cast<int>(PerfilJugador::mejoraPerfil.size()) &&
           k < static_cast<int>(costo::mejoraPerfil.size());
}

bool mejoraPerfil::comprada(int k) {
    return valida(k) && !PerfilJugador::mejoraPerfil[static_cast<size_t>(k)].bloqueado;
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
    // While the palette is too short for the index, the image keeps its colour.
    if (c < variablesGolbales::colorPintura.size()) imagen->color = variablesGolbales::colorPintura[c];
}

void mejoraPerfil::seleccionar() {
    // A button that shows no skill would index the price, icon and text tables.
    if (!valida(idMejora)) return;
    iconoMejora::idIcono = idMejora;
    variablesGolbales::costoEquipar = costo::mejoraPerfil[static_cast<size_t>(idMejora)];
    mensajeMejora = 2;
}

void mejoraPerfil::comprarMejora() {
    const int k = iconoMejora::idIcono;
    // With no selection idIcono is -1 and fails valida; testing comprada keeps a second tap from
    // charging again.
    if (!valida(k) || comprada(k)) return;
    const int precio = costo::mejoraPerfil[static_cast<size_t>(k)];
    if (PerfilJugador::credito < precio) return;
    PerfilJugador::mejoraPerfil[static_cast<size_t>(k)].bloqueado = false;
    PerfilJugador::credito -= precio;
    // The save recomputes the skill values, so the skill acts from the next race on.
    PerfilJugador::guardarPerfil();
}

void mejoraPerfil::restablecer() {
    mensajeMejora = 0;
    // The selection goes too, so a purchase does nothing until another skill is chosen.
    iconoMejora::restablecer();
}

namespace {
[[maybe_unused]] const bool registradoEstado = ProcessState::add({"mejoraPerfil", &mejoraPerfil::restablecer, {}});
} // namespace
