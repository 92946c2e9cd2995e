#pragma once
// A lane marker on the track: a trigger along one lane, named by a letter.
#include "platform/core/Component.h"

#include <string>

class carril : public Component {
public:
    std::string id;
};
