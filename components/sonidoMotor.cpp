#include "components/sonidoMotor.h"

#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/core/Time.h"

#include <algorithm>
#include <cmath>

namespace {
AudioSource* fuente(GameObject* padre, const char* nombre, std::shared_ptr<AudioClip> clip,
                    const std::string& grupo, bool bucle) {
    GameObject* o = GameObject::create(nombre, &padre->transform());
    auto& s = o->addComponent<AudioSource>();
    s.playOnAwake = false;
    s.clip = std::move(clip);
    s.loop = bucle;
    s.mixerGroup = grupo;
    s.volume = 0;
    return &s;
}
} // namespace

float sonidoMotor::tonoPara(float revoluciones) const {
    return tonoMinimo + (tonoMaximo - tonoMinimo) * std::clamp(revoluciones, 0.0f, 1.0f);
}

void sonidoMotor::start() {
    fuenteBajo_ = fuente(gameObject(), "MotorBajo", bajo, grupo, true);
    fuenteAlto_ = fuente(gameObject(), "MotorAlto", alto, grupo, true);
    fuenteSoplido_ = fuente(gameObject(), "NitroSoplido", soplido, grupo, true);
    fuenteGolpes_ = fuente(gameObject(), "MotorGolpes", nullptr, grupo, false);
    fuenteGolpes_->volume = 0.8f;
}

void sonidoMotor::update() {
    if (!leer || !fuenteBajo_) return;
    const Lectura l = leer();
    const bool suena = l.encendido && Time::timeScale > 0;
    for (AudioSource* s : {fuenteBajo_, fuenteAlto_, fuenteSoplido_}) {
        if (suena && !s->isPlaying()) s->play();
        if (!suena && s->isPlaying()) s->stop();
    }
    if (!suena) {
        tono_ = 0;
        return;
    }
    const float r = std::clamp(l.revoluciones, 0.0f, 1.05f);
    tono_ = tonoPara(r);
    // The limiter: at the red line the sparks are cut a dozen times a second.
    const bool corte = r >= 0.98f && std::fmod(Time::unscaledTime * 12, 1.0f) < 0.45f;
    const float alto = std::clamp((r - 0.25f) / 0.6f, 0.0f, 1.0f);
    const float nivel = volumen * (0.7f + 0.3f * r) * (corte ? 0.35f : 1.0f);
    fuenteBajo_->pitch = fuenteAlto_->pitch = tono_ * (corte ? 0.97f : 1.0f);
    fuenteBajo_->volume = nivel * (1 - alto);
    fuenteAlto_->volume = nivel * alto;
    fuenteSoplido_->volume = l.nitro ? 0.6f : 0.0f;
    if (marcha_ >= 0 && l.marcha != marcha_ && cambio) fuenteGolpes_->playOneShot(cambio);
    if (l.embrague && !embrague_ && embrague) fuenteGolpes_->playOneShot(embrague);
    marcha_ = l.marcha;
    embrague_ = l.embrague;
}
