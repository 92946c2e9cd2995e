/*
 * Draws once at start; a chance of 1 hides the object every time.
 */
#include "menus/OcultarOnStart.h"

#include "platform/core/GameObject.h"
#include "platform/services/Random.h"

void OcultarOnStart::start() {
    if (Random::range(0.0f, 1.0f) <= ProbabilidadDeOcultar) gameObject()->setActive(false);
}
