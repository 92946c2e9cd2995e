#pragma once
// Geometry built in code: triangles with per-vertex normals and colours. Every mesh of
// the game (cars, road pieces, scenery, pickups) is made from these primitives, so the
// game needs no model files.
#include "platform/core/Color.h"
#include "platform/core/Math.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

struct Vertex {
    Vec3 position;
    Vec3 normal;
    Color color{1, 1, 1, 1};
};

class Mesh {
public:
    std::string name;
    std::vector<Vertex> vertices;
    std::vector<uint32_t> indices;
    // Bumped by every change, so a renderer knows when to upload again.
    uint64_t revision = 0;

    // Axis-aligned primitives around `center`; `size` is the full extent.
    void addBox(Vec3 center, Vec3 size, Color color = {1, 1, 1, 1});
    // A cylinder along the local x, y or z axis (0, 1, 2).
    void addCylinder(Vec3 center, float radius, float length, int axis, int segments = 16,
                     Color color = {1, 1, 1, 1});
    void addSphere(Vec3 center, float radius, int rings = 8, int segments = 12, Color color = {1, 1, 1, 1});
    // A flat quad facing up (+y), centred, `size.x` along x and `size.z` along z.
    void addQuadUp(Vec3 center, Vec3 size, Color color = {1, 1, 1, 1});
    // Any triangle; the normal is computed from the winding (counter-clockwise seen from outside).
    void addTriangle(Vec3 a, Vec3 b, Vec3 c, Color color = {1, 1, 1, 1});
    void append(const Mesh& other, Vec3 offset = {});

    Vec3 boundsMin() const;
    Vec3 boundsMax() const;
    void clear();

    static std::shared_ptr<Mesh> make(std::string name) {
        auto m = std::make_shared<Mesh>();
        m->name = std::move(name);
        return m;
    }
};
