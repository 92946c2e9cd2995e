#pragma once
// One builder for every lane-race screen; the zones differ in their road look, scenery,
// obstacles, sky, fog and light.
//
// Layout along the road (the car sits near x = -2.5, the world moves along -x):
//   x = -45    clean-up volume for roadside objects
//   x = 87.5   finish-line controller: the line shows up when 90 m remain
//   x = 142    traffic spawner, pickup placer and roadside generators
//   x = 175    road controller: a piece is laid centred at x + 4.45 every piece length.
//              The newest piece then reaches back to 144.45 and the one behind it ends
//              there, so the road always reaches past every spawner, and what is spawned
//              lands on the piece that decided which lanes are open.
#include "contenido/Zonas.h"
#include "platform/core/Scene.h"
#include "scenes/EstadoGlobal.h"

inline constexpr float xTrafico = 142;
inline constexpr float xPoderes = 142;
inline constexpr float xControladorTerreno = 175;
inline constexpr float xMeta = 87.5f;
inline constexpr float xLimpieza = -45;

class NavegarCarros;

void construirCarrera(Scene& escena, Zona zona);
// Gives the car browser every player car model.
void llenarNavegador(NavegarCarros& n);
// The zone's sun, fog, ambient light and sky, shared by every screen raced in a zone's look.
void luzDeZona(Scene& escena, const EstiloZona& estilo);
