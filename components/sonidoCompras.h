#pragma once
// The till: whenever the player's credits go down (a car, an item, a repair, a stake), the
// purchase is heard.
#include "platform/audio/Audio.h"
#include "platform/core/Component.h"

#include <memory>
#include <string>

class sonidoCompras : public Component {
public:
    std::shared_ptr<AudioClip> compra;
    std::string grupo = "volumenMaster/volumenSFX";

    void update() override;

private:
    int antes_ = -1;
};
