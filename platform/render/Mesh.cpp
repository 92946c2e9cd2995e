/*
 * Builds indexed triangle meshes by appending simple shapes to one vertex list and one index list.
 * Each shape takes the current vertex count as its base, pushes its corners, then adds indices
 * relative to that base, so shapes can be combined in any order. Triangles are wound
 * counter-clockwise seen from outside, and normals are stored per vertex. Every change raises the
 * revision, which lets a holder of an uploaded copy notice it.
 */
#include "platform/render/Mesh.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace {
constexpr float kPi = 3.14159265358979f;
}

// The normal follows the winding: (0,0,0), (1,0,0), (0,1,0) gives (0,0,1), and swapping b and c
// flips it. A triangle without area has no direction, so it gets an up normal instead of a
// division by zero.
void Mesh::addTriangle(Vec3 a, Vec3 b, Vec3 c, Color color) {
    Vec3 n = Vec3::cross(b - a, c - a);
    const float len = n.length();
    n = len > 0 ? n / len : Vec3{0, 1, 0};
    const auto base = static_cast<uint32_t>(vertices.size());
    vertices.push_back({a, n, color});
    vertices.push_back({b, n, color});
    vertices.push_back({c, n, color});
    indices.insert(indices.end(), {base, base + 1, base + 2});
    ++revision;
}

// `s` is the full size, hence the halving. Faces do not share corners, because each needs its own
// flat normal: a box adds 24 vertices and 36 indices.
void Mesh::addBox(Vec3 c, Vec3 s, Color color) {
    const Vec3 h = s * 0.5f;
    // Each face: normal, and two tangent axes giving counter-clockwise corners from outside.
    struct Face {
        Vec3 n, u, v;
    };
    // In each row u x v equals n; a new or edited row must keep that, or the face turns inside
    // out.
    const Face faces[] = {
        {{1, 0, 0}, {0, 0, -1}, {0, 1, 0}}, {{-1, 0, 0}, {0, 0, 1}, {0, 1, 0}},
        {{0, 1, 0}, {1, 0, 0}, {0, 0, -1}}, {{0, -1, 0}, {1, 0, 0}, {0, 0, 1}},
        {{0, 0, 1}, {1, 0, 0}, {0, 1, 0}},  {{0, 0, -1}, {-1, 0, 0}, {0, 1, 0}},
    };
    auto scale = [&](Vec3 d) { return Vec3{d.x * h.x, d.y * h.y, d.z * h.z}; };
    for (const Face& f : faces) {
        const Vec3 center = c + scale(f.n);
        const Vec3 u = scale(f.u), v = scale(f.v);
        const auto base = static_cast<uint32_t>(vertices.size());
        for (Vec3 p : {center - u - v, center + u - v, center + u + v, center - u + v})
            vertices.push_back({p, f.n, color});
        indices.insert(indices.end(), {base, base + 1, base + 2, base, base + 2, base + 3});
    }
    ++revision;
}

// Only x and z of the size count. The corners run from the +z side to the -z side so that the
// front faces +y.
void Mesh::addQuadUp(Vec3 c, Vec3 s, Color color) {
    const float hx = s.x * 0.5f, hz = s.z * 0.5f;
    const auto base = static_cast<uint32_t>(vertices.size());
    const Vec3 n{0, 1, 0};
    for (Vec3 p : {Vec3{c.x - hx, c.y, c.z + hz}, Vec3{c.x + hx, c.y, c.z + hz},
                   Vec3{c.x + hx, c.y, c.z - hz}, Vec3{c.x - hx, c.y, c.z - hz}})
        vertices.push_back({p, n, color});
    indices.insert(indices.end(), {base, base + 1, base + 2, base, base + 2, base + 3});
    ++revision;
}

// `axis` is 0 for x and 2 for z; any other value gives y. Fewer than 3 segments could not enclose
// a volume, so 3 is the minimum.
void Mesh::addCylinder(Vec3 c, float r, float length, int axis, int segments, Color color) {
    segments = std::max(segments, 3);
    // Local frame: `a` along the axis, `p` and `q` across it, right-handed.
    Vec3 a{0, 1, 0}, p{1, 0, 0}, q{0, 0, -1};
    if (axis == 0) a = {1, 0, 0}, p = {0, 1, 0}, q = {0, 0, 1};
    if (axis == 2) a = {0, 0, 1}, p = {1, 0, 0}, q = {0, 1, 0};
    const Vec3 top = c + a * (length * 0.5f), bottom = c - a * (length * 0.5f);
    for (int i = 0; i < segments; ++i) {
        const float t0 = 2 * kPi * static_cast<float>(i) / static_cast<float>(segments);
        const float t1 = 2 * kPi * static_cast<float>(i + 1) / static_cast<float>(segments);
        // Directions across the axis have unit length, so they serve both as side normals, which
        // shade smoothly around the curve, and, times r, as offsets.
        const Vec3 d0 = p * std::cos(t0) + q * std::sin(t0), d1 = p * std::cos(t1) + q * std::sin(t1);
        const auto base = static_cast<uint32_t>(vertices.size());
        vertices.push_back({bottom + d0 * r, d0, color});
        vertices.push_back({bottom + d1 * r, d1, color});
        vertices.push_back({top + d1 * r, d1, color});
        vertices.push_back({top + d0 * r, d0, color});
        indices.insert(indices.end(), {base, base + 1, base + 2, base, base + 2, base + 3});
        // The caps go through addTriangle for flat normals of their own; the bottom swaps its two
        // rim points so that it faces away from the top.
        addTriangle(top, top + d0 * r, top + d1 * r, color);
        addTriangle(bottom, bottom + d1 * r, bottom + d0 * r, color);
    }
    ++revision;
}

void Mesh::addSphere(Vec3 c, float r, int rings, int segments, Color color) {
    rings = std::max(rings, 2);
    segments = std::max(segments, 3);
    // Ring 0 is the top pole and ring `rings` the bottom one. The minus on z makes the segments
    // run counter-clockwise seen from above, which turns the quads below outwards.
    auto point = [&](int ring, int seg) {
        const float phi = kPi * static_cast<float>(ring) / static_cast<float>(rings);
        const float theta = 2 * kPi * static_cast<float>(seg) / static_cast<float>(segments);
        return Vec3{std::sin(phi) * std::cos(theta), std::cos(phi), -std::sin(phi) * std::sin(theta)};
    };
    for (int i = 0; i < rings; ++i)
        for (int j = 0; j < segments; ++j) {
            // At the poles two corners coincide, so one of the quad's two triangles has no area
            // and draws nothing. Points lie on the unit sphere and double as normals.
            const Vec3 a = point(i, j), b = point(i + 1, j), d = point(i + 1, j + 1), e = point(i, j + 1);
            const auto base = static_cast<uint32_t>(vertices.size());
            for (Vec3 n : {a, b, d, e}) vertices.push_back({c + n * r, n, color});
            indices.insert(indices.end(), {base, base + 1, base + 2, base, base + 2, base + 3});
        }
    ++revision;
}

void Mesh::append(const Mesh& other, Vec3 offset) {
    // Taken before copying, since the other mesh's indices count from its own first vertex: with
    // 24 vertices here, its index 0 becomes 24. The offset only moves positions, so normals stay
    // valid.
    const auto base = static_cast<uint32_t>(vertices.size());
    for (Vertex v : other.vertices) {
        v.position = v.position + offset;
        vertices.push_back(v);
    }
    for (uint32_t i : other.indices) indices.push_back(base + i);
    ++revision;
}

Vec3 Mesh::boundsMin() const {
    // Without this an empty mesh would return the huge starting values below.
    if (vertices.empty()) return {};
    Vec3 m{std::numeric_limits<float>::max(), std::numeric_limits<float>::max(),
           std::numeric_limits<float>::max()};
    for (const Vertex& v : vertices)
        m = {std::min(m.x, v.position.x), std::min(m.y, v.position.y), std::min(m.z, v.position.z)};
    return m;
}

Vec3 Mesh::boundsMax() const {
    if (vertices.empty()) return {};
    // lowest() is the most negative float; min() is a tiny positive one and would give a wrong
    // maximum for a mesh lying wholly at negative coordinates.
    Vec3 m{std::numeric_limits<float>::lowest(), std::numeric_limits<float>::lowest(),
           std::numeric_limits<float>::lowest()};
    for (const Vertex& v : vertices)
        m = {std::max(m.x, v.position.x), std::max(m.y, v.position.y), std::max(m.z, v.position.z)};
    return m;
}

void Mesh::clear() {
    vertices.clear();
    indices.clear();
    // Counts on rather than restarting at 0, so a remembered revision does not match the emptied
    // mesh.
    ++revision;
}
