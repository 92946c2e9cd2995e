#include "components/musicaFondo.h"

#include "platform/core/GameObject.h"
#include "platform/services/Log.h"

#include <random>

namespace {
// Its own generator: which piece plays must not move the race's seeded draws.
std::minstd_rand& sorteo() {
    static std::minstd_rand g(20270102u);
    return g;
}
} // namespace

void musicaFondo::start() {
    if (!audio) audio = getComponentInParent<AudioSource>();
    cambiarCancion();
}

void musicaFondo::update() {
    if (audio && !cancion.empty() && !audio->isPlaying()) cambiarCancion();
}

void musicaFondo::cambiarCancion() {
    if (!audio) return;
    if (cancion.empty()) {
        if (!avisado_) Log::warn("audio", "musicaFondo has no songs; it stays quiet");
        avisado_ = true;
        return;
    }
    std::uniform_int_distribution<std::size_t> d(0, cancion.size() - 1);
    audio->clip = cancion[d(sorteo())];
    audio->play();
}
