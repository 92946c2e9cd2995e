#include "estado/Perfil.h"

#include "estado/Bloque.h"

void to_json(nlohmann::json& nlohmann_json_j, const EstadoPerfil& nlohmann_json_t) {
    VOLCAR_CAMPOS(modeloCarro, colorCarroActual, MiCarro, MiNivel, MiParaChoques, MiNitro, miColor, miRin, mejoraPerfil, MiReparacion, limiteDeCarros, limiteCarrosDesbloqueados, limiteDeColores, limiteDeRines, credito, nivelPerfil, porcentajeNivel, juegoActivo, maximoPoderes, aceleracionCuenta, vidaCuenta, reparacionRapida, presicionManejo, limiteReparacionRapida, miIdioma, fechaUltimaReparacion, fechaUltimoTransporte, velocidadMecanido, numeroMecanicos, supersonicID, tMaximoParachoques, tMaximoNitro, tMaximoReparar, transporte1, transporte2, transporte3, mensajeMejora, idIcono, idCarga)
}

bool registrarPerfil() {
    return registrarBloque("perfil", perfil);
}
