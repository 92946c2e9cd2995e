#include "components/efectoParabolaDropPandel.h"

int efectoParabolaDropPandel::ladoAlAzar() {
    semilla_ ^= semilla_ << 13;
    semilla_ ^= semilla_ >> 17;
    semilla_ ^= semilla_ << 5;
    return static_cast<int>(semilla_ % 4) - 2;
}

void efectoParabolaDropPandel::awake() {
    if (!cuerpo) cuerpo = getComponent<RigidBody>();
    if (!cuerpo) return;
    cuerpo->addForce({static_cast<float>(ladoAlAzar()), 15, 0}, ForceMode::Impulse);
}
