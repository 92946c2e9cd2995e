// The drag race screen: two cars side by side on a straight strip with a finish line at
// 400 m, the bet menu, the start lights, the pedals, tachometer, gear lever and nitro
// slots, and the result menu.
#include "components/barraProgresoConImagenes.h"
#include "components/efectoSonidoV1.h"
#include "components/impulsoPandel.h"
#include "contenido/Cielo.h"
#include "contenido/Ensamblaje.h"
#include "contenido/MetaFinal.h"
#include "contenido/Sonidos.h"
#include "dragrace/Mensajes.h"
#include "dragrace/acelerador.h"
#include "dragrace/embrague.h"
#include "dragrace/iconoVelocidades.h"
#include "dragrace/juego400mts.h"
#include "dragrace/latidoLuz.h"
#include "dragrace/luzSemaforo.h"
#include "dragrace/menuApuesta.h"
#include "dragrace/mostrarSemaforoPiques.h"
#include "dragrace/pedalPiques.h"
#include "dragrace/pistaPiques.h"
#include "dragrace/tacometro.h"
#include "estado/PerfilJugador.h"
#include "estado/costo.h"
#include "estado/idioma.h"
#include "estado/textosMenu.h"
#include "estado/variablesGolbales.h"
#include "garage/NavegarCarros.h"
#include "levels/Nivel.h"
#include "platform/core/Scene.h"
#include "platform/render/Render.h"
#include "race/DestruirDetras.h"
#include "race/interfaz.h"
#include "race/juego.h"
#include "race/mandosCarrera.h"
#include "race/manejarCamara.h"
#include "race/menuResultado.h"
#include "race/movimientoObjetos.h"
#include "race/pausa.h"
#include "race/ranuraPoder.h"
#include "scenes/EscenaCarrera.h"
#include "scenes/HudCarrera.h"
#include "scenes/Monetizacion.h"
#include "scenes/PanelesMenu.h"

#include "estado/Carrera.h"
#include "estado/NivelEnCurso.h"
#include "estado/Perfil.h"
#include "estado/Pique.h"
#include "estado/Precios.h"
#include "estado/Textos.h"
#include <algorithm>
#include <cmath>
#include <cstdio>

using namespace hud;

namespace {

// The player's nose at the start, where the start line is drawn; the line at 400 m is
// that far down the strip.
constexpr float xSalida = -0.3f;
// Metres from the start line to the finish. The mesh, the posts, the signs and the arch are placed
// from it, but the HUD's remaining distance comes from Nivel::distanciaEstatica, so the two have
// to agree.
constexpr float largoPista = 400;
// The two lanes meet at z 0 and end at z -3 and +3, where the edge lines are drawn.
constexpr float anchoCarril = 3.0f;

// A button that can be pressed only while its condition holds (a bet the credits cover).
void habilitarSi(Button& b, std::function<bool()> puede) {
    regla(b.gameObject(), [pb = &b, puede = std::move(puede)] { pb->interactable = puede(); });
}

// A nitro slot of the drag race: both slots are usable whatever the profile's slot count.
class ranuraPique : public Component {
public:
    int posicion = 0;
    void update() override {
        auto* img = getComponent<Image>();
        if (!img || posicion >= static_cast<int>(carrera.poderes.size())) return;
        img->picture = ranuraPoder::pictureFor(carrera.poderes[static_cast<std::size_t>(posicion)]);
    }
};

// Looks the director up at the moment of the press, so the buttons hold no pointer to it, and a
// press without a director does nothing. The operation travels by name, which has to match one the
// director exposes.
void alDirector(const char* operacion, const OpArg& arg = {}) {
    if (juego400mts* d = juego400mts::director()) callOperation(*d, operacion, arg);
}

std::string conSigno(float metros) {
    // Level at the start (or within a few centimetres) reads "+0.0", not "-0.0".
    metros = std::round(metros * 10) / 10;
    if (metros == 0) metros = 0;
    char buf[32];
    std::snprintf(buf, sizeof buf, "%+.1f ", metros);
    return buf + textos.mts;
}

void mallaPista(Mesh& m) {
    const Color asfalto{0.16f, 0.16f, 0.18f, 1}, blanco{0.95f, 0.95f, 0.95f, 1},
        cesped{0.22f, 0.42f, 0.2f, 1};
    const float desde = -80, hasta = largoPista + 160;
    const float largo = hasta - desde, medio = (desde + hasta) / 2;
    m.addQuadUp({medio, -0.01f, 0}, {largo, 0, 60}, cesped);
    m.addQuadUp({medio, 0, 0}, {largo, 0, 2 * anchoCarril + 1}, asfalto);
    for (float z : {-anchoCarril, anchoCarril}) m.addQuadUp({medio, 0.005f, z}, {largo, 0, 0.15f}, blanco);
    for (float x = desde; x < hasta; x += 6) m.addQuadUp({x + 1.5f, 0.005f, 0}, {3, 0, 0.12f}, blanco);
    // The start line, and posts every 25 m so the speed shows.
    m.addQuadUp({xSalida + 0.2f, 0.01f, 0}, {0.4f, 0, 2 * anchoCarril}, blanco);
    for (float x = 0; x <= largoPista + 100; x += 25)
        for (float z : {-anchoCarril - 1.5f, anchoCarril + 1.5f})
            m.addBox({xSalida + x, 0.6f, z}, {0.2f, 1.2f, 0.2f},
                     x > largoPista ? Color{0.85f, 0.1f, 0.1f, 1} : Color{0.9f, 0.9f, 0.9f, 1});
}

void construirPista(Scene& s) {
    GameObject* suelo = s.create("Suelo");
    ensamblaje::ponerCaja(*suelo, {0, -0.5f, 0}, {2000, 1, 40});

    GameObject* pista = s.create("Pista");
    ensamblaje::ponerMalla(*pista, ensamblaje::mallaCompartida("pistaPiques", mallaPista), "pista",
                           {1, 1, 1, 1});
    pista->addComponent<pistaPiques>();
    // The finish arch of the lane races, standing still on the strip.
    if (GameObject* meta = Component::instantiate(plantillaMeta(), &pista->transform())) {
        meta->transform().setLocalPosition({xSalida + largoPista + 5, 0, 0});
        // The strip carries it; it neither drives itself nor clears itself away.
        for (auto* m : meta->getComponentsInChildren<movimientoObjetos>(true)) Component::destroy(m);
        for (auto* d : meta->getComponentsInChildren<DestruirDetras>(true)) Component::destroy(d);
    }
    for (int d = 100; d < largoPista; d += 100) {
        GameObject* cartel =
            ensamblaje::hijo(*pista, "Cartel" + std::to_string(d),
                             {xSalida + static_cast<float>(d), 2.2f, anchoCarril + 1.5f}, {0, 90, 0});
        auto& t = cartel->addComponent<TextMesh>();
        t.text = std::to_string(d) + " m";
        t.characterSize = 0.05f;
        t.fontSize = 64;
        t.anchor = TextAnchor::MiddleCenter;
        t.color = {1, 0.9f, 0.2f, 1};
    }
}

void construirApuesta(Scene& s, GameObject* canvas) {
    GameObject* m = cubrir(s, canvas, "MenuApuesta");
    m->addComponent<CanvasGroup>();
    m->addComponent<menuApuesta>();
    GameObject* c = caja(s, m, {720, 680});
    etiqueta(s, elemento(s, c, "Titulo", arriba, arriba, {0, 20}, {660, 56}), "Texto", "Pique de 400 m", 42);
    textoVivo(etiqueta(s, elemento(s, c, "Oponente", arriba, arriba, {0, 78}, {660, 40}), "Texto", "", 28),
              [] { return textosMenu::texto("rival") + ": " + pique.nombreOponente; });
    textoVivo(etiqueta(s, elemento(s, c, "Credito", arriba, arriba, {0, 118}, {660, 40}), "Texto", "", 26),
              [] { return textosMenu::texto("tusCreditos") + ": " + std::to_string(perfil.credito); });
    // Over each column of bets, its kind.
    GameObject* cabecera = elemento(s, c, "Cabecera", arriba, arriba, {0, 168}, {660, 36});
    textoVivo(etiqueta(s, elemento(s, cabecera, "Automatico", {0, 0.5f}, {0, 0.5f}, {0, 0}, {320, 36}),
                       "Texto", "", 22, TextAnchor::MiddleCenter, textoSuave),
              [] { return textos.automatico; });
    etiqueta(s, elemento(s, cabecera, "Manual", {1, 0.5f}, {1, 0.5f}, {0, 0}, {320, 36}), "Texto",
             "Manual (con embrague)", 22, TextAnchor::MiddleCenter, textoSuave);
    struct Apuesta {
        const char* nombre;
        const std::string* texto;
        const char* operacion;
        int indice;
    };
    const Apuesta apuestas[] = {{"Baja", &textos.bajo, "apuestaBaja", 0},
                                {"Media", &textos.medio, "apuestaMedia", 1},
                                {"Alta", &textos.alto, "apuestaAlta", 2}};
    float y = 214;
    for (const Apuesta& a : apuestas) {
        for (bool automatico : {true, false}) {
            const int id = a.indice + (automatico ? 0 : 3);
            const std::string nombre =
                std::string("Apuesta") + a.nombre + (automatico ? "Automatica" : "Manual");
            const std::string* palabra = a.texto;
            const char* op = a.operacion;
            Button& b = boton(s, c, nombre, arriba, arriba, {automatico ? -170.0f : 170.0f, y}, {310, 96},
                              automatico ? acentoAzul : acentoNaranja, "x",
                              [op, automatico] { alDirector(op, automatico); });
            rotular(b, [palabra, id] {
                return *palabra + " · " + std::to_string(juego400mts::apuestaDe(id)) + " C";
            });
            habilitarSi(b, [id] { return perfil.alcanzaPara(juego400mts::apuestaDe(id)); });
        }
        y += 112;
    }
    etiqueta(s, elemento(s, c, "Ayuda", abajo, abajo, {0, -86}, {680, 40}), "Texto",
             "Gana y cobras el doble de tu apuesta", 22, TextAnchor::MiddleCenter, textoSuave);
    // A player who cannot pay the smallest bet is told so in place of the help, and the way
    // back stands out.
    GameObject* sin = elemento(s, c, "SinCreditos", abajo, abajo, {0, -86}, {680, 40});
    imagen(sin, "panel", {0.45f, 0.1f, 0.08f, 1}).raycastTarget = false;
    auto* grupo = &sin->addComponent<CanvasGroup>();
    grupo->blocksRaycasts = false;
    textoVivo(etiqueta(s, sin, "Texto", "", 22), [] {
        return textosMenu::texto("sinApuesta") + " " + std::to_string(juego400mts::apuestaDe(0)) + " C";
    });
    regla(sin, [grupo] { grupo->alpha = juego400mts::puedeApostar() ? 0.0f : 1.0f; });
    Button& atras = boton(s, c, "ButtonAtrasApuesta", abajo, abajo, {0, -20}, {300, 56}, acentoGris, "x",
                          [] { alDirector("salirDeApuesta"); });
    rotular(atras, [] { return textosMenu::texto("atras"); });
    auto* imagenAtras = atras.gameObject()->getComponent<Image>();
    regla(atras.gameObject(),
          [imagenAtras] { imagenAtras->color = juego400mts::puedeApostar() ? acentoGris : acentoVerde; });
}

void construirSemaforo(Scene& s, GameObject* canvas) {
    GameObject* panel = elemento(s, canvas, "Semaforo", arriba, arriba, {0, 96}, {5 * 84 + 24, 108});
    panel->addComponent<CanvasGroup>();
    panel->addComponent<mostrarSemaforoPiques>();
    imagen(panel, "panel", panelOscuro);
    // Left to right in the order they light: three yellows, the green, the red.
    const int ids[] = {4, 3, 2, 1, 0};
    for (int i = 0; i < 5; ++i) {
        GameObject* luz = elemento(s, panel, "Luz" + std::to_string(ids[i]), {0, 0.5f}, {0, 0.5f},
                                   {24 + i * 84.0f, -8}, {64, 64});
        imagen(luz, "circulo", luzSemaforo::gris);
        luz->addComponent<luzSemaforo>().id = ids[i];
        luz->addComponent<latidoLuz>();
        auto& pulso = luz->addComponent<impulsoPandel>();
        pulso.v_mensaje = mensajes::latido.name;
        pulso.v_frecuencia = 0.5f;
        // Three beeps and a higher one for the green; the red says nothing.
        if (ids[i] >= 1) {
            auto& pitido = luz->addComponent<efectoSonidoV1>();
            pitido.v_audioClip = sonidos::efecto(ids[i] == 1 ? "salida" : "semaforo");
        }
    }
    textoVivo(
        etiqueta(s, elemento(s, panel, "Cuenta", abajo, abajo, {0, 0}, {400, 28}), "Texto", "", 22), [] {
            const float c = pique.tiempoParaIniciar;
            return c > 0
                       ? textosMenu::texto("salidaEn") + " " + std::to_string(static_cast<int>(std::ceil(c)))
                       : textosMenu::texto("ya");
        });
}

int vidaAlSalir() {
    const juego400mts* d = juego400mts::director();
    return d ? d->vidaInicial : carrera.vida;
}

// Ten lights across the top that come on as the player covers the strip.
void construirProgreso(Scene& s, GameObject* canvas) {
    GameObject* barra = elemento(s, canvas, "Progreso", arriba, arriba, {0, 24}, {10 * 40.0f, 24});
    // The strip stays in view while its lights are out.
    imagen(barra, "panel", panelOscuro).raycastTarget = false;
    auto& progreso = barra->addComponent<barraProgresoConImagenes>();
    for (int i = 1; i <= 10; ++i) {
        GameObject* tramo =
            elemento(s, barra, "Tramo" + std::to_string(i), izq, izq, {(i - 1) * 40.0f, 0}, {34, 20});
        imagen(tramo, "panel", acentoVerde).raycastTarget = false;
        tramo->addComponent<controladorImagenConId>().id = i;
    }
    regla(barra, [&progreso] {
        const float total = static_cast<float>(nivelEnCurso.distanciaEstatica);
        progreso.actualizarBarra(total > 0 ? static_cast<int>(carrera.recorrido / total * 10) : 0);
    });
}

void construirMarcador(Scene& s, GameObject* canvas) {
    // Wide enough for the longest lead line ("Vorsprung +400.0 mts"); it ends left of the lights.
    GameObject* info = elemento(s, canvas, "Marcador", arribaIzq, arribaIzq, {24, 20}, {380, 196});
    imagen(info, "panel", panelOscuro).raycastTarget = false;
    textoVivo(etiqueta(s, elemento(s, info, "Rival", arriba, arriba, {0, 8}, {360, 40}), "Texto", "", 26),
              [] { return "vs " + pique.nombreOponente; });
    textoVivo(etiqueta(s, elemento(s, info, "Restante", arriba, arriba, {0, 54}, {360, 40}), "Texto", "", 26),
              [] {
                  return textosMenu::texto("faltan") + " " +
                         entero(static_cast<float>(nivelEnCurso.distanciaEstatica) - carrera.recorrido) +
                         " " + textos.mts;
              });
    // Positive: we lead.
    textoVivo(
        etiqueta(s, elemento(s, info, "Diferencia", arriba, arriba, {0, 100}, {360, 40}), "Texto", "", 26),
        [] { return textosMenu::texto("ventaja") + " " + conSigno(-pique.distanciaEntreCarros); });
    // The life the engine's over-revving takes, red once it has taken any.
    Label& vida = textoVivo(
        etiqueta(s, elemento(s, info, "Vida", arriba, arriba, {0, 146}, {360, 40}), "Texto", "", 26),
        [] { return textosMenu::texto("vida") + " " + std::to_string(std::max(carrera.vida, 0)); });
    regla(vida.gameObject(), [&vida] {
        vida.color = carrera.vida < vidaAlSalir() ? Color{1, 0.35f, 0.3f, 1} : textoClaro;
    });

    GameObject* vel = elemento(s, canvas, "Velocidad", arribaDer, arribaDer, {-132, 20}, {200, 64});
    imagen(vel, "panel", panelOscuro).raycastTarget = false;
    clave(etiqueta(s, vel, "Texto", "", 30), "infoVelocidadPique");
}

void construirTacometro(Scene& s, GameObject* canvas, juego400mts& director) {
    GameObject* t = elemento(s, canvas, "Tacometro", abajo, abajo, {-150, -24}, {240, 240});
    imagen(t, "circulo", {0.07f, 0.08f, 0.11f, 0.9f}).raycastTarget = false;
    // The needle turns clockwise from straight up, 70 degrees at full scale. The scale is
    // three fans from straight up laid over each other, longest first, so what shows is the
    // plain range, the green window of a good change and the red over-rev band.
    auto banda = [&](const char* nombre, float hasta, Color color) -> Image& {
        GameObject* b = elemento(s, t, nombre, centro, centro, {0, 0}, {220, 220});
        auto& img = imagen(b, "circulo", color);
        img.type = Image::Type::Filled;
        img.fillMethod = Image::FillMethod::Radial360;
        img.setFillAmount(hasta * 70 / 360);
        img.raycastTarget = false;
        return img;
    };
    Image& exceso = banda("Exceso", 1.2f, {0.85f, 0.1f, 0.1f, 1});
    banda("Ventana", 1, {0.1f, 0.8f, 0.2f, 1});
    banda("Escala", 0.85f, {0.35f, 0.35f, 0.4f, 1});
    GameObject* tapa = elemento(s, t, "Tapa", centro, centro, {0, 0}, {170, 170});
    imagen(tapa, "circulo", {0.07f, 0.08f, 0.11f, 1}).raycastTarget = false;
    GameObject* aguja = elemento(s, t, "Aguja", centro, {0.5f, 1}, {0, 0}, {8, 104});
    auto& img = imagen(aguja, "", {1, 1, 0, 1});
    img.raycastTarget = false;
    auto& tac = t->addComponent<tacometro>();
    tac.zonaRoja = &exceso;
    tac.aguja = &img;
    tac.agujaRect = aguja->getComponent<RectTransform>();
    director.tacometroHud = &tac;
    textoVivo(etiqueta(s, elemento(s, t, "Rpm", centro, centro, {0, 50}, {200, 40}), "Texto", "", 24),
              [] { return entero(pique.rpmActual) + " rpm"; });
}

void construirMandos(Scene& s, GameObject* canvas, GameObject* director) {
    // The pedals: large, at the bottom corners, held down while pressed.
    GameObject* emb = elemento(s, canvas, "Embrague", {0, 1}, {0, 1}, {24, -24}, {220, 300});
    imagen(emb, "panel", acentoGris);
    emb->addComponent<Button>();
    textoVivo(etiqueta(s, emb, "Texto", "", 28), [] {
        return textosMenu::texto("embrague") + "\n(E / Shift)";
    }).wrap = true;
    auto& e = emb->addComponent<embrague>();
    e.juego400 = director;
    auto& pe = emb->addComponent<pedalPiques>();
    pe.alPresionar = [&e] { e.presionar(); };
    pe.alSoltar = [&e] { e.soltar(); };

    GameObject* acel = elemento(s, canvas, "Acelerador", abajoDer, abajoDer, {-24, -24}, {240, 340});
    imagen(acel, "panel", acentoVerde);
    acel->addComponent<Button>();
    textoVivo(etiqueta(s, acel, "Texto", "", 30), [] {
        return textosMenu::texto("acelerador") + "\n(R)";
    }).wrap = true;
    auto& a = acel->addComponent<acelerador>();
    a.juego400 = director;
    auto& pa = acel->addComponent<pedalPiques>();
    pa.alPresionar = [&a] { a.presionar(); };
    pa.alSoltar = [&a] { a.soltar(); };

    // The gear lever shows the gear engaged; a tap changes up.
    Button& b = boton(s, canvas, "Cambio", abajo, abajo, {130, -24}, {180, 180}, acentoAzul, "",
                      [] { alDirector("subirVelocidad"); });
    GameObject* bo = b.gameObject();
    bo->getComponent<Image>()->picture = "circulo";
    auto& iv = bo->addComponent<iconoVelocidades>();
    iv.iconoVelocidad.assign(8, "circulo");
    textoVivo(etiqueta(s, bo, "Marcha", "", 64), [] { return std::to_string(pique.velocidadCaja + 1); });
    textoVivo(etiqueta(s, elemento(s, bo, "Ayuda", abajo, abajo, {0, -14}, {180, 30}), "Texto", "", 20),
              [] { return textosMenu::texto("cambio") + " (F)"; });

    GameObject* fila = elemento(s, canvas, "Nitros", abajo, abajo, {-150, -280}, {2 * 104 - 8, 96});
    for (int i = 0; i < 2; ++i) {
        GameObject* o = elemento(s, fila, "ButtonPoder" + std::to_string(i), {0, 0.5f}, {0, 0.5f},
                                 {i * 104.0f, 0}, {96, 96});
        imagen(o, "slot_vacio", {1, 1, 1, 1});
        o->addComponent<Button>().addListener([i] { alDirector("activarPoder", i); });
        o->addComponent<ranuraPique>().posicion = i;
    }

    boton(s, canvas, "ButtonPausaJuego", arribaDer, arribaDer, {-24, 20}, {96, 96}, {1, 1, 1, 1}, "",
          [] { alDirector("pausa"); })
        .gameObject()
        ->getComponent<Image>()
        ->picture = "pausa";
}

void construirPausaPique(Scene& s, GameObject* canvas) {
    menuPausa(
        s, canvas, [] { alDirector("continuar"); }, [] { alDirector("repetirNivel"); });
}

// Why the car was wrecked: the drag race's only damage is the engine held past full scale.
std::string porQueDestruido() {
    return carrera.vida <= 0 ? textosMenu::texto("motorPasado") : "";
}

std::string tituloResultado() {
    if (carrera.vida <= 0) return textosMenu::texto("carroDestruido");
    return textosMenu::texto(pique.resultadoPique ? "ganastePique" : "perdistePique");
}

void construirResultado(Scene& s, GameObject* canvas) {
    GameObject* m = panelMenu(s, canvas, "Resultado_Piques", false);
    m->addComponent<menuResultado>().modo = "piques";
    GameObject* c = caja(s, m, {600, 700});
    textoVivo(etiqueta(s, elemento(s, c, "Titulo", arriba, arriba, {0, 20}, {560, 60}), "Texto", "", 40),
              tituloResultado);
    Label& porque = textoVivo(etiqueta(s, elemento(s, c, "Porque", arriba, arriba, {0, 76}, {560, 26}),
                                       "Texto", "", 20, TextAnchor::MiddleCenter, {1, 0.55f, 0.45f, 1}),
                              porQueDestruido);
    porque.wrap = true;
    struct Dato {
        const char* nombre;
        const char* texto;
        std::function<std::string()> leer;
    };
    const Dato datos[] = {
        {"Apuesta", "Apuesta", [] { return std::to_string(juego400mts::apuestaDe(pique.idApuesta)) + " C"; }},
        {"Premio", "Cobras", nullptr},
        {"Creditos", "Tus créditos", [] { return std::to_string(perfil.credito) + " C"; }},
        {"Tiempo", "Tiempo",
         [] {
             char buf[16];
             std::snprintf(buf, sizeof buf, "%.2f s", static_cast<double>(carrera.tiempo));
             return std::string(buf);
         }},
        {"Rival", "Rival", [] { return pique.nombreOponente; }},
    };
    float y = 118;
    for (const Dato& d : datos) {
        Label& v = fila(s, c, d.nombre, d.texto, y);
        y += 40;
        // The pay of a won race is the table's own figure, refreshed when the panel opens.
        if (!d.leer)
            clave(v, "creditosApuesta");
        else
            textoVivo(v, d.leer);
    }
    struct Accion {
        const char* nombre;
        std::string texto;
        const char* operacion;
        Color color;
        std::function<bool()> puede;
    };
    const Accion acciones[] = {
        {"ButtonRepetirPique", "Repetir", "repetirNivel", acentoVerde, [] { return carrera.vida > 0; }},
        {"ButtonCambiarOponente", "otroRival", "cambiarOponente", acentoAzul,
         [] { return carrera.vida > 0 && perfil.alcanzaPara(30); }},
        {"PagarReparacion", "reparar", "repetirConCreditos", acentoNaranja,
         [] { return carrera.vida <= 0 && perfil.alcanzaPara(precios.costoReparar); }},
        {"ReparacionRapida", "Reparación rápida", "repetirConReparacion", acentoVerde,
         [] { return carrera.vida <= 0 && perfil.reparacionRapida > 0.99f; }},
        {"buttonContinuarConOtroCarro", "Otro carro", "repetirConOtroCarro", acentoAzul, [] { return true; }},
    };
    y = 324;
    for (const Accion& a : acciones) {
        const char* op = a.operacion;
        Button& b = boton(s, c, a.nombre, arriba, arriba, {0, y}, {460, 52}, a.color, a.texto,
                          [op] { alDirector(op); });
        // The priced actions name their price after the word.
        if (a.texto == "otroRival")
            rotular(b, [] { return textosMenu::texto("otroRival") + " (30 C)"; });
        else if (a.texto == "reparar")
            rotular(b, [] {
                return textosMenu::texto("reparar") + " (" + std::to_string(precios.costoReparar) + " C)";
            });
        habilitarSi(b, a.puede);
        y += 60;
    }
    boton(s, c, "ButtonGarajePique", abajo, abajo, {-125, -16}, {230, 52}, acentoGris, "Garaje", [] {
        aInterfaz("garaje");
    }).interactable = hayGaraje();
    boton(s, c, "ButtonSalirPique", abajo, abajo, {125, -16}, {230, 52}, acentoGris, "Menú",
          [] { aInterfaz("salir"); });
    m->setActive(false);
}

} // namespace

void construirCarreras400mts(Scene& escena) {
    crearEstadoGlobal(escena);
    escena.create("Nivel")->addComponent<Nivel>();

    GameObject* navegador = escena.create("NavegarCarros");
    llenarNavegador(navegador->addComponent<NavegarCarros>());

    // The camera starts before the director, which turns it to the front view.
    GameObject* camara = escena.create("Main Camera");
    camara->tag = "MainCamera";
    auto& cam = camara->addComponent<Camera>();
    cam.fieldOfView = 60;
    cam.farClipPlane = 700;
    cam.backgroundColor = {0.55f, 0.72f, 0.9f, 1};
    camara->addComponent<manejarCamara>();

    GameObject* sol = escena.create("Directional Light");
    sol->transform().setEulerAngles({50, 60, 0});
    sol->addComponent<Light>().type = LightType::Directional;
    RenderSettings::fog = true;
    RenderSettings::fogMode = FogMode::ExponentialSquared;
    RenderSettings::fogColor = {0.62f, 0.75f, 0.88f, 1};
    RenderSettings::fogDensity = 0.004f;
    RenderSettings::ambientLight = {0.45f, 0.45f, 0.5f, 1};
    RenderSettings::clearColor = cam.backgroundColor;
    // The highway's sky, kept ahead of the camera as it follows the cars down the strip.
    const EstiloZona& cielo = estiloZona(Zona::Autopista);
    // Below the sky's rows the frame's clear colour is what shows: the horizon's.
    cam.backgroundColor = cielo.cielo;
    RenderSettings::clearColor = cam.backgroundColor;
    RenderSettings::fogColor = cielo.niebla;
    RenderSettings::groundAmbientLight = cielo.ambienteSuelo;
    construirCielo(escena, cielo, true);

    construirPista(escena);

    GameObject* director = escena.create("juego400mts");
    auto& d = director->addComponent<juego400mts>();
    monetizacion::publicidad(escena, director, true);
    d.navegarCarros = navegador;
    d.camara = camara;

    GameObject* canvas = escena.create("Canvas");
    canvas->addComponent<Canvas>().screenMatch = Canvas::ScreenMatch::Expand;
    canvas->addComponent<mandosCarrera>();
    canvas->addComponent<RectTransform>().stretch();
    canvas->addComponent<interfaz>();
    construirMarcador(escena, canvas);
    construirTacometro(escena, canvas, d);
    construirMandos(escena, canvas, director);
    construirSemaforo(escena, canvas);
    construirProgreso(escena, canvas);
    construirApuesta(escena, canvas);
    construirPausaPique(escena, canvas);
    construirResultado(escena, canvas);
    traducirPalabrasFijas(canvas->transform());
    d.apuesta = canvas->transform().find("MenuApuesta")->gameObject();
    d.pausaMenu = canvas->transform().find("PausaMenu")->gameObject();
    d.resultado = canvas->transform().find("Resultado_Piques")->gameObject();
}
