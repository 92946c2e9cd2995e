#pragma once
// A HUD power-up slot: shows the picture of what slot `miId` holds (0 empty, 1 nitro,
// 2 bumper, 3 repair).
#include "platform/core/Component.h"

#include <string>
#include <vector>

class manejadorBotonPoder : public Component {
public:
    std::vector<std::string> sprites;
    int miId = 0;
    // The picture shown now ("" when the slot holds something without a picture).
    std::string imagenMostrada;

    void update() override;
    // The picture for a slot's content, "" for a content without one.
    std::string imagenPara(int contenido) const;
};
