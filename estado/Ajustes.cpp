#include "estado/Ajustes.h"

#include "estado/Bloque.h"
#include "platform/services/Prefs.h"

namespace {
constexpr const char* claveControl = "controlCarrera";
constexpr const char* claveMenusSuaves = "menusSuaves";
} // namespace

void to_json(nlohmann::json& nlohmann_json_j, const EstadoAjustes& nlohmann_json_t) {
    VOLCAR_CAMPOS(controlCarrera, menusSuaves, leido)
}

void leerAjustes() {
    if (ajustesJuego.leido) return;
    ajustesJuego.leido = true;
    // A stored layout the game does not know is left for the selector to refuse, with its log line.
    ajustesJuego.controlCarrera = Prefs::getInt(claveControl, ajustesJuego.controlCarrera);
    ajustesJuego.menusSuaves = Prefs::getInt(claveMenusSuaves, 0) == 1;
}

void elegirControlCarrera(int control) {
    leerAjustes();
    ajustesJuego.controlCarrera = control;
    Prefs::setInt(claveControl, control);
}

void elegirMenusSuaves(bool suaves) {
    leerAjustes();
    ajustesJuego.menusSuaves = suaves;
    Prefs::setInt(claveMenusSuaves, suaves ? 1 : 0);
}

bool registrarAjustes() {
    return registrarBloque("ajustes", ajustesJuego);
}
