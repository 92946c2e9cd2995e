#pragma once
// The first story race's hints over the road, one after another: how to change lane with the
// inputs the player has, how to use a power-up, and the level's objectives. They are shown in
// one race only, and the profile store remembers it.
#include "platform/core/Component.h"

#include <string>
#include <vector>

class Label;
class CanvasGroup;

class pistasCarrera : public Component {
public:
    Label* texto = nullptr;
    CanvasGroup* grupo = nullptr;
    // Seconds each hint stays up.
    float duracion = 4.5f;

    // The key of the profile store that says the hints were shown.
    static constexpr const char* claveVistas = "pistasVistas";
    // Whether this race shows them: the first story level, for a player who never saw them.
    static bool tocan();
    // The hints in the profile's language, in the order they are shown.
    static std::vector<std::string> pistas();

    void start() override;
    void update() override;

private:
    float tiempo_ = 0;
    bool activas_ = false;
};
