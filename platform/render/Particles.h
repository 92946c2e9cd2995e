#pragma once
// The particles of the scene's particle systems, animated once a frame apart from drawing:
// each live particle moves by its velocity and ages, the dead ones go, and each system
// emits its rate and its bursts in a cone of about 25 degrees around its forward axis.
// Particles are a picture only (nothing in the game reads them), so their scatter comes from
// a generator of their own and never moves the game's seeded one.
#include "platform/core/Color.h"
#include "platform/core/Math.h"

#include <cstdint>
#include <unordered_map>
#include <vector>

class ParticleSystem;

struct Particle {
    Vec3 position, velocity;
    float age = 0, life = 1, size = 1;
    Color color;
};

class ParticleSimulation {
public:
    // Advances the particles of `systems` (this frame's running ones) by `dt` seconds and
    // lets go of those of any system not among them.
    void step(float dt, const std::vector<ParticleSystem*>& systems);
    // The live particles of a system (empty if it has none).
    const std::vector<Particle>& particles(const ParticleSystem* system) const;

private:
    struct State {
        std::vector<Particle> particles;
        float pending = 0;
    };
    void advance(ParticleSystem& ps, State& st, float dt);

    std::unordered_map<const ParticleSystem*, State> states_;
    uint32_t seed_ = 0x9E3779B9u;
};
