#include "profile/iconoMejora.h"
#include "platform/core/ProcessState.h"

#include "estado/Perfil.h"
#include "platform/ui/Ui.h"

namespace {
constexpr int kMejoras = 30;
} // namespace

std::string iconoMejora::nombreIcono(int k) {
    return "mejora" + std::to_string(k);
}

std::vector<std::string> iconoMejora::iconosDeMejoras() {
    std::vector<std::string> v;
    for (int k = 0; k < kMejoras; ++k) v.push_back(nombreIcono(k));
    return v;
}

void iconoMejora::awake() {
    if (!icono) icono = getComponent<Image>();
    update();
}

void iconoMejora::update() {
    if (!icono) return;
    if (perfil.idIcono >= 0 && perfil.idIcono < static_cast<int>(iconos.size()))
        icono->picture = iconos[static_cast<size_t>(perfil.idIcono)];
}
