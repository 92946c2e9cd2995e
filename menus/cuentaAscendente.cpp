#include "menus/cuentaAscendente.h"

#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/ui/Ui.h"

#include <algorithm>
#include <cctype>

namespace {

// Splits "1234 m" into "", 1234 and " m"; false unless the text holds exactly one number.
bool unNumero(const std::string& t, std::string& antes, long long& n, std::string& despues) {
    std::size_t i = 0;
    while (i < t.size() && !std::isdigit(static_cast<unsigned char>(t[i]))) ++i;
    if (i == t.size()) return false;
    std::size_t j = i;
    while (j < t.size() && std::isdigit(static_cast<unsigned char>(t[j]))) ++j;
    if (j - i > 12) return false;
    for (std::size_t k = j; k < t.size(); ++k)
        if (std::isdigit(static_cast<unsigned char>(t[k]))) return false;
    antes = t.substr(0, i);
    despues = t.substr(j);
    n = std::stoll(t.substr(i, j - i));
    return true;
}

} // namespace

void cuentaAscendente::start() {
    propia_ = getComponent<Label>();
    if (!propia_) return;
    GameObject* o = GameObject::create("Cuenta", transform().parent());
    auto& rt = o->addComponent<RectTransform>();
    if (auto* mio = getComponent<RectTransform>()) rt = *mio;
    gemela_ = &o->addComponent<Label>();
    gemela_->fontSize = propia_->fontSize;
    gemela_->alignment = propia_->alignment;
    gemela_->color = propia_->color;
    gemela_->gameObject()->setActive(false);
}

void cuentaAscendente::lateUpdate() {
    if (!propia_ || !gemela_) return;
    if (propia_->text != visto_) {
        visto_ = propia_->text;
        long long n = 0;
        if (unNumero(visto_, antes_, n, despues_) && n > 0) {
            objetivo_ = n;
            edad_ = 0;
        } else {
            objetivo_ = 0;
            edad_ = 1e9f;
        }
    }
    if (contando()) {
        edad_ += std::min(Time::unscaledDeltaTime, 1.0f / 30);
        const float t = std::min(edad_ / duracion, 1.0f);
        const float s = 1 - (1 - t) * (1 - t) * (1 - t);
        gemela_->text =
            antes_ + std::to_string(static_cast<long long>(static_cast<double>(objetivo_) * s)) + despues_;
        gemela_->fontSize = propia_->fontSize;
        gemela_->gameObject()->setActive(true);
        propia_->tint.a = 0;
    } else {
        gemela_->gameObject()->setActive(false);
        propia_->tint.a = 1;
    }
}
