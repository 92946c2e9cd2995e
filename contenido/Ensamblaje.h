#pragma once
// Small helpers the content builders share: children at a local place, meshes with their
// material, colliders, and sounds made in code.
#include "platform/audio/Audio.h"
#include "platform/core/Color.h"
#include "platform/core/GameObject.h"
#include "platform/physics/Physics.h"
#include "platform/render/Mesh.h"
#include "platform/render/Render.h"

#include <functional>
#include <memory>
#include <string>

namespace ensamblaje {

// A child of `padre` with the given local position and Euler angles.
GameObject* hijo(GameObject& padre, std::string nombre, Vec3 posicion = {}, Vec3 angulos = {});

// The mesh drawn with one material of that name and colour.
MeshRenderer& ponerMalla(GameObject& objeto, std::shared_ptr<Mesh> malla, std::string material, Color color);

BoxCollider& ponerCaja(GameObject& objeto, Vec3 centro, Vec3 tamano, bool disparador = false);
// A particle emitter. With `rafaga` > 0 it is a one-shot burst that long (seconds) instead of
// a steady stream; unless `alDespertar`, it waits for the game to start it.
ParticleSystem& ponerParticulas(GameObject& objeto, Color color, float ritmo, float vida, float tamano,
                                float velocidad, float rafaga = 0, bool alDespertar = false);

// A mesh built once per process and shared by every copy of the content (meshes are never
// changed after they are built; each renderer still owns its materials).
std::shared_ptr<Mesh> mallaCompartida(const std::string& clave, const std::function<void(Mesh&)>& construir);

// A short sound synthesised in code: a tone sliding from `desde` to `hasta` Hz, roughened
// by `ruido` (0 a clean tone .. 1 a harsh crunch).
std::shared_ptr<AudioClip> sonido(const std::string& nombre, float duracion, float desde, float hasta,
                                  float ruido);

} // namespace ensamblaje
