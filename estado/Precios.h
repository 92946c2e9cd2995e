#pragma once
// Every price table of the economy with this weekday's sale prices; built by
// costo::Inicializar, read by the garage, the drag race, repairs, skills and transport.
#include <nlohmann/json_fwd.hpp>

#include <optional>
#include <vector>

struct EstadoPrecios {
    // costo
    std::vector<int> carro;
    std::vector<int> pintura;
    std::vector<int> rin;
    std::vector<int> apuestaPique;
    std::vector<int> parachoques;
    std::vector<int> nitro;
    std::vector<int> reparacion;
    std::vector<int> materialp;
    std::vector<int> carga;
    std::vector<float> mejora;
    std::vector<int> mejoraPerfil;
    int costoReparar = 0;
    int costoPintura = 0;

    // Car `idCarro`'s price of the day; none for an id the table does not have.
    std::optional<int> precioCarro(int idCarro) const;
};

inline EstadoPrecios precios;

void to_json(nlohmann::json& j, const EstadoPrecios& bloque);

// Reset and --dump-state entry, made by the first file that includes this header.
bool registrarPrecios();
inline const bool registradoPrecios = registrarPrecios();
