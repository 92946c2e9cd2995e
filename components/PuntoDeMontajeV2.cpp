#include "components/PuntoDeMontajeV2.h"

#include "components/ContenedorObjetosV2.h"
#include "components/Montaje.h"

ContenedorObjetosV2* PuntoDeMontajeV2::catalogo() const {
    if (GameObject* o = contenedor.get())
        if (auto* c = o->getComponent<ContenedorObjetosV2>()) return c;
    return getComponentInParent<ContenedorObjetosV2>();
}

void PuntoDeMontajeV2::montar(const std::string& id) {
    ContenedorObjetosV2* c = catalogo();
    const ItemSpawnV2* item = c ? c->BuscarID(id) : nullptr;
    montaje::montar(objetoMontado, item ? item->objeto : Template{}, &transform(), true);
}
