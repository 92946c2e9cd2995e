#pragma once
// The selected car's life as "Vida: now/full" in a 3D text.
#include "platform/core/Component.h"

#include <string>

class TextMesh;

class infoVidaCarro : public Component {
public:
    TextMesh* creditosTotales = nullptr;
    void start() override;
    void update() override;

    // A float as the game prints it: the shortest digits that read back the same.
    static std::string decimal(float v);
};
