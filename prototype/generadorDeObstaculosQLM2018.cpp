#include "prototype/generadorDeObstaculosQLM2018.h"

#include "platform/core/GameObject.h"
#include "platform/services/Random.h"

#include <algorithm>

void generadorDeObstaculosQLM2018::start() {
    invokeRepeating(mensajes::generarObstaculo, 5, 2);
}

void generadorDeObstaculosQLM2018::generarObstaculo() {
    std::erase_if(generados_, [](const ObjectRef& r) { return !r; });
    if (puntosGeneracion.empty() || !obstaculo) return;
    const ObjectRef& punto =
        puntosGeneracion[static_cast<size_t>(Random::range(0, static_cast<int>(puntosGeneracion.size())))];
    if (!punto) return;
    Transform* padre = contenedor ? &contenedor->transform() : nullptr;
    if (GameObject* o = instantiate(obstaculo, punto->transform().position(), Vec3{}, padre))
        generados_.push_back(ObjectRef{o});
}

void generadorDeObstaculosQLM2018::limpiar() {
    for (const ObjectRef& r : generados_) destroy(r.get());
    generados_.clear();
}
