#pragma once
// The picture of the skill last selected, in the skill message.
#include "platform/core/Component.h"

#include "estado/Perfil.h"
#include <string>
#include <vector>

class Image;

class iconoMejora : public Component {
public:
    Image* icono = nullptr;
    // One picture per skill.
    std::vector<std::string> iconos;

    void awake() override;
    void update() override;

    // The picture of every skill, in skill order.
    static std::vector<std::string> iconosDeMejoras();
    static std::string nombreIcono(int k);
};
