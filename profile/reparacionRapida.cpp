#include "profile/reparacionRapida.h"

#include "estado/Mensajes.h"
#include "garage/ConfigurarCarros.h"
#include "garage/NavegarCarros.h"
#include "platform/core/Numeric.h"
#include "profile/PerfilJugador.h"
#include "profile/costo.h"
#include "race/carro.h"

float reparacionRapida::vidaReparada(const carro& c) {
    return static_cast<float>(
        truncToInt(c.resitencia * (1 + 0.25f * static_cast<float>(c.nivelResistencia))));
}

// A car that a repair would not improve takes none: it would only cost a repair or credits.
bool reparacionRapida::necesitaReparacion() {
    const carro* c = NavegarCarros::carroSeleccionado();
    return c && !c->bloqueado && c->resitenciaActual < vidaReparada(*c);
}

bool reparacionRapida::puedeRepararRapido() {
    return necesitaReparacion() && PerfilJugador::reparacionRapida > 0.99f;
}

bool reparacionRapida::puedeRepararConCreditos() {
    return necesitaReparacion() && PerfilJugador::credito >= costo::costoReparar;
}

void reparacionRapida::reparar() {
    carro* c = NavegarCarros::carroSeleccionado();
    PerfilJugador::reparacionRapida -= 1;
    c->resitenciaActual = vidaReparada(*c);
}

void reparacionRapida::repararRapido() {
    if (!puedeRepararRapido()) return;
    reparar();
    sendMessage(mensajes::hideMenu);
}

void reparacionRapida::tocar() {
    if (!necesitaReparacion()) return;
    if (puedeRepararRapido())
        reparar();
    else
        ConfigurarCarros::menuReparacionVisible = true;
}

void reparacionRapida::salirDeMenuReparacion() {
    ConfigurarCarros::menuReparacionVisible = false;
}

void reparacionRapida::repararConCreditos() {
    if (!puedeRepararConCreditos()) return;
    carro* c = NavegarCarros::carroSeleccionado();
    c->resitenciaActual = vidaReparada(*c);
    // A repair is paid for and that is all: it grants no level reward.
    PerfilJugador::credito -= costo::costoReparar;
    ConfigurarCarros::menuReparacionVisible = false;
    ConfigurarCarros::guardarPerfil();
    sendMessage(mensajes::hideMenu);
}
