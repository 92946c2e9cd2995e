#include "garage/NavegarCarros.h"

#include "estado/Mensajes.h"
#include "garage/Mensajes.h"
#include "platform/core/ProcessState.h"
#include "platform/services/Log.h"
#include "platform/services/Random.h"
#include "estado/PerfilJugador.h"
#include "estado/costo.h"
#include "estado/variablesGolbales.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include "estado/Global.h"
#include "estado/Precios.h"
#include "estado/Garaje.h"
#include "estado/Perfil.h"

namespace {

// The model each car with one wears, in the order of EstadoGaraje::idsConModelo.
Template NavegarCarros::* const plantillas[] = {
    &NavegarCarros::carro1, &NavegarCarros::carro2, &NavegarCarros::carro3, &NavegarCarros::carro4, &NavegarCarros::carro5, &NavegarCarros::carro11, &NavegarCarros::carro6, &NavegarCarros::carro13, &NavegarCarros::carro7, &NavegarCarros::carro8, &NavegarCarros::carro12, &NavegarCarros::carro9, &NavegarCarros::carro10, &NavegarCarros::carro1e, &NavegarCarros::carro2e, &NavegarCarros::carro3e, &NavegarCarros::carro4e, &NavegarCarros::carro5e, &NavegarCarros::carro6e, &NavegarCarros::carro7e, &NavegarCarros::carro8e, &NavegarCarros::carro9e, &NavegarCarros::carro10e,
};
} // namespace

void NavegarCarros::awake() {
    rotando = true;
    perfil.juegoActivo = false;
    inicializarDatos();
    acualizarCarro();
    invokeRepeating(mensajes::RotarBase, 0, 0.05f);
}


void NavegarCarros::inicializarDatos() {
    posXDrag = 0;
    garaje.construirLista();
    sendMessage(mensajes::ActualizarUI);
}

GameObject* NavegarCarros::acualizarCarro() {
    rotando = true;
    return selecconarCarro(garaje.idCarroActual(), true);
}

void NavegarCarros::siguienteCarro() {
    if (garaje.actual < perfil.limiteCarrosDesbloqueados - 1) {
        ++garaje.actual;
        acualizarCarro();
    }
    sendMessage(mensajes::ActualizarUI);
}

void NavegarCarros::atrasCarro() {
    if (garaje.actual <= 0) return;
    --garaje.actual;
    acualizarCarro();
    sendMessage(mensajes::ActualizarUI);
}

void NavegarCarros::RotarBase() {
    GameObject* modelo = carroActual.get();
    if (!rotando || !modelo) return;
    transform().rotate({0, 2, 0}, Space::World);
    modelo->transform().setRotation(transform().rotation());
}

GameObject* NavegarCarros::selecconarCarro(int id, bool sobreEscribirCarro) {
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

GameObject* NavegarCarros::acualizarCarroRandom() {
    std::vector<int> propios;
    for (int id = 0; id < std::min(60, static_cast<int>(perfil.MiCarro.size())); ++id)
        if (!perfil.MiCarro[id].bloqueado) propios.push_back(id);
    if (propios.empty()) return selecconarCarro(3, true);
    const int elegido = propios[Random::range(0, static_cast<int>(propios.size()))];
    return selecconarCarro(elegido, true);
}

void NavegarCarros::comprarCarro() {
    registroCarro* c = garaje.carroSeleccionado();
    if (!c || !c->bloqueado) return;
    // The price of the day of the car on the stand, not whatever another screen left in
    // the pending price since play was pressed.
    const std::optional<int> precio = precios.precioCarro(c->id);
    if (!precio || !perfil.sobraPara(*precio)) return;
    PerfilJugador::sumarCredito(-static_cast<long long>(*precio));
    global.costoEquipar = 0;
    c->bloqueado = false;
    PerfilJugador::guardarPerfil();
    sendMessage(mensajes::ActualizarUI);
}

void NavegarCarros::alPresionar(float x) {
    posXDrag = x;
}

void NavegarCarros::alArrastrar(float x) {
    rotando = false;
    if (x == posXDrag) return;
    transform().rotate({0, x > posXDrag ? -2.0f : 2.0f, 0}, Space::World);
    if (GameObject* modelo = carroActual.get()) modelo->transform().setRotation(transform().rotation());
}

Template* NavegarCarros::plantilla(int idCarro) {
    const auto ids = EstadoGaraje::idsConModelo();
    static_assert(std::size(plantillas) == 23, "one model per car id that has one");
    for (std::size_t i = 0; i < ids.size() && i < std::size(plantillas); ++i)
        if (ids[i] == idCarro) return &(this->*plantillas[i]);
    return nullptr;
}







