#pragma once
// A kit's model on one of a car's mount points (rims, the nitro exhaust, the repair effect,
// the reinforced bumper): a copy of the model becomes the mount point's child, in place of
// the one `montado` held.
#include "platform/core/GameObject.h"

// The new model; with no model (nullptr or an empty template) the mount point is left bare.
GameObject* montarKit(Transform& punto, ObjectRef& montado, const Template* modelo);
void desmontarKit(ObjectRef& montado);
