#pragma once
// What the 3D part of a frame shows, gathered from the scene with no GL in sight: the main
// camera, the first directional light, and the things to draw in the order to draw them —
// opaque meshes near to far (so the depth test throws hidden pixels away before they are
// shaded), then the see-through ones (alpha below 1, particles, 3D text) far to near.
//
// Among the opaque ones, ground (a mesh whose every face looks up, on an object kept
// upright: road, verges, fields) comes after everything else, near to far again: seen from
// above it hides only what lies below it, while whatever stands on it would otherwise be
// shaded over it. The order changes only how many pixels are shaded, never what is shown,
// since every opaque pixel passes the depth test.
#include "platform/core/Color.h"
#include "platform/core/Math.h"

#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

class Camera;
class Mesh;
class MeshRenderer;
class ParticleSystem;
class TextMesh;
class ParticleSimulation;

struct DrawList {
    struct Item {
        MeshRenderer* renderer = nullptr;
        ParticleSystem* particles = nullptr;
        TextMesh* text = nullptr;
        float distance = 0;
    };

    // Remembers which meshes are ground, so each is looked at once per change.
    class GroundMeshes {
    public:
        bool isGround(const std::shared_ptr<Mesh>& mesh);
        // Forgets meshes nobody holds any more.
        void prune();

    private:
        struct Entry {
            std::weak_ptr<Mesh> mesh;
            uint64_t revision = 0;
            bool ground = false;
        };
        std::unordered_map<const Mesh*, Entry> entries_;
    };

    Camera* camera = nullptr;
    Vec3 cameraPosition;
    // Where the light comes from when the scene has no directional light: none.
    Vec3 lightDirection{0.3f, -1, 0.4f};
    Color lightColor{0, 0, 0, 1};
    std::vector<Item> opaque, clear;
    // Every running particle system, in scene order, whether it has particles out or not.
    std::vector<ParticleSystem*> particleSystems;

    // Everything enabled on an active object, as seen from the main camera (an empty list
    // without one). The lists are not sorted yet: see order().
    static DrawList gather();
    // Drops the particle systems that have nothing out and sorts both lists.
    void order(const ParticleSimulation& particles, GroundMeshes& ground);
};

// The material colour the renderer uses: "_BaseColor" when set, else "_Color", else white;
// its alpha is the lower of the two.
class Material;
Color materialColor(const Material& m);
