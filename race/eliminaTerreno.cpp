/*
 * Logs a debug line for each trigger entry and exit.
 */
#include "race/eliminaTerreno.h"

#include "platform/services/Log.h"

void eliminaTerreno::onTriggerEnter(Collider&) {
    Log::debug("race", "Algo Entro");
}

void eliminaTerreno::onTriggerExit(Collider&) {
    Log::debug("race", "Algo Salio");
}
