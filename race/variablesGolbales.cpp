/*
 * Holds the game's shared statics and treats them as a group in three ways: iniciar fills the
 * tables and resets part of the scalars, restablecer puts all of them back to their first values,
 * and volcarEstado writes them to JSON. The tables start empty, so code that indexes them needs
 * iniciar to have run first; absorcionParachoque is the exception, as it builds its own table on
 * demand. The reset and the dump are handed to ProcessState during static initialisation.
 */
#include "race/variablesGolbales.h"

#include "platform/core/ProcessState.h"
#include "garage/ConfigurarCarros.h"

#include <nlohmann/json.hpp>

std::vector<float> variablesGolbales::carril;
std::vector<float> variablesGolbales::nitro;
std::vector<float> variablesGolbales::parachoque;
std::vector<float> variablesGolbales::reparacion;
std::vector<int> variablesGolbales::carrilDisponible;
std::vector<int> variablesGolbales::transporteDistanciaBase;
std::string variablesGolbales::estado;
std::string variablesGolbales::nivelActual = "arcade";
std::vector<std::string> variablesGolbales::nombreOponentePique;
bool variablesGolbales::juegoCargado = false;
bool variablesGolbales::puedeComprar = false;
std::vector<Color> variablesGolbales::colorPintura;
int variablesGolbales::modoJuego = 0;
int variablesGolbales::costoEquipar = 0;
int variablesGolbales::nivelActualId = 0;
int variablesGolbales::limiteIdiomas = 5;
int variablesGolbales::segundosDesdeLaUltimaReparacion = 0;
float variablesGolbales::tiempoEntreTrasporte = 0;

// Leaves modoJuego, nivelActual, nivelActualId, juegoCargado and limiteIdiomas as they are, so a
// mode or level chosen earlier survives another start of the component.
void variablesGolbales::iniciar() {
    tiempoEntreTrasporte = 100;
    puedeComprar = false;
    segundosDesdeLaUltimaReparacion = 0;
    costoEquipar = 0;
    ConfigurarCarros::modoActual = 0;
    ConfigurarCarros::MensajeConfirma = 0;
    carril = {3.5f, 1.45f, -1.45f, -3.5f};
    // Four entries to match the four offsets in carril; a lane added to one table needs an entry
    // in the other.
    carrilDisponible = {1, 1, 1, 1};
    colorPintura = {
        {0.15f, 0.45f, 0.7f, 1}, {0.2f, 0.2f, 0.8f, 1}, {0.3f, 0.9f, 0.33f, 1}, {1, 0.9f, 0.1f, 1},
        {0.5f, 1, 0, 1},         {1, 0.5f, 0, 1},       {0.9f, 0.5f, 0.9f, 1},  {0.7f, 0.5f, 0.3f, 1},
        {0.9f, 0.3f, 0, 1},      {0.4f, 0.4f, 1.1f, 1}, {0.6f, 0, 0.6f, 1},     {1.1f, 0, 1.1f, 1},
        {0.4f, 0, 0, 1},         {0, 0.4f, 0, 1},       {0, 0, 0.4f, 1},        {1.2f, 0, 0.1f, 1},
        {0.1f, 0.1f, 0.2f, 1},   {1, 1, 1, 1},          {0.5f, 0.5f, 0.5f, 1},  {0, 0, 0, 1},
    };
    definirNitro();
    definirParachoques();
    definirReparacion();
    definirNombreOponentePique();
    definirDistanciaTrasporte();
    estado = "menuInicio";
}

void variablesGolbales::definirNitro() {
    nitro = {1.2f, 1.3f, 1.4f, 1.6f, 1.8f, 2.0f};
}

void variablesGolbales::definirParachoques() {
    // Nine bumpers are sold but the absorption ladder had only eight rungs; bumper 8 takes
    // the next rung (0.9) so that no bumper id can read past the table.
    parachoque = {0.5f, 0.55f, 0.6f, 0.65f, 0.7f, 0.75f, 0.8f, 0.85f, 0.9f};
}

void variablesGolbales::definirReparacion() {
    // The last three entries are equal, so indices 9, 10 and 11 all give 22.
    reparacion = {6, 7, 8, 10, 11, 12, 14, 16, 18, 22, 22, 22};
}

void variablesGolbales::definirNombreOponentePique() {
    nombreOponentePique = {
        "_Cool_",   "Fire",      "Hot",     "l..l Ultra l..l",
        "x_Max_x",  "X_Max_X",   "_Turbo_", "x_Turbo_x",
        "X_Ice_X",  "_Mango_",   "Carlos",  "Lucía",
        "Mateo",    "Valentina", "Diego",   "Camila",
        "Andrés",   "Sofía",     "Javier",  "Martina",
        "El Flaco", "La Gata",   "Toro",    "Chispa",
        "Rayo",     "Nena",      "Pepe",    "Tico",
        "Lola",     "Chema",
    };
}

void variablesGolbales::definirDistanciaTrasporte() {
    transporteDistanciaBase = {400, 650, 580, 725, 630, 810};
}

float variablesGolbales::absorcionParachoque(int idParachoques) {
    // With an empty table the upper clamp below would yield index -1, so the table is filled
    // first.
    if (parachoque.empty()) definirParachoques();
    if (idParachoques < 0) idParachoques = 0;
    // Ids outside the table take its nearest end: -1 becomes 0 and gives 0.5, while 12 becomes 8
    // and gives 0.9.
    if (idParachoques >= static_cast<int>(parachoque.size()))
        idParachoques = static_cast<int>(parachoque.size()) - 1;
    return parachoque[idParachoques];
}

// Has to mirror the initial values in the definitions above, so a new static needs a line here and
// in volcarEstado. The ConfigurarCarros fields that iniciar writes are not touched.
void variablesGolbales::restablecer() {
    carril.clear();
    nitro.clear();
    parachoque.clear();
    reparacion.clear();
    carrilDisponible.clear();
    transporteDistanciaBase.clear();
    estado.clear();
    nivelActual = "arcade";
    nombreOponentePique.clear();
    juegoCargado = false;
    puedeComprar = false;
    colorPintura.clear();
    modoJuego = 0;
    costoEquipar = 0;
    nivelActualId = 0;
    limiteIdiomas = 5;
    segundosDesdeLaUltimaReparacion = 0;
    tiempoEntreTrasporte = 0;
}

nlohmann::json variablesGolbales::volcarEstado() {
    nlohmann::json colores = nlohmann::json::array();
    for (const Color& c : colorPintura) colores.push_back({c.r, c.g, c.b, c.a});
    // nlohmann reads a brace list as an object when each entry is a pair headed by a string; one
    // entry of another shape would turn the whole result into an array.
    return {
        {"carril", carril},
        {"nitro", nitro},
        {"parachoque", parachoque},
        {"reparacion", reparacion},
        {"carrilDisponible", carrilDisponible},
        {"transporteDistanciaBase", transporteDistanciaBase},
        {"estado", estado},
        {"nivelActual", nivelActual},
        {"nombreOponentePique", nombreOponentePique},
        {"juegoCargado", juegoCargado},
        {"puedeComprar", puedeComprar},
        {"colorPintura", colores},
        {"modoJuego", modoJuego},
        {"costoEquipar", costoEquipar},
        {"nivelActualId", nivelActualId},
        {"limiteIdiomas", limiteIdiomas},
        {"segundosDesdeLaUltimaReparacion", segundosDesdeLaUltimaReparacion},
        {"tiempoEntreTrasporte", tiempoEntreTrasporte},
    };
}

namespace {
// Exists for its initialiser, which does the registering; the value itself is not read, hence
// maybe_unused.
[[maybe_unused]] const bool registrado = ProcessState::add({"variablesGolbales", &variablesGolbales::restablecer, &variablesGolbales::volcarEstado});
} // namespace
