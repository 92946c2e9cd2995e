#include "app/Volcado.h"

#include "profile/PerfilJugador.h"
#include "profile/costo.h"
#include "race/variablesGolbales.h"

nlohmann::json volcarEstado() {
    return {
        {"variablesGolbales", variablesGolbales::volcarEstado()},
        {"PerfilJugador", PerfilJugador::volcarEstado()},
        {"costo", costo::volcarEstado()},
    };
}
