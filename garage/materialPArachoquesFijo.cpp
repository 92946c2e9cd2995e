#include "garage/materialPArachoquesFijo.h"

#include "estado/Garaje.h"
#include "estado/Global.h"
#include "estado/Perfil.h"
#include "estado/PerfilJugador.h"
#include "estado/variablesGolbales.h"
#include "garage/NavegarCarros.h"
#include "platform/render/Render.h"

void materialPArachoquesFijo::update() {
    if (!perfil.juegoActivo) cambiarMaterial();
    if (materialParachoquesActual < 1 || materialParachoquesActual > 6) return;
    // The bumper model comes and goes with the power-up; each new one takes the finish.
    const Color acabado = materiales[static_cast<std::size_t>(materialParachoquesActual - 1)];
    for (MeshRenderer* r : getComponentsInChildren<MeshRenderer>())
        for (Material& m : r->materials)
            if (m.getColor("_BaseColor") != acabado) m.setColor("_BaseColor", acabado);
}

void materialPArachoquesFijo::cambiarMaterial() {
    int acabado = 3;
    if (global.modoJuego != ModoJuego::JuegoRapido) {
        const registroCarro* c = garaje.carroSeleccionado();
        if (!c) return;
        acabado = c->idMateriaParachoques;
    }
    if (acabado < 1 || acabado > 6) return;
    materialParachoquesActual = acabado;
}
