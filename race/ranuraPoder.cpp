/*
 * Redraws one slot on each update from juego::poderes and the profile's maximoPoderes.
 */
#include "race/ranuraPoder.h"

#include "platform/ui/Ui.h"
#include "profile/PerfilJugador.h"
#include "race/juego.h"

const char* ranuraPoder::pictureFor(int poder) {
    static const char* const pictures[] = {"slot_vacio", "slot_nitro", "slot_parachoques", "slot_reparacion"};
    return poder >= 0 && poder < 4 ? pictures[poder] : pictures[0];
}

void ranuraPoder::update() {
    const bool usable = posicion < PerfilJugador::maximoPoderes;
    // A position outside the list reads as 0, the empty slot: with two entries, position 2 shows
    // slot_vacio. The check also keeps the index valid.
    const int poder = posicion >= 0 && posicion < static_cast<int>(juego::poderes.size())
                          ? juego::poderes[static_cast<std::size_t>(posicion)]
                          : 0;
    if (icono) icono->picture = pictureFor(usable ? poder : 0);
    if (candado) candado->enabled = !usable;
    if (boton) boton->interactable = usable;
}
