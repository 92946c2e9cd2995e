/*
 * Reads the selected car and, while it is locked, writes its table price and opens the panel;
 * otherwise it closes the panel and leaves the old text in place.
 */
#include "garage/NavegarCarrosUI.h"

#include "garage/NavegarCarros.h"
#include "platform/ui/Ui.h"
#include "profile/costo.h"
#include "race/carro.h"

#include <string>

void NavegarCarrosUI::awake() {
    navegarCarros = getComponent<NavegarCarros>();
    ActualizarUI();
}

void NavegarCarrosUI::ActualizarUI() {
    const carro* c = NavegarCarros::carroSeleccionado();
    const bool enVenta = c && c->bloqueado;
    if (enVenta && PrecioText && c->id < static_cast<int>(costo::carro.size()))
        PrecioText->text = std::to_string(costo::carro[c->id]);
    if (PrecioVistaPrevia) {
        // Alpha alone would leave an invisible panel catching taps, so input is switched with it.
        PrecioVistaPrevia->alpha = enVenta ? 1.0f : 0.0f;
        PrecioVistaPrevia->interactable = enVenta;
        PrecioVistaPrevia->blocksRaycasts = enVenta;
    }
}
