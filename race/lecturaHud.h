#pragma once
#include "platform/core/Component.h"

#include <functional>
#include <string>

class Label;

// A label that shows a value of the race, read every frame.
class lecturaHud : public Component {
public:
    Label* texto = nullptr;
    std::function<std::string()> leer;
    void start() override;
    void update() override;
};
