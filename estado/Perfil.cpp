#include "estado/Perfil.h"

#include "estado/Bloque.h"

void to_json(nlohmann::json& nlohmann_json_j, const EstadoPerfil& nlohmann_json_t) {
    // The saved values are listed once, in their table; these are the rest.
    VOLCAR_CAMPOS(modeloCarro, colorCarroActual, MiCarro, MiNivel, MiParaChoques, MiNitro, miColor, miRin,
                  mejoraPerfil, MiReparacion, limiteDeCarros, limiteCarrosDesbloqueados, limiteDeColores,
                  limiteDeRines, juegoActivo, aceleracionCuenta, vidaCuenta, presicionManejo,
                  limiteReparacionRapida, tMaximoParachoques, tMaximoNitro, tMaximoReparar, mensajeMejora,
                  idIcono, idCarga)
    for (const ValorGuardado& v : valoresGuardados())
        std::visit([&](auto campo) { nlohmann_json_j[v.nombre] = nlohmann_json_t.*campo; }, v.campo);
}

bool registrarPerfil() {
    return registrarBloque("perfil", perfil);
}
