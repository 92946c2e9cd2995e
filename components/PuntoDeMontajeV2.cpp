#include "components/PuntoDeMontajeV2.h"

#include "components/ContenedorObjetosV2.h"

ContenedorObjetosV2* PuntoDeMontajeV2::catalogo() const {
    if (GameObject* o = contenedor.get())
        if (auto* c = o->getComponent<ContenedorObjetosV2>()) return c;
    return getComponentInParent<ContenedorObjetosV2>();
}

void PuntoDeMontajeV2::montar(const std::string& id) {
    destroy(objetoMontado.get());
    objetoMontado = ObjectRef{};
    ContenedorObjetosV2* c = catalogo();
    if (!c) return;
    const ItemSpawnV2* item = c->BuscarID(id);
    if (!item || !item->objeto) return;
    objetoMontado = instantiate(item->objeto, &transform());
}
