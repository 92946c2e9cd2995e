#include "components/efectoSonidoV1.h"

#include "components/contenedorDeAudio.h"
#include "platform/core/GameObject.h"
#include "platform/services/Log.h"

void efectoSonidoV1::awake() {
    v_audio = contenedorDeAudio::buscar();
    if (buscaSonidoAutomatico) {
        if (!v_audio) {
            Log::warn("audio", "no encuentro 'datosAudio'");
        } else {
            if (auto c = v_audio->clipPorDefecto()) v_audioClip = c;
            if (buscaAudioMixerAutomatico) v_audioMixerGroup = v_audio->audioGroupSfxEfectos;
        }
    }
    if (buscaAudioMixerAutomatico) {
        if (!v_audio)
            Log::warn("audio", "no encuentro adudio");
        else
            v_audioMixerGroup = v_audio->audioGroupSfxEfectos;
    }
    if (v_audioSource) return;
    v_audioSource = getComponent<AudioSource>();
    if (!v_audioSource) v_audioSource = &gameObject()->addComponent<AudioSource>();
    v_audioSource->playOnAwake = false;
    v_audioSource->loop = loop;
    v_audioSource->mixerGroup = v_audioMixerGroup;
    if (v_audioClip) v_audioSource->clip = v_audioClip;
}

void efectoSonidoV1::activarEfecto() {
    if (!v_audioSource) return;
    if (!v_audioSource->isPlaying() || sePuedeIntrrumpir) v_audioSource->play();
}

void efectoSonidoV1::activarEfectoId(int id) {
    if (v_ID == -1 || v_ID == id) activarEfecto();
}

void efectoSonidoV1::sensorImpulsoID(int id) {
    activarEfectoId(id);
}

void efectoSonidoV1::desActivarEfecto() {
    if (v_audioSource && sePuedeIntrrumpir) v_audioSource->stop();
}

void efectoSonidoV1::setAudioClip(std::shared_ptr<AudioClip> clip, const std::string& audioMixerGroup) {
    v_audioClip = std::move(clip);
    v_audioMixerGroup = audioMixerGroup;
    if (!v_audioSource) return;
    v_audioSource->clip = v_audioClip;
    v_audioSource->mixerGroup = audioMixerGroup;
}
