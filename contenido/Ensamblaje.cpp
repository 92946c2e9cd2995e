#include "contenido/Ensamblaje.h"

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

ParticleSystem& ponerParticulas(GameObject& objeto, Color color, float ritmo, float vida, float tamano,
                                float velocidad, float rafaga, bool alDespertar) {
    auto& ps = objeto.addComponent<ParticleSystem>();
    ps.startColor = color;
    ps.emissionRate = ritmo;
    ps.startLifetime = vida;
    ps.startSize = tamano;
    ps.startSpeed = velocidad;
    if (rafaga > 0) {
        ps.duration = rafaga;
        ps.loop = false;
    }
    ps.playOnAwake = alDespertar;
    return ps;
}

std::shared_ptr<Mesh> mallaCompartida(const std::string& clave, const std::function<void(Mesh&)>& construir) {
    static std::map<std::string, std::shared_ptr<Mesh>> mallas;
    auto& m = mallas[clave];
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
    // Crunch comes from frequency modulation rather than noise: the same clip every run,
    // and no draws from the game's random generator, which belongs to the rules.
    float fase = 0, faseMod = 0;
    for (int i = 0; i < n; ++i) {
        const float t = static_cast<float>(i) / static_cast<float>(n);
        const float f = desde + (hasta - desde) * t;
        faseMod += 2 * Mathf::PI * f * 2.77f / static_cast<float>(c->frequency);
        fase += 2 * Mathf::PI * f / static_cast<float>(c->frequency);
        const float envolvente = (1 - t) * std::fmin(1.0f, t * 50);
        c->samples[static_cast<size_t>(i)] =
            envolvente * std::sin(fase + ruido * 6 * std::sin(faseMod)) * 0.8f;
    }
    return c;
}

} // namespace ensamblaje
