#include "garage/NavegarCarrosUI.h"

#include "garage/NavegarCarros.h"
#include "platform/ui/Ui.h"
#include "estado/costo.h"

#include <string>
#include "estado/Precios.h"
#include "estado/Garaje.h"

void NavegarCarrosUI::awake() {
    navegarCarros = getComponent<NavegarCarros>();
    ActualizarUI();
}

void NavegarCarrosUI::ActualizarUI() {
    const registroCarro* c = garaje.carroSeleccionado();
    const bool enVenta = c && c->bloqueado;
    if (enVenta && PrecioText && c->id < static_cast<int>(precios.carro.size()))
        PrecioText->text = std::to_string(precios.carro[c->id]);
    if (PrecioVistaPrevia) {
        PrecioVistaPrevia->alpha = enVenta ? 1.0f : 0.0f;
        PrecioVistaPrevia->interactable = enVenta;
        PrecioVistaPrevia->blocksRaycasts = enVenta;
    }
}
