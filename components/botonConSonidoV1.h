#pragma once
// The click of a button: every button of every screen carries one.
#include "platform/audio/Audio.h"
#include "platform/core/Component.h"

#include <memory>
#include <string>

class Button;

class botonConSonidoV1 : public Component {
public:
    bool buscaSonidoAutomatico = true;
    bool buscaAudioMixerAutomatico = true;
    std::string v_audioMixerGroup;
    std::shared_ptr<AudioClip> v_audioClip;
    AudioSource* v_audioSource = nullptr;
    Button* v_boton = nullptr;

    void awake() override;
    void start() override;
    void onButtonClick();
    // A tap on the button while it is disabled: the container's second sound, if it has one.
    void onRefusedTap();

private:
    std::shared_ptr<AudioClip> rechazo_;
};
