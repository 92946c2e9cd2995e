#include "levels/mnivel.h"

#include "estado/NivelEnCurso.h"
#include "estado/Pantallas.h"
#include "platform/core/Scene.h"
#include "platform/services/Log.h"

bool mnivel::elegir(int nivel) {
    if (!existeNivel(nivel)) {
        Log::info("setNivel", "no hay nivel " + std::to_string(nivel));
        return false;
    }
    nivelEnCurso.nivelID = nivel;
    n.crearNivel(nivel);
    return true;
}

void mnivel::setNivel(int nivel) {
    elegir(nivel);
}

bool mnivel::elegirNivel(int id) {
    mnivel pantalla;
    return pantalla.elegir(id);
}

std::string mnivel::escenaParaIniciar(int id) {
    // The delivery is started from the transport screen, and the arcade zones from theirs.
    if (id == nivelTransporte || id >= primeraZonaArcade) return "";
    return Nivel::escenaDeNivel(id);
}

void mnivel::IniciarJuego() {
    const int id = nivelEnCurso.nivelID;
    const std::string escena = escenaParaIniciar(id);
    if (escena.empty()) {
        // Past level 40 there is nothing to race yet, and the parameters in force would be
        // those of some earlier level.
        if (id != nivelTransporte && id < primeraZonaArcade)
            Log::warn("IniciarJuego", "no hay nivel " + std::to_string(id));
        return;
    }
    if (id == nivelPiques) Log::debug("levels", "400!!!");
    Scenes::load(escena);
}

void mnivel::atras() {
    Scenes::load(pantallas::menuCarro);
}
