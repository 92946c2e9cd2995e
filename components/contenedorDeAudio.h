#pragma once
// The screen's shared sounds: the mixer groups every sound goes through, the clicks and the
// music. It sits on the object named "datosAudio" (or under it) and does nothing itself.
#include "platform/audio/Audio.h"
#include "platform/core/Component.h"

#include <memory>
#include <string>
#include <vector>

class contenedorDeAudio : public Component {
public:
    // Mixer groups, as the mixer's parameter paths ("volumenMaster/volumenSFX").
    std::string audioGroupSfxButton = "volumenMaster/volumenSFX";
    std::string audioGroupSfxEfectos = "volumenMaster/volumenSFX";
    std::string audioGroupMusicaFondo = "volumenMaster/volumenMusica";
    // Entry 0 is the default click and effect sound; entry 1, when there is one, the sound of a
    // tap on a disabled button.
    std::vector<std::shared_ptr<AudioClip>> clipBoton;
    std::vector<std::shared_ptr<AudioClip>> clipMusicaFondo;

    static constexpr const char* nombreObjeto = "datosAudio";
    // The first container on "datosAudio" or under it; nullptr when the screen has none.
    static contenedorDeAudio* buscar();
    // clipBoton[0], or nullptr (and one log line) when the list is empty.
    std::shared_ptr<AudioClip> clipPorDefecto() const;
};
