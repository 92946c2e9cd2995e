// Story level selection: a button per level with its lock, completion mark and trophies,
// and the level screen with the objectives, the rewards, their ticks and the five trophies.
#include "estado/NivelEnCurso.h"
#include "estado/Pantallas.h"
#include "estado/Perfil.h"
#include "estado/idioma.h"
#include "estado/textosMenu.h"
#include "levels/Nivel.h"
#include "levels/botonSeleccionNivel.h"
#include "levels/contarTrofeos.h"
#include "levels/estadoObjetivoRecompensa.h"
#include "levels/iconoObjetivosRecompensas.h"
#include "levels/mnivel.h"
#include "levels/trofeoVisible.h"
#include "menus/manejadorMenu.h"
#include "menus/menu.h"
#include "menus/menuManager.h"
#include "platform/core/Scene.h"
#include "platform/ui/Ui.h"
#include "scenes/Estilo.h"
#include "scenes/PanelesMenu.h"
#include "scenes/Vitrinas.h"

using namespace estilo;
using namespace paneles;

namespace {

// Builds four panels under one menuManager: the level list, the level's details, the loading panel
// and a notice for races whose scene is absent. Tapping a level calls mnivel::setNivel and then
// shows the details, whose start button reads Nivel::nivelID at the moment of the tap. Depending
// on that id and on which scenes exist, starting leads to the transport offers, the loading panel
// or the notice. The loading panel's action then opens the race.
constexpr int columnas = 9;
constexpr Vec2 tamBoton{116, 88};
// These are steps, not gaps: less the button size they leave 12 across and 10 down.
constexpr Vec2 paso{128, 98};

// Where the back button and the back key lead: the garage, or the mode menu without one.
std::string atrasDeSeleccion() {
    return Scenes::has(pantallas::menuCarro) ? pantallas::regresoAMenuCarro : pantallas::menuModoJuego;
}

// The race a level is played on: the delivery has its own screen, the rest their zone's.
std::string escenaDeJuego(int id) {
    return id == nivelTransporte ? pantallas::transCiudad : mnivel::escenaParaIniciar(id);
}

void botonNivel(Scene& s, GameObject* rejilla, int id, std::function<void()> alElegir) {
    const Vec2 pos{static_cast<float>(id % columnas) * paso.x, static_cast<float>(id / columnas) * paso.y};
    // Each level shows the road it is raced on; the drag race and the delivery stand out
    // from the lane races by their frame's colour.
    Button& b =
        botonConImagen(s, rejilla, "ButtonNivel" + std::to_string(id), arribaIzq, arribaIzq, pos, tamBoton,
                       vitrinas::miniatura(vitrinas::zonaDeNivel(id)), "", std::move(alElegir));
    GameObject* o = b.gameObject();
    if (id == nivelPiques || id == nivelTransporte)
        imagen(elemento(s, o, "Acento", arriba, arriba, {0, 0}, {tamBoton.x, 6}), "panel", acentoNaranja)
            .raycastTarget = false;
    Label& numero = etiquetaResaltada(s, o, "Numero", "", 38);
    numero.gameObject()->getComponent<RectTransform>()->place(arriba, arriba, {0, 4}, {100, 46});
    o->transform()
        .find("NumeroSombra")
        ->gameObject()
        ->getComponent<RectTransform>()
        ->place(arriba, arriba, {2, 7}, {100, 46});
    imagen(elemento(s, o, "Completo", arribaIzq, arribaIzq, {4, 4}, {30, 30}), "tick", {1, 1, 1, 0})
        .raycastTarget = false;
    GameObject* trofeos = elemento(s, o, "Trofeos", abajo, abajo, {0, -4}, {80, 32});
    imagen(elemento(s, trofeos, "Trofeo", {0, 0.5f}, {0, 0.5f}, {0, 0}, {28, 28}), "trofeo", {1, 1, 1, 1})
        .raycastTarget = false;
    etiqueta(s, elemento(s, trofeos, "Cuenta", {1, 0.5f}, {1, 0.5f}, {0, 0}, {46, 32}), "Texto", "0", 24,
             TextAnchor::MiddleLeft);
    trofeos->addComponent<contarTrofeos>();
    imagen(elemento(s, o, "Candado", arribaDer, arribaDer, {-4, 4}, {40, 40}), "candado", {1, 1, 1, 1})
        .raycastTarget = false;
    o->addComponent<botonSeleccionNivel>().nivelBoton = id;
}

// One line of the level screen: the icon, its text and its tick.
void filaObjetivo(Scene& s, GameObject* padre, const std::string& modo, float y) {
    GameObject* fila = elemento(s, padre, "Fila_" + modo, arribaIzq, arribaIzq, {0, y}, {420, 72});
    GameObject* i = elemento(s, fila, "Icono", {0, 0.5f}, {0, 0.5f}, {0, 0}, {64, 64});
    imagen(i, "avanza", {1, 1, 1, 1}).raycastTarget = false;
    auto& icono = i->addComponent<iconoObjetivosRecompensas>();
    // One mode string steers the icon, the text and the tick of this row, so a new mode has to be
    // known to all three.
    icono.modoIcono = modo;
    icono.usarImagenesDelJuego();
    // In the 420-wide row the icon ends at 64, the text runs from 76 to 366 and the tick starts at
    // 376.
    Label& l = etiqueta(s, elemento(s, fila, "Texto", {0, 0.5f}, {0, 0.5f}, {76, 0}, {290, 72}), "Texto", "",
                        24, TextAnchor::MiddleLeft);
    l.wrap = true;
    clave(l, modo);
    GameObject* t = elemento(s, fila, "Tick", {1, 0.5f}, {1, 0.5f}, {0, 0}, {44, 44});
    imagen(t, "circulo", {1, 1, 1, 0.9f}).raycastTarget = false;
    t->addComponent<estadoObjetivoRecompensa>().modoEstado = modo;
}

void pantallaNivel(Scene& s, GameObject* panel, menuManager& m, GameObject* lista, GameObject* carga,
                   GameObject* proximamente) {
    GameObject* c = caja(s, panel, {960, 600});
    clave(etiqueta(s, elemento(s, c, "Titulo", arriba, arriba, {0, 20}, {600, 64}), "Texto", "", 48),
          "infoNivel");
    GameObject* columnas2 = elemento(s, c, "Columnas", arriba, arriba, {0, 100}, {880, 330});
    struct Columna {
        const char* nombre;
        const char* encabezado;
        Vec2 ancla;
        const char* modos[2];
    };
    const Columna lados[] = {
        {"Objetivos", "objetivos", arribaIzq, {"objetivo1", "objetivo2"}},
        {"Recompensas", "recompensas", arribaDer, {"recompensa1", "recompensa2"}},
    };
    for (const Columna& lado : lados) {
        GameObject* col = elemento(s, columnas2, lado.nombre, lado.ancla, lado.ancla, {0, 0}, {420, 330});
        palabra(etiqueta(s, elemento(s, col, "Encabezado", arribaIzq, arribaIzq, {0, 0}, {420, 44}), "Texto",
                         "", 30, TextAnchor::MiddleLeft, textoSuave),
                lado.encabezado);
        filaObjetivo(s, col, lado.modos[0], 56);
        filaObjetivo(s, col, lado.modos[1], 140);
    }

    GameObject* trofeos = elemento(s, c, "Trofeos", arriba, arriba, {0, 340}, {5 * 84, 76});
    for (int t = 0; t < 5; ++t) {
        GameObject* hueco = elemento(s, trofeos, "Hueco" + std::to_string(t), arribaIzq, arribaIzq,
                                     {static_cast<float>(t) * 84, 0}, {72, 72});
        // The empty place shows where a trophy can be won.
        imagen(hueco, "trofeo", {0.25f, 0.28f, 0.35f, 0.6f}).raycastTarget = false;
        GameObject* tr = cubrir(s, hueco, "Trofeo");
        imagen(tr, "trofeo", {1, 1, 1, 0}).raycastTarget = false;
        tr->addComponent<trofeoVisible>().selectTrofeo = static_cast<nombreTrofeo>(t);
    }

    auto volverALista = [&m, lista] { m.ShowMenu(panelDe(lista)); };
    // The back key, like the panel's back button, returns to the list rather than leaving it.
    if (menu* p = panelDe(panel)) p->alAtras = volverALista;
    rotular(
        boton(s, c, "ButtonAtras", abajoIzq, abajoIzq, {32, -24}, {240, 88}, acentoGris, "x", volverALista),
        [] { return textosMenu::texto("atras"); });
    rotular(boton(s, c, "ButtonIniciar", abajoDer, abajoDer, {-32, -24}, {320, 88}, acentoVerde, "x",
                  [&m, carga, proximamente] {
                      // The delivery is chosen among the transport offers, which start it.
                      if (nivelEnCurso.nivelID == nivelTransporte && Scenes::has(pantallas::menuTransporte)) {
                          Scenes::load(pantallas::menuTransporte);
                          return;
                      }
                      if (Scenes::has(escenaDeJuego(nivelEnCurso.nivelID)))
                          mostrarCarga(m, carga);
                      else
                          m.ShowMenu(panelDe(proximamente));
                  }),
            [] { return textosMenu::texto("iniciar"); });
}

std::string conValores(std::string s, const std::string& a, const std::string& b) {
    for (const auto& [marca, valor] : {std::pair{"{a}", a}, {"{b}", b}})
        if (const auto i = s.find(marca); i != std::string::npos) s.replace(i, 3, valor);
    return s;
}

// What a padlock means (the first locked level and the one that opens it) and how trophies
// are won, since a locked button takes no tap to explain itself.
std::string ayudaSeleccionNivel() {
    std::string ayuda;
    for (int id = 1; existeNivel(id) && !esZonaArcade(id); ++id) {
        const auto i = static_cast<std::size_t>(id);
        if (i < perfil.MiNivel.size() && perfil.MiNivel[i].bloqueado) {
            ayuda =
                conValores(textosMenu::texto("ayudaBloqueo"), std::to_string(id), std::to_string(id - 1)) +
                "\n";
            break;
        }
    }
    return ayuda + textosMenu::texto("ayudaTrofeos");
}

} // namespace

void construirMenuSeleccionNivel(Scene& escena) {
    menuManager& m = controlador(escena, atrasDeSeleccion());
    manejadorMenu* c = m.getComponent<manejadorMenu>();
    auto& pantalla = escena.create("mnivel")->addComponent<mnivel>();
    vitrinas::fondoVivo(escena, Zona::Rural);
    GameObject* canvas = lienzoSobreEscena(escena);
    contadorCreditos(escena, canvas);

    GameObject* lista = panelMenu(escena, canvas, "PanelNiveles", true);
    GameObject* nivel = panelMenu(escena, canvas, "PanelNivel", false);
    GameObject* carga = panelCarga(
        escena, canvas,
        [&pantalla] {
            if (nivelEnCurso.nivelID == nivelTransporte)
                Scenes::load(pantallas::transCiudad);
            else
                pantalla.IniciarJuego();
        },
        [] { return vitrinas::zonaDeNivel(nivelEnCurso.nivelID); });
    GameObject* proximamente = panelProximamente(escena, canvas, [&m, nivel] { m.ShowMenu(panelDe(nivel)); });

    palabra(titulo(escena, lista, ""), "seleccionNivel");
    GameObject* rejilla =
        elemento(escena, lista, "Niveles", arriba, arriba, {0, 100},
                 {columnas * paso.x - (paso.x - tamBoton.x), 5 * paso.y - (paso.y - tamBoton.y)});
    // The catalogue's story levels only; ids past the last one are never offered.
    for (int id = 0; existeNivel(id) && !esZonaArcade(id); ++id)
        botonNivel(escena, rejilla, id, [&m, &pantalla, nivel, id] {
            pantalla.setNivel(id);
            m.ShowMenu(panelDe(nivel));
        });
    rotular(boton(escena, lista, "ButtonAtras", abajoIzq, abajoIzq, {24, -24}, {220, 88}, acentoGris, "x",
                  [c] { c->cambiarScena(atrasDeSeleccion()); }),
            [] { return textosMenu::texto("atras"); });
    Label& ayuda =
        etiqueta(escena, elemento(escena, lista, "Ayuda", abajoDer, abajoDer, {-24, -16}, {980, 104}),
                 "Texto", "", 22, TextAnchor::MiddleLeft, textoSuave);
    ayuda.wrap = true;
    textoVivo(ayuda, &ayudaSeleccionNivel);
    pantallaNivel(escena, nivel, m, lista, carga, proximamente);
    m.menuActual = panelDe(lista);
}
