#pragma once
// The cargo picture of one offer of the transport screen.
#include "platform/core/Component.h"

#include <string>
#include <vector>

class Image;

class iconoCargaTransporte : public Component {
public:
    // 0, 1 or 2: the small, medium or large offer.
    int id = 0;
    // One picture per cargo kind.
    std::vector<std::string> iconos;
    Image* imagen = nullptr;

    void awake() override;
    void update() override;
};
