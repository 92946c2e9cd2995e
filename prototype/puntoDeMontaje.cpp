#include "prototype/puntoDeMontaje.h"

#include "components/Montaje.h"
#include "platform/core/GameObject.h"
#include "platform/services/Log.h"
#include "prototype/contenedorDeObjetos.h"

#include <algorithm>

std::vector<int> puntoDeMontaje::listaObjetosValidos(int id) {
    switch (id) {
    case 0:
        return {1001, 1002, 1003, 1004, 1005, 1006, 1007};
    case 8:
        return {1601, 1602, 1603, 1604};
    case 9:
        return {1501, 1502, 1503, 1504};
    default:
        return {-1};
    }
}

void puntoDeMontaje::awake() {
    if (!usarObjetosValidosManual) objetosValidos = listaObjetosValidos(id);
    if (usarPuntoDeMontajeExterno && !puntoDeMontajeExterno && !nombrePuntoMontajeExterno.empty())
        if (GameObject* o = find(nombrePuntoMontajeExterno)) puntoDeMontajeExterno = ObjectRef{o};
}

bool puntoDeMontaje::esValido(int idObjMontable) const {
    return std::find(objetosValidos.begin(), objetosValidos.end(), idObjMontable) != objetosValidos.end();
}

void puntoDeMontaje::montar(int idObjMontable) {
    montarObjeto(idObjMontable);
}

GameObject* puntoDeMontaje::montarObjeto(int idObjMontable) {
    if (!esValido(idObjMontable)) return nullptr;
    const itemSpawn* item = datos ? datos->buscarPorID(idObjMontable) : nullptr;
    if (!item) {
        Log::warn("prototype",
                  "puntoDeMontaje: no hay objeto " + std::to_string(idObjMontable) + " en el catalogo");
        return nullptr;
    }
    Transform* lugar = &transform();
    if (usarPuntoDeMontajeExterno)
        lugar = puntoDeMontajeExterno ? &puntoDeMontajeExterno->transform() : nullptr;
    if (!v_DestruirAlMontar) {
        ObjectRef nuevo;
        GameObject* o = montaje::montar(nuevo, item->objeto, lugar, false);
        if (o) objetoEquipable = nuevo;
        return o;
    }
    return montaje::montar(objetoEquipable, item->objeto, lugar, true);
}

void puntoDeMontaje::desmontar() {
    destroy(objetoEquipable.get());
    objetoEquipable = ObjectRef{};
}

void puntoDeMontaje::setNuevoPuntoDeMontaje(Transform* t) {
    puntoDeMontajeExterno = t ? ObjectRef{t->gameObject()} : ObjectRef{};
}
