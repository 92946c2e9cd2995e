#include "race/DestruirDetras.h"

void DestruirDetras::lateUpdate() {
    const float x = transform().position().x;
    if (x < limiteDetras || x > limiteDelante) destroy(gameObject());
}
