#include "garage/encuadreCarro.h"

#include "garage/NavegarCarros.h"
#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/render/Draw2D.h"
#include "platform/render/Render.h"

#include <algorithm>
#include <cmath>

namespace {

// The car on the stand: every visible renderer of its model, in the car's own space (it
// turns on the stand), as a box.
bool cajaDelCarro(const GameObject& carro, Vec3& minimo, Vec3& maximo) {
    bool alguno = false;
    for (MeshRenderer* r : carro.getComponentsInChildren<MeshRenderer>()) {
        if (!r->isVisible() || !r->mesh || r->mesh->vertices.empty()) continue;
        const Vec3 a = r->mesh->boundsMin(), b = r->mesh->boundsMax();
        for (int i = 0; i < 8; ++i) {
            const Vec3 local{i & 1 ? b.x : a.x, i & 2 ? b.y : a.y, i & 4 ? b.z : a.z};
            const Vec3 p = carro.transform().inverseTransformPoint(r->transform().transformPoint(local));
            if (!alguno) {
                minimo = maximo = p;
                alguno = true;
            }
            minimo = {std::min(minimo.x, p.x), std::min(minimo.y, p.y), std::min(minimo.z, p.z)};
            maximo = {std::max(maximo.x, p.x), std::max(maximo.y, p.y), std::max(maximo.z, p.z)};
        }
    }
    return alguno;
}

} // namespace

void encuadreCarro::start() {
    posicionBase_ = transform().localPosition();
}

float encuadreCarro::retrocesoNecesario() const {
    const GameObject* soporte = GameObject::find("Soporte");
    const auto* nav = soporte ? soporte->getComponent<NavegarCarros>() : nullptr;
    const GameObject* carro = nav ? nav->carroActual.get() : nullptr;
    const Camera* cam = getComponent<Camera>();
    const Transform* rig = transform().parent();
    if (!carro || !cam || !rig) return 0;
    Vec3 a, b;
    if (!cajaDelCarro(*carro, a, b)) return 0;
    // Turning, the car sweeps a circle about its middle; its height stays.
    float radio = 0;
    for (float x : {a.x, b.x})
        for (float z : {a.z, b.z}) radio = std::max(radio, std::sqrt(x * x + z * z));
    const Vec3 centroLocal{(a.x + b.x) * 0.5f, (a.y + b.y) * 0.5f, (a.z + b.z) * 0.5f};
    const Vec3 centro = carro->transform().transformPoint({0, centroLocal.y, 0});
    const float mitadAlto = (b.y - a.y) * 0.5f * carro->transform().lossyScale().y;
    radio *= carro->transform().lossyScale().x;

    // Where the lens stands in its view's place, and how the car sits about its line of sight.
    const Vec3 lente = rig->transformPoint(posicionBase_);
    const Vec3 adelante = transform().forward(), derecha = transform().right(), arriba = transform().up();
    const Vec3 v = centro - lente;
    const float distancia = Vec3::dot(v, adelante);
    const float dx = std::abs(Vec3::dot(v, derecha)), dy = std::abs(Vec3::dot(v, arriba));
    const Vec2 pantalla = Draw2D::screenSize();
    const float aspecto = pantalla.y > 0 ? pantalla.x / pantalla.y : 16.0f / 9;
    const float tanV = std::tan(cam->fieldOfView * 0.5f * 3.14159265f / 180), tanH = tanV * aspecto;
    // The near side of the car is closer than its middle, and shows larger.
    const float cerca = radio * 0.25f;
    const float necesaria =
        std::max((dy + mitadAlto) / (altoLibre * tanV), (dx + radio) / (anchoLibre * tanH)) + cerca;
    return std::max(0.0f, necesaria - distancia);
}

void encuadreCarro::lateUpdate() {
    const float objetivo = retrocesoNecesario();
    if (primero_) {
        retroceso_ = objetivo;
        primero_ = false;
    } else {
        const float k = 1 - std::exp(-rapidez * std::min(Time::unscaledDeltaTime, 0.1f));
        retroceso_ += (objetivo - retroceso_) * k;
    }
    const Transform* rig = transform().parent();
    if (!rig) return;
    // Backed away along the view's own line of sight, so it still looks where it did.
    const Vec3 atras = rig->inverseTransformDirection(transform().forward()) * -retroceso_;
    transform().setLocalPosition(posicionBase_ + atras);
}
