#pragma once
// The sky and the distant backdrop of a zone: a gradient from the horizon up, a low sun with
// its halo, a few clouds, and the zone's silhouettes (hills, peaks, mesas, a skyline) between
// them and the road. They stand still far ahead of the car, unlit and out of the fog.
#include "contenido/Zonas.h"
#include "platform/core/Scene.h"
#include "platform/render/Mesh.h"

// How far ahead of the camera the sky stands, inside the race camera's far plane.
inline constexpr float xCielo = 560;

// Vertical shapes facing the race camera (toward -x), with a colour per vertex.
Mesh mallaCielo(const EstiloZona& estilo);
Mesh mallaSiluetas(const EstiloZona& estilo);

// Thin streaks around the race camera's lens, in its own space (looking along +z), repeated
// every 12 m along the view so they can scroll toward it without a seam.
Mesh mallaEstelas();

// With `sigueCamara` the sky and backdrop keep ahead of a camera that drives or turns;
// otherwise they stand still ahead of the lane race's fixed camera.
void construirCielo(Scene& escena, const EstiloZona& estilo, bool sigueCamara = false);
