#include "dragrace/pistaPiques.h"

#include "estado/Carrera.h"

void pistaPiques::awake() {
    origen = transform().position().x;
}

void pistaPiques::lateUpdate() {
    Vec3 p = transform().position();
    p.x = origen - carrera.recorrido;
    transform().setPosition(p);
}
