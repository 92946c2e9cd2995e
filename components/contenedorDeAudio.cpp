#include "components/contenedorDeAudio.h"

#include "platform/core/GameObject.h"
#include "platform/services/Log.h"

contenedorDeAudio* contenedorDeAudio::buscar() {
    GameObject* o = GameObject::find(nombreObjeto);
    return o ? o->getComponentInChildren<contenedorDeAudio>(true) : nullptr;
}

std::shared_ptr<AudioClip> contenedorDeAudio::clipPorDefecto() const {
    if (clipBoton.empty() || !clipBoton[0]) {
        Log::warn("audio", "'datosAudio' has no click sound (clipBoton is empty)");
        return nullptr;
    }
    return clipBoton[0];
}
