#pragma once
// A sound effect on an object, played by the messages "activarEfecto", "sensorImpulsoID" (with
// an id) and "desActivarEfecto", or by code and controls.
#include "estado/Mensajes.h"
#include "platform/audio/Audio.h"
#include "platform/core/Component.h"

#include <memory>
#include <string>

class contenedorDeAudio;

class efectoSonidoV1 : public Component {
public:
    bool buscaSonidoAutomatico = false;
    bool buscaAudioMixerAutomatico = true;
    bool sePuedeIntrrumpir = true;
    bool loop = false;
    // -1 answers every id.
    int v_ID = -1;
    std::string v_audioMixerGroup;
    std::shared_ptr<AudioClip> v_audioClip;
    // Given by the scene, it keeps its own settings; otherwise the object's own source.
    AudioSource* v_audioSource = nullptr;
    contenedorDeAudio* v_audio = nullptr;

    void awake() override;

    void activarEfecto();
    void activarEfectoId(int id);
    void sensorImpulsoID(int id);
    void desActivarEfecto();
    // Does not play.
    void setAudioClip(std::shared_ptr<AudioClip> clip, const std::string& audioMixerGroup);
    contenedorDeAudio* getContendedorDeAudio() const { return v_audio; }
    const std::string& getAudioMixerGroup() const { return v_audioMixerGroup; }

    static void expose(Operations<efectoSonidoV1>& ops) {
        ops.add(mensajes::activarEfecto, &efectoSonidoV1::activarEfecto)
            .add(mensajes::activarEfecto, &efectoSonidoV1::activarEfectoId)
            .add(mensajes::sensorImpulsoID, &efectoSonidoV1::sensorImpulsoID)
            .add(mensajes::desActivarEfecto, &efectoSonidoV1::desActivarEfecto);
    }
};
