#include "race/ranuraPoder.h"

#include "estado/Carrera.h"
#include "estado/Perfil.h"
#include "estado/PerfilJugador.h"
#include "estado/textosMenu.h"
#include "platform/input/Input.h"
#include "platform/ui/Ui.h"
#include "race/juego.h"

#include <algorithm>
#include <string>

const char* ranuraPoder::pictureFor(int poder) {
    static const char* const pictures[] = {"slot_vacio", "slot_nitro", "slot_parachoques", "slot_reparacion"};
    return poder >= 0 && poder < 4 ? pictures[poder] : pictures[0];
}

int ranuraPoder::primeraLlena() {
    const int n = std::min(perfil.maximoPoderes, static_cast<int>(carrera.poderes.size()));
    for (int i = 0; i < n; ++i)
        if (const int p = carrera.poderes[static_cast<std::size_t>(i)]; p >= 1 && p <= 3) return i;
    return -1;
}

void ranuraPoder::update() {
    const bool usable = posicion < perfil.maximoPoderes;
    const int poder = posicion >= 0 && posicion < static_cast<int>(carrera.poderes.size())
                          ? carrera.poderes[static_cast<std::size_t>(posicion)]
                          : 0;
    if (icono) icono->picture = pictureFor(usable ? poder : 0);
    if (candado) candado->enabled = !usable;
    if (boton) boton->interactable = usable;
    if (tecla) {
        tecla->enabled = usable && Input::keyboardLastUsed();
        const std::string numero = std::to_string(posicion + 1);
        tecla->text =
            posicion == primeraLlena() ? numero + " / " + textosMenu::texto("teclaEspacio") : numero;
    }
}
