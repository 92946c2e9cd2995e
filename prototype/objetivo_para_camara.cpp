#include "prototype/objetivo_para_camara.h"

#include "platform/core/GameObject.h"
#include "platform/services/Log.h"

void objetivo_para_camara::buscar() {
    const auto jugadores = GameObject::findGameObjectsWithTag("Player");
    if (!jugadores.empty()) v_seguirA = ObjectRef{jugadores.back()};
}

void objetivo_para_camara::start() {
    buscar();
}

void objetivo_para_camara::lateUpdate() {
    if (!v_seguirA) buscar();
    GameObject* objetivo = v_seguirA.get();
    if (!objetivo) return;
    const Vec3 p = objetivo->transform().position();
    switch (modo) {
    case modoSeguimiento::todo:
        transform().setPosition(p);
        break;
    case modoSeguimiento::Z:
        transform().setPosition({0, 0, p.z});
        break;
    case modoSeguimiento::XY:
        if (!avisado_) Log::warn("prototype", "NO ESTA IMPLEMENTADO PERESOSO!!!!");
        avisado_ = true;
        break;
    }
}
