#include "race/sonidosCarrera.h"

#include "estado/Carrera.h"
#include "estado/Perfil.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "race/carro.h"
#include "race/oponente.h"

#include <cmath>
#include <unordered_map>

void sonidosCarrera::update() {
    if (carrera.finJuego && !terminada_) {
        terminada_ = true;
        terminadaEn_ = Time::unscaledTime;
        if (conChoque && carrera.vida < 1 && choque) Audio::playClipAtPoint(choque, Vec3::zero(), 1, grupo);
    }
    // The sting once the crash has been heard, as the result comes up.
    if (terminada_ && !resultado_ && Time::unscaledTime >= terminadaEn_ + esperaSting) {
        resultado_ = true;
        const bool ganada = gano ? gano() : carrera.vida > 0;
        const auto& sting = ganada ? victoria : derrota;
        if (sting) {
            Audio::playClipAtPoint(sting, Vec3::zero(), 1, grupo);
            if (musica) {
                volumenMusica_ = musica->volume;
                musica->volume = volumenMusica_ * nivelBajoSting;
                finSting_ = Time::unscaledTime + sting->length;
            }
        }
    }
    // The pause menu holds the music where it is.
    const bool enPausa = !carrera.finJuego && Time::timeScale == 0;
    if (musica && enPausa != musica->isPaused()) {
        if (enPausa)
            musica->pause();
        else
            musica->unPause();
    }
    if (finSting_ >= 0 && Time::unscaledTime >= finSting_ && musica) {
        musica->volume = volumenMusica_;
        finSting_ = -1;
    }
    if (!perfil.juegoActivo || carrera.finJuego || !rozon || Time::deltaTime <= 0) return;

    // The road runs along x, lanes across z: a car still in one piece whose x goes from ahead
    // of the player to behind this frame, one lane away, went by close.
    // The engine keeps the cars and the traffic listed, so nothing else is walked; each car
    // counts by the first of its kind on its object, as a lookup on the object answers.
    const carro* yo = nullptr;
    for (const carro* c : Engine::componentsOf<carro>()) {
        yo = c;
        break;
    }
    trafico_.clear();
    const GameObject* anterior = nullptr;
    for (const oponente* t : Engine::componentsOf<oponente>()) {
        GameObject* o = t->gameObject();
        if (o == anterior) continue;
        anterior = o;
        if (t->activo) trafico_.push_back(o);
    }
    if (!yo) return;
    const Vec3 p = yo->transform().position();
    std::unordered_map<const GameObject*, float>& ahora = ahora_;
    ahora.clear();
    for (GameObject* o : trafico_) {
        const Vec3 q = o->transform().position();
        const float dx = q.x - p.x;
        ahora[o] = dx;
        const float lado = std::fabs(q.z - p.z);
        auto antes = delante_.find(o);
        if (antes != delante_.end() && antes->second > 0 && dx <= 0 && lado >= 1.5f && lado <= distanciaRozon)
            Audio::playClipAtPoint(rozon, q, 0.9f, grupo);
    }
    std::swap(delante_, ahora_);
}
