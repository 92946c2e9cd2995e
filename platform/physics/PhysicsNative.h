#pragma once
// The Bullet world behind the physics layer, for the benchmarks that step an exact copy of
// it on its own. Game code never includes this.
class btDiscreteDynamicsWorld;

namespace PhysicsNative {
// The live world, or nullptr when nothing has been simulated yet.
btDiscreteDynamicsWorld* world();
} // namespace PhysicsNative
