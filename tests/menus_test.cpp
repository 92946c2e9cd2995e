// The scene flow as a player taps through it: every menu button leads where it should, the
// back key on every screen, quick play's draw, the loading bar, the level buttons and the
// level screen's icons, ticks and trophies, and the menu words in more than one language.
#include "estado/Mensajes.h"
#include "estado/PerfilJugador.h"
#include "estado/textosMenu.h"
#include "estado/variablesGolbales.h"
#include "garage/ConfigurarCarros.h"
#include "garage/NavegarCarros.h"
#include "levels/Nivel.h"
#include "levels/contarTrofeos.h"
#include "levels/estadoObjetivoRecompensa.h"
#include "levels/iconoObjetivosRecompensas.h"
#include "menus/DevFunctions.h"
#include "menus/MensajeDebug.h"
#include "menus/PantallaCarga.h"
#include "menus/manejadorMenu.h"
#include "menus/menu.h"
#include "menus/menuManager.h"
#include "platform/audio/Audio.h"
#include "platform/backends/Headless.h"
#include "platform/backends/SdlBackend.h"
#include "platform/core/Engine.h"
#include "platform/core/Scene.h"
#include "platform/core/Time.h"
#include "platform/input/Input.h"
#include "platform/render/Render.h"
#include "platform/render/RenderScale.h"
#include "platform/services/Analytics.h"
#include "platform/services/Prefs.h"
#include "platform/services/Random.h"
#include "platform/ui/Ui.h"
#include "profile/mejoraPerfil.h"
#include "scenes/Escenas.h"
#include "support.h"
#include "tools/guionEntrada.h"
#include "tools/sesionCarrera.h"

#include "components/contenedorDeAudio.h"
#include "components/manejadorAudioMixer.h"

#include <gtest/gtest.h>

#include <cmath>

#include "estado/Carrera.h"
#include "estado/Garaje.h"
#include "estado/Global.h"
#include "estado/NivelEnCurso.h"
#include "estado/Perfil.h"
#include <filesystem>
#include <functional>
#include <optional>
#include <set>
#include <string>

namespace {

GameObject* objeto(const std::string& nombre) {
    return objetoLlamado(nombre);
}

// A panel that does not exist counts as closed, so a misspelt name would satisfy an EXPECT_FALSE.
// A name that does exist must belong to an object with a menu component, since the result is used
// unchecked.
bool abierto(const std::string& panel) {
    GameObject* o = objeto(panel);
    return o && o->getComponent<menu>()->IsOpen();
}

class Menus : public ::testing::Test {
protected:
    FreshGame juegoNuevo;
    Menus() {
        Engine::reset();
        registerGameScenes();
        headless = &Engine::useHeadless(1.0f / 60);
    }
    ~Menus() override {
        manejadorMenu::alSalir = nullptr;
        Engine::reset();
    }
    void TearDown() override { todoMensajeTuvoReceptor(); }
    // As a player arrives: through the first screen, then the panels settle.
    void abrir(const std::string& escena) {
        std::string error;
        ASSERT_TRUE(sesionCarrera::preparar(escena, std::nullopt, std::nullopt, error)) << error;
        Engine::runFrames(20);
    }
    // A finger on the middle of the named element.
    void tocar(const std::string& nombre) {
        GameObject* o = objeto(nombre);
        ASSERT_TRUE(o) << nombre;
        const Rect r = o->getComponent<RectTransform>()->screenRect();
        headless->script({{0.0f, InputEvent::tap(r.x + r.w / 2, r.y + r.h / 2)}});
        Engine::runFrames(20);
    }
    void atras() {
        headless->script({{0.0f, InputEvent::press(KeyBack)}});
        Engine::runFrames(3);
    }
    static std::string escenaActual() { return Scenes::activeName(); }
    static bool igual(const std::string& a, const std::string& b) {
        if (a.size() != b.size()) return false;
        for (std::size_t i = 0; i < a.size(); ++i)
            if (std::tolower(static_cast<unsigned char>(a[i])) !=
                std::tolower(static_cast<unsigned char>(b[i])))
                return false;
        return true;
    }
    HeadlessBackend* headless = nullptr;
};

// What the garage's play action would open, where the garage itself is not built.
std::string trasModo(const char* sinGaraje) {
    // Choosing a mode leads to the garage when that scene is registered and straight to the given
    // selection screen otherwise, so the expectations hold for both kinds of build.
    return Scenes::has("MenuCarro") ? "MenuCarro" : sinGaraje;
}
// The same rule in the other direction: back from a selection screen goes to the garage if there
// is one, else to the mode menu.
std::string atrasDeSeleccion() {
    return Scenes::has("MenuCarro") ? "MenuCarro" : "menuModoJuego";
}

TEST_F(Menus, EveryButtonLeadsToItsScreen) {
    struct Caso {
        std::string desde, boton, hacia;
        std::optional<ModoJuego> modo;
    };
    const Caso casos[] = {
        {"MenuPrincipal", "ButtonJugar", "menuModoJuego", {}},
        {"MenuPrincipal", "ButtonMejoras", "MenuMejoras", {}},
        {"MenuPrincipal", "ButtonTransporte", "MenuTransporte", ModoJuego::Historia},
        {"menuModoJuego", "ButtonHistoria", trasModo("MenuSeleccionNivel"), ModoJuego::Historia},
        {"menuModoJuego", "ButtonArcade", trasModo("MenuSeleccionZona"), ModoJuego::Arcade},
        {"menuModoJuego", "ButtonAtras", "MenuPrincipal", {}},
        {"MenuSeleccionNivel", "ButtonAtras", atrasDeSeleccion(), {}},
        {"MenuSeleccionZona", "ButtonAtras", atrasDeSeleccion(), {}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.desde + " / " + c.boton);
        abrir(c.desde);
        tocar(c.boton);
        EXPECT_TRUE(igual(escenaActual(), c.hacia)) << escenaActual();
        if (c.modo) {
            EXPECT_EQ(global.modoJuego, *c.modo);
        }
    }
}

TEST_F(Menus, BackKeyOnEveryScreen) {
    int salidas = 0;
    manejadorMenu::alSalir = [&salidas] { ++salidas; };
    abrir("MenuPrincipal");
    atras();
    EXPECT_EQ(salidas, 1);
    EXPECT_EQ(escenaActual(), "MenuPrincipal");
    // The main menu has no screen behind it and is tested apart above. These rows must change the
    // scene and leave the exit hook alone.
    const std::pair<const char*, std::string> casos[] = {
        {"menuModoJuego", "MenuPrincipal"},
        {"MenuSeleccionNivel", atrasDeSeleccion()},
        {"MenuSeleccionZona", atrasDeSeleccion()},
    };
    for (const auto& [desde, hacia] : casos) {
        SCOPED_TRACE(desde);
        abrir(desde);
        atras();
        EXPECT_TRUE(igual(escenaActual(), hacia)) << escenaActual();
    }
    // Still the single exit from the main menu: none of the other screens asked to quit.
    EXPECT_EQ(salidas, 1);
}

// The back key goes to the top-most open panel that wants it, else to the screen.
TEST_F(Menus, BackKeyGoesToTheTopPanelThenToTheScreen) {
    int salidas = 0;
    manejadorMenu::alSalir = [&salidas] { ++salidas; };
    auto mostrar = [](const char* panel) {
        objeto("manejadorMenu")->getComponent<menuManager>()->ShowMenu(objeto(panel)->getComponent<menu>());
        Engine::runFrames(20);
    };
    auto enPausa = [] { return Time::timeScale == 0 && objeto("PausaMenu")->activeInHierarchy(); };
    struct Caso {
        const char* nombre;
        std::string escena;
        std::optional<int> nivel;
        std::function<void()> llegar;
        int veces;
        std::string escenaDespues;
        std::function<bool()> despues;
        int salidasEsperadas = 0;
    };
    auto estrellar = [] {
        carrera.vida = 0;
        Engine::runFor(0.5f);
    };
    const Caso casos[] = {
        {"main menu quits", "MenuPrincipal", {}, [] {}, 1, "MenuPrincipal", [&] { return salidas == 1; }, 1},
        {"credits panel closes instead of quitting",
         "MenuPrincipal",
         {},
         [&] { tocar("ButtonCreditos"); },
         1,
         "MenuPrincipal",
         [] { return abierto("PanelInicio") && !abierto("PanelCreditos"); }},
        {"level screen returns to the list",
         "MenuSeleccionNivel",
         {},
         [&] { tocar("ButtonNivel0"); },
         1,
         "MenuSeleccionNivel",
         [] { return abierto("PanelNiveles") && !abierto("PanelNivel"); }},
        {"level list leaves the screen",
         "MenuSeleccionNivel",
         {},
         [] {},
         1,
         atrasDeSeleccion(),
         [] { return true; }},
        {"coming-soon panel closes",
         "MenuSeleccionNivel",
         {},
         [&] {
             tocar("ButtonNivel0");
             mostrar("PanelProximamente");
         },
         1,
         "MenuSeleccionNivel",
         [] { return abierto("PanelNivel") && !abierto("PanelProximamente"); }},
        {"zone coming-soon panel closes",
         "MenuSeleccionZona",
         {},
         [&] { mostrar("PanelProximamente"); },
         1,
         "MenuSeleccionZona",
         [] { return !abierto("PanelProximamente"); }},
        {"skills message closes",
         "MenuMejoras",
         {},
         [] {
             perfil.mensajeMejora = 2;
             Engine::runFrames(20);
         },
         1,
         "MenuMejoras",
         [] { return !abierto("MensajeMejora") && perfil.mensajeMejora == 0; }},
        {"skills screen leaves", "MenuMejoras", {}, [] {}, 1, "MenuPrincipal", [] { return true; }},
        {"transport screen leaves", "MenuTransporte", {}, [] {}, 1, "MenuPrincipal", [] { return true; }},
        {"race pauses", "autopista", 0, [] {}, 1, "autopista", enPausa},
        {"pause menu resumes", "autopista", 0, [] {}, 2, "autopista",
         [&] { return Time::timeScale == 1 && !objeto("PausaMenu")->activeInHierarchy(); }},
        // Last: a wreck leaves the race's state behind.
        {"arcade game over leads to the menu", "autopista", 81, estrellar, 1, "MenuPrincipal",
         [] { return Time::timeScale == 1; }},
        {"story result leads to the menu", "autopista", 0, estrellar, 1, "MenuPrincipal",
         [] { return Time::timeScale == 1; }},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        salidas = 0;
        std::string error;
        if (c.nivel) global.modoJuego = esZonaArcade(*c.nivel) ? ModoJuego::Arcade : ModoJuego::Historia;
        ASSERT_TRUE(sesionCarrera::preparar(c.escena, std::nullopt, c.nivel, error)) << error;
        Engine::runFrames(20);
        c.llegar();
        for (int i = 0; i < c.veces; ++i) atras();
        EXPECT_TRUE(igual(escenaActual(), c.escenaDespues)) << escenaActual();
        EXPECT_TRUE(c.despues());
        EXPECT_EQ(salidas, c.salidasEsperadas);
    }
}

// The settings panel's quality button goes round automatic and every fixed scale, says which
// one is chosen, and keeps it in the store for the window to read.
TEST_F(Menus, TheQualityButtonCyclesAutomaticAndTheFixedScalesAndKeepsTheChoice) {
    abrir("MenuPrincipal");
    tocar("ButtonAjustesSonido");
    auto rotulo = [] {
        const Label* l = objeto("ButtonCalidad")->getComponentInChildren<Label>();
        return l ? l->text : std::string();
    };
    EXPECT_NE(rotulo().find(textosMenu::texto("automatica")), std::string::npos) << rotulo();
    const float vuelta[] = {1, 0.85f, 0.7f, 0.5f, 0};
    for (float fija : vuelta) {
        tocar("ButtonCalidad");
        EXPECT_FLOAT_EQ(Prefs::getFloat(AutoRenderScale::qualityKey, -1), fija);
        const std::string esperado = fija > 0
                                         ? std::to_string(static_cast<int>(std::lround(fija * 100))) + " %"
                                         : textosMenu::texto("automatica");
        EXPECT_NE(rotulo().find(esperado), std::string::npos) << rotulo();
    }
}

TEST_F(Menus, QuickPlayDrawsOneOfTheFirstFourZonesInModeZero) {
    abrir("MenuPrincipal");
    // Empty zones: only which one is loaded matters here.
    for (const char* zona : {"autopista", "rural", "ciudad", "montana", "desierto", "montana_nevada"})
        Scenes::add(zona, [](Scene&) {});
    manejadorMenu m;
    std::set<int> vistas;
    for (uint64_t semilla = 1; semilla <= 60; ++semilla) {
        Random::seed(semilla);
        global.modoJuego = ModoJuego::Arcade;
        m.cambiarScena("juegoRapido");
        EXPECT_EQ(global.modoJuego, ModoJuego::JuegoRapido);
        EXPECT_EQ(escenaActual(), Nivel::escenaDeCarrera(nivelEnCurso.nivelID));
        vistas.insert(nivelEnCurso.nivelID);
    }
    EXPECT_EQ(vistas, (std::set<int>{81, 82, 83, 84}));
}

TEST_F(Menus, QuickPlayButtonStartsARaceAtOnce) {
    abrir("MenuPrincipal");
    tocar("ButtonJuegoRapido");
    EXPECT_EQ(global.modoJuego, ModoJuego::JuegoRapido);
    EXPECT_TRUE(nivelEnCurso.nivelID >= 81 && nivelEnCurso.nivelID <= 84);
    EXPECT_EQ(escenaActual(), Nivel::escenaDeCarrera(nivelEnCurso.nivelID));
}

TEST_F(Menus, TheGarageIsRefusedOnlyInQuickPlayAndOnlyWithItsOwnSpelling) {
    Scenes::add("MenuCarro", [](Scene& s) { s.create("garaje"); });
    abrir("menuModoJuego");
    manejadorMenu* m = objeto("manejadorMenu")->getComponent<manejadorMenu>();
    global.modoJuego = ModoJuego::JuegoRapido;
    m->cambiarScena("MenuCarro");
    Engine::step();
    EXPECT_EQ(escenaActual(), "menuModoJuego");
    m->cambiarScena("menuCarro");
    Engine::step();
    EXPECT_EQ(escenaActual(), "MenuCarro");
}

TEST_F(Menus, ModeChoiceSendsItsAnalyticsEvent) {
    abrir("menuModoJuego");
    objeto("manejadorMenu")->getComponent<manejadorMenu>()->setModoDeJuego(ModoJuego::Arcade);
    EXPECT_EQ(global.modoJuego, ModoJuego::Arcade);
    EXPECT_EQ(Analytics::recorded("ModoJuego 2").size(), 1u);
}

// Scene data and input scripts choose the mode by its number; a number that is no mode
// leaves the mode alone.
TEST_F(Menus, ModeChosenByNumberKeepsItsNumberAndRefusesOthers) {
    abrir("menuModoJuego");
    GameObject* controlador = objeto("manejadorMenu");
    const MessageName elegir{"setModoDeJuego"};
    EXPECT_EQ(controlador->sendMessage(elegir, 1), 1);
    EXPECT_EQ(global.modoJuego, ModoJuego::Historia);
    EXPECT_EQ(Analytics::recorded("ModoJuego 1").size(), 1u);
    for (int numero : {-1, 4}) {
        SCOPED_TRACE(numero);
        controlador->sendMessage(elegir, numero);
        EXPECT_EQ(global.modoJuego, ModoJuego::Historia);
        EXPECT_TRUE(Analytics::recorded("ModoJuego " + std::to_string(numero)).empty());
    }
}

TEST_F(Menus, StoryLevelFromItsButtonThroughTheLoadingPanelToTheRace) {
    abrir("MenuSeleccionNivel");
    tocar("ButtonNivel0");
    EXPECT_EQ(nivelEnCurso.nivelID, 0);
    EXPECT_TRUE(abierto("PanelNivel"));
    EXPECT_FALSE(abierto("PanelNiveles"));
    tocar("ButtonIniciar");
    EXPECT_TRUE(abierto("PanelCarga"));
    // Continuar waits for the bar.
    tocar("ButtonContinuar");
    EXPECT_EQ(escenaActual(), "MenuSeleccionNivel");
    Engine::runFor(1.5f);
    tocar("ButtonContinuar");
    EXPECT_EQ(escenaActual(), Nivel::escenaDeCarrera(0));
}

TEST_F(Menus, LockedLevelCannotBePressedAndShowsItsLock) {
    abrir("MenuSeleccionNivel");
    ASSERT_TRUE(perfil.MiNivel[5].bloqueado);
    tocar("ButtonNivel5");
    EXPECT_FALSE(abierto("PanelNivel"));
    auto alfaCandado = [](const std::string& boton) {
        return objeto(boton)->transform().find("Candado")->gameObject()->getComponent<Image>()->color.a;
    };
    EXPECT_EQ(alfaCandado("ButtonNivel5"), 1.0f);
    EXPECT_EQ(alfaCandado("ButtonNivel0"), 0.0f);
    // Only the catalogue's levels have buttons.
    EXPECT_TRUE(objeto("ButtonNivel40"));
    EXPECT_FALSE(objeto("ButtonNivel41"));
}

// The list says what opens the first padlock, in the player's language, and follows the
// levels opened since.
TEST_F(Menus, LevelListExplainsTheFirstLockAndTheTrophies) {
    struct Caso {
        int idioma, abiertosHasta;
        const char* bloqueo;
    };
    const Caso casos[] = {
        {0, 0, "El nivel 1 se abre al cumplir los objetivos del nivel 0."},
        {1, 0, "Level 1 opens when you meet level 0's objectives."},
        {1, 3, "Level 4 opens when you meet level 3's objectives."},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.bloqueo);
        abrir("MenuSeleccionNivel");
        perfil.miIdioma = c.idioma;
        for (int id = 1; id <= c.abiertosHasta; ++id)
            perfil.MiNivel[static_cast<std::size_t>(id)].bloqueado = false;
        Engine::runFrames(1);
        const std::string ayuda =
            objeto("Ayuda")->transform().find("Texto")->gameObject()->getComponent<Label>()->text;
        EXPECT_EQ(ayuda.rfind(c.bloqueo, 0), 0u) << ayuda;
        EXPECT_NE(ayuda.find(textosMenu::texto("ayudaTrofeos")), std::string::npos) << ayuda;
    }
}

// The drag race goes through the loading panel once it has its screen, and says it is
// coming while it has none.
TEST_F(Menus, TheDragRaceLevelLoadsItsScreenOrSaysItIsComing) {
    abrir("MenuSeleccionNivel");
    perfil.MiNivel[10].bloqueado = false;
    Engine::runFor(1.1f);
    tocar("ButtonNivel10");
    tocar("ButtonIniciar");
    if (Scenes::has("carreras400mts")) {
        EXPECT_TRUE(abierto("PanelCarga"));
        Engine::runFor(1.5f);
        tocar("ButtonContinuar");
        EXPECT_EQ(escenaActual(), "carreras400mts");
        // The panel for a race with no screen is never blank, should one lose its screen.
        abrir("MenuSeleccionNivel");
        tocar("ButtonNivel0");
        objeto("manejadorMenu")
            ->getComponent<menuManager>()
            ->ShowMenu(objeto("PanelProximamente")->getComponent<menu>());
        Engine::runFrames(20);
        for (const char* parte : {"Titulo", "Mensaje", "ButtonCerrar"}) {
            Transform* t = objeto("PanelProximamente")->transform().find(std::string("Caja/") + parte);
            ASSERT_TRUE(t) << parte;
            const Label* l = t->gameObject()->getComponentInChildren<Label>();
            EXPECT_TRUE(l && !l->text.empty()) << parte;
        }
    }
    EXPECT_TRUE(abierto("PanelProximamente"));
    tocar("ButtonCerrar");
    EXPECT_TRUE(abierto("PanelNivel"));
}

// Every story level's Start and every zone's tile lead to a screen the game has: through the
// loading panel to its race, or (the delivery) to the transport offers. The races are
// stood in for by empty screens once their names are known to be the game's own.
TEST_F(Menus, EveryLevelAndEveryZoneLeadsToAScreenTheGameHas) {
    const std::vector<std::string> nombres = Scenes::names();
    const std::set<std::string> reales(nombres.begin(), nombres.end());
    for (const char* carrera : {"autopista", "rural", "ciudad", "montana", "desierto", "montana_nevada",
                                "carreras400mts", "transCiudad", "MenuTransporte"})
        Scenes::add(carrera, [](Scene& s) { s.create("llegada"); });
    auto llegoA = [&reales](const std::string& esperada) {
        EXPECT_TRUE(objeto("llegada")) << "no screen opened";
        EXPECT_TRUE(reales.count(escenaActual())) << escenaActual() << " is not one of the game's screens";
        EXPECT_TRUE(igual(escenaActual(), esperada)) << escenaActual();
    };
    for (int id = 0; existeNivel(id) && !esZonaArcade(id); ++id) {
        SCOPED_TRACE("level " + std::to_string(id));
        abrir("MenuSeleccionNivel");
        perfil.MiNivel[id].bloqueado = false;
        Engine::runFor(1.1f);
        tocar("ButtonNivel" + std::to_string(id));
        tocar("ButtonIniciar");
        if (id != 20) {
            ASSERT_TRUE(abierto("PanelCarga"));
            Engine::runFor(1.2f);
            tocar("ButtonContinuar");
        }
        llegoA(id == 20 ? "MenuTransporte" : Nivel::escenaDeNivel(id));
    }
    for (const char* zona : {"autopista", "rural", "ciudad", "montana", "desierto", "montana_nevada"}) {
        SCOPED_TRACE(zona);
        abrir("MenuSeleccionZona");
        tocar(std::string("ButtonZona_") + zona);
        ASSERT_TRUE(abierto("PanelCarga"));
        Engine::runFor(1.2f);
        tocar("ButtonContinuar");
        llegoA(zona);
    }
}

// An input script taps menu buttons by name as a finger does: of two buttons of one name,
// the one on the open panel.
TEST_F(Menus, ScriptTapsReachTheButtonOfThatNameOnTheOpenPanel) {
    abrir("MenuSeleccionNivel");
    GameObject::create("guion")->addComponent<guionEntrada>().acciones = {{0.0f, "tap", "ButtonNivel0"},
                                                                          {0.5f, "tap", "ButtonAtras"}};
    Engine::runFor(0.4f);
    EXPECT_TRUE(abierto("PanelNivel"));
    Engine::runFor(0.6f);
    EXPECT_TRUE(abierto("PanelNiveles")) << "the level screen's back closes it";
    EXPECT_EQ(escenaActual(), "MenuSeleccionNivel");
    GameObject::create("guion")->addComponent<guionEntrada>().acciones = {{0.0f, "tap", "ButtonAtras"}};
    Engine::runFor(0.3f);
    EXPECT_TRUE(igual(escenaActual(), atrasDeSeleccion())) << escenaActual();
}

// The main menu's sound switch outlives the run, and what every effect goes through follows it.
TEST_F(Menus, SoundSwitchIsKeptAcrossARestart) {
    const auto volumenEfectos = [] { return Audio::mixerGain(contenedorDeAudio{}.audioGroupSfxEfectos); };
    // The stored setting as the old switch's number: 1 while anything is heard.
    const auto sonidoGuardado = [](int siFalta) {
        if (!Prefs::hasKey(manejadorAudioMixer::clave)) return siFalta;
        auto a = manejadorAudioMixer::leer(Prefs::getString(manejadorAudioMixer::clave));
        return a && a->modo == 3 ? 0 : 1;
    };
    auto rotulo = [] {
        return objeto("ButtonSonido")->transform().find("Texto")->gameObject()->getComponent<Label>()->text;
    };
    abrir("MenuPrincipal");
    EXPECT_EQ(volumenEfectos(), 1.0f);
    tocar("ButtonSonido");
    EXPECT_EQ(volumenEfectos(), 0.0f);
    EXPECT_EQ(sonidoGuardado(1), 0);
    EXPECT_EQ(rotulo(), textosMenu::texto("sonido") + ": " + textosMenu::texto("desactivado"));

    // A new run: fresh statics and engine, the same store.
    const std::filesystem::path archivo = Prefs::path();
    Prefs::close();
    restablecerTodo();
    Engine::reset();
    registerGameScenes();
    headless = &Engine::useHeadless(1.0f / 60);
    ASSERT_EQ(volumenEfectos(), 1.0f);
    Prefs::open(archivo);
    abrir("MenuPrincipal");
    EXPECT_EQ(volumenEfectos(), 0.0f) << "the stored choice is applied at start-up";
    EXPECT_EQ(rotulo(), textosMenu::texto("sonido") + ": " + textosMenu::texto("desactivado"));
    tocar("ButtonSonido");
    EXPECT_EQ(volumenEfectos(), 1.0f);
    EXPECT_EQ(sonidoGuardado(0), 1);
}

TEST_F(Menus, LevelScreenShowsTheRecordsTicksAndTrophies) {
    abrir("MenuSeleccionNivel");
    perfil.MiNivel[3].bloqueado = false;
    perfil.MiNivel[3].completoObjetivo1 = 1;
    perfil.MiNivel[3].logroMinMonedasCompleto = 1;
    perfil.MiNivel[3].logroMaxPoderesCompleto = 1;
    Engine::runFor(1.1f);
    tocar("ButtonNivel3");
    auto tick = [](const std::string& modo) {
        return objeto("Fila_" + modo)->transform().find("Tick")->gameObject()->getComponent<Image>()->picture;
    };
    EXPECT_EQ(tick("objetivo1"), "tick");
    EXPECT_EQ(tick("objetivo2"), "circulo");
    std::vector<float> alfas;
    for (int t = 0; t < 5; ++t)
        alfas.push_back(objeto("Hueco" + std::to_string(t))
                            ->transform()
                            .find("Trofeo")
                            ->gameObject()
                            ->getComponent<Image>()
                            ->color.a);
    // minPoderes, minChoques, maxChoques, maxPoderes, minMonedas.
    EXPECT_EQ(alfas, (std::vector<float>{0, 0, 0, 1, 1}));
    EXPECT_EQ(objeto("ButtonNivel3")
                  ->transform()
                  .find("Trofeos/Cuenta/Texto")
                  ->gameObject()
                  ->getComponent<Label>()
                  ->text,
              "2");
}

// A panel fades in when it opens and out when it closes, and takes taps only while its
// animation is in the "Open" state, never during the fade out.
TEST(Menu, FadesInAndOutAndTakesTapsOnlyWhileOpen) {
    Engine::reset();
    Engine::useHeadless(1.0f / 60);
    GameObject* o = GameObject::create("panel");
    o->addComponent<RectTransform>();
    auto& grupo = o->addComponent<CanvasGroup>();
    menu::prepararAnimador(o->addComponent<Animator>());
    auto& m = o->addComponent<menu>();
    // Before anything is opened the panel must already be transparent and deaf to taps, or it
    // would cover the screen at start-up.
    Engine::runFrames(2);
    EXPECT_EQ(grupo.alpha, 0);
    EXPECT_FALSE(grupo.interactable);

    m.showMenu();
    Engine::runFrames(1);
    // Taps are accepted from the first frame of the fade in, while the panel is still partly
    // transparent. A player does not have to wait for the animation.
    EXPECT_TRUE(grupo.interactable && grupo.blocksRaycasts);
    EXPECT_GT(grupo.alpha, 0);
    EXPECT_LT(grupo.alpha, 1);
    Engine::runFor(0.3f);
    EXPECT_EQ(grupo.alpha, 1);

    m.hideMenu();
    Engine::runFrames(1);
    // Closing is not the mirror of opening: input stops at once although the panel stays visible
    // for the rest of the fade, so a late tap cannot press a button on a panel that is leaving.
    EXPECT_FALSE(grupo.interactable || grupo.blocksRaycasts);
    EXPECT_GT(grupo.alpha, 0) << "a closing panel fades out";
    EXPECT_LT(grupo.alpha, 1);
    Engine::runFor(0.3f);
    EXPECT_EQ(grupo.alpha, 0);
    Engine::reset();
}

// Counts the "showMenu" messages that reach an object under a panel.
class oyenteMenu : public Component {
public:
    int veces = 0;
    void showMenu() { ++veces; }
    static void expose(Operations<oyenteMenu>& ops) { ops.add(mensajes::showMenu, &oyenteMenu::showMenu); }
};

// One panel manager with two panels and the four message panels.
class Gestor : public ::testing::Test {
protected:
    FreshGame juegoNuevo;
    menuManager* gestor = nullptr;
    menu *a = nullptr, *b = nullptr;
    oyenteMenu* oyenteB = nullptr;
    Gestor() {
        Engine::reset();
        Engine::useHeadless(1.0f / 60);
        PerfilJugador::crearPerfil();
        garaje.construirLista();
        a = panel("A");
        b = panel("B");
        GameObject* hijo = GameObject::create("hijo", &b->gameObject()->transform());
        oyenteB = &hijo->addComponent<oyenteMenu>();
        gestor = &GameObject::create("gestor")->addComponent<menuManager>();
        gestor->mensaje = panel("mensaje");
        gestor->mensajeCompra = panel("mensajeCompra");
        gestor->mensajeAyuda = panel("mensajeAyuda");
        gestor->mensajeMejora = panel("mensajeMejora");
        gestor->menuActual = a;
        Engine::runFrames(2);
    }
    ~Gestor() override { Engine::reset(); }
    static menu* panel(const std::string& nombre) {
        GameObject* o = GameObject::create(nombre);
        o->addComponent<RectTransform>();
        o->addComponent<CanvasGroup>();
        menu::prepararAnimador(o->addComponent<Animator>());
        return &o->addComponent<menu>();
    }
    std::vector<std::string> abiertos() const {
        std::vector<std::string> out;
        for (menu* m :
             {a, b, gestor->mensaje, gestor->mensajeCompra, gestor->mensajeAyuda, gestor->mensajeMejora})
            if (m->IsOpen()) out.push_back(m->gameObject()->name);
        return out;
    }
};

TEST_F(Gestor, OnePanelOpenAtATime) {
    EXPECT_EQ(abiertos(), (std::vector<std::string>{"A"})) << "the first panel opens when the manager starts";
    gestor->ShowMenu(b);
    Engine::runFrames(1);
    EXPECT_EQ(abiertos(), (std::vector<std::string>{"B"}));
    EXPECT_EQ(gestor->menuActual, b);
    EXPECT_EQ(oyenteB->veces, 1) << "what is under the panel hears it open";

    // A pending garage change opens its confirmation instead of the panel.
    garaje.MensajeConfirma = 1;
    gestor->ShowMenu(a);
    Engine::runFrames(1);
    EXPECT_EQ(garaje.MensajeConfirma, 2);
    EXPECT_EQ(abiertos(), (std::vector<std::string>{"B", "mensaje"}));
    gestor->HideMensaje();
    Engine::runFrames(1);
    EXPECT_EQ(abiertos(), (std::vector<std::string>{"B"}));

    // A panel that needs an owned car does not open over a car for sale.
    a->verificaBloqueo = true;
    ASSERT_TRUE(garaje.carroSeleccionado()->bloqueado);
    gestor->ShowMenu(a);
    Engine::runFrames(1);
    EXPECT_EQ(abiertos(), (std::vector<std::string>{"B"}));
    garaje.carroSeleccionado()->bloqueado = false;
    gestor->ShowMenu(a);
    Engine::runFrames(1);
    EXPECT_EQ(abiertos(), (std::vector<std::string>{"A"}));
}

TEST_F(Gestor, EachMessagePanelIsOpenExactlyWhileItsFlagIsTwo) {
    const std::pair<int*, const char*> casos[] = {{&garaje.MensajeConfirma, "mensaje"},
                                                  {&garaje.mensajeCompra, "mensajeCompra"},
                                                  {&garaje.mensajeAyuda, "mensajeAyuda"},
                                                  {&perfil.mensajeMejora, "mensajeMejora"}};
    for (const auto& [bandera, nombre] : casos) {
        SCOPED_TRACE(nombre);
        *bandera = 1;
        Engine::runFrames(1);
        EXPECT_EQ(abiertos(), (std::vector<std::string>{"A"}));
        *bandera = 2;
        Engine::runFrames(1);
        EXPECT_EQ(abiertos(), (std::vector<std::string>{"A", nombre}));
        gestor->HideMensaje();
        Engine::runFrames(1);
        EXPECT_EQ(*bandera, 0);
        EXPECT_EQ(abiertos(), (std::vector<std::string>{"A"}));
    }
    // With the messages switched off the flags are not followed, and ShowMensaje holds.
    gestor->apagarMensajes = true;
    garaje.mensajeCompra = 2;
    gestor->ShowMensaje();
    Engine::runFrames(1);
    EXPECT_EQ(abiertos(), (std::vector<std::string>{"A", "mensaje"}));
}

TEST(ContarTrofeos, OnlyFlagsAtOneCount) {
    FreshGame juegoNuevo;
    perfil.MiNivel.assign(100, Nivel{});
    registroNivel& todos = perfil.MiNivel[1];
    todos.logroMinToquesCompleto = todos.logroMaxToquesCompleto = todos.logroMinPoderesCompleto =
        todos.logroMinMonedasCompleto = todos.logroMaxPoderesCompleto = 1;
    perfil.MiNivel[2].logroMaxPoderesCompleto = 1;
    perfil.MiNivel[3].logroMinToquesCompleto = 2;
    EXPECT_EQ(contarTrofeos::contar(1), 5);
    EXPECT_EQ(contarTrofeos::contar(2), 1);
    EXPECT_EQ(contarTrofeos::contar(3), 0);
    EXPECT_EQ(contarTrofeos::contar(-1), 0);
    EXPECT_EQ(contarTrofeos::contar(100), 0);
}

TEST(IconoObjetivos, NamesPickTheirPictures) {
    iconoObjetivosRecompensas i;
    i.usarImagenesDelJuego();
    // The names are matched whole and with case, not taken apart into a word and a number:
    // "nitro01" and "Nitro1" fall back to "avanza", as do the empty name and nitro6, which has no
    // picture. nitro0 is the exception and borrows the picture of nitro1.
    const std::pair<const char*, const char*> casos[] = {
        {"avanza", "avanza"},
        {"creditos", "moneda"},
        {"objetivoMaxPoderes", "objetivoMaxPoderes"},
        {"nitro0", "nitro1"},
        {"nitro1", "nitro1"},
        {"nitro5", "nitro5"},
        {"nitro6", "avanza"},
        {"parachoques7", "parachoques7"},
        {"reparacion11", "reparacion11"},
        {"reparacion2", "reparacion2"},
        {"Nitro1", "avanza"},
        {"", "avanza"},
        {"nitro01", "avanza"},
        {"rin", "rin"},
    };
    for (const auto& [nombre, imagen] : casos) EXPECT_EQ(i.seleccionarIcono(nombre), imagen) << nombre;
}

TEST(EstadoObjetivo, WithoutAModeItNeverChanges) {
    FreshGame juegoNuevo;
    perfil.MiNivel.assign(100, Nivel{});
    perfil.MiNivel[0].completoObjetivo1 = 1;
    Engine::reset();
    GameObject* o = GameObject::create("tick");
    auto& img = o->addComponent<Image>();
    img.picture = "antes";
    auto& e = o->addComponent<estadoObjetivoRecompensa>();
    e.actualizar();
    EXPECT_EQ(img.picture, "antes");
    e.modoEstado = "objetivo1";
    e.actualizar();
    EXPECT_EQ(img.picture, "tick");
    Engine::reset();
}

TEST(PantallaCarga, BarFillsInStepsOfOneThirtiethOfItsDuration) {
    Engine::reset();
    // The frame is as long as one tick of the bar, 0.04 seconds, so each step moves it by one tick
    // and the first percentage can be checked exactly.
    Engine::useHeadless(0.04f);
    GameObject* o = GameObject::create("carga");
    auto& barra = o->addComponent<Image>();
    auto& texto = o->addComponent<Label>();
    auto& boton = o->addComponent<Button>();
    auto& p = o->addComponent<PantallaCarga>();
    p.CargandoImage = &barra;
    p.PorcentajeText = &texto;
    p.ContinuarButton = &boton;
    p.MostrarCarga();
    EXPECT_FLOAT_EQ(p.frecuencia, 0.04f);
    EXPECT_FALSE(boton.interactable);
    Engine::step();
    EXPECT_NEAR(barra.fillAmount(), 0.04f, 1e-4f);
    EXPECT_EQ(texto.text, "04%");
    // The first step filled 0.04, and at that rate the bar is full after 25. Running 31 in all
    // also shows that it stops at 100% and does not count past it.
    Engine::runFrames(30);
    EXPECT_TRUE(boton.interactable);
    EXPECT_EQ(texto.text, "100%");
    Engine::reset();
}

TEST(PantallaCarga, PercentHasAtLeastTwoDigits) {
    // One digit gets a leading zero and three digits are not cut, so the padding is a minimum
    // width and not a fixed one.
    EXPECT_EQ(PantallaCarga::porcentaje(0), "00%");
    EXPECT_EQ(PantallaCarga::porcentaje(0.04f), "04%");
    EXPECT_EQ(PantallaCarga::porcentaje(0.5f), "50%");
    EXPECT_EQ(PantallaCarga::porcentaje(1), "100%");
}

TEST(TextosMenu, WordsByKeyInTheProfileLanguage) {
    // The second argument is the language number: 0 is Spanish, 1 English and 4 German. The
    // brackets around an unknown key make a missing text stand out on screen without stopping the
    // game.
    EXPECT_EQ(textosMenu::texto("jugar", 0), "Jugar");
    EXPECT_EQ(textosMenu::texto("jugar", 1), "Play");
    EXPECT_EQ(textosMenu::texto("atras", 4), "Zurück");
    // A language number out of range reads Spanish; an unknown key shows itself.
    EXPECT_EQ(textosMenu::texto("jugar", 9), "Jugar");
    EXPECT_EQ(textosMenu::texto("noExiste", 1), "[noExiste]");
}

TEST(DevFunctions, ClearingEverythingNeedsTheSettingAndASecondTap) {
    FreshGame juegoNuevo;
    Engine::reset();
    Engine::useHeadless(1.0f / 60);
    // Serves as a marker: as long as this key is in the store, nothing has been cleared.
    Prefs::setInt("credito", 77);
    auto& dev = GameObject::create("dev")->addComponent<DevFunctions>();
    GameObject* aviso = GameObject::create("aviso");
    dev.mensaje = &aviso->addComponent<MensajeDebug>();
    dev.mensaje->DebugText = &aviso->addComponent<Label>();
    // Tapped twice, because one tap would not clear even with the setting on. The refusal must
    // come from the setting and must not count towards a confirmation.
    dev.OnClickClearAll();
    dev.OnClickClearAll();
    EXPECT_TRUE(Prefs::hasKey("credito")) << "without the developer setting nothing is cleared";
    Prefs::setInt("desarrollador", 1);
    dev.OnClickClearAll();
    EXPECT_TRUE(Prefs::hasKey("credito")) << "the first tap only asks";
    EXPECT_NE(dev.mensaje->DebugText->text.find("otra vez"), std::string::npos) << "and asks on screen";
    EXPECT_TRUE(dev.esperandoConfirmacion());
    // Waits half a second past the deadline. The next tap then counts as a first one and asks
    // again, so it is the tap after that which clears the store.
    Engine::runFor(dev.plazoConfirmacion + 0.5f);
    dev.OnClickClearAll();
    EXPECT_TRUE(Prefs::hasKey("credito")) << "a late second tap asks again";
    dev.OnClickClearAll();
    EXPECT_FALSE(Prefs::hasKey("credito"));
    Engine::reset();
}

// The debug label replaces its text rather than appending.
TEST(EtiquetasPequenas, DebugLabelReplacesItsText) {
    FreshGame juegoNuevo;
    Engine::reset();
    Engine::useHeadless(1.0f / 60);
    GameObject* d = GameObject::create("debug");
    auto& m = d->addComponent<MensajeDebug>();
    m.DebugText = &d->addComponent<Label>();
    m.SetDebugTextLog("uno");
    m.SetDebugTextLog("dos");
    EXPECT_EQ(m.DebugText->text, "dos\n");
    m.SetDebugText("tres");
    EXPECT_EQ(m.DebugText->text, "tres");
    Engine::reset();
}

} // namespace

// The level buttons and the level screen drawn in a real (offscreen) window, read back pixel
// by pixel: a lock and a trophy are pictures, so what a player sees is what is checked.
class MenusEnPantalla : public ::testing::Test {
protected:
    FreshGame juegoNuevo;
    void SetUp() override {
        Engine::reset();
        std::string error;
        auto b = SdlBackend::create(ventanaDePrueba(640, 360), error);
        if (!b) GTEST_SKIP() << "no GL context can be made on this machine: " << error;
        ventana = b.get();
        ventana->keepFrames(true);
        Engine::setBackend(std::move(b));
        registerGameScenes();
    }
    void TearDown() override {
        todoMensajeTuvoReceptor();
        Engine::reset();
    }

    // The share of the element's rectangle in the lock's or the trophy's gold.
    float dorado(GameObject* o) {
        if (!o) {
            ADD_FAILURE() << "no such element";
            return 0;
        }
        const Rect r = o->getComponent<RectTransform>()->screenRect();
        const auto& f = ventana->lastFrame();
        const int w = ventana->drawableWidth(), h = ventana->drawableHeight();
        int n = 0;
        for (int y = std::max(0, static_cast<int>(r.y)); y < std::min(h, static_cast<int>(r.y + r.h)); ++y)
            for (int x = std::max(0, static_cast<int>(r.x)); x < std::min(w, static_cast<int>(r.x + r.w));
                 ++x) {
                const std::size_t i = (static_cast<std::size_t>(y) * w + x) * 4;
                const int R = f[i], G = f[i + 1], B = f[i + 2];
                if (R > 180 && G > 110 && B < 120 && R - B > 90) ++n;
            }
        return static_cast<float>(n) / std::max(1.0f, r.w * r.h);
    }
    static GameObject* hijo(const std::string& padre, const char* nombre) {
        GameObject* o = objeto(padre);
        Transform* t = o ? o->transform().find(nombre) : nullptr;
        return t ? t->gameObject() : nullptr;
    }

    SdlBackend* ventana = nullptr;
};

TEST_F(MenusEnPantalla, ALockedLevelShowsItsLockAndAnOpenOneDoesNot) {
    std::string error;
    ASSERT_TRUE(sesionCarrera::preparar("MenuSeleccionNivel", std::nullopt, std::nullopt, error)) << error;
    Engine::runFrames(20);
    ASSERT_TRUE(perfil.MiNivel[5].bloqueado);
    ASSERT_FALSE(perfil.MiNivel[0].bloqueado);
    EXPECT_GT(dorado(hijo("ButtonNivel5", "Candado")), 0.2f) << "the padlock is drawn over a locked level";
    EXPECT_LT(dorado(hijo("ButtonNivel0", "Candado")), 0.02f) << "an open level shows no padlock";
}

TEST_F(MenusEnPantalla, TwoTrophyFlagsLightTwoTrophies) {
    std::string error;
    ASSERT_TRUE(sesionCarrera::preparar("MenuSeleccionNivel", std::nullopt, std::nullopt, error)) << error;
    perfil.MiNivel[3].bloqueado = false;
    // maxPoderes and minMonedas.
    perfil.MiNivel[3].logroMaxPoderesCompleto = 1;
    perfil.MiNivel[3].logroMinMonedasCompleto = 1;
    Engine::runFor(1.1f);
    GameObject* boton = objeto("ButtonNivel3");
    ASSERT_TRUE(boton);
    const Rect r = boton->getComponent<RectTransform>()->screenRect();
    Input::inject(InputEvent::tap(r.x + r.w / 2, r.y + r.h / 2));
    // The panel's opening animation, then a frame of the settled picture.
    Engine::runFor(1.0f);
    std::vector<bool> encendidos;
    for (int t = 0; t < 5; ++t) encendidos.push_back(dorado(objeto("Hueco" + std::to_string(t))) > 0.1f);
    // minPoderes, minChoques, maxChoques, maxPoderes, minMonedas.
    EXPECT_EQ(encendidos, (std::vector<bool>{false, false, false, true, true}));
}
