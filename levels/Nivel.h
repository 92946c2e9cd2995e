#pragma once
// A level. Instances are the saved record of one level id (the profile keeps 100);
// the statics are the parameters of the level being played. On a race screen the same
// class is the component that builds the chosen level and, in the arcade zones, makes
// the run harder as it goes.
#include "platform/core/Component.h"

#include <nlohmann/json_fwd.hpp>

#include <string>
#include <vector>

class Nivel : public Component {
public:
    Nivel();

    void awake() override;
    void update() override;

    // Current level parameters. A fresh process has them all zero, false or empty; only
    // crearNivel, the arcade ramp and the record constructor change them.
    static int nivelID;
    static int distanciaEstatica;
    static bool contraVia;
    static float frecuenciaMinimaOponenteEstatica;
    static float frecuenciaMaximaOponenteEstatica;
    static float probabilidadSimpleEstatica;
    static float probabolidadDobleEstatica;
    static float probabilidadTripleEstatica;
    static float velocidadMinimaOponeneteEstatica;
    static float velocidadMaximaOponeneteEstatica;
    static float velocidadTerrenoEstatica;
    static float probabilidadReparacion;
    static float probabilidadParachoques;
    // The road schedule: segment i has type tipoCaminoEstatico[i] until the distance
    // travelled reaches distanciaCaminoEstatico[i]. Empty until the first level is built,
    // then always 25 entries, zero past the end of the schedule.
    static std::vector<float> distanciaCaminoEstatico;
    static std::vector<int> tipoCaminoEstatico;
    static int logroMinToques;
    static int logroMaxToques;
    static int logroMinPoderes;
    static int logroMinMonedas;
    static int logroMaxPoderes;
    // -1 leaves that threshold out of the second objective.
    static int objetivoMinToques;
    static int objetivoMaxToques;
    static int objetivoMinPoderes;
    static int objetivoMinMonedas;
    static int objetivoMaxPoderes;
    static int distaciaGenerarPoderes;
    static int distanciaGenerarCreditos;
    static std::string numeroDeCarriles;
    static std::string objetivo1;
    static std::string objetivo2;
    static std::string recompensa1;
    static std::string recompensa2;
    static std::string iconoObjetivo1;
    static std::string iconoObjetivo2;
    static std::string iconoRecompensa1;
    static std::string iconoRecompensa2;

    static constexpr int largoCamino = 25;

    // Builds the current parameters for one id and records the schedule code in caminoID.
    // Ids with no entry (41..80, 87 and up, negatives) only move nivelActualId: the last
    // level built stays in force.
    void crearNivel(int nivelId);
    static void crearCamino(int caminoSeleccionado);
    static void recompensaNivel(int) {}

    // Story levels 0..40 and the arcade zones 81..86.
    static bool existeNivel(int nivelId);
    // The screen a story level is raced on ("" for ids with no story entry).
    static std::string escenaDeNivel(int nivelId);
    // The screen any level is raced on: a story level's own, or an arcade zone's ("" for ids
    // that are neither).
    static std::string escenaDeCarrera(int nivelId);
    static bool esZonaArcade(int nivelId) { return nivelId >= 81 && nivelId <= 86; }
    // The arcade id of a zone name ("autopista", "rural", ...), or -1.
    static int idZonaArcade(const std::string& zona);

    // What the race scene's level component does every frame: arcade zones get harder with
    // distance d and race time t. Other levels are left alone.
    static void rampaArcade(float d, float t);

    static nlohmann::json volcarEstado();
    // Back to the values of a fresh process (tests).
    static void restablecer();

    // The record.
    int caminoID = 0;
    int distancia = 0;
    bool completo = false;
    bool bloqueado = true;
    int mejorLogroMinToques = 0;
    int mejorLogroMaxToques = 99;
    int mejorLogroMinPoderes = 0;
    int mejorLogroMinMonedas = 0;
    int mejorLogroMaxPoderes = 99;
    int mejorDistanciaTotal = 0;
    int logroMinToquesCompleto = 0;
    int logroMaxToquesCompleto = 0;
    int logroMinPoderesCompleto = 0;
    int logroMinMonedasCompleto = 0;
    int logroMaxPoderesCompleto = 0;
    int puntosMaximo = 0;
    int completoObjetivo1 = 0;
    int completoObjetivo2 = 0;
    int desbloqueadaRecompensa1 = 0;
    int desbloqueadaRecompensa2 = 0;
};
