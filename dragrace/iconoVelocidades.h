#pragma once
// The gear indicator: the picture of the gear engaged. Its button changes up.
#include "platform/core/Component.h"

#include <string>
#include <vector>

class Image;
class Button;

class iconoVelocidades : public Component {
public:
    std::vector<std::string> iconoVelocidad;
    Image* icono = nullptr;
    Button* boton = nullptr;

    void awake() override;
    void update() override;
};
