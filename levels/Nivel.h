#pragma once
// A level. Instances are the saved record of one level id (the profile keeps 100);
// the statics are the parameters of the level being played. On a race screen the same
// class is the component that builds the chosen level and, in the arcade zones, makes
// the run harder as it goes.
#include "estado/registroNivel.h"
#include "platform/core/Component.h"

#include <nlohmann/json_fwd.hpp>

#include <string>
#include <vector>

class Nivel : public Component, public registroNivel {
public:
    void awake() override;
    void update() override;

    static constexpr int largoCamino = 25;

    // Builds the current parameters for one id and records the schedule code in caminoID.
    // Ids with no entry (41..80, 87 and up, negatives) only move nivelActualId: the last
    // level built stays in force.
    void crearNivel(int nivelId);
    static void crearCamino(int caminoSeleccionado);
    static void recompensaNivel(int) {}

    // The screen a story level is raced on ("" for ids with no story entry).
    static std::string escenaDeNivel(int nivelId);
    // The screen any level is raced on: a story level's own, or an arcade zone's ("" for ids
    // that are neither).
    static std::string escenaDeCarrera(int nivelId);
    // The arcade id of a zone name ("autopista", "rural", ...), or -1.
    static int idZonaArcade(const std::string& zona);

    // What the race scene's level component does every frame: arcade zones get harder with
    // distance d and race time t. Other levels are left alone.
    static void rampaArcade(float d, float t);
};
