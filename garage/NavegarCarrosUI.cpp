#include "garage/NavegarCarrosUI.h"

#include "estado/costo.h"
#include "garage/NavegarCarros.h"
#include "platform/ui/Ui.h"

#include "estado/Garaje.h"
#include "estado/Precios.h"
#include <string>

void NavegarCarrosUI::awake() {
    navegarCarros = getComponent<NavegarCarros>();
    ActualizarUI();
}

void NavegarCarrosUI::ActualizarUI() {
    const registroCarro* c = garaje.carroSeleccionado();
    const bool enVenta = c && c->bloqueado;
    if (const auto precio = enVenta ? precios.precioCarro(c->id) : std::nullopt; precio && PrecioText)
        PrecioText->text = std::to_string(*precio);
    if (PrecioVistaPrevia) {
        PrecioVistaPrevia->alpha = enVenta ? 1.0f : 0.0f;
        PrecioVistaPrevia->interactable = enVenta;
        PrecioVistaPrevia->blocksRaycasts = enVenta;
    }
}
