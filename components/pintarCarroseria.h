#pragma once
// The body paint of a car model, shared by the player's and the drag-race cars and by the
// traffic: paint `color` of the colour table on every body material of the object (named
// "...carroseria..."); glass, lights and wheels keep theirs. A paint outside the table, or
// an object with no renderer, leaves the body as it is.
class GameObject;

void pintarCarroseria(GameObject& carroceria, int color);
