#include "estado/Garaje.h"

#include "estado/Bloque.h"
#include "estado/Perfil.h"
#include "estado/PerfilJugador.h"

#include <algorithm>
#include <iterator>

void to_json(nlohmann::json& nlohmann_json_j, const EstadoGaraje& nlohmann_json_t) {
    VOLCAR_CAMPOS(listaIdCArros, actual, mensajeCompra, mensajeAyuda, modoActual, MensajeConfirma,
                  limiteDeTiempo, tiempo, colorFijo, rinFijo, reparacionFijo, nitroFijo, parachoquesFijo,
                  materialParacFijo, idCarroFijo, tipoPendiente, menuReparacionVisible, cambiarRin,
                  totalRuedas, cambiarParachoques, aviso, avisoHasta)
}

bool registrarGaraje() {
    return registrarBloque("garaje", garaje);
}

namespace {
constexpr int largoLista = 60;

// The car ids that have a model to show; the garage browser wears one model per id here.
constexpr int carrosConModelo[] = {3,  5,  7,  10, 11, 12, 15, 16, 18, 19, 20, 22,
                                   25, 33, 35, 37, 40, 41, 45, 48, 49, 52, 55};

int carrosEnPerfil() {
    return std::min(largoLista, static_cast<int>(perfil.MiCarro.size()));
}
} // namespace

void EstadoGaraje::construirLista() {
    listaIdCArros.assign(largoLista, 0);
    int listados = 0;
    for (int id = 0; id < carrosEnPerfil(); ++id) {
        if (!perfil.MiCarro[id].visible) continue;
        if (id == perfil.modeloCarro) actual = listados;
        listaIdCArros[listados++] = id;
    }
    perfil.limiteCarrosDesbloqueados = listados;
}

int EstadoGaraje::idCarroActual() const {
    if (actual < 0 || actual >= static_cast<int>(listaIdCArros.size())) return -1;
    return listaIdCArros[actual];
}

registroCarro* EstadoGaraje::carroSeleccionado() {
    const int id = idCarroActual();
    if (id < 0 || id >= static_cast<int>(perfil.MiCarro.size())) return nullptr;
    return &perfil.MiCarro[id];
}

bool EstadoGaraje::tieneModelo(int idCarro) {
    return std::find(std::begin(carrosConModelo), std::end(carrosConModelo), idCarro) !=
           std::end(carrosConModelo);
}

std::string EstadoGaraje::nombreCarro(int idCarro) {
    struct Nombre {
        int id;
        const char* nombre;
    };
    static constexpr Nombre nombres[] = {
        {3, "Colibrí"},   {5, "Sereno"},     {7, "Arriero"}, {10, "Mulita"}, {11, "Halcón"},
        {12, "Tapir"},    {15, "Veterano"},  {16, "Búfalo"}, {18, "Alpaca"}, {19, "Brisa"},
        {20, "Baqueano"}, {22, "Relámpago"}, {25, "Cóndor"},
    };
    const bool variante = idCarro >= 30;
    const int base = variante ? idCarro - 30 : idCarro;
    for (const Nombre& n : nombres)
        if (n.id == base) return std::string(n.nombre) + (variante ? " R" : "");
    return "";
}

std::span<const int> EstadoGaraje::idsConModelo() {
    return carrosConModelo;
}

void EstadoGaraje::tomarSnapshot() {
    registroCarro* c = carroSeleccionado();
    if (!c) return;
    // Anything on this car that differs from its snapshot is a preview nobody paid for.
    if (idCarroFijo == c->id) restaurarSnapshot();
    colorFijo = c->idColor;
    rinFijo = c->idRin;
    reparacionFijo = c->idReparacion;
    nitroFijo = c->idNitro;
    parachoquesFijo = c->idParachoques;
    materialParacFijo = c->idMateriaParachoques;
    idCarroFijo = c->id;
}

void EstadoGaraje::restaurarSnapshot() {
    registroCarro* c = carroSeleccionado();
    if (!c || c->id != idCarroFijo) return;
    c->idColor = colorFijo;
    c->idRin = rinFijo;
    c->idParachoques = parachoquesFijo;
    c->idReparacion = reparacionFijo;
    c->idNitro = nitroFijo;
    c->idMateriaParachoques = materialParacFijo;
}

void EstadoGaraje::guardarPerfil() {
    registroCarro* c = carroSeleccionado();
    if (!c || c->id != idCarroFijo) {
        PerfilJugador::guardarPerfil();
        return;
    }
    // The store gets the committed equipment; the preview goes back on the car after.
    const registroCarro vista = *c;
    restaurarSnapshot();
    PerfilJugador::guardarPerfil();
    c->idColor = vista.idColor;
    c->idRin = vista.idRin;
    c->idParachoques = vista.idParachoques;
    c->idReparacion = vista.idReparacion;
    c->idNitro = vista.idNitro;
    c->idMateriaParachoques = vista.idMateriaParachoques;
}

void EstadoGaraje::avisar(std::string texto) {
    aviso = std::move(texto);
    avisoHasta = tiempo + 3;
}
