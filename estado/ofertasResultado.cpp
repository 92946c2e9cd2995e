#include "estado/ofertasResultado.h"

#include "estado/Carrera.h"
#include "estado/Garaje.h"
#include "estado/Perfil.h"
#include "estado/PerfilJugador.h"
#include "estado/Precios.h"
#include "estado/costo.h"
#include "platform/core/Scene.h"

#include <algorithm>

namespace {

// The car comes back as the garage's repair leaves it, upgrades included, whichever race
// offers the retry.
void repararCarro() {
    registroCarro* c = garaje.carroSeleccionado();
    carrera.vida = c ? costo::vidaReparada(*c) : carrera.vidaBase;
    if (c) c->resitenciaActual = static_cast<float>(carrera.vida);
}

// The load replaces the race screen at once when asked between frames, so it comes last.
void guardarYRecargar(const std::string& escena) {
    PerfilJugador::guardarPerfil();
    Scenes::load(escena);
}

} // namespace

namespace ofertasResultado {

// Each offer is spent by its first tap until the screen it reloads is shown: two fingers in
// one frame pay once.
void repetirConCreditos(std::string escena) {
    if (Scenes::loadPending() || !perfil.alcanzaPara(precios.costoReparar)) return;
    repararCarro();
    PerfilJugador::sumarCredito(-static_cast<long long>(precios.costoReparar));
    guardarYRecargar(escena);
}

void repetirConReparacion(std::string escena) {
    if (Scenes::loadPending() || !(perfil.reparacionRapida > 0.99f)) return;
    repararCarro();
    perfil.reparacionRapida -= 1;
    guardarYRecargar(escena);
}

void repetirConOtroCarro(std::string escena) {
    if (Scenes::loadPending()) return;
    const auto& lista = garaje.listaIdCArros;
    const int limite = std::min(perfil.limiteCarrosDesbloqueados, static_cast<int>(lista.size()));
    for (int i = 0; i < limite; ++i) {
        if (i == garaje.actual) continue;
        const int id = lista[static_cast<std::size_t>(i)];
        if (id < 0 || id >= static_cast<int>(perfil.MiCarro.size())) continue;
        const registroCarro& c = perfil.MiCarro[static_cast<std::size_t>(id)];
        if (c.bloqueado || !(c.resitenciaActual > 0)) continue;
        garaje.actual = i;
        // The reload rebuilds the browser's list around the profile's car, so the profile
        // must name the car chosen here.
        perfil.modeloCarro = id;
        guardarYRecargar(escena);
        return;
    }
}

} // namespace ofertasResultado
