#include "components/montarKit.h"

void desmontarKit(ObjectRef& montado) {
    GameObject::destroy(montado.get());
    montado = ObjectRef{};
}

GameObject* montarKit(Transform& punto, ObjectRef& montado, const Template* modelo) {
    desmontarKit(montado);
    if (!modelo || !*modelo) return nullptr;
    GameObject* copia = GameObject::instantiate(*modelo, &punto);
    montado = copia;
    return copia;
}
