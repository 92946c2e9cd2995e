#include "menus/destelloBarra.h"

#include "platform/core/Time.h"
#include "platform/ui/Ui.h"

#include <algorithm>
#include <cmath>

void destelloBarra::start() {
    if (leer) ultimo_ = leer();
    if (auto* rt = getComponent<RectTransform>()) posicion_ = rt->anchoredPosition;
}

void destelloBarra::lateUpdate() {
    // Unscaled, so the flash still fades while the race's clock stops at the end.
    const float dt = std::min(Time::unscaledDeltaTime, 1.0f / 30);
    if (leer) {
        const float ahora = leer();
        if (ahora < ultimo_) {
            intensidad_ = 1;
            edad_ = 0;
        }
        ultimo_ = ahora;
    }
    if (intensidad_ > 0) {
        edad_ += dt;
        intensidad_ = std::max(0.0f, 1 - edad_ / duracion);
    }
    if (destello) destello->color.a = 0.85f * intensidad_;
    if (auto* rt = getComponent<RectTransform>()) {
        const float temblor = intensidad_ > 0.5f ? std::sin(edad_ * 90) * 5 * (intensidad_ - 0.5f) * 2 : 0;
        rt->anchoredPosition = posicion_ + Vec2{temblor, 0};
    }
}
