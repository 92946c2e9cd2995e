#pragma once
// Every fixed text of the game in the current language. Screens read these fields at the
// moment they draw, so a rebuild shows everywhere at once and nobody keeps a copy.
#include "platform/core/Component.h"

#include <nlohmann/json_fwd.hpp>

#include <string>
#include <vector>

class idioma : public Component {
public:
    // The text table of a screen builds the texts as soon as the screen exists.
    void awake() override { crearTabla(); }

    // Languages by profile number: 0 Spanish, 1 English, 2 French, 3 Portuguese, 4 German.
    static constexpr int numeroIdiomas = 5;

    // Rebuilds every field for PerfilJugador::miIdioma. The profile start-up calls it after a
    // load, so it needs no live component. The reward offer takes costo::costoReparar as it
    // is now; a later price change shows with the next rebuild.
    static void cambiarIdioma();
    // Only the skill descriptions: Spanish for 0, English for everything else.
    static void cambiarIdiomaMejoras();
    // What a scene's text table does when it is created: a fresh skill array, then a rebuild.
    static void crearTabla();
};
