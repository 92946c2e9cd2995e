#include "scenes/EscenaCarrera.h"

#include "contenido/Cielo.h"
#include "contenido/Ensamblaje.h"
#include "contenido/Escenografia.h"
#include "contenido/MetaFinal.h"
#include "contenido/ModelosCarros.h"
#include "contenido/PiezasCamino.h"
#include "contenido/Recolectables.h"
#include "contenido/Trafico.h"
#include "estado/PerfilJugador.h"
#include "estado/costo.h"
#include "estado/idioma.h"
#include "estado/variablesGolbales.h"
#include "garage/NavegarCarros.h"
#include "levels/Nivel.h"
#include "platform/physics/Physics.h"
#include "platform/render/Render.h"
#include "race/ControladorObjetos.h"
#include "race/DestruirObjetos.h"
#include "race/GeneradorObjetos.h"
#include "race/GenerarPoderes.h"
#include "race/TerrenoControlador.h"
#include "race/camaraVelocidad.h"
#include "race/generarEnemigos.h"
#include "race/juego.h"
#include "race/manejarCamara.h"
#include "race/sensorMuertePorCaida.h"
#include "scenes/ControlesCarrera.h"
#include "scenes/EstadoGlobal.h"
#include "scenes/HudCarrera.h"
#include "scenes/Monetizacion.h"

// Matches models to fields by comparing the template's name with a table of member pointers. A
// model whose name is not in the table is dropped, and a field with no matching model keeps the
// value it had, so a new car needs both a field and a row here.
void llenarNavegador(NavegarCarros& n) {
    // The browser's fields by name; each model knows its own field name.
    struct Campo {
        const char* nombre;
        Template NavegarCarros::*campo;
    };
    const Campo campos[] = {
        {"carro1", &NavegarCarros::carro1},     {"carro2", &NavegarCarros::carro2},
        {"carro3", &NavegarCarros::carro3},     {"carro4", &NavegarCarros::carro4},
        {"carro5", &NavegarCarros::carro5},     {"carro6", &NavegarCarros::carro6},
        {"carro7", &NavegarCarros::carro7},     {"carro8", &NavegarCarros::carro8},
        {"carro9", &NavegarCarros::carro9},     {"carro10", &NavegarCarros::carro10},
        {"carro11", &NavegarCarros::carro11},   {"carro12", &NavegarCarros::carro12},
        {"carro13", &NavegarCarros::carro13},   {"carro1e", &NavegarCarros::carro1e},
        {"carro2e", &NavegarCarros::carro2e},   {"carro3e", &NavegarCarros::carro3e},
        {"carro4e", &NavegarCarros::carro4e},   {"carro5e", &NavegarCarros::carro5e},
        {"carro6e", &NavegarCarros::carro6e},   {"carro7e", &NavegarCarros::carro7e},
        {"carro8e", &NavegarCarros::carro8e},   {"carro9e", &NavegarCarros::carro9e},
        {"carro10e", &NavegarCarros::carro10e},
    };
    for (int id : idsModelosCarro()) {
        Template t = plantillaCarro(id);
        for (const Campo& c : campos)
            if (t.name == c.nombre) n.*(c.campo) = t;
    }
}

namespace {

// The array lists the fields in type order, so type n goes to index n - 1: type 1 fills `terreno`
// and type 17 fills `terreno17`. Reordering the list would lay the wrong piece for a type.
void llenarTerreno(TerrenoControlador& t, Zona zona) {
    Template* campos[] = {&t.terreno,   &t.terreno2,  &t.terreno3,  &t.terreno4,  &t.terreno5,  &t.terreno6,
                          &t.terreno7,  &t.terreno8,  &t.terreno9,  &t.terreno10, &t.terreno11, &t.terreno12,
                          &t.terreno13, &t.terreno14, &t.terreno15, &t.terreno16, &t.terreno17};
    for (int tipo = 1; tipo <= 17; ++tipo) *campos[tipo - 1] = plantillaPieza(tipo, zona);
    // Type 3 lays the plain piece; its own slot holds the same, so nothing can lay a blank.
    t.terreno3 = plantillaPieza(1, zona);
    // The step between pieces must equal their length; a larger one would leave gaps in the road
    // and a smaller one would make pieces overlap.
    t.proximoEntreTerreno = largoPieza;
}

// Roadside objects from the car back to where the generators start, so the race does not
// open on a bare roadside. The spacing is the middle of the generator's range and the
// scatter alternates, which needs no random draws.
void sembrarEscenario(const GeneradorZona& g) {
    // Obstacles are left to their generator, so none stands in the lanes when the race opens.
    if (g.obstaculo) return;
    // A range of 8 to 25 gives a step of 16.5. The sum of the two limits must be above zero, or
    // the loop below would not advance.
    const float paso = (g.minimo + g.maximo) * 0.5f;
    int i = 0;
    for (float x = -40; x < g.posicion.x; x += paso, ++i) {
        // The remainder runs 0, 1, 2, so the offset cycles through minus, none and plus 60% of the
        // freedom: with 3 that is -1.8, 0 and 1.8. A freedom of 0 keeps lamps and signs in a
        // straight line.
        const float lado = (i % 3 - 1) * g.libertad * 0.6f;
        GameObject::instantiate(g.objeto, {x, g.posicion.y, g.posicion.z + lado}, Vec3{});
    }
}

} // namespace

void construirCarrera(Scene& escena, Zona zona) {
    const EstiloZona& estilo = estiloZona(zona);

    // Process-wide state, for a race opened directly.
    crearEstadoGlobal(escena);

    escena.create("Nivel")->addComponent<Nivel>();

    GameObject* navegador = escena.create("NavegarCarros");
    llenarNavegador(navegador->addComponent<NavegarCarros>());

    GameObject* director = escena.create("juego");
    director->addComponent<juego>().navegarCarros = navegador;
    monetizacion::publicidad(escena, director, true);

    GameObject* trafico = escena.create("generarEnemigos");
    trafico->transform().setPosition({xTrafico, 0, 0});
    auto& enemigos = trafico->addComponent<generarEnemigos>();
    enemigos.oponente = plantillaTrafico(0);
    enemigos.oponente2 = plantillaTrafico(1);

    GameObject* terreno = escena.create("TerrenoControlador");
    terreno->transform().setPosition({xControladorTerreno, 0, 0});
    auto& controlador = terreno->addComponent<TerrenoControlador>();
    llenarTerreno(controlador, zona);
    // The controller starts the road at x = 30, 100 and 165. One more piece behind the car,
    // where the camera looks at the start, and one ahead to meet the first piece it lays.
    for (float x : {-40.0f, 180.0f})
        GameObject::instantiate(controlador.terreno, {x, 0, 0}, controlador.terreno.eulerAngles);

    GameObject* poderes = escena.create("GenerarPoderes");
    poderes->transform().setPosition({xPoderes, 0, 0});
    auto& gp = poderes->addComponent<GenerarPoderes>();
    gp.nitro = plantillaNitro();
    gp.parachoques = plantillaParachoques();
    gp.reparacion = plantillaReparacion();
    gp.creditos = plantillaCredito();

    int n = 0;
    for (const GeneradorZona& g : generadoresDeZona(zona)) {
        GameObject* o = escena.create("GeneradorObjetos" + std::to_string(n++));
        o->transform().setPosition(g.posicion);
        auto& gen = o->addComponent<GeneradorObjetos>();
        gen.objeto = g.objeto;
        gen.recorridoMinimo = g.minimo;
        gen.recorridoMaximo = g.maximo;
        gen.libertad = g.libertad;
        gen.generarRandom = true;
        sembrarEscenario(g);
    }

    GameObject* meta = escena.create("ControladorObjetos");
    meta->transform().setPosition({xMeta, 0, 0});
    meta->addComponent<ControladorObjetos>().finNivel = plantillaMeta();
    GameObject::instantiate(plantillaSalida(), {1.5f, 0, 0}, Vec3{});

    GameObject* limpieza = escena.create("DestruirObjetos");
    limpieza->transform().setPosition({xLimpieza, 0, 0});
    const Vec3 volumen{6, 60, 200};
    ensamblaje::ponerCaja(*limpieza, {}, volumen, true);
    ensamblaje::ponerMalla(*limpieza,
                           ensamblaje::mallaCompartida("volumenLimpieza",
                                                       [&](Mesh& m) {
                                                           m.addBox({}, volumen, {1, 0, 0, 0.3f});
                                                       }),
                           "volumen", {1, 0, 0, 0.3f});
    limpieza->addComponent<DestruirObjetos>();

    GameObject* caida = escena.create("sensorMuertePorCaida");
    caida->transform().setPosition({0, -30, 0});
    ensamblaje::ponerCaja(*caida, {}, {800, 4, 400}, true);
    caida->addComponent<sensorMuertePorCaida>();

    // The race screen's interface; the director finds its menus and buttons by name.
    construirHudCarrera(escena);
    construirControlesCarrera(escena);

    GameObject* camara = escena.create("Main Camera");
    camara->tag = "MainCamera";
    // Behind and above the car, looking down the road.
    camara->transform().setPosition({-11, 3.8f, 0});
    camara->transform().setEulerAngles({12, 90, 0});
    auto& cam = camara->addComponent<Camera>();
    cam.fieldOfView = 60;
    cam.farClipPlane = 600;
    cam.backgroundColor = estilo.cielo;
    // A portrait window sees the road as wide across as a landscape one: all four lanes and the car.
    cam.minAspect = 16.0f / 9.0f;
    // The race views replace this placement when the race starts.
    camara->addComponent<manejarCamara>();
    auto& velocidad = camara->addComponent<camaraVelocidad>();
    GameObject* estelas = ensamblaje::hijo(*camara, "Estelas");
    MeshRenderer& rayas = ensamblaje::ponerMalla(
        *estelas, ensamblaje::mallaCompartida("estelas", [](Mesh& m) { m = mallaEstelas(); }), "estelas",
        {1, 1, 1, 0});
    rayas.material().setFloat("_Unlit", 1);
    rayas.castShadows = false;
    rayas.enabled = false;
    velocidad.estelas = &rayas;

    luzDeZona(escena, estilo);
}

void luzDeZona(Scene& escena, const EstiloZona& estilo) {
    GameObject* sol = escena.create("Directional Light");
    sol->transform().setEulerAngles({50, 60, 0});
    auto& luz = sol->addComponent<Light>();
    luz.type = LightType::Directional;
    luz.color = estilo.luz;
    luz.intensity = estilo.intensidadLuz;

    RenderSettings::fog = true;
    RenderSettings::fogMode = FogMode::ExponentialSquared;
    RenderSettings::fogColor = estilo.niebla;
    RenderSettings::fogDensity = estilo.densidadNiebla;
    RenderSettings::ambientLight = estilo.ambiente;
    RenderSettings::groundAmbientLight = estilo.ambienteSuelo;
    RenderSettings::clearColor = estilo.cielo;
    construirCielo(escena, estilo);
}
