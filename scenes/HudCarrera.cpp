#include "scenes/HudCarrera.h"

#include "contenido/Ensamblaje.h"
#include "estado/idioma.h"
#include "estado/textosMenu.h"
#include "localisation/ActualizarTexto.h"
#include "scenes/Estilo.h"
#include "scenes/PanelesMenu.h"

#include "estado/Mensajes.h"
#include "estado/PerfilJugador.h"
#include "estado/costo.h"
#include "estado/variablesGolbales.h"
#include "levels/Nivel.h"
#include "menus/cuentaAscendente.h"
#include "menus/destelloBarra.h"
#include "menus/menu.h"
#include "menus/pulsoCifra.h"
#include "monetisation/ControladorAnunciosPandel2019.h"
#include "platform/core/Scene.h"
#include "platform/render/Render.h"
#include "platform/ui/Ui.h"
#include "race/atrasCarrera.h"
#include "race/barraDinamica.h"
#include "race/botonPoder.h"
#include "race/efectoCamara.h"
#include "race/efectoParticulasChoque.h"
#include "race/humo.h"
#include "race/interfaz.h"
#include "race/juego.h"
#include "race/mandosCarrera.h"
#include "race/manejarCamara.h"
#include "race/menuFinJuegoArcade.h"
#include "race/menuResultado.h"
#include "race/ocultarTiempo.h"
#include "race/pausa.h"
#include "race/pistasCarrera.h"
#include "race/ranuraPoder.h"
#include "race/seguirJugador.h"
#include "race/textoDinamico.h"
#include "race/vistaResultadoHistoria.h"
#include "scenes/Monetizacion.h"
#include "scenes/PanelSonido.h"

#include "estado/Carrera.h"
#include "estado/Global.h"
#include "estado/NivelEnCurso.h"
#include "estado/Pantallas.h"
#include "estado/Perfil.h"
#include "estado/Precios.h"
#include "estado/Repeticiones.h"
#include "estado/Textos.h"
#include "platform/services/Clock.h"
#include "platform/services/Log.h"
#include <cmath>
#include <cstdio>
#include <memory>

namespace hud {

// Greyed out, rather than a button that does nothing, in a build with no garage screen.
// Beside the result's box: keeps the race just run as a replay, once; the label says how it went.
void botonGuardarRepeticion(Scene& s, GameObject* panel) {
    auto dicho = std::make_shared<std::string>("guardarRepeticion");
    auto boton = std::make_shared<Button*>(nullptr);
    Button& b = estilo::boton(s, panel, "ButtonGuardarRepeticion", estilo::centro, estilo::centro, {440, 286},
                              {280, 64}, estilo::acentoGris, "Guardar repetición", [dicho, boton] {
                                  std::string error;
                                  const auto guardada =
                                      repeticiones::guardar(nivelEnCurso.nivelID, Clock::utcNow(), error);
                                  if (guardada)
                                      Log::info("race", "replay saved as " + guardada->string());
                                  else
                                      Log::warn("race", "replay not saved: " + error);
                                  *dicho = guardada ? "repeticionGuardada" : "repeticionFallida";
                                  if (*boton) (*boton)->interactable = false;
                              });
    *boton = &b;
    estilo::rotular(b, [dicho] { return textosMenu::texto(*dicho); });
    if (!repeticiones::grabacion) b.gameObject()->setActive(false);
}

bool hayGaraje() {
    return Scenes::has(pantallas::menuCarro);
}

// A button of the director's table: the tap goes through the table by the button's name.
void aInterfaz(const char* operacion) {
    // The canvas is looked up by name at each tap, so no pointer to it is kept; with no Canvas, or
    // no interfaz on it, the tap does nothing.
    if (GameObject* c = GameObject::find("Canvas"))
        if (auto* i = c->getComponent<interfaz>()) callOperation(*i, operacion);
}

std::string entero(float v) {
    // Negative values become 0 and the fraction is cut, so 12.9 reads 12 and -3 reads 0.
    return std::to_string(static_cast<long long>(std::floor(std::max(v, 0.0f))));
}

// One line of a result panel: a name on the left, its value on the right.
Label& fila(Scene& s, GameObject* padre, const std::string& nombre, const std::string& texto, float y) {
    GameObject* o = elemento(s, padre, nombre, arriba, arriba, {0, y}, {460, 40});
    etiqueta(s, o, "Nombre", texto, 28, TextAnchor::MiddleLeft, textoSuave);
    Label& valor = etiqueta(s, o, "Valor", "", 28, TextAnchor::MiddleRight);
    valor.gameObject()->addComponent<cuentaAscendente>();
    return valor;
}

void traducirPalabrasFijas(Transform& t) {
    using Leer = std::function<std::string()>;
    auto palabraMenu = [](const char* clave) -> Leer { return [clave] { return textosMenu::texto(clave); }; };
    auto campo = [](const std::string* c) -> Leer { return [c] { return *c; }; };
    const std::pair<const char*, Leer> palabras[] = {
        {"Vida", palabraMenu("vida")},
        {"Carga", palabraMenu("carga")},
        {"Pausa", campo(&textos.pausa)},
        {"Continuar", palabraMenu("continuarJuego")},
        {"Repetir", campo(&textos.repetir)},
        {"Menú principal", palabraMenu("menuPrincipal")},
        {"Menú", palabraMenu("menuPrincipal")},
        {"Puntos", campo(&textos.puntos)},
        {"Distancia", campo(&textos.distancia)},
        {"Toques", campo(&textos.toques)},
        {"Habilidades", campo(&textos.habilidades)},
        {"Créditos", campo(&textos.creditos)},
        {"Tiempo", campo(&textos.tiempo)},
        {"Siguiente nivel", palabraMenu("siguienteNivel")},
        {"Reparación rápida", campo(&textos.reparacionRapida)},
        {"Reparar", palabraMenu("reparar")},
        {"Otro carro", palabraMenu("otroCarro")},
        {"Garaje", palabraMenu("garaje")},
        {"Fin de la carrera", campo(&textos.finDeJuego)},
        {"Pique de 400 m", palabraMenu("pique400")},
        {"Apuesta", palabraMenu("apuesta")},
        {"Cobras", palabraMenu("cobras")},
        {"Tus créditos", palabraMenu("tusCreditos")},
        {"Rival", palabraMenu("rival")},
        {"Manual (con embrague)", palabraMenu("manualEmbrague")},
        {"Gana y cobras el doble de tu apuesta", palabraMenu("ayudaApuesta")},
    };
    if (auto* l = t.gameObject()->getComponent<Label>())
        for (const auto& [palabra, leer] : palabras)
            if (l->text == palabra) {
                textoVivo(*l, leer);
                break;
            }
    for (Transform* h : t.children()) traducirPalabrasFijas(*h);
}

GameObject* menuPausa(Scene& s, GameObject* canvas, std::function<void()> continuar,
                      std::function<void()> repetir) {
    // The director shows and hides the whole menu; the panel inside follows the race state.
    GameObject* m = panelMenu(s, canvas, "PausaMenu", true);
    GameObject* panel = cubrir(s, m, "Panel");
    panel->addComponent<CanvasGroup>();
    panel->addComponent<pausa>();
    GameObject* c = caja(s, panel, {980, 430});
    etiqueta(s, elemento(s, c, "Titulo", arriba, arriba, {0, 24}, {460, 60}), "Texto", "Pausa", 44);
    boton(s, c, "ButtonContinuarJuego", centro, centro, {-230, -40}, {400, 80}, acentoVerde, "Continuar",
          std::move(continuar));
    boton(s, c, "ButtonRepetirNivelDesdePausa", centro, centro, {-230, 56}, {400, 80}, acentoAzul, "Repetir",
          std::move(repetir));
    boton(s, c, "ButtonSalirPausa", centro, centro, {-230, 152}, {400, 80}, acentoGris, "Menú principal",
          [] { aInterfaz("salir"); });
    paneles::controlesSonido(s, c, {240, 60});
    m->setActive(false);
    return m;
}

} // namespace hud

using namespace hud;

namespace {

// A button of the director's table: the tap goes through the table by the button's name.
Button& botonDirector(Scene& s, GameObject* padre, const std::string& nombre, Vec2 pos, Vec2 tam, Color color,
                      const std::string& texto) {
    // The name is captured by value because the tap comes after the reference has expired. It is
    // both the object's name and the key given to the director, so renaming one of these buttons
    // changes what its tap asks for.
    return boton(s, padre, nombre, centro, centro, pos, tam, color, texto,
                 [nombre] { juego::pulsarBoton(nombre); });
}

void alDirector(std::string_view operacion, const OpArg& arg = {}) {
    // The director is fetched at each call, and with none present the operation is dropped.
    if (juego* d = juego::director()) callOperation(*d, operacion, arg);
}

void construirBarraSuperior(Scene& s, GameObject* canvas) {
    GameObject* vida = elemento(s, canvas, "Vida", arribaIzq, arribaIzq, {24, 20}, {360, 64});
    imagen(vida, "panel", panelOscuro);
    icono(s, vida, "icono_vida", 28, 10);
    etiqueta(s, vida, "Titulo", "Vida", 24, TextAnchor::MiddleLeft)
        .gameObject()
        ->getComponent<RectTransform>()
        ->anchoredPosition = {44, 0};
    GameObject* fondoBarra = elemento(s, vida, "FondoBarra", {0, 0.5f}, {0, 0.5f}, {108, 0}, {236, 26});
    imagen(fondoBarra, "barra", {0.2f, 0.2f, 0.22f, 1});
    GameObject* barra = cubrir(s, fondoBarra, "BarraVida");
    imagen(barra, "barra", {0, 1, 0, 1});
    barra->addComponent<barraDinamica>().modoBarra = "vidaActual";
    // A hit lights the bar up and shakes the box.
    auto& destello = vida->addComponent<destelloBarra>();
    destello.leer = [] { return static_cast<float>(carrera.vida); };
    destello.destello = &imagen(cubrir(s, fondoBarra, "Destello"), "barra", {1, 0.35f, 0.3f, 0});
    destello.destello->raycastTarget = false;

    // Distance, speed and time sit in the left column, off the horizon where the traffic
    // comes into view.
    GameObject* info = elemento(s, canvas, "Marcador", arribaIzq, arribaIzq, {24, 144}, {360, 56});
    imagen(info, "panel", panelOscuro);
    GameObject* dist = elemento(s, info, "Distancia", {0, 0.5f}, {0, 0.5f}, {0, 0}, {180, 56});
    // Still to go in a story race, run so far in the other modes.
    clave(etiqueta(s, dist, "Texto", "", 30), "infoRecorrido");
    dist->addComponent<textoDinamico>().tipoTexto = "distancia";
    GameObject* vel = elemento(s, info, "Velocidad", {1, 0.5f}, {1, 0.5f}, {0, 0}, {180, 56});
    clave(etiqueta(s, vel, "Texto", "", 30), "infoVelocidad");
    vel->addComponent<textoDinamico>().tipoTexto = "velocidad";

    GameObject* tiempo = elemento(s, canvas, "Tiempo", arribaIzq, arribaIzq, {24, 208}, {180, 44});
    tiempo->addComponent<CanvasGroup>();
    tiempo->addComponent<ocultarTiempo>();
    imagen(tiempo, "panel", panelOscuro).raycastTarget = false;
    icono(s, tiempo, "icono_tiempo", 28, 8);
    clave(etiqueta(s, tiempo, "Texto", "", 26), "infoTiempo");
    tiempo->addComponent<textoDinamico>().tipoTexto = "tiempo";

    GameObject* creditos = elemento(s, canvas, "Creditos", arribaIzq, arribaIzq, {24, 92}, {150, 44});
    imagen(creditos, "panel", panelOscuro).raycastTarget = false;
    GameObject* moneda = elemento(s, creditos, "Moneda", {0, 0.5f}, {0, 0.5f}, {6, 0}, {34, 34});
    imagen(moneda, "moneda", {1, 1, 1, 1});
    GameObject* cuenta = elemento(s, creditos, "Cuenta", {0, 0.5f}, {0, 0.5f}, {48, 0}, {96, 44});
    textoVivo(etiqueta(s, cuenta, "Texto", "", 26, TextAnchor::MiddleLeft),
              [] { return std::to_string(carrera.creditosPartida); });
    // A coin caught pops the box and rises from it as "+N".
    creditos->addComponent<pulsoCifra>().leer = [] { return carrera.creditosPartida; };
}

// Deliveries also show the cargo's health under the car's.
void construirCarga(Scene& s, GameObject* canvas) {
    // Fits the row under the life panel: the credits end at 24 + 150 = 174, this starts 16 further
    // on and ends at 190 + 194 = 384, level with the life panel's right edge.
    GameObject* carga = elemento(s, canvas, "Carga", arribaIzq, arribaIzq, {190, 92}, {194, 44});
    imagen(carga, "panel", panelOscuro).raycastTarget = false;
    etiqueta(s, carga, "Titulo", "Carga", 20, TextAnchor::MiddleLeft)
        .gameObject()
        ->getComponent<RectTransform>()
        ->anchoredPosition = {12, 0};
    GameObject* fondo = elemento(s, carga, "FondoBarra", {0, 0.5f}, {0, 0.5f}, {74, 0}, {108, 18});
    imagen(fondo, "barra", {0.2f, 0.2f, 0.22f, 1});
    GameObject* barra = elemento(s, fondo, "BarraCarga", {0, 0.5f}, {0, 0.5f}, {0, 0}, {108, 18});
    imagen(barra, "barra", {0.95f, 0.7f, 0.2f, 1});
    barra->addComponent<barraDinamica>().modoBarra = "vidaTrasporte";
}

// Over the road, under the top bar: where the first story race explains itself.
void construirPistas(Scene& s, GameObject* canvas) {
    GameObject* o = elemento(s, canvas, "Pistas", centro, centro, {130, -140}, {740, 100});
    auto& grupo = o->addComponent<CanvasGroup>();
    grupo.alpha = 0;
    grupo.interactable = grupo.blocksRaycasts = false;
    imagen(o, "panel", {0.05f, 0.06f, 0.09f, 0.82f}).raycastTarget = false;
    auto& pistas = o->addComponent<pistasCarrera>();
    pistas.grupo = &grupo;
    pistas.texto = &etiqueta(s, o, "Texto", "", 24, TextAnchor::MiddleCenter);
    pistas.texto->wrap = true;
}

void construirRanuras(Scene& s, GameObject* canvas) {
    GameObject* fila = elemento(s, canvas, "Poderes", abajo, abajo, {0, -24}, {4 * 136 - 16, 120});
    for (int i = 0; i < 4; ++i) {
        const std::string nombre = "ButtonPoder" + std::to_string(i);
        GameObject* o = elemento(s, fila, nombre, {0, 0.5f}, {0, 0.5f}, {i * 136.0f, 0}, {120, 120});
        auto& icono = imagen(o, "slot_vacio", {1, 1, 1, 1});
        auto& b = o->addComponent<Button>();
        b.addListener([i] { alDirector(mensajes::activarPoder, i); });
        o->addComponent<botonPoder>();
        GameObject* c = elemento(s, o, "Candado", centro, centro, {0, 0}, {64, 64});
        auto& candado = imagen(c, "candado", {1, 1, 1, 1});
        candado.raycastTarget = false;
        auto& r = o->addComponent<ranuraPoder>();
        r.posicion = i;
        r.icono = &icono;
        r.candado = &candado;
        r.boton = &b;
        GameObject* t = elemento(s, o, "Tecla", arribaIzq, arribaIzq, {4, 2}, {112, 30});
        r.tecla = &etiqueta(s, t, "Texto", "", 22, TextAnchor::UpperLeft);
        r.tecla->enabled = false;
    }
}

void construirBotones(Scene& s, GameObject* canvas) {
    boton(s, canvas, "ButtonPausaJuego", arribaDer, arribaDer, {-24, 20}, {96, 96}, {1, 1, 1, 1}, "",
          [] { juego::pulsarBoton("ButtonPausaJuego"); });
    canvas->transform().find("ButtonPausaJuego")->gameObject()->getComponent<Image>()->picture = "pausa";
    boton(s, canvas, "ButtonCamara", arribaDer, arribaDer, {-132, 20}, {96, 96}, {1, 1, 1, 1}, "", [] {
        if (GameObject* c = GameObject::find("Main Camera"))
            if (auto* m = c->getComponent<manejarCamara>()) m->cambiarCamara();
    });
    canvas->transform().find("ButtonCamara")->gameObject()->getComponent<Image>()->picture = "camara";
}

void construirDestellos(Scene& s, GameObject* canvas) {
    // Each layer covers the screen but starts at alpha 0 and takes no taps, so it stays out of the
    // way until the component added to it changes it.
    auto capa = [&](const char* nombre, const char* picture) -> GameObject* {
        GameObject* o = cubrir(s, canvas, nombre);
        auto& img = imagen(o, picture, {1, 1, 1, 0});
        img.raycastTarget = false;
        return o;
    };
    capa("EfectoChoque", "flash_choque")->addComponent<efectoCamara>();
    capa("EfectoNitro", "flash_nitro")->addComponent<efectoCamaraNitro>();
    capa("EfectoReparacion", "flash_reparacion")->addComponent<efectoCamaraReparacion>();
    auto& p = capa("EfectoParachoques", "flash_parachoques0")->addComponent<efectoCamaraPArachoque>();
    // Fills the list with flash_parachoques0 to flash_parachoques8, so index and picture number
    // agree and entry 0 is the picture the layer starts with.
    for (int id = 0; id < 9; ++id) p.parachoquesSkin.push_back("flash_parachoques" + std::to_string(id));
}

void construirPausa(Scene& s, GameObject* canvas) {
    menuPausa(
        s, canvas, [] { juego::pulsarBoton("ButtonContinuarJuego"); },
        [] { juego::pulsarBoton("ButtonRepetirNivelDesdePausa"); });
}

void construirResultadoHistoria(Scene& s, GameObject* canvas) {
    GameObject* m = panelMenu(s, canvas, "Resultado_Historia", false);
    m->addComponent<menuResultado>().modo = "historia";
    m->addComponent<vistaResultadoHistoria>();
    GameObject* c = caja(s, m, {560, 660});
    auto& titulo = etiqueta(s, elemento(s, c, "Titulo", arriba, arriba, {0, 20}, {500, 60}), "Texto", "", 40);
    titulo.gameObject()->addComponent<textoDinamico>().tipoTexto = "tituloResultado";
    // The race's counters are the keyed labels' own; the coins caught have no key.
    struct Dato {
        const char* nombre;
        const char* texto;
        const char* clave;
    };
    const Dato datos[] = {
        {"Puntos", "Puntos", "SoloPuntos"}, {"Distancia", "Distancia", "soloRecorrido"},
        {"Toques", "Toques", "soloToques"}, {"Habilidades", "Habilidades", "soloPoderes"},
        {"Creditos", "Créditos", nullptr},
    };
    float y = 80;
    for (const Dato& d : datos) {
        Label& v = fila(s, c, d.nombre, d.texto, y);
        y += 44;
        if (d.clave)
            clave(v, d.clave);
        else
            textoVivo(v, [] { return std::to_string(carrera.creditosPartida); });
    }
    // Beside the counters, each objective with its figure and what the finish unlocked.
    GameObject* lista = elemento(s, m, "Objetivos", centro, centro, {-465, -40}, {320, 360});
    imagen(lista, "panel", panelOscuro).raycastTarget = false;
    palabra(etiqueta(s, elemento(s, lista, "Titulo", arriba, arriba, {0, 12}, {300, 44}), "Texto", "", 30),
            "objetivos");
    for (int i = 0; i < vistaResultadoHistoria::maximoLineas; ++i)
        etiqueta(s,
                 elemento(s, lista, "Linea" + std::to_string(i), arriba, arriba, {0, 64.0f + i * 46.0f},
                          {296, 42}),
                 "Texto", "", 21, TextAnchor::MiddleLeft)
            .wrap = true;
    if (nivelEnCurso.nivelID == nivelTransporte) {
        // What the delivered cargo paid, or what its wreck cost, so a penalty is understood.
        Label& v = fila(s, c, "Entrega", textosMenu::texto("entrega"), y);
        Label* valor = &v;
        textoVivo(v, [] {
            if (!carrera.ObjetivoCompletado || global.modoJuego != ModoJuego::Historia) return std::string();
            const int pago = juego::pagoEntrega();
            if (pago >= 0) return "+" + std::to_string(pago);
            return std::to_string(pago) + " (" + textosMenu::texto("cargaDestrozada") + ")";
        });
        regla(v.gameObject(), [valor] {
            valor->color = juego::pagoEntrega() < 0 ? Color{1, 0.35f, 0.3f, 1} : textoClaro;
        });
    }
    // After a finish with a damaged car: the repeat would keep the damage, so the panel says
    // so and offers the repairs that repeat with the car mended.
    GameObject* danos = elemento(s, m, "Danos", centro, centro, {465, -40}, {320, 330});
    imagen(danos, "panel", panelOscuro).raycastTarget = false;
    Label& aviso = etiqueta(s, elemento(s, danos, "Aviso", arriba, arriba, {0, 12}, {296, 130}), "Texto", "",
                            22, TextAnchor::MiddleCenter, {1, 0.75f, 0.35f, 1});
    aviso.wrap = true;
    rotular(boton(s, danos, "ReparacionRapidaRepetir", arriba, arriba, {0, 156}, {296, 70}, acentoVerde, "x",
                  [] { alDirector("repetirConReparacion"); }),
            [] { return textos.reparacionRapida + " (" + entero(perfil.reparacionRapida) + ")"; });
    rotular(
        boton(s, danos, "PagarReparacionRepetir", arriba, arriba, {0, 240}, {296, 70}, acentoNaranja, "x",
              [] { alDirector("repetirConCreditos"); }),
        [] { return textosMenu::texto("reparar") + " (" + std::to_string(precios.costoReparar) + " C)"; });
    danos->setActive(false);
    // After a finish.
    botonDirector(s, c, "ButtonHistoriaSiguienteNivel", {0, 80}, {440, 72}, acentoVerde, "Siguiente nivel");
    boton(s, c, "ButtonRepetirNivelHistoria", centro, centro, {0, 166}, {440, 72}, acentoAzul, "Repetir",
          [] { alDirector("repetirNivel"); });
    // After a crash: the ways to drive again.
    botonDirector(s, c, "ReparacionRapida", {0, 46}, {440, 62}, acentoVerde, "Reparación rápida");
    botonDirector(s, c, "PagarReparacion", {0, 116}, {440, 62}, acentoNaranja, "Reparar");
    botonDirector(s, c, "buttonContinuarConOtroCarro", {0, 186}, {440, 62}, acentoAzul, "Otro carro");
    // The rewarded video, beside the box: the ad controller sits on the director's object.
    if (GameObject* d = GameObject::find("juego"))
        if (auto* anuncios = d->getComponent<ControladorAnunciosPandel2019>())
            monetizacion::botonVideo(s, m, *anuncios, der, der, {-24, 0}, {300, 120});
    boton(s, c, "ButtonGarajeHistoria", abajo, abajo, {-115, -16}, {210, 56}, acentoGris, "Garaje", [] {
        aInterfaz("garaje");
    }).interactable = hayGaraje();
    boton(s, c, "ButtonSalirHistoria", abajo, abajo, {115, -16}, {210, 56}, acentoGris, "Menú",
          [] { aInterfaz("salir"); });
    // The race's own back handler stands aside once it is over: the result leads back as Menú does.
    botonGuardarRepeticion(s, m);
    if (menu* p = paneles::panelDe(m)) p->alAtras = [] { aInterfaz("salir"); };
    m->setActive(false);
}

void construirResultadoArcade(Scene& s, GameObject* canvas) {
    // Opened by being shown: the director activates it and fills the panel, nothing else.
    GameObject* m = panelMenu(s, canvas, "Resultado_Arcade", true);
    m->addComponent<menuResultado>().modo = "arcade";
    GameObject* c = caja(s, m, {560, 600});
    auto& panel = m->addComponent<menuFinJuegoArcade>();
    panel.v_textTitulo = &etiqueta(s, elemento(s, c, "Titulo", arriba, arriba, {0, 20}, {500, 60}), "Texto",
                                   "Fin de la carrera", 40);
    panel.v_textTiempo = &fila(s, c, "Tiempo", "Tiempo", 96);
    panel.v_textDistancia = &fila(s, c, "Distancia", "Distancia", 140);
    panel.v_textToques = &fila(s, c, "Toques", "Toques", 184);
    panel.v_textHabilidades = &fila(s, c, "Habilidades", "Habilidades", 228);
    panel.v_textCreditos = &fila(s, c, "Creditos", "Créditos", 272);
    panel.v_textPuntos = &fila(s, c, "Puntos", "Puntos", 316);
    botonDirector(s, c, "ButtonRepetirNivelArcade", {0, 150}, {440, 72}, acentoVerde, "Repetir");
    // Quick play has no garage to go back to.
    const bool conGaraje = global.modoJuego != ModoJuego::JuegoRapido;
    if (conGaraje)
        boton(s, c, "ButtonGarajeArcade", abajo, abajo, {-115, -16}, {210, 56}, acentoGris, "Garaje", [] {
            aInterfaz("garaje");
        }).interactable = hayGaraje();
    boton(s, c, "ButtonSalirArcade", abajo, abajo, {conGaraje ? 115.0f : 0.0f, -16}, {210, 56}, acentoGris,
          "Menú", [] { aInterfaz("salir"); });
    botonGuardarRepeticion(s, m);
    if (menu* p = paneles::panelDe(m)) p->alAtras = [] { aInterfaz("salir"); };
    m->setActive(false);
}

void construirEfectos(Scene& s) {
    GameObject* chispas = s.create("efectoParticulasChoque");
    ensamblaje::ponerParticulas(*chispas, {1, 0.8f, 0.3f, 1}, 120, 0.4f, 0.25f, 6, 0.2f);
    chispas->addComponent<efectoParticulasChoque>();
    chispas->addComponent<seguirJugador>().desplazamiento = {2.2f, 0.6f, 0};

    GameObject* humoObj = s.create("humo");
    ensamblaje::ponerParticulas(*humoObj, {0.25f, 0.25f, 0.25f, 0.6f}, 25, 1.6f, 0.8f, 1.5f);
    humoObj->addComponent<humo>();
    humoObj->addComponent<seguirJugador>().desplazamiento = {1.6f, 0.9f, 0};

    // A light frame on the road round the player's car, so it stands apart from traffic of
    // its own colour.
    GameObject* marca = s.create("MarcaJugador");
    auto malla = ensamblaje::mallaCompartida("marcaJugador", [](Mesh& m) {
        constexpr float largo = 4.6f, ancho = 2.3f, grosor = 0.1f, alto = 0.02f;
        const Color luz{0.4f, 0.95f, 1, 0.8f};
        for (float lado : {-1.0f, 1.0f}) {
            m.addBox({lado * (largo - grosor) * 0.5f, 0, 0}, {grosor, alto, ancho}, luz);
            m.addBox({0, 0, lado * (ancho - grosor) * 0.5f}, {largo, alto, grosor}, luz);
        }
    });
    ensamblaje::ponerMalla(*marca, malla, "marcaJugador", {1, 1, 1, 0.8f});
    marca->addComponent<seguirJugador>().desplazamiento = {0, 0.03f, 0};

    GameObject* desafio = s.create("EfectoObjetivoDesafio");
    ensamblaje::ponerParticulas(*desafio, {1, 0.85f, 0.2f, 1}, 60, 1.2f, 1, 5, 1);
    desafio->addComponent<seguirJugador>().desplazamiento = {0, 2, 0};
}

} // namespace

void construirHudCarrera(Scene& escena) {
    GameObject* canvas = escena.create("Canvas");
    canvas->addComponent<Canvas>().screenMatch = Canvas::ScreenMatch::Expand;
    canvas->addComponent<RectTransform>().stretch();
    canvas->addComponent<interfaz>();
    canvas->addComponent<atrasCarrera>();
    canvas->addComponent<mandosCarrera>();

    construirDestellos(escena, canvas);
    construirBotones(escena, canvas);
    construirBarraSuperior(escena, canvas);
    if (nivelEnCurso.nivelID == nivelTransporte) construirCarga(escena, canvas);
    construirRanuras(escena, canvas);
    construirPistas(escena, canvas);
    construirPausa(escena, canvas);
    construirResultadoHistoria(escena, canvas);
    construirResultadoArcade(escena, canvas);
    construirEfectos(escena);
    traducirPalabrasFijas(canvas->transform());
}
