/*
 * Writes a fixed set of preference keys on the first run, and on later runs only reads the credit
 * back into the profile.
 */
#include "profile/fileManager.h"

#include "platform/services/Prefs.h"
#include "profile/PerfilJugador.h"

#include <string>

void fileManager::iniciar() {
    if (Prefs::hasKey("limiteDeCarros")) {
        PerfilJugador::credito = Prefs::getInt("credito", 0);
        return;
    }
    Prefs::Transaction semilla;
    // This key decides the branch above, so it is written in the same transaction as the car keys.
    Prefs::setInt("limiteDeCarros", PerfilJugador::limiteDeCarros);
    Prefs::setInt("credito", PerfilJugador::credito);
    for (int i = 0; i < PerfilJugador::limiteDeCarros; ++i) {
        const std::string c = "c" + std::to_string(i);
        Prefs::setInt(c, i);
        Prefs::setFloat(c + "Manejo", 10.0f);
        Prefs::setInt(c + "Resistencia", 30);
        Prefs::setInt(c + "NivelManejo", 0);
        Prefs::setInt(c + "NivelResistencia", 0);
    }
    semilla.commit();
}
