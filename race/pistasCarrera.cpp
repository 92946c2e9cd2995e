#include "race/pistasCarrera.h"

#include "estado/Global.h"
#include "estado/NivelEnCurso.h"
#include "estado/textosMenu.h"
#include "platform/core/Time.h"
#include "platform/services/Prefs.h"
#include "platform/ui/Ui.h"

#include <algorithm>

bool pistasCarrera::tocan() {
    return global.modoJuego == ModoJuego::Historia && nivelEnCurso.nivelID == 0 &&
           Prefs::getInt(claveVistas, 0) == 0;
}

std::vector<std::string> pistasCarrera::pistas() {
    std::string objetivos = textosMenu::texto("objetivos") + ": " + nivelEnCurso.objetivo1;
    if (!nivelEnCurso.objetivo2.empty()) objetivos += " · " + nivelEnCurso.objetivo2;
    return {textosMenu::texto("pistaCarril"), textosMenu::texto("pistaPoder"), objetivos};
}

void pistasCarrera::start() {
    activas_ = tocan();
    if (grupo) grupo->alpha = activas_ ? 1.0f : 0.0f;
    if (!activas_) return;
    // Seen once shown: a player who leaves during the hints has still met them.
    Prefs::setInt(claveVistas, 1);
    if (texto) texto->text = pistas().front();
}

void pistasCarrera::update() {
    if (!activas_) return;
    tiempo_ += Time::deltaTime;
    const std::vector<std::string> todas = pistas();
    const auto i = static_cast<std::size_t>(tiempo_ / duracion);
    if (i >= todas.size()) {
        activas_ = false;
        if (grupo) grupo->alpha = 0;
        return;
    }
    if (texto) texto->text = todas[i];
    // Each hint fades in over its first quarter second.
    if (grupo) grupo->alpha = std::min(1.0f, (tiempo_ - static_cast<float>(i) * duracion) * 4.0f);
}
