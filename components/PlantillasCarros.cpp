#include "components/PlantillasCarros.h"

#include "estado/Garaje.h"
#include "estado/Mensajes.h"
#include "estado/Perfil.h"
#include "platform/services/Log.h"
#include "platform/services/Random.h"

#include <algorithm>
#include <string>
#include <vector>

namespace {

// The model each car with one wears, in the order of EstadoGaraje::idsConModelo.
Template PlantillasCarros::*const plantillas[] = {
    &PlantillasCarros::carro1,  &PlantillasCarros::carro2,   &PlantillasCarros::carro3,
    &PlantillasCarros::carro4,  &PlantillasCarros::carro5,   &PlantillasCarros::carro11,
    &PlantillasCarros::carro6,  &PlantillasCarros::carro13,  &PlantillasCarros::carro7,
    &PlantillasCarros::carro8,  &PlantillasCarros::carro12,  &PlantillasCarros::carro9,
    &PlantillasCarros::carro10, &PlantillasCarros::carro1e,  &PlantillasCarros::carro2e,
    &PlantillasCarros::carro3e, &PlantillasCarros::carro4e,  &PlantillasCarros::carro5e,
    &PlantillasCarros::carro6e, &PlantillasCarros::carro7e,  &PlantillasCarros::carro8e,
    &PlantillasCarros::carro9e, &PlantillasCarros::carro10e,
};

} // namespace

GameObject* PlantillasCarros::acualizarCarro() {
    rotando = true;
    return selecconarCarro(garaje.idCarroActual(), true);
}

GameObject* PlantillasCarros::selecconarCarro(int id, bool sobreEscribirCarro) {
    if (sobreEscribirCarro && carroActual) {
        destroy(carroActual.get());
        carroActual = ObjectRef();
    }
    Template* t = plantilla(id);
    if (!t) return nullptr;
    if (!*t) {
        Log::warn("NavegarCarros", "the scene gave car " + std::to_string(id) + " no model");
        return nullptr;
    }
    GameObject* modelo = instantiate(*t, {0, 1, 0}, transform().eulerAngles());
    if (!modelo) return nullptr;
    carroActual = modelo;
    modelo->sendMessage(mensajes::setCarril, -1);
    return modelo;
}

GameObject* PlantillasCarros::acualizarCarroRandom() {
    std::vector<int> propios;
    for (int id = 0; id < std::min(60, static_cast<int>(perfil.MiCarro.size())); ++id)
        if (!perfil.MiCarro[id].bloqueado) propios.push_back(id);
    if (propios.empty()) return selecconarCarro(3, true);
    const int elegido = propios[Random::range(0, static_cast<int>(propios.size()))];
    return selecconarCarro(elegido, true);
}

Template* PlantillasCarros::plantilla(int idCarro) {
    const auto ids = EstadoGaraje::idsConModelo();
    static_assert(std::size(plantillas) == 23, "one model per car id that has one");
    for (std::size_t i = 0; i < ids.size() && i < std::size(plantillas); ++i)
        if (ids[i] == idCarro) return &(this->*plantillas[i]);
    return nullptr;
}
