#include "components/botonConSonidoV1.h"

#include "components/contenedorDeAudio.h"
#include "platform/core/GameObject.h"
#include "platform/services/Log.h"
#include "platform/ui/Ui.h"

void botonConSonidoV1::awake() {
    if (buscaSonidoAutomatico) {
        contenedorDeAudio* audio = contenedorDeAudio::buscar();
        if (!audio) {
            Log::warn("audio", "no encuentro adudio");
        } else {
            if (auto c = audio->clipPorDefecto()) v_audioClip = c;
            if (audio->clipBoton.size() > 1) rechazo_ = audio->clipBoton[1];
            if (buscaAudioMixerAutomatico) v_audioMixerGroup = audio->audioGroupSfxButton;
        }
    }
    if (!v_audioSource) {
        v_audioSource = getComponent<AudioSource>();
        if (!v_audioSource) v_audioSource = &gameObject()->addComponent<AudioSource>();
        v_audioSource->clip = v_audioClip;
        v_audioSource->playOnAwake = false;
        v_audioSource->mixerGroup = v_audioMixerGroup;
    }
    if (!v_boton) v_boton = getComponent<Button>();
}

void botonConSonidoV1::start() {
    if (!v_boton) return;
    // The button may outlive this component by a frame; the handler asks for it by object.
    GameObject* o = gameObject();
    v_boton->addListener([o] {
        if (auto* s = o->getComponent<botonConSonidoV1>()) s->onButtonClick();
    });
    v_boton->onRefusedTap.push_back([o] {
        if (auto* s = o->getComponent<botonConSonidoV1>()) s->onRefusedTap();
    });
}

void botonConSonidoV1::onRefusedTap() {
    if (v_audioSource && rechazo_) v_audioSource->playOneShot(rechazo_);
}

void botonConSonidoV1::onButtonClick() {
    if (v_audioSource) v_audioSource->play();
}
