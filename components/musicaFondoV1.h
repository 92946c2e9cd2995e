#pragma once
// The screen's music, chosen by index from the container's pieces and played through the
// first sound effect on its object or under it.
#include "platform/core/Component.h"

class contenedorDeAudio;
class efectoSonidoV1;

class musicaFondoV1 : public Component {
public:
    efectoSonidoV1* v_efectoAudio = nullptr;
    contenedorDeAudio* v_audio = nullptr;
    // The piece it starts with.
    int inicial = 0;

    void start() override;
    void setMusica(int id);
};
