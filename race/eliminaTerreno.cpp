#include "race/eliminaTerreno.h"

#include "platform/services/Log.h"

void eliminaTerreno::onTriggerEnter(Collider&) {
    Log::write("Algo Entro");
}

void eliminaTerreno::onTriggerExit(Collider&) {
    Log::write("Algo Salio");
}
