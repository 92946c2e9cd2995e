#include "dragrace/latidoLuz.h"

#include "dragrace/luzSemaforo.h"
#include "platform/core/Time.h"
#include "platform/ui/Ui.h"

#include <algorithm>

void latidoLuz::awake() {
    luz_ = getComponent<luzSemaforo>();
    rect_ = getComponent<RectTransform>();
}

void latidoLuz::latido() {
    const Image* imagen = luz_ ? luz_->imagen : nullptr;
    if (!rect_ || !imagen || imagen->color == luzSemaforo::gris) return;
    rect_->scale = {escalaLatido, escalaLatido};
}

void latidoLuz::update() {
    if (!rect_ || rect_->scale.x <= 1) return;
    const float s = std::max(1.0f, rect_->scale.x - (escalaLatido - 1) * retorno * Time::unscaledDeltaTime);
    rect_->scale = {s, s};
}
