#include "menus/PantallaCarga.h"

#include "estado/Mensajes.h"
#include "menus/Mensajes.h"
#include "platform/ui/Ui.h"

#include <cmath>
#include <cstdio>

std::string PantallaCarga::porcentaje(float relleno) {
    char buf[16];
    // Rounds to the nearest whole percent, so 0.04 shows as "04%".
    std::snprintf(buf, sizeof buf, "%02d%%", static_cast<int>(std::lround(relleno * 100)));
    return buf;
}

void PantallaCarga::MostrarCarga() {
    frecuencia = duracion / 30;
    if (CargandoImage) CargandoImage->setFillAmount(0);
    if (PorcentajeText) PorcentajeText->text = porcentaje(0);
    if (ContinuarButton) ContinuarButton->interactable = false;
    cancelInvoke(mensajes::cargando);
    // The menu runs on unscaled time only while a race is paused; here scaled time runs.
    invokeRepeating(mensajes::cargando, 0, frecuencia);
}

void PantallaCarga::cargando() {
    const float relleno = CargandoImage ? CargandoImage->fillAmount() : 1;
    if (relleno > 0.99f) {
        cancelInvoke(mensajes::cargando);
        if (ContinuarButton) ContinuarButton->interactable = true;
        return;
    }
    CargandoImage->setFillAmount(relleno + frecuencia);
    if (PorcentajeText) PorcentajeText->text = porcentaje(CargandoImage->fillAmount());
}

void PantallaCarga::OnClickContinuar() {
    sendMessage(mensajes::hideMenu);
    cancelInvoke(mensajes::cargando);
}
