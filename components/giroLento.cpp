#include "components/giroLento.h"

#include "platform/core/Time.h"
#include "platform/core/Transform.h"

#include <cmath>

void giroLento::update() {
    Transform& t = transform();
    Vec3 e = t.localEulerAngles();
    e.y = std::fmod(e.y + velocidad * Time::deltaTime, 360.0f);
    t.setLocalEulerAngles(e);
}
