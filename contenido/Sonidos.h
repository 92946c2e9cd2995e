#pragma once
// The game's sounds, all made here: effects synthesised from a few tones, the engine's
// loops, and the music and the result stings written as notes and played on General MIDI
// instruments (rendered once and kept in the data folder).
#include "platform/audio/Audio.h"
#include "platform/audio/Synth.h"

#include <memory>
#include <string>
#include <vector>

namespace sonidos {

// A button's click.
std::shared_ptr<AudioClip> click();
// One effect by name: "moneda", "nitro", "parachoques", "reparacion", "golpeLeve", "golpeFuerte",
// "choque", "rozon" (a near miss), "semaforo" (a start-light beep), "salida" (the go),
// "cambio" (a gear change), "embrague", "compra", "rechazo"; a clip with no samples for a
// name it does not know.
std::shared_ptr<AudioClip> efecto(const std::string& nombre);
// The result screen's stings.
std::shared_ptr<AudioClip> victoria();
std::shared_ptr<AudioClip> derrota();

// The engine: a low and a high loop, blended by revs; the nitro's hiss on top.
std::shared_ptr<AudioClip> motorBajo();
std::shared_ptr<AudioClip> motorAlto();
std::shared_ptr<AudioClip> nitroSoplido();
// The engine loops' note at pitch 1, in hertz.
inline constexpr float frecuenciaMotor = 90;

// The pieces: two for the menus, two for races, each over a minute before it repeats.
std::vector<Score> partiturasMenu();
std::vector<Score> partiturasCarrera();
std::vector<std::shared_ptr<AudioClip>> musicaMenu();
std::vector<std::shared_ptr<AudioClip>> musicaCarrera();

} // namespace sonidos
