// The scene flow as a player taps through it: every menu button leads where it should, the
// back key on every screen, quick play's draw, the loading bar, the level buttons and the
// level screen's icons, ticks and trophies, and the menu words in more than one language.
#include "levels/Nivel.h"
#include "levels/contarTrofeos.h"
#include "levels/estadoObjetivoRecompensa.h"
#include "levels/iconoObjetivosRecompensas.h"
#include "localisation/textosMenu.h"
#include "menus/DevFunctions.h"
#include "menus/OcultarPorPlataforma.h"
#include "menus/PantallaCarga.h"
#include "menus/manejadorMenu.h"
#include "menus/menu.h"
#include "menus/menuManager.h"
#include "platform/backends/Headless.h"
#include "platform/core/Engine.h"
#include "platform/core/Scene.h"
#include "platform/core/Time.h"
#include "platform/input/Input.h"
#include "platform/services/Analytics.h"
#include "platform/services/Prefs.h"
#include "platform/services/Random.h"
#include "platform/ui/Ui.h"
#include "profile/PerfilJugador.h"
#include "race/variablesGolbales.h"
#include "scenes/Escenas.h"
#include "support.h"
#include "tools/sesionCarrera.h"

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <set>
#include <string>

namespace {

GameObject* buscar(Transform& t, const std::string& nombre) {
    if (t.gameObject()->name == nombre) return t.gameObject();
    for (Transform* h : t.children())
        if (GameObject* o = buscar(*h, nombre)) return o;
    return nullptr;
}

// The first live object of that name anywhere in the scene.
GameObject* objeto(const std::string& nombre) {
    for (GameObject* o : Engine::objects())
        if (!o->isDestroyed() && !o->transform().parent())
            if (GameObject* hallado = buscar(o->transform(), nombre)) return hallado;
    return nullptr;
}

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
    return Scenes::has("MenuCarro") ? "MenuCarro" : sinGaraje;
}
std::string atrasDeSeleccion() {
    return Scenes::has("MenuCarro") ? "MenuCarro" : "menuModoJuego";
}

TEST_F(Menus, EveryButtonLeadsToItsScreen) {
    struct Caso {
        std::string desde, boton, hacia;
        int modo;
    };
    const Caso casos[] = {
        {"MenuPrincipal", "ButtonJugar", "menuModoJuego", -1},
        {"MenuPrincipal", "ButtonMejoras", "MenuMejoras", -1},
        {"MenuPrincipal", "ButtonTransporte", "MenuTransporte", 1},
        {"menuModoJuego", "ButtonHistoria", trasModo("MenuSeleccionNivel"), 1},
        {"menuModoJuego", "ButtonArcade", trasModo("MenuSeleccionZona"), 2},
        {"menuModoJuego", "ButtonAtras", "MenuPrincipal", -1},
        {"MenuSeleccionNivel", "ButtonAtras", atrasDeSeleccion(), -1},
        {"MenuSeleccionZona", "ButtonAtras", atrasDeSeleccion(), -1},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.desde + " / " + c.boton);
        abrir(c.desde);
        tocar(c.boton);
        EXPECT_TRUE(igual(escenaActual(), c.hacia)) << escenaActual();
        if (c.modo >= 0) EXPECT_EQ(variablesGolbales::modoJuego, c.modo);
    }
}

TEST_F(Menus, BackKeyOnEveryScreen) {
    int salidas = 0;
    manejadorMenu::alSalir = [&salidas] { ++salidas; };
    abrir("MenuPrincipal");
    atras();
    EXPECT_EQ(salidas, 1);
    EXPECT_EQ(escenaActual(), "MenuPrincipal");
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
    };
    const Caso casos[] = {
        {"main menu quits", "MenuPrincipal", {}, [] {}, 1, "MenuPrincipal", [&] { return salidas == 1; }},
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
        {"race pauses", "autopista", 0, [] {}, 1, "autopista", enPausa},
        {"pause menu resumes", "autopista", 0, [] {}, 2, "autopista",
         [&] { return Time::timeScale == 1 && !objeto("PausaMenu")->activeInHierarchy(); }},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        salidas = 0;
        std::string error;
        if (c.nivel) variablesGolbales::modoJuego = 1;
        ASSERT_TRUE(sesionCarrera::preparar(c.escena, std::nullopt, c.nivel, error)) << error;
        Engine::runFrames(20);
        c.llegar();
        for (int i = 0; i < c.veces; ++i) atras();
        EXPECT_TRUE(igual(escenaActual(), c.escenaDespues)) << escenaActual();
        EXPECT_TRUE(c.despues());
        EXPECT_EQ(salidas, c.escena == "MenuPrincipal" ? 1 : 0);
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
        variablesGolbales::modoJuego = 2;
        m.cambiarScena("juegoRapido");
        EXPECT_EQ(variablesGolbales::modoJuego, 0);
        EXPECT_EQ(escenaActual(), Nivel::escenaDeCarrera(Nivel::nivelID));
        vistas.insert(Nivel::nivelID);
    }
    EXPECT_EQ(vistas, (std::set<int>{81, 82, 83, 84}));
}

TEST_F(Menus, QuickPlayButtonStartsARaceAtOnce) {
    abrir("MenuPrincipal");
    tocar("ButtonJuegoRapido");
    EXPECT_EQ(variablesGolbales::modoJuego, 0);
    EXPECT_TRUE(Nivel::nivelID >= 81 && Nivel::nivelID <= 84);
    EXPECT_EQ(escenaActual(), Nivel::escenaDeCarrera(Nivel::nivelID));
}

TEST_F(Menus, TheGarageIsRefusedOnlyInQuickPlayAndOnlyWithItsOwnSpelling) {
    Scenes::add("MenuCarro", [](Scene& s) { s.create("garaje"); });
    abrir("menuModoJuego");
    manejadorMenu* m = objeto("manejadorMenu")->getComponent<manejadorMenu>();
    variablesGolbales::modoJuego = 0;
    m->cambiarScena("MenuCarro");
    Engine::step();
    EXPECT_EQ(escenaActual(), "menuModoJuego");
    m->cambiarScena("menuCarro");
    Engine::step();
    EXPECT_EQ(escenaActual(), "MenuCarro");
}

TEST_F(Menus, ModeChoiceSendsItsAnalyticsEvent) {
    abrir("menuModoJuego");
    objeto("manejadorMenu")->getComponent<manejadorMenu>()->setModoDeJuego(2);
    EXPECT_EQ(variablesGolbales::modoJuego, 2);
    EXPECT_EQ(Analytics::recorded("ModoJuego 2").size(), 1u);
}

TEST_F(Menus, StoryLevelFromItsButtonThroughTheLoadingPanelToTheRace) {
    abrir("MenuSeleccionNivel");
    tocar("ButtonNivel0");
    EXPECT_EQ(Nivel::nivelID, 0);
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
    ASSERT_TRUE(PerfilJugador::MiNivel[5].bloqueado);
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

// The drag race goes through the loading panel once it has its screen, and says it is
// coming while it has none.
TEST_F(Menus, TheDragRaceLevelLoadsItsScreenOrSaysItIsComing) {
    abrir("MenuSeleccionNivel");
    PerfilJugador::MiNivel[10].bloqueado = false;
    Engine::runFor(1.1f);
    tocar("ButtonNivel10");
    tocar("ButtonIniciar");
    if (Scenes::has("carreras400mts")) {
        EXPECT_TRUE(abierto("PanelCarga"));
        Engine::runFor(1.5f);
        tocar("ButtonContinuar");
        EXPECT_EQ(escenaActual(), "carreras400mts");
        return;
    }
    EXPECT_TRUE(abierto("PanelProximamente"));
    tocar("ButtonCerrar");
    EXPECT_TRUE(abierto("PanelNivel"));
}

TEST_F(Menus, LevelScreenShowsTheRecordsTicksAndTrophies) {
    abrir("MenuSeleccionNivel");
    PerfilJugador::MiNivel[3].bloqueado = false;
    PerfilJugador::MiNivel[3].completoObjetivo1 = 1;
    PerfilJugador::MiNivel[3].logroMinMonedasCompleto = 1;
    PerfilJugador::MiNivel[3].logroMaxPoderesCompleto = 1;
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

TEST(ContarTrofeos, OnlyFlagsAtOneCount) {
    FreshGame juegoNuevo;
    PerfilJugador::MiNivel.assign(100, Nivel{});
    Nivel& todos = PerfilJugador::MiNivel[1];
    todos.logroMinToquesCompleto = todos.logroMaxToquesCompleto = todos.logroMinPoderesCompleto =
        todos.logroMinMonedasCompleto = todos.logroMaxPoderesCompleto = 1;
    PerfilJugador::MiNivel[2].logroMaxPoderesCompleto = 1;
    PerfilJugador::MiNivel[3].logroMinToquesCompleto = 2;
    EXPECT_EQ(contarTrofeos::contar(1), 5);
    EXPECT_EQ(contarTrofeos::contar(2), 1);
    EXPECT_EQ(contarTrofeos::contar(3), 0);
    EXPECT_EQ(contarTrofeos::contar(-1), 0);
    EXPECT_EQ(contarTrofeos::contar(100), 0);
}

TEST(IconoObjetivos, NamesPickTheirPictures) {
    iconoObjetivosRecompensas i;
    i.usarImagenesDelJuego();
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
    PerfilJugador::MiNivel.assign(100, Nivel{});
    PerfilJugador::MiNivel[0].completoObjetivo1 = 1;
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
    Engine::runFrames(30);
    EXPECT_TRUE(boton.interactable);
    EXPECT_EQ(texto.text, "100%");
    Engine::reset();
}

TEST(PantallaCarga, PercentHasAtLeastTwoDigits) {
    EXPECT_EQ(PantallaCarga::porcentaje(0), "00%");
    EXPECT_EQ(PantallaCarga::porcentaje(0.04f), "04%");
    EXPECT_EQ(PantallaCarga::porcentaje(0.5f), "50%");
    EXPECT_EQ(PantallaCarga::porcentaje(1), "100%");
}

TEST(TextosMenu, WordsByKeyInTheProfileLanguage) {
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
    Prefs::setInt("credito", 77);
    auto& dev = GameObject::create("dev")->addComponent<DevFunctions>();
    dev.OnClickClearAll();
    dev.OnClickClearAll();
    EXPECT_TRUE(Prefs::hasKey("credito")) << "without the developer setting nothing is cleared";
    Prefs::setInt("desarrollador", 1);
    dev.OnClickClearAll();
    EXPECT_TRUE(Prefs::hasKey("credito")) << "the first tap only asks";
    EXPECT_TRUE(dev.esperandoConfirmacion());
    Engine::runFor(dev.plazoConfirmacion + 0.5f);
    dev.OnClickClearAll();
    EXPECT_TRUE(Prefs::hasKey("credito")) << "a late second tap asks again";
    dev.OnClickClearAll();
    EXPECT_FALSE(Prefs::hasKey("credito"));
    Engine::reset();
}

TEST(OcultarPorPlataforma, TheRunningPlatformReadsItsOwnFlag) {
    Engine::reset();
    GameObject* o = GameObject::create("soloMovil");
    auto& c = o->addComponent<OcultarPorPlataforma>();
    EXPECT_FALSE(o->activeSelf()) << "every platform flag but the editor's is set by default";
    c.OcultarLinux = c.OcultarWindows = c.OcultarOSX = false;
    EXPECT_FALSE(c.ocultaEn(plataforma::actual()));
    EXPECT_TRUE(c.ocultaEn(plataforma::Tipo::Android));
    Engine::reset();
}

} // namespace
