#pragma once
// The garage's selection and pending change: the car browser's list and current car, the
// option being configured, what is fixed on the car while a preview is shown, and the
// requests to rebuild the rims or bumper on the model.
#include <nlohmann/json_fwd.hpp>

#include <span>
#include <string>
#include <vector>

#include "estado/registroCarro.h"

struct EstadoGaraje {
    // NavegarCarros
    // Ids of the listed cars in increasing order; only the first
    // PerfilJugador::limiteCarrosDesbloqueados entries mean anything. Empty until the
    // first list is built.
    std::vector<int> listaIdCArros;
    int actual = 0;
    // 2 while the purchase message or the help message is requested.
    int mensajeCompra = 0;
    int mensajeAyuda = 0;
    // ConfigurarCarros
    // 0 main, 1 statistics, 2 paint, 3 rims, 4 bumpers, 5 nitro, 6 repair kits.
    int modoActual = 0;
    // 0 nothing pending, 1 a change is pending, 2 the confirmation is open.
    int MensajeConfirma = 0;
    // The garage preview of a power-up effect stays on until `tiempo` passes this.
    float limiteDeTiempo = 0;
    float tiempo = 0;
    // The current car's committed equipment.
    int colorFijo = 0;
    int rinFijo = 0;
    int reparacionFijo = 0;
    int nitroFijo = 0;
    int parachoquesFijo = 0;
    int materialParacFijo = 1;
    // The car the snapshot was taken of (-1 none): a snapshot of another car says nothing
    // about what this one has paid for.
    int idCarroFijo = -1;
    // Which sub-menu's item the pending price is for (0 none): only that item is paid for.
    int tipoPendiente = 0;
    bool menuReparacionVisible = false;
    // cauchos
    // Rims must be rebuilt; each wheel rebuilds once, and the fourth clears the flag.
    bool cambiarRin = false;
    int totalRuedas = 0;
    // parachoques
    // Set by the garage when the bumper shown must be rebuilt.
    bool cambiarParachoques = false;
    // Why the garage's last tap did nothing, in the player's language, shown until the
    // garage clock passes `avisoHasta`.
    std::string aviso;
    float avisoHasta = 0;

    // The current car, PerfilJugador.MiCarro[listaIdCArros[actual]], owned or not; nullptr
    // when the browser lists none. The garage, both races and the repair screens act on it.
    registroCarro* carroSeleccionado();
    int idCarroActual() const;
    // Lists the visible cars in id order and points `actual` at the profile's model.
    void construirLista();
    // Whether a car id has a model to show: the stand and the races build only those.
    static bool tieneModelo(int idCarro);
    static std::span<const int> idsConModelo();
    // The model's name on the garage stand; a variant won by the kilometres is its base
    // model's name with " R".
    static std::string nombreCarro(int idCarro);
    // Copies the current car's committed equipment; an unpaid preview on it is put back
    // first, so a snapshot never commits anything for free.
    void tomarSnapshot();
    // The current car's six equipment fields back from the snapshot.
    void restaurarSnapshot();
    // Shows `texto` on the garage screen for a few seconds.
    void avisar(std::string texto);
    bool avisoVisible() const { return !aviso.empty() && tiempo < avisoHasta; }
    // Saves the profile with the committed equipment in place of any unpaid preview.
    void guardarPerfil();
};

inline EstadoGaraje garaje;

void to_json(nlohmann::json& j, const EstadoGaraje& bloque);

// Reset and --dump-state entry, made by the first file that includes this header.
bool registrarGaraje();
inline const bool registradoGaraje = registrarGaraje();
