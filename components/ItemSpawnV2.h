#pragma once
// One entry of a mount catalogue: the text id a mount point asks for and the model it
// builds. A record kept in the catalogue's list, never placed on an object of its own.
#include "platform/core/Component.h"

#include <string>

class ItemSpawnV2 : public Component {
public:
    std::string Id;
    Template objeto;
};
