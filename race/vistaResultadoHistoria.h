#pragma once
#include "estado/Mensajes.h"
#include "platform/core/Component.h"

#include <string>
#include <vector>

// Which offers the story result shows: the next level and a repeat after a finish, the
// repairs and the other car after a crash.
class vistaResultadoHistoria : public Component {
public:
    // One line of the objectives' list: its text with the race's figure and whether it was met.
    struct Linea {
        std::string texto;
        bool cumplido = false;
    };
    // The level's objectives against the race's counters (the distance, then each threshold
    // the level sets), then what the finish unlocked.
    static std::vector<Linea> lineasObjetivos();
    static constexpr int maximoLineas = 6;

    void showMenu();
    void update() override;
    static void expose(Operations<vistaResultadoHistoria>& ops) {
        ops.add(mensajes::showMenu, &vistaResultadoHistoria::showMenu);
    }
};
