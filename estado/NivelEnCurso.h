#pragma once
// The parameters of the level being played, built from the level catalogue by Nivel, and
// the road schedule. A fresh process has them zero, false or empty.
#include <nlohmann/json_fwd.hpp>

#include "estado/Pantallas.h"

#include <string>
#include <vector>

// The level ids the rules single out. Story levels run 0..40; level 10 is the drag race and
// level 20 a delivery; the arcade zones are 81..86, one per zone.
inline constexpr int ultimoNivelHistoria = 40;
inline constexpr int nivelPiques = 10;
inline constexpr int nivelTransporte = 20;
inline constexpr int primeraZonaArcade = 81;
inline constexpr int ultimaZonaArcade = 86;

inline bool esZonaArcade(int nivelId) {
    return nivelId >= primeraZonaArcade && nivelId <= ultimaZonaArcade;
}
// The screen each arcade zone is raced on, by zone id.
inline constexpr const char* escenasZonaArcade[] = {pantallas::autopista, pantallas::rural,
                                                    pantallas::ciudad,    pantallas::montana,
                                                    pantallas::desierto,  pantallas::montanaNevada};
inline std::string escenaZonaArcade(int nivelId) {
    return esZonaArcade(nivelId) ? escenasZonaArcade[nivelId - primeraZonaArcade] : "";
}
// A lane race of the story: neither the drag race nor a delivery.
inline bool esCarreraDeHistoria(int nivelId) {
    return nivelId >= 0 && nivelId <= ultimoNivelHistoria && nivelId != nivelPiques &&
           nivelId != nivelTransporte;
}
// Story levels and the arcade zones.
inline bool existeNivel(int nivelId) {
    return (nivelId >= 0 && nivelId <= ultimoNivelHistoria) || esZonaArcade(nivelId);
}

struct EstadoNivel {
    // Nivel
    // Current level parameters. A fresh process has them all zero, false or empty; only
    // crearNivel, the arcade ramp and the record constructor change them.
    int nivelID = 0;
    int distanciaEstatica = 0;
    bool contraVia = false;
    float frecuenciaMinimaOponenteEstatica = 0;
    float frecuenciaMaximaOponenteEstatica = 0;
    float probabilidadSimpleEstatica = 0;
    float probabolidadDobleEstatica = 0;
    float probabilidadTripleEstatica = 0;
    float velocidadMinimaOponeneteEstatica = 0;
    float velocidadMaximaOponeneteEstatica = 0;
    float velocidadTerrenoEstatica = 0;
    float probabilidadReparacion = 0;
    float probabilidadParachoques = 0;
    // The road schedule: segment i has type tipoCaminoEstatico[i] until the distance
    // travelled reaches distanciaCaminoEstatico[i]. Empty until the first level is built,
    // then always 25 entries, zero past the end of the schedule.
    std::vector<float> distanciaCaminoEstatico;
    std::vector<int> tipoCaminoEstatico;
    int logroMinToques = 0;
    int logroMaxToques = 0;
    int logroMinPoderes = 0;
    int logroMinMonedas = 0;
    int logroMaxPoderes = 0;
    // -1 leaves that threshold out of the second objective.
    int objetivoMinToques = 0;
    int objetivoMaxToques = 0;
    int objetivoMinPoderes = 0;
    int objetivoMinMonedas = 0;
    int objetivoMaxPoderes = 0;
    int distaciaGenerarPoderes = 0;
    int distanciaGenerarCreditos = 0;
    std::string numeroDeCarriles;
    std::string objetivo1;
    std::string objetivo2;
    std::string recompensa1;
    std::string recompensa2;
    std::string iconoObjetivo1;
    std::string iconoObjetivo2;
    std::string iconoRecompensa1;
    std::string iconoRecompensa2;
};

inline EstadoNivel nivelEnCurso;

void to_json(nlohmann::json& j, const EstadoNivel& bloque);

// Reset and --dump-state entry, made by the first file that includes this header.
bool registrarNivelEnCurso();
inline const bool registradoNivelEnCurso = registrarNivelEnCurso();
