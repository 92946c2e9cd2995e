#include "platform/render/Particles.h"

#include "platform/core/Transform.h"
#include "platform/render/Render.h"

#include <algorithm>
#include <cmath>
#include <unordered_set>

namespace {

uint32_t nextRandom(uint32_t& s) {
    s ^= s << 13;
    s ^= s >> 17;
    s ^= s << 5;
    return s;
}
float random01(uint32_t& s) {
    return static_cast<float>(nextRandom(s) & 0xFFFFFF) / static_cast<float>(0x1000000);
}

// More than this many at once from one system is a fault in the settings, not a picture.
constexpr int maxParticles = 2000;

} // namespace

void ParticleSimulation::step(float dt, const std::vector<ParticleSystem*>& systems) {
    for (ParticleSystem* ps : systems) advance(*ps, states_[ps], dt);
    const std::unordered_set<const ParticleSystem*> live(systems.begin(), systems.end());
    std::erase_if(states_, [&](const auto& kv) { return !live.count(kv.first); });
}

const std::vector<Particle>& ParticleSimulation::particles(const ParticleSystem* system) const {
    static const std::vector<Particle> none;
    auto it = states_.find(system);
    return it == states_.end() ? none : it->second.particles;
}

void ParticleSimulation::advance(ParticleSystem& ps, State& st, float dt) {
    for (auto& p : st.particles) {
        p.age += dt;
        p.position += p.velocity * dt;
    }
    std::erase_if(st.particles, [](const Particle& p) { return p.age >= p.life; });
    int births = ps.takeBurst();
    if (ps.isPlaying()) {
        st.pending += std::max(ps.emissionRate, 0.0f) * dt;
        births += static_cast<int>(st.pending);
        st.pending -= std::floor(st.pending);
    }
    births = std::min(births, maxParticles - static_cast<int>(st.particles.size()));
    const Transform& t = ps.transform();
    const Vec3 origin = t.position(), fwd = t.forward(), right = t.right(), up = t.up();
    for (int i = 0; i < births; ++i) {
        const float ang = random01(seed_) * 6.2831853f, spread = 0.45f * std::sqrt(random01(seed_));
        const Vec3 dir = (fwd + (right * std::cos(ang) + up * std::sin(ang)) * spread).normalized();
        Particle p;
        p.position = origin;
        p.velocity = dir * ps.startSpeed;
        p.life = std::max(ps.startLifetime, 0.01f);
        p.size = ps.startSize;
        p.color = ps.startColor;
        st.particles.push_back(p);
    }
}
