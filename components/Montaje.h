#pragma once
// Mounting one model at a place, shared by the rim mount points, a car's kit mounts (the
// nitro exhaust, the repair effect, the reinforced bumper) and the track's mount points.
#include "platform/core/Component.h"

namespace montaje {

// Where a mounted object waits when the external point it should sit at is missing.
inline constexpr Vec3 lugarDeEspera{0, -100, 0};

// Builds `plantilla` in place of `montado` (destroying the old one first when
// `destruirAnterior`), at `lugar`'s position and rotation as its child, or, with no `lugar`,
// parked at lugarDeEspera with no rotation. Returns the new object (nullptr for an empty
// template).
GameObject* montar(ObjectRef& montado, const Template& plantilla, Transform* lugar, bool destruirAnterior);

} // namespace montaje
