#include "estado/variablesGolbales.h"

#include "platform/core/ProcessState.h"

#include "estado/Garaje.h"
#include "estado/Global.h"
#include <nlohmann/json.hpp>

void variablesGolbales::iniciar() {
    global.tiempoEntreTrasporte = 100;
    global.puedeComprar = false;
    global.segundosDesdeLaUltimaReparacion = 0;
    global.costoEquipar = 0;
    garaje.modoActual = 0;
    garaje.MensajeConfirma = 0;
    global.carril = {3.5f, 1.45f, -1.45f, -3.5f};
    global.carrilDisponible = {1, 1, 1, 1};
    global.colorPintura = {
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
    global.estado = "menuInicio";
}

void variablesGolbales::definirNitro() {
    global.nitro = {1.2f, 1.3f, 1.4f, 1.6f, 1.8f, 2.0f};
}

void variablesGolbales::definirParachoques() {
    // Nine bumpers are sold but the absorption ladder had only eight rungs; bumper 8 takes
    // the next rung (0.9) so that no bumper id can read past the table.
    global.parachoque = {0.5f, 0.55f, 0.6f, 0.65f, 0.7f, 0.75f, 0.8f, 0.85f, 0.9f};
}

void variablesGolbales::definirReparacion() {
    global.reparacion = {6, 7, 8, 10, 11, 12, 14, 16, 18, 22, 22, 22};
}

void variablesGolbales::definirNombreOponentePique() {
    global.nombreOponentePique = {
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
    global.transporteDistanciaBase = {400, 650, 580, 725, 630, 810};
}

float variablesGolbales::absorcionParachoque(int idParachoques) {
    if (global.parachoque.empty()) definirParachoques();
    if (idParachoques < 0) idParachoques = 0;
    if (idParachoques >= static_cast<int>(global.parachoque.size()))
        idParachoques = static_cast<int>(global.parachoque.size()) - 1;
    return global.parachoque[idParachoques];
}
