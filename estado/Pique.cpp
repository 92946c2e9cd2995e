#include "estado/Pique.h"

#include "estado/Bloque.h"

void to_json(nlohmann::json& nlohmann_json_j, const EstadoPique& nlohmann_json_t) {
    VOLCAR_CAMPOS(idApuesta, nitro, rpmBase, rpmBaseOponente, rpmActual, rpmActualOponente,
                  porcentajeTacometro, porcentajeTacometroOponente, velocidadCaja, velocidadCajaOponente,
                  recorridoOponente, velocidadBaseOponente, velocidadActualOponente, distanciaEntreCarros,
                  restanteEstatico, tiempoParaIniciar, nombreOponente, puntosPartida, ApuestaAceptada,
                  acelerando, embrague, automatico, resultadoPique, premioPique)
}

bool registrarPique() {
    return registrarBloque("pique", pique);
}
