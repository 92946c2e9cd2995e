#pragma once
// The two traffic cars ("oponente" and "oponente2"): a family saloon and a delivery van,
// facing +x like the player, each with its rigid body, its box, the traffic-car behaviour,
// a body paint drawn at random ("carroceria" is the painted body) and a clean-up once it
// is far behind or far ahead.
#include "platform/core/GameObject.h"

void construirTrafico(GameObject& raiz, int skin);
Template plantillaTrafico(int skin);
// The floating touch count shown over a touched car or a collected coin.
Template plantillaTextoFlotante();
