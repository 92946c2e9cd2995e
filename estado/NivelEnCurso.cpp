#include "estado/NivelEnCurso.h"

#include "estado/Bloque.h"

void to_json(nlohmann::json& nlohmann_json_j, const EstadoNivel& nlohmann_json_t) {
    VOLCAR_CAMPOS(
        nivelID, distanciaEstatica, contraVia, frecuenciaMinimaOponenteEstatica,
        frecuenciaMaximaOponenteEstatica, probabilidadSimpleEstatica, probabolidadDobleEstatica,
        probabilidadTripleEstatica, velocidadMinimaOponeneteEstatica, velocidadMaximaOponeneteEstatica,
        velocidadTerrenoEstatica, probabilidadReparacion, probabilidadParachoques, distanciaCaminoEstatico,
        tipoCaminoEstatico, logroMinToques, logroMaxToques, logroMinPoderes, logroMinMonedas, logroMaxPoderes,
        objetivoMinToques, objetivoMaxToques, objetivoMinPoderes, objetivoMinMonedas, objetivoMaxPoderes,
        distaciaGenerarPoderes, distanciaGenerarCreditos, numeroDeCarriles, objetivo1, objetivo2, recompensa1,
        recompensa2, iconoObjetivo1, iconoObjetivo2, iconoRecompensa1, iconoRecompensa2)
}

bool registrarNivelEnCurso() {
    return registrarBloque("nivelEnCurso", nivelEnCurso);
}
