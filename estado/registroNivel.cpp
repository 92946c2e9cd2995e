#include "estado/registroNivel.h"

#include "estado/Bloque.h"

#include "estado/NivelEnCurso.h"

registroNivel::registroNivel() {
    nivelEnCurso.contraVia = false;
    nivelEnCurso.numeroDeCarriles = "4";
    nivelEnCurso.distaciaGenerarPoderes = 50;
    nivelEnCurso.distanciaGenerarCreditos = 50;
}

void to_json(nlohmann::json& nlohmann_json_j, const registroNivel& nlohmann_json_t) {
    VOLCAR_CAMPOS(caminoID, distancia, completo, bloqueado, mejorLogroMinToques, mejorLogroMaxToques,
                  mejorLogroMinPoderes, mejorLogroMinMonedas, mejorLogroMaxPoderes, mejorDistanciaTotal,
                  logroMinToquesCompleto, logroMaxToquesCompleto, logroMinPoderesCompleto,
                  logroMinMonedasCompleto, logroMaxPoderesCompleto, puntosMaximo, completoObjetivo1,
                  completoObjetivo2, desbloqueadaRecompensa1, desbloqueadaRecompensa2)
}
