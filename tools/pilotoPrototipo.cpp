#include "tools/pilotoPrototipo.h"

#include "contenido/SegmentosPrototipo.h"
#include "estado/Acciones.h"
#include "estado/Prototipo.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/input/Actions.h"
#include "platform/physics/Physics.h"
#include "prototype/BarreraReinicio.h"
#include "prototype/MovimientoPorcarrilesV2.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace {
// Half the car's width plus a little room, for whether something is in a lane.
constexpr float mitadAnchoCarro = 1.2f;
// A lane we only pass through must be clear at least this far.
constexpr float pasoMinimo = 15;
// Seconds the car takes to slide over by one lane.
constexpr float tiempoPorCarril = 0.55f;
} // namespace

void pilotoPrototipo::medir(const Transform& carro, float mitadLargo) {
    const Vec3 c = carro.position();
    libre_.fill(horizonte);
    for (GameObject* o : Engine::objects()) {
        if (o->isDestroyed() || !o->activeInHierarchy() || !o->getComponent<BarreraReinicio>()) continue;
        const auto* caja = o->getComponent<BoxCollider>();
        const Vec3 escala = o->transform().lossyScale();
        const Vec3 tam =
            caja ? Vec3{caja->size.x * escala.x, caja->size.y, caja->size.z * escala.z} : Vec3{1, 1, 1};
        const Vec3 p = o->transform().transformPoint(caja ? caja->center : Vec3{});
        const float delante = p.x - tam.x * 0.5f - (c.x + mitadLargo);
        // Behind us, or fallen off the road.
        if (p.x + tam.x * 0.5f < c.x - mitadLargo || p.y < -1) continue;
        for (size_t i = 0; i < zCarrilPrototipo.size(); ++i)
            if (std::fabs(p.z - zCarrilPrototipo[i]) < tam.z * 0.5f + mitadAnchoCarro)
                libre_[i] = std::min(libre_[i], std::max(0.0f, delante));
    }
}

void pilotoPrototipo::update() {
    if (prototipo.terminado) return;
    GameObject* carro = GameObject::findWithTag("Player");
    auto* mov = carro ? carro->getComponent<MovimientoPorcarrilesV2>() : nullptr;
    if (!mov) return;
    const auto* caja = carro->getComponent<BoxCollider>();
    medir(carro->transform(), caja ? caja->size.x * 0.5f : 2.25f);

    const int actual = std::clamp(mov->miCarril, 0, 3);
    const float rapidez = MovimientoPorcarrilesV2::avance(mov->velocidad, 1);
    int mejor = actual;
    float mejorValor = -1;
    for (int destino = 0; destino < 4; ++destino) {
        // Each lane on the way is crossed a lane change later than the one before it, so it
        // must stay clear that much further ahead.
        bool paso = true;
        const int sentido = destino > actual ? 1 : -1;
        for (int l = actual + sentido, k = 1; destino != actual && l != destino + sentido; l += sentido, ++k)
            if (libre_[static_cast<size_t>(l)] <
                std::max(pasoMinimo, rapidez * tiempoPorCarril * static_cast<float>(k)))
                paso = false;
        if (!paso) continue;
        // A little less for each lane to cross, so we stay put when it makes no difference.
        const float valor =
            libre_[static_cast<size_t>(destino)] - 4.0f * static_cast<float>(std::abs(destino - actual));
        if (valor > mejorValor) {
            mejorValor = valor;
            mejor = destino;
        }
    }
    if (mejor == actual || Time::time - ultimaTecla_ < esperaTecla) return;
    Actions::inject(ActionEvent::press(mejor > actual ? Accion::CarrilDerecha : Accion::CarrilIzquierda));
    ultimaTecla_ = Time::time;
}

std::string pilotoPrototipo::resumen() {
    char buf[200];
    std::snprintf(buf, sizeof buf, "prototipo: segments=%d distance=%.1fm time=%.2fs restarts=%d ending=%s",
                  prototipo.segmentos, prototipo.recorrido, prototipo.tiempo, prototipo.reinicios,
                  prototipo.terminado ? "finish" : "none");
    return buf;
}
