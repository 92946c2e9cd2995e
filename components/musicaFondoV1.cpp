#include "components/musicaFondoV1.h"

#include "components/contenedorDeAudio.h"
#include "components/efectoSonidoV1.h"
#include "platform/core/GameObject.h"
#include "platform/services/Log.h"

#include <string>

void musicaFondoV1::start() {
    v_efectoAudio = getComponentInChildren<efectoSonidoV1>(true);
    setMusica(inicial);
    if (v_efectoAudio) v_efectoAudio->activarEfecto();
}

void musicaFondoV1::setMusica(int id) {
    if (!v_efectoAudio) return;
    // The screen's own container: the music may have been started on an earlier screen.
    v_audio = contenedorDeAudio::buscar();
    if (!v_audio) return;
    const auto& piezas = v_audio->clipMusicaFondo;
    if (piezas.empty()) {
        Log::warn("audio", "no music on 'datosAudio'; the screen stays quiet");
        v_efectoAudio->desActivarEfecto();
        return;
    }
    // A negative id is as far off the list as one past its end.
    std::size_t i = 0;
    if (id >= 0 && static_cast<std::size_t>(id) < piezas.size()) {
        i = static_cast<std::size_t>(id);
    } else {
        Log::warn("audio", "no music number " + std::to_string(id) + "; playing number 0");
    }
    v_efectoAudio->setAudioClip(piezas[i], v_audio->audioGroupMusicaFondo);
    v_efectoAudio->activarEfecto();
}
