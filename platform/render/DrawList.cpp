#include "platform/render/DrawList.h"

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/render/Mesh.h"
#include "platform/render/Particles.h"
#include "platform/render/Render.h"

#include <algorithm>

Color materialColor(const Material& m) {
    const bool base = m.hasProperty("_BaseColor"), tint = m.hasProperty("_Color");
    Color c = base ? m.getColor("_BaseColor") : tint ? m.getColor("_Color") : Color{1, 1, 1, 1};
    // With _BaseColor alpha 1 and _Color alpha 0.4 the result has alpha 0.4, which gather files
    // under clear.
    if (base && tint) c.a = std::min(c.a, m.getColor("_Color").a);
    return c;
}

DrawList DrawList::gather() {
    DrawList list;
    list.camera = Camera::main();
    if (!list.camera) return list;
    list.cameraPosition = list.camera->transform().position();
    const Vec3 camPos = list.cameraPosition;
    bool haveLight = false;
    for (GameObject* o : Engine::objects()) {
        if (o->isDestroyed() || !o->activeInHierarchy()) continue;
        o->forEachComponent([&](Component* c) {
            if (!c->enabled) return;
            if (auto* mr = dynamic_cast<MeshRenderer*>(c)) {
                if (!mr->mesh) return;
                const float d = (o->transform().position() - camPos).length();
                const Color col =
                    mr->materials.empty() ? Color{1, 1, 1, 1} : materialColor(mr->materials.front());
                (col.a < 0.999f ? list.clear : list.opaque).push_back({mr, nullptr, nullptr, d});
            } else if (auto* ps = dynamic_cast<ParticleSystem*>(c)) {
                list.particleSystems.push_back(ps);
                list.clear.push_back({nullptr, ps, nullptr, (o->transform().position() - camPos).length()});
            } else if (auto* tm = dynamic_cast<TextMesh*>(c)) {
                if (!tm->text.empty())
                    list.clear.push_back(
                        {nullptr, nullptr, tm, (o->transform().position() - camPos).length()});
            } else if (auto* l = dynamic_cast<Light*>(c)) {
                if (!haveLight && l->type == LightType::Directional) {
                    haveLight = true;
                    list.lightDirection = l->transform().forward();
                    list.lightColor = {l->color.r * l->intensity, l->color.g * l->intensity,
                                       l->color.b * l->intensity, 1};
                }
            }
        });
    }
    return list;
}

bool DrawList::GroundMeshes::isGround(const std::shared_ptr<Mesh>& mesh) {
    Entry& e = entries_[mesh.get()];
    // The key is a bare address that a new mesh may reuse after the old one dies; comparing the
    // locked pointer catches that, and also a freshly inserted entry.
    if (e.mesh.lock() != mesh || e.revision != mesh->revision) {
        e.mesh = mesh;
        e.revision = mesh->revision;
        // Within about 25 degrees of straight up.
        e.ground = !mesh->vertices.empty() && std::all_of(mesh->vertices.begin(), mesh->vertices.end(),
                                                          [](const Vertex& v) { return v.normal.y > 0.9f; });
    }
    return e.ground;
}

void DrawList::GroundMeshes::prune() {
    std::erase_if(entries_, [](const auto& kv) { return kv.second.mesh.expired(); });
}

void DrawList::order(const ParticleSimulation& particles, GroundMeshes& ground) {
    std::erase_if(clear,
                  [&](const Item& it) { return it.particles && particles.particles(it.particles).empty(); });
    std::sort(clear.begin(), clear.end(),
              [](const Item& a, const Item& b) { return a.distance > b.distance; });
    auto isGround = [&](const Item& it) {
        const Transform& t = it.renderer->transform();
        const Vec3 scale = t.lossyScale();
        return scale.y > 0 && (t.rotation() * Vec3{0, 1, 0}).y > 0.999f && ground.isGround(it.renderer->mesh);
    };
    const auto firstGround =
        std::stable_partition(opaque.begin(), opaque.end(), [&](const Item& it) { return !isGround(it); });
    auto nearToFar = [](const Item& a, const Item& b) { return a.distance < b.distance; };
    std::sort(opaque.begin(), firstGround, nearToFar);
    std::sort(firstGround, opaque.end(), nearToFar);
    // The sky and what stands out of the fog behind everything come last, so the depth test
    // spares every pixel the world already covers.
    const auto firstSky = std::stable_partition(opaque.begin(), opaque.end(), [](const Item& it) {
        const auto& m = it.renderer->materials;
        return m.empty() || m.front().getFloat("_NoFog") <= 0;
    });
    // A backdrop and its sky share one place and differ only in where their shapes stand, so
    // they go near to far by the middle of their shapes: the backdrop first, then only the sky
    // it leaves uncovered is shaded.
    for (auto it = firstSky; it != opaque.end(); ++it) {
        const Transform& t = it->renderer->transform();
        const Mesh& m = *it->renderer->mesh;
        const Vec3 centre = (m.boundsMin() + m.boundsMax()) * 0.5f, s = t.lossyScale();
        it->distance = (t.position() + t.rotation() * Vec3{centre.x * s.x, centre.y * s.y, centre.z * s.z} -
                        cameraPosition)
                           .length();
    }
    std::stable_sort(firstSky, opaque.end(), nearToFar);
}
