#include "prototype/contenedorDeObjetos.h"

const itemSpawn* contenedorDeObjetos::buscarPorID(int id) const {
    for (const itemSpawn& item : objetos)
        if (item.v_id == id) return &item;
    return nullptr;
}
