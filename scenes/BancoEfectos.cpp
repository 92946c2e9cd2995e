// The effects bench, reached from the developer screen: a ball tagged as the player rolls
// over pads built only from the effects kit, so a designer sees each piece react.
#include "components/activarAnimacionConImpulso.h"
#include "components/activarAnimatorConMensaje.h"
#include "components/activarAnimatorImpulso.h"
#include "components/activarParticulasConImpulso.h"
#include "components/areaAplicaFuerza.h"
#include "components/barraProgresoConImagenes.h"
#include "components/camaraIntercambioPandel.h"
#include "components/colliderActivarDesactivar.h"
#include "components/destruirConMensaje.h"
#include "components/efectoExplosion.h"
#include "components/efectoMagnetico.h"
#include "components/efectoParticulas.h"
#include "components/iconoDinamico.h"
#include "components/impulsoPandel.h"
#include "components/interpolarPandel.h"
#include "components/movimientoPlataformaPandel.h"
#include "components/objetoInventarioManual.h"
#include "components/ocultarMeshRenderYSkinedMesh.h"
#include "components/plataformaEditor.h"
#include "components/prueba_cambio_imagen.h"
#include "components/reiniciarFisicaPandel.h"
#include "components/sensorAnimacionRandom.h"
#include "components/sensorEnviaMensaje.h"
#include "components/sensorImpulsoPandel.h"
#include "components/velocidadAnimatorPersonalizadaPandel.h"
#include "contenido/Ensamblaje.h"
#include "estado/Pantallas.h"
#include "estado/textosMenu.h"
#include "menus/manejadorMenu.h"
#include "platform/core/Scene.h"
#include "platform/physics/Physics.h"
#include "platform/render/Render.h"
#include "platform/ui/Ui.h"
#include "scenes/Estilo.h"

#include <cmath>

using namespace estilo;

namespace {

GameObject* bloque(Scene& s, const std::string& nombre, Vec3 pos, Vec3 tam, Color color,
                   Transform* padre = nullptr) {
    GameObject* o = s.create(nombre, padre);
    o->transform().setPosition(pos);
    ensamblaje::ponerMalla(
        *o, ensamblaje::mallaCompartida("banco/" + nombre, [&](Mesh& m) { m.addBox({}, tam, color); }),
        "banco_" + nombre, color);
    return o;
}

impulsoPandel& pulso(GameObject* o, impulsoPandel::modoImpulso modo, const char* mensaje, float frecuencia,
                     float espera = 0) {
    auto& p = o->addComponent<impulsoPandel>();
    p.v_modo = modo;
    p.v_mensaje = mensaje;
    p.v_frecuencia = frecuencia;
    p.v_duracionEspera = espera;
    return p;
}

// The ball goes back to its start and sets off again every four seconds.
void construirBola(Scene& s) {
    GameObject* inicio = s.create("Inicio");
    inicio->transform().setPosition({-8, 0.5f, 0});
    GameObject* fin = s.create("Fin");
    fin->transform().setPosition({8, 0.5f, 0});
    GameObject* bola = s.create("Bola");
    bola->tag = "Player";
    ensamblaje::ponerMalla(*bola,
                           ensamblaje::mallaCompartida("banco/bola",
                                                       [](Mesh& m) {
                                                           m.addSphere({}, 0.5f, 8, 16, {1, 0.6f, 0.1f, 1});
                                                       }),
                           "banco_bola", {1, 0.6f, 0.1f, 1});
    bola->addComponent<SphereCollider>().radius = 0.5f;
    bola->addComponent<RigidBody>().isKinematic = true;
    auto& mover = bola->addComponent<interpolarPandel>();
    mover.v_inicio = &inicio->transform();
    mover.v_fin = &fin->transform();
    mover.v_duracion = 3;
    pulso(bola, impulsoPandel::modoImpulso::Frecuencia, "reset", 4);
    pulso(bola, impulsoPandel::modoImpulso::FrecuenciaConEspera, "activar", 4, 0.5f);
}

void construirPads(Scene& s, Camera& lateral) {
    // A pulse upwards: sparks at once, and a second burst a moment later.
    GameObject* fuente = bloque(s, "Fuente", {-5, 0, 0}, {1.6f, 0.1f, 1.6f}, {0.2f, 0.5f, 1, 1});
    ensamblaje::ponerParticulas(*fuente, {0.4f, 0.8f, 1, 1}, 60, 0.6f, 0.2f, 4, 0.4f);
    fuente->addComponent<efectoParticulas>().sePuedeInterrumpir = true;
    fuente->addComponent<activarParticulasConImpulso>();
    pulso(fuente, impulsoPandel::modoImpulso::SensorConEspera, "activarEfecto", 0, 0.3f);
    fuente->addComponent<Animator>().addState("Quieto").addState("UnaVez");
    fuente->addComponent<activarAnimatorImpulso>();
    fuente->addComponent<activarAnimacionConImpulso>();
    GameObject* sensor = s.create("Sensor", &fuente->transform());
    ensamblaje::ponerCaja(*sensor, {0, 0.5f, 0}, {1.6f, 1, 1.6f}, true);
    sensor->addComponent<sensorImpulsoPandel>();

    // Entering hides the block above the pad, leaving shows it again.
    GameObject* ocultar = bloque(s, "Ocultar", {-1.5f, 0, 0}, {1.6f, 0.1f, 1.6f}, {0.9f, 0.3f, 0.3f, 1});
    ensamblaje::ponerCaja(*ocultar, {0, 0.5f, 0}, {1.6f, 1, 1.6f}, true);
    auto& m = ocultar->addComponent<sensorEnviaMensaje>();
    m.v_modo = sensorEnviaMensaje::modo::envia_a_hijo;
    m.mensajeEnter = "ocultar";
    m.mensajeExit = "mostrar";
    GameObject* tapa =
        bloque(s, "Tapa", {-1.5f, 2, 0}, {1, 1, 1}, {0.9f, 0.3f, 0.3f, 1}, &ocultar->transform());
    tapa->addComponent<ocultarMeshRenderYSkinedMesh>();
    tapa->addComponent<Animator>().addState("Quieto").addState("Salto");
    tapa->addComponent<activarAnimatorConMensaje>().NombreAnimacion = "Salto";

    // A pad that swaps to the side camera for a moment, and plays its own little clip.
    GameObject* camara = bloque(s, "Camara", {2, 0, 0}, {1.6f, 0.1f, 1.6f}, {0.3f, 0.9f, 0.4f, 1});
    ensamblaje::ponerCaja(*camara, {0, 0.5f, 0}, {1.6f, 1, 1.6f}, true);
    auto& swap = camara->addComponent<camaraIntercambioPandel>();
    swap.currentCamera = &lateral;
    swap.duracion = 1.5f;
    auto& alEntrar = camara->addComponent<sensorEnviaMensaje>();
    alEntrar.mensajeEnter = "activar";
    alEntrar.v_frecuenciaMinima = 2;
    camara->addComponent<Animation>().clip = "brillo";
    camara->addComponent<sensorAnimacionRandom>();
    camara->addComponent<areaAplicaFuerza>().fuerza = {0, 5, 0};
    camara->addComponent<colliderActivarDesactivar>().collider = camara->getComponent<Collider>();

    // A platform that drops every four seconds and comes back.
    GameObject* plataforma = bloque(s, "Plataforma", {5, 3, 2}, {2, 0.3f, 2}, {0.7f, 0.7f, 0.75f, 1});
    ensamblaje::ponerCaja(*plataforma, {}, {2, 0.3f, 2});
    plataforma->addComponent<RigidBody>().isKinematic = true;
    plataforma->addComponent<reiniciarFisicaPandel>();
    plataforma->addComponent<plataformaEditor>();
    plataforma->addComponent<movimientoPlataformaPandel>();
    pulso(plataforma, impulsoPandel::modoImpulso::Frecuencia, "reset", 4);
    pulso(plataforma, impulsoPandel::modoImpulso::FrecuenciaConEspera, "activar", 4, 1);

    // A coin the ball pulls in, and a crate any damage removes.
    GameObject* moneda = bloque(s, "Moneda", {6, 0.6f, 0}, {0.2f, 0.8f, 0.8f}, {1, 0.8f, 0.1f, 1});
    moneda->addComponent<SphereCollider>().isTrigger = true;
    moneda->addComponent<efectoMagnetico>();
    moneda->addComponent<objetoInventarioManual>();
    GameObject* caja = bloque(s, "Caja", {0, 0.5f, 3}, {1, 1, 1}, {0.6f, 0.4f, 0.2f, 1});
    caja->addComponent<destruirConMensaje>();
    caja->addComponent<efectoExplosion>();
    caja->addComponent<Animator>().addState("Gira");
    caja->addComponent<velocidadAnimatorPersonalizadaPandel>().v_velocidadAnimator = 0.5f;
}

void construirInterfaz(Scene& s) {
    GameObject* canvas = s.create("Canvas");
    canvas->addComponent<Canvas>().screenMatch = Canvas::ScreenMatch::Expand;
    canvas->addComponent<RectTransform>().stretch();
    titulo(s, canvas, "Efectos");
    // Ten lights that follow the ball along its run.
    GameObject* barra = elemento(s, canvas, "Barra", abajo, abajo, {0, -40}, {10 * 44.0f, 40});
    auto& progreso = barra->addComponent<barraProgresoConImagenes>();
    for (int i = 1; i <= 10; ++i) {
        GameObject* luz =
            elemento(s, barra, "Luz" + std::to_string(i), izq, izq, {(i - 1) * 44.0f, 0}, {36, 36});
        imagen(luz, "circulo", acentoVerde).raycastTarget = false;
        luz->addComponent<controladorImagenConId>().id = i;
    }
    GameObject* icono = elemento(s, canvas, "Icono", arribaIzq, arribaIzq, {24, 24}, {72, 72});
    imagen(icono, "moneda", {1, 1, 1, 1}).raycastTarget = false;
    auto& iconos = icono->addComponent<iconoDinamico>();
    iconos.iconos = {"moneda", "slot_parachoques", "trofeo"};
    GameObject* marca = elemento(s, canvas, "Marca", arribaDer, arribaDer, {-240, 24}, {72, 72});
    imagen(marca, "", {1, 1, 1, 1}).raycastTarget = false;
    marca->addComponent<prueba_cambio_imagen>().nuevoSprite = "tick";
    regla(barra, [&progreso, &iconos] {
        GameObject* bola = GameObject::find("Bola");
        if (!bola) return;
        const float x = bola->transform().position().x;
        progreso.actualizarBarra(static_cast<int>(std::floor((x + 8) / 16 * 10)));
        iconos.cambiarIcono(x < -3 ? "monedas" : x < 3 ? "malos" : "jefes");
    });
}

} // namespace

void construirBancoEfectos(Scene& escena) {
    auto& menu = escena.create("manejadorMenu")->addComponent<manejadorMenu>();
    menu.atras = pantallas::desarrolloModo;
    GameObject* luz = escena.create("Luz");
    luz->transform().setEulerAngles({50, 30, 0});
    luz->addComponent<Light>();
    GameObject* suelo = bloque(escena, "Suelo", {0, -0.1f, 0}, {20, 0.1f, 10}, {0.25f, 0.27f, 0.3f, 1});
    (void)suelo;

    GameObject* principal = escena.create("Main Camera");
    principal->tag = "MainCamera";
    principal->transform().setPosition({0, 7, -12});
    principal->transform().lookAt({0, 0, 0});
    principal->addComponent<Camera>();
    GameObject* lado = escena.create("CamaraLateral");
    lado->transform().setPosition({14, 4, 0});
    lado->transform().lookAt({0, 0, 0});
    auto& lateral = lado->addComponent<Camera>();
    lateral.enabled = false;

    construirBola(escena);
    construirPads(escena, lateral);
    construirInterfaz(escena);
    GameObject* canvas = GameObject::find("Canvas");
    rotular(boton(escena, canvas, "ButtonAtras", arribaDer, arribaDer, {-24, 24}, {200, 72}, acentoAzul, "x",
                  [&menu] { menu.cambiarScena(pantallas::desarrolloModo); }),
            [] { return textosMenu::texto("atras"); });
}
