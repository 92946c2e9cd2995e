#pragma once
// The lane rules of every car that steers itself across the road: the race's player car and
// the prototype's car call these, so both hold a lane, straighten and speed up alike. Lanes
// lie across world z and the car's nose points along its local +x.
class RigidBody;
class Transform;

namespace reglasCarril {

// Half the width of the band around a lane's centre in which the car is only steadied.
inline constexpr float bandaCarril = 0.2f;
inline constexpr float giroPorEmpuje = 1.2f;

// One frame of holding the lane at world z `objetivo`: a push toward it (and a small yaw)
// outside the band, a steadying push inside it.
void mantenerCarril(Transform& t, RigidBody& rb, float objetivo, float fuerza, float estabilizador);
// One degree back toward no yaw after a lane change.
void enderezar(Transform& t);
// Raises the car's own speed by 0.1 when its interval has passed on the race clock and the
// base speed is still under `tope`.
void acelerar(float& velocidad, float& ultimaAceleracion, float aceleracion, float tope);

} // namespace reglasCarril
