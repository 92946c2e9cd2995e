#include "race/ranuraPoder.h"

#include "estado/Carrera.h"
#include "estado/Perfil.h"
#include "estado/PerfilJugador.h"
#include "platform/ui/Ui.h"
#include "race/juego.h"

const char* ranuraPoder::pictureFor(int poder) {
    static const char* const pictures[] = {"slot_vacio", "slot_nitro", "slot_parachoques", "slot_reparacion"};
    return poder >= 0 && poder < 4 ? pictures[poder] : pictures[0];
}

void ranuraPoder::update() {
    const bool usable = posicion < perfil.maximoPoderes;
    const int poder = posicion >= 0 && posicion < static_cast<int>(carrera.poderes.size())
                          ? carrera.poderes[static_cast<std::size_t>(posicion)]
                          : 0;
    if (icono) icono->picture = pictureFor(usable ? poder : 0);
    if (candado) candado->enabled = !usable;
    if (boton) boton->interactable = usable;
}
