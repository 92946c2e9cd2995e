// The lane-runner prototype: the car drives itself forward over a track assembled segment
// by segment in front of it; the player only changes lanes (keys, or a tap on either half
// of the screen) round the crates, the slow cars and the closed lanes.
#include "estado/Prototipo.h"
#include "contenido/Ensamblaje.h"
#include "contenido/SegmentosPrototipo.h"
#include "estado/Acciones.h"
#include "estado/Pantallas.h"
#include "estado/Textos.h"
#include "menus/manejadorMenu.h"
#include "platform/core/Scene.h"
#include "platform/input/Actions.h"
#include "platform/render/Render.h"
#include "platform/ui/Ui.h"
#include "prototype/MovimientoPorcarrilesV2.h"
#include "prototype/contenedorDeObjetos.h"
#include "prototype/generadorDeObstaculosQLM2018.h"
#include "prototype/juegoOnlineProcedural.h"
#include "prototype/objetivo_para_camara.h"
#include "prototype/puntoDeMontaje.h"
#include "prototype/qlm_.h"
#include "scenes/EscenaCarrera.h"
#include "scenes/EstadoGlobal.h"
#include "scenes/Estilo.h"
#include "scenes/PanelesMenu.h"

#include <cstdio>
#include <map>
#include <string>

using namespace estilo;

namespace {

constexpr Zona zonaPrototipo = Zona::Autopista;
// Where the car starts: the first segment begins a little behind it.
constexpr float inicioPista = -10;
constexpr int carrilInicial = 1;
// How far ahead of the car the crates drop, one point per lane.
constexpr float adelanteObstaculos = 110;

// A straight start, then the three kinds in turn; 26 segments, then the finish gate.
std::map<int, int> agendaPrototipo() {
    const int ciclo[4] = {201, 202, 203, 201};
    std::map<int, int> agenda;
    agenda[0] = 201;
    agenda[1] = 201;
    for (int i = 2; i <= 26; ++i) agenda[i] = ciclo[i % 4];
    return agenda;
}

std::string cifras() {
    char buf[160];
    std::snprintf(buf, sizeof buf, "%s %.0f m   %s %.1f s   Reinicios %d", textos.distancia.c_str(),
                  prototipo.recorrido, textos.tiempo.c_str(), prototipo.tiempo, prototipo.reinicios);
    return buf;
}

void construirInterfaz(Scene& escena, qlm_& control) {
    GameObject* canvas = escena.create("Canvas");
    canvas->addComponent<Canvas>().screenMatch = Canvas::ScreenMatch::Expand;
    canvas->addComponent<RectTransform>().stretch();

    // The two halves of the screen change lane; they lie under the buttons.
    for (int lado = 0; lado < 2; ++lado) {
        const bool derecha = lado == 1;
        GameObject* o = escena.create(derecha ? "CarrilDerecho" : "CarrilIzquierdo", &canvas->transform());
        auto& rt = o->addComponent<RectTransform>();
        rt.anchorMin = {derecha ? 0.5f : 0.0f, 0};
        rt.anchorMax = {derecha ? 1.0f : 0.5f, 1};
        rt.sizeDelta = {0, 0};
        imagen(o, "", {1, 1, 1, 0});
        auto& b = o->addComponent<Button>();
        b.addListener(
            [derecha] { Actions::press(derecha ? Accion::CarrilDerecha : Accion::CarrilIzquierda); });
        b.pressedTint = b.normalTint;
        GameObject* flecha =
            elemento(escena, o, "Flecha", {derecha ? 1.0f : 0.0f, 0.5f}, {derecha ? 1.0f : 0.0f, 0.5f},
                     {derecha ? -24.0f : 24.0f, 60}, {88, 88});
        imagen(flecha, derecha ? "flecha_derecha" : "flecha_izquierda", {1, 1, 1, 0.45f}).raycastTarget =
            false;
    }

    GameObject* marcador = elemento(escena, canvas, "Marcador", arribaIzq, arribaIzq, {20, 20}, {620, 96});
    imagen(marcador, "panel", panelOscuro).raycastTarget = false;
    estilo::textoVivo(
        etiqueta(escena, elemento(escena, marcador, "Segmentos", arribaIzq, arribaIzq, {18, 8}, {584, 40}),
                 "Texto", "", 28, TextAnchor::MiddleLeft),
        [] { return "Segmentos " + std::to_string(prototipo.segmentos); });
    estilo::textoVivo(
        etiqueta(escena, elemento(escena, marcador, "Cifras", arribaIzq, arribaIzq, {18, 48}, {584, 40}),
                 "Texto", "", 24, TextAnchor::MiddleLeft, textoSuave),
        cifras);
    boton(escena, canvas, "ButtonAtras", arribaDer, arribaDer, {-24, 20}, {160, 80}, acentoGris, "back",
          [] { Scenes::load(pantallas::desarrolloModo); });

    // The end of the track: what the run came to, and the way on.
    GameObject* panel = cubrir(escena, canvas, "PanelResultado");
    GameObject* c = caja(escena, panel, {620, 340});
    etiqueta(escena, elemento(escena, c, "Titulo", arriba, arriba, {0, 20}, {560, 60}), "Texto",
             "Fin de la pista", 40);
    estilo::textoVivo(
        etiqueta(escena, elemento(escena, c, "Distancia", arriba, arriba, {0, 90}, {560, 40}), "Texto", "",
                 28),
        [] { return textos.distancia + " " + std::to_string(static_cast<int>(prototipo.recorrido)) + " m"; });
    estilo::textoVivo(
        etiqueta(escena, elemento(escena, c, "Tiempo", arriba, arriba, {0, 130}, {560, 40}), "Texto", "", 28),
        [] {
            char buf[64];
            std::snprintf(buf, sizeof buf, " %.1f s", prototipo.tiempo);
            return textos.tiempo + buf;
        });
    estilo::textoVivo(etiqueta(escena, elemento(escena, c, "Reinicios", arriba, arriba, {0, 170}, {560, 40}),
                               "Texto", "", 28),
                      [] { return "Reinicios " + std::to_string(prototipo.reinicios); });
    boton(escena, c, "ButtonOtraVez", abajo, abajo, {-140, -24}, {240, 80}, acentoVerde, "again",
          [] { Scenes::load(pantallas::prototipo); });
    boton(escena, c, "ButtonVolver", abajo, abajo, {140, -24}, {240, 80}, acentoGris, "back",
          [] { Scenes::load(pantallas::desarrolloModo); });
    panel->setActive(false);
    control.panelResultado = ObjectRef{panel};
}

} // namespace

void construirPrototipo(Scene& escena) {
    const EstiloZona& estilo = estiloZona(zonaPrototipo);
    crearEstadoGlobal(escena);
    escena.create("manejadorMenu")->addComponent<manejadorMenu>().atras = "desarrolloModo";

    // The track builder, its mount point and catalogue, and the screen's controller.
    GameObject* pista = escena.create("juegoOnlineProcedural");
    auto& catalogo = pista->addComponent<contenedorDeObjetos>();
    for (int id : idsSegmentosPrototipo()) {
        itemSpawn entrada;
        entrada.v_id = id;
        entrada.objeto = plantillaSegmento(id, zonaPrototipo);
        catalogo.objetos.push_back(entrada);
    }
    auto& punto = pista->addComponent<puntoDeMontaje>();
    // The prototype's segments are in no built-in list.
    punto.usarObjetosValidosManual = true;
    punto.objetosValidos = idsSegmentosPrototipo();
    punto.datos = &catalogo;
    auto& constructor = pista->addComponent<juegoOnlineProcedural>();
    constructor.posPuntoDeMontajeInicial = ObjectRef{escena.create("inicioPista", &pista->transform())};
    constructor.posPuntoDeMontajeInicial->transform().setLocalPosition({inicioPista, 0, 0});
    constructor.setListaIdSegmentos(agendaPrototipo());
    constructor.meta = plantillaMetaPrototipo(zonaPrototipo);
    auto& control = pista->addComponent<qlm_>();
    control.juegoProcedural = &constructor;

    GameObject* carro = escena.create("CarroJugador");
    carro->transform().setPosition({0, 0.05f, zCarrilPrototipo[carrilInicial]});
    construirCarroPrototipo(*carro, 1);
    carro->getComponent<MovimientoPorcarrilesV2>()->miCarril = carrilInicial;
    control.CarroJugador = ObjectRef{carro};

    // Crates drop ahead of the car in a random lane.
    GameObject* obstaculos = escena.create("generadorDeObstaculos");
    obstaculos->addComponent<objetivo_para_camara>();
    auto& generador = obstaculos->addComponent<generadorDeObstaculosQLM2018>();
    generador.obstaculo = plantillaObstaculoPrototipo();
    generador.contenedor = ObjectRef{pista};
    for (size_t i = 0; i < zCarrilPrototipo.size(); ++i) {
        GameObject* p = escena.create("Punto" + std::to_string(i), &obstaculos->transform());
        p->transform().setLocalPosition({adelanteObstaculos, 0.05f, zCarrilPrototipo[i]});
        generador.puntosGeneracion.push_back(ObjectRef{p});
    }
    control.generador = &generador;

    // The camera hangs behind and above the car from a target that follows it.
    GameObject* objetivo = escena.create("objetivo_para_camara");
    objetivo->transform().setPosition(carro->transform().position());
    objetivo->addComponent<objetivo_para_camara>();
    GameObject* camara = escena.create("Main Camera", &objetivo->transform());
    camara->tag = "MainCamera";
    camara->transform().setLocalPosition({-8.5f, 3.8f, 0});
    camara->transform().setLocalEulerAngles({12, 90, 0});
    auto& cam = camara->addComponent<Camera>();
    cam.fieldOfView = 60;
    cam.farClipPlane = 600;
    cam.backgroundColor = estilo.cielo;

    luzDeZona(escena, estilo);

    construirInterfaz(escena, control);
}
