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

constexpr int largoLista = 60;

struct ModeloDeCarro {
    int id;
    Template NavegarCarros::*plantilla;
};

// Which model each car id wears. Ids missing here have no model at all.
const ModeloDeCarro modelos[] = {
    {3, &NavegarCarros::carro1},   {5, &NavegarCarros::carro2},    {7, &NavegarCarros::carro3},
    {10, &NavegarCarros::carro4},  {11, &NavegarCarros::carro5},   {12, &NavegarCarros::carro11},
    {15, &NavegarCarros::carro6},  {16, &NavegarCarros::carro13},  {18, &NavegarCarros::carro7},
    {19, &NavegarCarros::carro8},  {20, &NavegarCarros::carro12},  {22, &NavegarCarros::carro9},
    {25, &NavegarCarros::carro10}, {33, &NavegarCarros::carro1e},  {35, &NavegarCarros::carro2e},
    {37, &NavegarCarros::carro3e}, {40, &NavegarCarros::carro4e},  {41, &NavegarCarros::carro5e},
    {45, &NavegarCarros::carro6e}, {48, &NavegarCarros::carro7e},  {49, &NavegarCarros::carro8e},
    {52, &NavegarCarros::carro9e}, {55, &NavegarCarros::carro10e},
};

int carrosEnPerfil() {
    return std::min(largoLista, static_cast<int>(perfil.MiCarro.size()));
}

} // namespace

void NavegarCarros::awake() {
    rotando = true;
    perfil.juegoActivo = false;
    inicializarDatos();
    acualizarCarro();
    invokeRepeating(mensajes::RotarBase, 0, 0.05f);
}

void NavegarCarros::construirLista() {
    garaje.listaIdCArros.assign(largoLista, 0);
    int listados = 0;
    for (int id = 0; id < carrosEnPerfil(); ++id) {
        if (!perfil.MiCarro[id].visible) continue;
        if (id == perfil.modeloCarro) garaje.actual = listados;
        garaje.listaIdCArros[listados++] = id;
    }
    perfil.limiteCarrosDesbloqueados = listados;
}

void NavegarCarros::inicializarDatos() {
    posXDrag = 0;
    construirLista();
    sendMessage(mensajes::ActualizarUI);
}

GameObject* NavegarCarros::acualizarCarro() {
    rotando = true;
    return selecconarCarro(idCarroActual(), true);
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
    for (int id = 0; id < carrosEnPerfil(); ++id)
        if (!perfil.MiCarro[id].bloqueado) propios.push_back(id);
    if (propios.empty()) return selecconarCarro(3, true);
    const int elegido = propios[Random::range(0, static_cast<int>(propios.size()))];
    return selecconarCarro(elegido, true);
}

void NavegarCarros::comprarCarro() {
    registroCarro* c = carroSeleccionado();
    if (!c || !c->bloqueado) return;
    // The price of the day of the car on the stand, not whatever another screen left in
    // the pending price since play was pressed.
    if (c->id < 0 || c->id >= static_cast<int>(precios.carro.size())) return;
    const int precio = precios.carro[c->id];
    // The credits must be strictly more than the price.
    if (precio >= perfil.credito) return;
    PerfilJugador::sumarCredito(-static_cast<long long>(precio));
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
    for (const ModeloDeCarro& m : modelos)
        if (m.id == idCarro) return &(this->*m.plantilla);
    return nullptr;
}

const std::vector<int>& NavegarCarros::idsConModelo() {
    static const std::vector<int> ids = [] {
        std::vector<int> v;
        for (const ModeloDeCarro& m : modelos) v.push_back(m.id);
        return v;
    }();
    return ids;
}

bool NavegarCarros::tieneModelo(int idCarro) {
    const auto& ids = idsConModelo();
    return std::find(ids.begin(), ids.end(), idCarro) != ids.end();
}

int NavegarCarros::idCarroActual() {
    if (garaje.actual < 0 || garaje.actual >= static_cast<int>(garaje.listaIdCArros.size())) return -1;
    return garaje.listaIdCArros[garaje.actual];
}

registroCarro* NavegarCarros::carroSeleccionado() {
    const int id = idCarroActual();
    if (id < 0 || id >= static_cast<int>(perfil.MiCarro.size())) return nullptr;
    return &perfil.MiCarro[id];
}



