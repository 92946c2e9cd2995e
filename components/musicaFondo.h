#pragma once
// A playlist: a piece drawn at random, and another whenever it ends.
#include "platform/audio/Audio.h"
#include "platform/core/Component.h"

#include <memory>
#include <vector>

class musicaFondo : public Component {
public:
    std::vector<std::shared_ptr<AudioClip>> cancion;
    AudioSource* audio = nullptr;

    void start() override;
    void update() override;
    void cambiarCancion();

private:
    bool avisado_ = false;
};
