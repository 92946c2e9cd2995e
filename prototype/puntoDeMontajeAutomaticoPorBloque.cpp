#include "prototype/puntoDeMontajeAutomaticoPorBloque.h"

#include "estado/Mensajes.h"
#include "platform/core/GameObject.h"
#include "prototype/puntoDeMontaje.h"

void puntoDeMontajeAutomaticoPorBloque::start() {
    if (v_usarRango) {
        v_listaID.clear();
        for (int i = v_min; i < v_max; ++i) v_listaID.push_back(i);
    }
    for (puntoDeMontaje* p : getComponentsInChildren<puntoDeMontaje>()) p->datos = v_contenedorDatos;
    for (int id : v_listaID) broadcastMessage(mensajes::montar, id);
}
