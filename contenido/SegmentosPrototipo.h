#pragma once
// The lane-runner prototype's content: the track segments its builder mounts one after
// another (each starting at its origin and running along +x to its end point), the crate
// obstacles, the finish gate and the player's self-driving car.
//
// Segments: 201 a straight with a slow car in one lane, 202 a narrowing to the two middle
// lanes with barriers on the closed ones, 203 a low ramp over all four lanes.
#include "contenido/Zonas.h"
#include "platform/core/GameObject.h"

#include <array>
#include <vector>

// Lane centres across the road, lane 0 (left) to 3 (right).
inline constexpr std::array<float, 4> zCarrilPrototipo{3.5f, 1.45f, -1.45f, -3.5f};
// The marker id of each lane, as the marker steering names them.
inline constexpr std::array<const char*, 4> idCarrilPrototipo{"a", "b", "c", "d"};

// The ids the prototype's mount point accepts, in order.
const std::vector<int>& idsSegmentosPrototipo();
float largoSegmento(int id);
Template plantillaSegmento(int id, Zona zona);
// A stack of crates that drops where it appears and is cleared five seconds later.
Template plantillaObstaculoPrototipo();
// The gate at the end of the schedule.
Template plantillaMetaPrototipo(Zona zona);
// The player's car of model `modelo`, tagged "Player", on its own lane rules.
void construirCarroPrototipo(GameObject& raiz, int modelo);
