#include "prototype/sensor_carril.h"

#include "platform/core/GameObject.h"
#include "platform/physics/Physics.h"
#include "prototype/carril.h"

#include <algorithm>

bool sensor_carril::toca(const std::string& idCarril) const {
    return std::find(misCarriles.begin(), misCarriles.end(), idCarril) != misCarriles.end();
}

void sensor_carril::onTriggerEnter(Collider& otro) {
    const carril* c = otro.getComponent<carril>();
    if (c && !toca(c->id)) misCarriles.push_back(c->id);
}

void sensor_carril::onTriggerExit(Collider& otro) {
    if (const carril* c = otro.getComponent<carril>()) std::erase(misCarriles, c->id);
}
