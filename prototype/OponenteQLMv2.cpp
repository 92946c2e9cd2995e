#include "prototype/OponenteQLMv2.h"

#include "platform/core/Time.h"
#include "platform/core/Transform.h"

void OponenteQLMv2::update() {
    transform().translate(Vec3::right() * (6 * Time::deltaTime));
}
