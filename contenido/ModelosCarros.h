#pragma once
// The player's car models, one per model id of the car browser, all built in code. Each
// model is a root with the rigid body and the car's components, a painted body
// ("carroceria"), a glass cabin, four wheels ("Rueda0".."Rueda3": front left, front right,
// rear left, rear right) of which the front pair hangs from the front axle
// ("TrenDelantero"), a rim mount point at each hub ("PuntoMontaje0".."3"), and the two
// contact sensors ("SensorDelantero", "SensorTrasero"). The car faces +x, the way the
// race runs; its origin is on the ground between the axles.
#include "platform/core/Color.h"
#include "platform/core/GameObject.h"
#include "platform/render/Mesh.h"

#include <string>
#include <vector>

enum class EstiloCarro {
    Compacto,
    Sedan,
    Camioneta,
    Furgoneta,
    Cupe,
    Todoterreno,
    Clasico,
    Camion,
    Familiar,
    Descapotable,
    Rustico,
    Superdeportivo,
    GranTurismo
};

// What sets one model apart: proportions in metres and a few features.
struct FormaCarro {
    int id = 0;
    // The browser's template name ("carro1" .. "carro13", "carro1e" .. "carro10e").
    std::string plantilla;
    EstiloCarro estilo = EstiloCarro::Sedan;
    float largo = 4.5f, ancho = 1.8f;
    // Height of the lower body and its gap to the ground.
    float altoCuerpo = 0.55f, despeje = 0.28f;
    float radioRueda = 0.31f, anchoRueda = 0.22f;
    // Distance between the axles.
    float batalla = 2.7f;
    // The glass house: where it sits on the body (x from the centre, rear to front), where
    // its roof starts and ends, and how tall it is.
    float cabinaAtras = -1.2f, cabinaDelante = 0.75f;
    float techoAtras = -0.85f, techoDelante = 0.25f;
    float altoCabina = 0.5f;
    // How much the nose and the tail drop from the body line.
    float caidaNariz = 0.2f, caidaCola = 0.1f;
    bool aleron = false;
    bool faldones = false;
    bool tomaAire = false;
    bool caja = false;     // open load bed behind the cabin
    bool furgon = false;   // tall closed cargo box behind the cab
    bool sinTecho = false; // open top, windscreen only
    bool repuesto = false; // spare wheel on the tail
    Color color{0.8f, 0.1f, 0.1f, 1};
};

// The 23 model ids, in the browser's order.
const std::vector<int>& idsModelosCarro();
// The model of an id (a plain sedan shape for an unknown id).
FormaCarro formaCarro(int id);

// The meshes of a model, in the car's own space.
Mesh mallaCarroceria(const FormaCarro& f);
Mesh mallaCabina(const FormaCarro& f);
Mesh mallaDetalles(const FormaCarro& f);
// Head- and tail-lamps, drawn unlit so they glow.
Mesh mallaLuces(const FormaCarro& f);
// A soft oval on the road under something of that length and width: dark under a car, a
// coloured glow under a pickup.
void ponerSombra(GameObject& raiz, float largo, float ancho, Color color = {0, 0, 0, 0.5f});
// The same oval as a hard-edged opaque shape, to go into a car's own mesh.
Mesh mallaSombraSolida(float largo, float ancho);
// One wheel around its own origin, its axle along local y.
Mesh mallaRueda(const FormaCarro& f);

// The visible car alone (body, cabin, details, axle, wheels and mount points), shared by
// the player's models and the traffic; `clave` names its meshes.
void construirVisualCarro(GameObject& raiz, const FormaCarro& f, const std::string& clave);
// Builds the model of `id` on `raiz` (an empty object).
void construirModeloCarro(GameObject& raiz, int id);
// The model as a template named like the browser's field.
Template plantillaCarro(int id);
