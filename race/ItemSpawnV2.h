#pragma once
// One entry of a mount catalogue: the text id a mount point asks for and the model it
// builds. Also placed on a built model, so the model knows which id it is.
#include "platform/core/Component.h"

#include <string>

class ItemSpawnV2 : public Component {
public:
    std::string Id;
    Template objeto;
};
