#include "garage/cauchos.h"
#include "platform/core/ProcessState.h"

#include "components/PuntoDeMontajeV2.h"
#include "estado/variablesGolbales.h"
#include "garage/NavegarCarros.h"

#include "estado/Garaje.h"
#include "estado/Global.h"
#include <string>

int cauchos::rinElegido() {
    if (global.modoJuego == ModoJuego::JuegoRapido) return 5;
    const registroCarro* c = garaje.carroSeleccionado();
    const int n = c ? c->idRin + 1 : 1;
    return n >= 2 && n <= 20 ? n : 1;
}

void cauchos::cargarRines() {
    rinActual = rinElegido();
    garaje.totalRuedas += 1;
    if (garaje.totalRuedas > 3) garaje.cambiarRin = false;
    // Rim template n is catalogue entry "100 + n" of the car's rims.
    if (auto* punto = getComponent<PuntoDeMontajeV2>()) punto->montar(std::to_string(100 + rinActual));
}

void cauchos::ActualizarRuedas(const std::string& rin) {
    int n = 0;
    try {
        // Text that is no number, or one too large for int, leaves the wheel as it is.
        n = std::stoi(rin);
    } catch (...) {
        return;
    }
    if (n < 0 || n >= 20) return;
    // The text counts from 0, so "4" mounts "105", the same entry as a car rim of 4.
    if (auto* punto = getComponent<PuntoDeMontajeV2>()) punto->montar(std::to_string(101 + n));
}
