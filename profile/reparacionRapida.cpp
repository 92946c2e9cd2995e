#include "profile/reparacionRapida.h"

#include "estado/Garaje.h"
#include "estado/Mensajes.h"
#include "estado/Perfil.h"
#include "estado/PerfilJugador.h"
#include "estado/Precios.h"
#include "estado/costo.h"
#include "estado/textosMenu.h"
#include "platform/core/Numeric.h"

float reparacionRapida::vidaReparada(const registroCarro& c) {
    return static_cast<float>(costo::vidaReparada(c));
}

// A car that a repair would not improve takes none: it would only cost a repair or credits.
bool reparacionRapida::necesitaReparacion() {
    const registroCarro* c = garaje.carroSeleccionado();
    return c && !c->bloqueado && c->resitenciaActual < vidaReparada(*c);
}

bool reparacionRapida::puedeRepararRapido() {
    return necesitaReparacion() && perfil.reparacionRapida > 0.99f;
}

bool reparacionRapida::puedeRepararConCreditos() {
    return necesitaReparacion() && perfil.alcanzaPara(precios.costoReparar);
}

void reparacionRapida::reparar() {
    registroCarro* c = garaje.carroSeleccionado();
    perfil.reparacionRapida -= 1;
    c->resitenciaActual = vidaReparada(*c);
}

void reparacionRapida::repararRapido() {
    if (!puedeRepararRapido()) return;
    reparar();
    sendMessage(mensajes::hideMenu);
}

std::string reparacionRapida::porQueNoRepara() {
    const registroCarro* c = garaje.carroSeleccionado();
    if (!c) return "";
    if (c->bloqueado) return textosMenu::texto("compraPrimero");
    if (!necesitaReparacion()) return textosMenu::texto("sinDano");
    return "";
}

void reparacionRapida::tocar() {
    if (!necesitaReparacion()) {
        garaje.avisar(porQueNoRepara());
        return;
    }
    if (puedeRepararRapido())
        reparar();
    else
        garaje.menuReparacionVisible = true;
}

void reparacionRapida::salirDeMenuReparacion() {
    garaje.menuReparacionVisible = false;
}

void reparacionRapida::repararConCreditos() {
    if (!puedeRepararConCreditos()) return;
    registroCarro* c = garaje.carroSeleccionado();
    c->resitenciaActual = vidaReparada(*c);
    // A repair is paid for and that is all: it grants no level reward.
    perfil.credito -= precios.costoReparar;
    garaje.menuReparacionVisible = false;
    garaje.guardarPerfil();
    sendMessage(mensajes::hideMenu);
}
