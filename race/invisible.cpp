#include "race/invisible.h"

#include "estado/Carrera.h"
#include "estado/Perfil.h"
#include "estado/PerfilJugador.h"
#include "platform/render/Render.h"
#include "race/Mensajes.h"
#include "race/juego.h"

void invisible::start() {
    invokeRepeating(mensajes::actualizarTransparencia, 0, 0.1f);
}

void invisible::actualizarTransparencia() {
    if (!perfil.juegoActivo) return;
    Color color;
    if (carrera.modoCamara == 0)
        color = {1, 1, 1, 1};
    else if (carrera.modoCamara == 1)
        color = {1, 1, 1, 0.08f};
    else
        return;
    if (auto* r = getComponent<MeshRenderer>())
        for (Material& m : r->materials) m.setColor("_Color", color);
}
