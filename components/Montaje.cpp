#include "components/Montaje.h"

#include "platform/core/GameObject.h"

namespace montaje {

GameObject* montar(ObjectRef& montado, const Template& plantilla, Transform* lugar, bool destruirAnterior) {
    if (destruirAnterior) {
        Component::destroy(montado.get());
        montado = ObjectRef{};
    }
    if (!plantilla) return nullptr;
    GameObject* o = lugar ? Component::instantiate(plantilla, lugar)
                          : Component::instantiate(plantilla, lugarDeEspera, Vec3{});
    if (o) montado = ObjectRef{o};
    return o;
}

} // namespace montaje
