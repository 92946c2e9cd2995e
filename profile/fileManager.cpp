#include "profile/fileManager.h"

#include "platform/services/Prefs.h"
#include "estado/PerfilJugador.h"

#include <string>
#include "estado/Perfil.h"

void fileManager::iniciar() {
    if (Prefs::hasKey("limiteDeCarros")) {
        perfil.credito = Prefs::getInt("credito", 0);
        return;
    }
    Prefs::Transaction semilla;
    Prefs::setInt("limiteDeCarros", perfil.limiteDeCarros);
    Prefs::setInt("credito", perfil.credito);
    for (int i = 0; i < perfil.limiteDeCarros; ++i) {
        const std::string c = "c" + std::to_string(i);
        Prefs::setInt(c, i);
        Prefs::setFloat(c + "Manejo", 10.0f);
        Prefs::setInt(c + "Resistencia", 30);
        Prefs::setInt(c + "NivelManejo", 0);
        Prefs::setInt(c + "NivelResistencia", 0);
    }
    semilla.commit();
}
