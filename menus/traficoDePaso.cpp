#include "menus/traficoDePaso.h"

#include "platform/core/Time.h"

void traficoDePaso::update() {
    Vec3 p = transform().localPosition();
    p.x += velocidad * Time::unscaledDeltaTime;
    if (p.x > hasta) p.x = desde;
    transform().setLocalPosition(p);
}
