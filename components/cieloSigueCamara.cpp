#include "components/cieloSigueCamara.h"

#include "platform/core/Transform.h"
#include "platform/render/Render.h"

void cieloSigueCamara::lateUpdate() {
    const Camera* cam = Camera::main();
    if (!cam) return;
    const Transform& c = cam->transform();
    const Vec3 p = c.position();
    transform().setPosition({p.x, 0, p.z});
    // Heading 90 looks along +x, the way the sky was built to be seen.
    transform().setEulerAngles({0, c.eulerAngles().y - 90, 0});
}
