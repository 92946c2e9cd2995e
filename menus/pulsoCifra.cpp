#include "menus/pulsoCifra.h"

#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/ui/Ui.h"

#include <algorithm>
#include <string>

void pulsoCifra::start() {
    for (Label* l : getComponentsInChildren<Label>()) {
        etiquetas_.push_back(l);
        tamanos_.push_back(l->fontSize);
    }
    if (leer) ultimo_ = leer();
    visto_ = true;
}

void pulsoCifra::lateUpdate() {
    const float dt = std::min(Time::unscaledDeltaTime, 1.0f / 30);
    if (leer) {
        const int ahora = leer();
        if (visto_ && ahora != ultimo_) {
            // A kick outwards; the spring below brings it back past rest and settles.
            velocidad_ += 6;
            if (flotante && ahora > ultimo_) lanzarFlotante(ahora - ultimo_);
        }
        ultimo_ = ahora;
    }
    velocidad_ += (1 - escala_) * 500 * dt;
    velocidad_ *= std::max(0.0f, 1 - 16 * dt);
    escala_ += velocidad_ * dt;
    if (std::abs(escala_ - 1) < 0.001f && std::abs(velocidad_) < 0.01f) {
        escala_ = 1;
        velocidad_ = 0;
    }
    if (auto* rt = getComponent<RectTransform>()) rt->scale = {escala_, escala_};
    for (std::size_t i = 0; i < etiquetas_.size(); ++i) etiquetas_[i]->fontSize = tamanos_[i] * escala_;

    for (Flotante& f : flotantes_) {
        f.edad += dt;
        const float t = std::min(f.edad / duracionFlotante, 1.0f);
        if (auto* rt = f.objeto->getComponent<RectTransform>()) rt->anchoredPosition.y = 8 + 46 * t;
        if (auto* l = f.objeto->getComponent<Label>()) l->color.a = 1 - t * t;
    }
    std::erase_if(flotantes_, [this](const Flotante& f) {
        if (f.edad < duracionFlotante) return false;
        GameObject::destroy(f.objeto);
        return true;
    });
}

void pulsoCifra::lanzarFlotante(int cuanto) {
    GameObject* o = GameObject::create("Flotante", &transform());
    o->addComponent<RectTransform>().place({0.5f, 1}, {0.5f, 0}, {0, 8}, {160, 40});
    auto& l = o->addComponent<Label>();
    l.text = "+" + std::to_string(cuanto);
    l.fontSize = 30;
    l.color = {1, 0.86f, 0.3f, 1};
    flotantes_.push_back({o, 0});
}
