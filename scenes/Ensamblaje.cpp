#include "scenes/Ensamblaje.h"

#include <cmath>
#include <map>

namespace ensamblaje {

GameObject* hijo(GameObject& padre, std::string nombre, Vec3 posicion, Vec3 angulos) {
    GameObject* o = GameObject::create(std::move(nombre), &padre.transform());
    o->transform().setLocalPosition(posicion);
    o->transform().setLocalEulerAngles(angulos);
    return o;
}

MeshRenderer& ponerMalla(GameObject& objeto, std::shared_ptr<Mesh> malla, std::string material, Color color) {
    auto& r = objeto.addComponent<MeshRenderer>();
    r.mesh = std::move(malla);
    r.materials.emplace_back(std::move(material), color);
    return r;
}

BoxCollider& ponerCaja(GameObject& objeto, Vec3 centro, Vec3 tamano, bool disparador) {
    auto& c = objeto.addComponent<BoxCollider>();
    c.center = centro;
    c.size = tamano;
    c.isTrigger = disparador;
    return c;
}

std::shared_ptr<Mesh> mallaCompartida(const std::string& clave, const std::function<void(Mesh&)>& construir) {
    static std::map<std::string, std::shared_ptr<Mesh>> mallas;
    auto& m = mallas[clave];
    // The builder runs only for a new key; a later call with the same key gets the first mesh and
    // its builder is ignored.
    if (!m) {
        m = Mesh::make(clave);
        construir(*m);
    }
    return m;
}

std::shared_ptr<AudioClip> sonido(const std::string& nombre, float duracion, float desde, float hasta,
                                  float ruido) {
    static std::map<std::string, std::shared_ptr<AudioClip>> clips;
    auto& c = clips[nombre];
    if (c) return c;
    c = AudioClip::make(nombre, duracion);
    const int n = static_cast<int>(duracion * static_cast<float>(c->frequency));
    c->samples.resize(static_cast<size_t>(n));
    float fase = 0;
    // A fixed noise sequence: the content must sound the same on every run, and the game's
    // random generator belongs to the rules.
    uint32_t semilla = 0x9e3779b9u;
    for (int i = 0; i < n; ++i) {
        const float t = static_cast<float>(i) / static_cast<float>(n);
        fase += 2 * Mathf::PI * (desde + (hasta - desde) * t) / static_cast<float>(c->frequency);
        semilla = semilla * 1664525u + 1013904223u;
        const float blanco = static_cast<float>(semilla >> 8) / static_cast<float>(1u << 24) * 2 - 1;
        const float envolvente = (1 - t) * std::fmin(1.0f, t * 50);
        c->samples[static_cast<size_t>(i)] =
            envolvente * ((1 - ruido) * std::sin(fase) + ruido * blanco) * 0.8f;
    }
    return c;
}

} // namespace ensamblaje
