#pragma once
// A plain start panel on the first screen, so a player who leaves a race for the main menu
// can race again: the furthest story level open to them and the first arcade zone. The
// full menus replace it.
#include "platform/ui/Ui.h"

#include <string>

class InicioRapido : public ImmediatePanel {
public:
    void onGui() override;

    // The highest story level that is open and has a race screen (0 if none).
    static int nivelHistoria();
    // Mode and level as the mode and level screens set them, then the race screen `escena`.
    static void correr(int modo, int nivel, const std::string& escena);
};
