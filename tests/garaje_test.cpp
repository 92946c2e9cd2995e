// The garage screen, driven headless by taps on its named buttons and the back key, and
// read back from the profile, the saved store and the interface.
#include "estado/PerfilJugador.h"
#include "estado/costo.h"
#include "estado/textosMenu.h"
#include "estado/variablesGolbales.h"
#include "garage/ConfigurarCarros.h"
#include "garage/Mensajes.h"
#include "garage/NavegarCarros.h"
#include "garage/botonConfigura.h"
#include "garage/menuCompra.h"
#include "levels/mnivel.h"
#include "menus/menu.h"
#include "platform/backends/Headless.h"
#include "platform/backends/SdlBackend.h"
#include "platform/core/Engine.h"
#include "platform/core/Scene.h"
#include "platform/render/Picking.h"
#include "platform/render/Render.h"
#include "platform/services/Clock.h"
#include "platform/services/Prefs.h"
#include "platform/ui/Ui.h"
#include "profile/reparacionRapida.h"
#include "race/carro.h"
#include "race/parachoques.h"
#include "scenes/Escenas.h"
#include "support.h"

#include <gtest/gtest.h>

#include "estado/Garaje.h"
#include "estado/Global.h"
#include "estado/Perfil.h"
#include "estado/Precios.h"
#include <cmath>
#include <functional>
#include <set>
#include <string>
#include <vector>

namespace {

GameObject* objeto(const std::string& ruta) {
    return objetoEnRuta(ruta);
}

// A fresh profile on Monday, in the garage, on the first listed car (car 3, 4200 credits).
class Garaje : public ::testing::Test {
protected:
    // Being a member, it is built before the constructor body and destroyed after the destructor
    // body, so the profile is fresh before the scene loads and outlives the final engine reset.
    FreshGame fresco;
    // Borrowed from the engine, which holds the backend; the tests only queue events through it.
    HeadlessBackend* headless = nullptr;

    Garaje() {
        Engine::reset();
        Clock::fixTime(1'800'000'000);
        abrir();
    }
    // The garage of a story run on a Monday, as a new process opens it.
    void abrir() {
        Clock::fixDayOfWeek(1);
        registerGameScenes();
        headless = &Engine::useHeadless(1.0f / 60);
        global.modoJuego = ModoJuego::Historia;
        Scenes::load("MenuCarro");
        Engine::runFrames(3);
    }
    ~Garaje() override { Engine::reset(); }
    void TearDown() override { todoMensajeTuvoReceptor(); }

    registroCarro& coche(int id = 3) { return perfil.MiCarro[id]; }
    ConfigurarCarros& control() { return *objeto("CamaraGaraje")->getComponent<ConfigurarCarros>(); }

    // A finger on the middle of a named element; the result shows two frames later.
    void tocar(const std::string& ruta) {
        // The screen catches up with what the test changed, as a player sees it before tapping.
        Engine::runFrames(1);
        GameObject* o = objeto("Canvas/" + ruta);
        ASSERT_TRUE(o) << ruta;
        const Rect r = o->getComponent<RectTransform>()->screenRect();
        headless->script({{0.0f, InputEvent::tap(r.x + r.w / 2, r.y + r.h / 2)}});
        Engine::runFrames(2);
    }
    // Fingers on several named elements in the same frame.
    void tocarALaVez(const std::vector<std::string>& rutas) {
        Engine::runFrames(1);
        std::vector<TimedInputEvent> toques;
        for (const std::string& ruta : rutas) {
            const Rect r = objeto("Canvas/" + ruta)->getComponent<RectTransform>()->screenRect();
            toques.push_back({0.0f, InputEvent::tap(r.x + r.w / 2, r.y + r.h / 2)});
        }
        headless->script(toques);
        Engine::runFrames(2);
    }
    bool activo(const std::string& ruta) {
        return objeto("Canvas/" + ruta)->getComponent<Button>()->isInteractable();
    }
    void atras() {
        headless->script({{0.0f, InputEvent::press(KeyBack)}});
        Engine::runFrames(2);
    }
    void comprarCoche3() {
        perfil.credito = 5000;
        tocar("Principal/ButtonJugar");
        tocar("MenuCompra/Caja/menuCompra_buttonComprar");
        ASSERT_FALSE(coche().bloqueado);
    }
    std::string guardado(int id = 3) { return Prefs::getString("carro" + std::to_string(id)); }
    // One comma-terminated field of car 3's stored record.
    std::string campoGuardado(int k) {
        std::string s = guardado();
        for (int i = 0; i < k; ++i) s = s.substr(s.find(',') + 1);
        return s.substr(0, s.find(','));
    }
};

TEST_F(Garaje, BuyingCarThreeTakesCreditsThatReachItsPrice) {
    struct Caso {
        int creditos;
        bool compra;
        int quedan;
    };
    for (const Caso& c : {Caso{4199, false, 4199}, Caso{4200, true, 0}}) {
        SCOPED_TRACE(c.creditos);
        coche().bloqueado = true;
        perfil.credito = c.creditos;
        tocar("Principal/ButtonJugar");
        EXPECT_EQ(garaje.mensajeCompra, 2) << "play on a car for sale offers it";
        EXPECT_EQ(global.costoEquipar, 4200);
        EXPECT_EQ(activo("MenuCompra/Caja/menuCompra_buttonComprar"), c.compra);
        tocar("MenuCompra/Caja/menuCompra_buttonComprar");
        EXPECT_EQ(coche().bloqueado, !c.compra);
        EXPECT_EQ(perfil.credito, c.quedan);
        if (garaje.mensajeCompra == 2) tocar("MenuCompra/Caja/ButtonCancelar");
        EXPECT_EQ(garaje.mensajeCompra, 0);
    }
    EXPECT_EQ(guardado(), PerfilJugador::ToStringCarro(3));
    EXPECT_EQ(Prefs::getInt("credito"), 0);
}

TEST_F(Garaje, PurchaseChargesTheCarsPriceOfTheDayNotAnyPendingPrice) {
    tocar("Principal/ButtonJugar");
    // Another screen changed the scratch price after play was pressed.
    global.costoEquipar = 10;
    tocar("MenuCompra/Caja/menuCompra_buttonComprar");
    EXPECT_FALSE(coche().bloqueado);
    EXPECT_EQ(perfil.credito, 5000 - 4200);
}

// The car purchase goes through the purchase dialog.
TEST_F(Garaje, ADoubleTapOnBuyBuysTheCarOnce) {
    perfil.credito = 9000;
    tocar("Principal/ButtonJugar");
    ASSERT_TRUE(objeto("Canvas/MenuCompra")->getComponent<menu>()->IsOpen());
    tocarALaVez({"MenuCompra/Caja/menuCompra_buttonComprar", "MenuCompra/Caja/menuCompra_buttonComprar"});
    EXPECT_FALSE(coche().bloqueado);
    EXPECT_EQ(perfil.credito, 9000 - 4200);
    EXPECT_EQ(Prefs::getInt("credito"), 9000 - 4200);
    EXPECT_EQ(garaje.mensajeCompra, 0) << "the message closes once the car is bought";
    // A late announcement for the car already bought takes nothing either.
    garaje.mensajeCompra = 2;
    objeto("Canvas/MenuCompra")->getComponent<menuCompra>()->OnClickBottonComprar();
    EXPECT_EQ(perfil.credito, 9000 - 4200);
}

TEST_F(Garaje, ACarThatCannotBePaidIsNeitherChargedNorUnlocked) {
    struct Caso {
        int creditos;
        int idAnunciado;
    };
    // One credit short is not enough; an announcement for another car than the one on
    // offer is not a purchase of it, whatever the credits.
    for (const Caso c : {Caso{4199, 3}, Caso{100, 3}, Caso{90000, 5}}) {
        SCOPED_TRACE(c.creditos);
        perfil.credito = c.creditos;
        tocar("Principal/ButtonJugar");
        ASSERT_EQ(garaje.mensajeCompra, 2);
        objeto("Canvas")->sendMessage(mensajes::comprar, c.idAnunciado);
        if (c.idAnunciado == 3) {
            EXPECT_FALSE(activo("MenuCompra/Caja/menuCompra_buttonComprar"));
            tocar("MenuCompra/Caja/menuCompra_buttonComprar");
        }
        EXPECT_TRUE(coche().bloqueado);
        EXPECT_EQ(perfil.credito, c.creditos);
        EXPECT_EQ(garaje.mensajeCompra, 2) << "the message stays until it is closed";
        tocar("MenuCompra/Caja/ButtonCancelar");
        EXPECT_EQ(garaje.mensajeCompra, 0);
        EXPECT_EQ(global.costoEquipar, 0);
    }
}

TEST_F(Garaje, ThePurchaseDialogSpeaksTheLanguageChosenWithTheLanguageButton) {
    const std::pair<int, const char*> casos[] = {{0, "Comprar carro"}, {4, "Auto kaufen"}, {1, "Buy car"}};
    for (const auto& [indice, esperado] : casos) {
        perfil.miIdioma = indice;
        tocar("Principal/ButtonJugar");
        EXPECT_EQ(
            objeto("Canvas/MenuCompra/Caja/Titulo/menuCompra_titulo_texto")->getComponent<Label>()->text,
            esperado);
        tocar("MenuCompra/Caja/ButtonCancelar");
    }
}

TEST_F(Garaje, ArrowsStepThroughTheListAndBackLeavesForTheMainMenu) {
    EXPECT_FALSE(activo("Principal/ButtonAtrasCarro"));
    tocar("Principal/ButtonSiguienteCarro");
    EXPECT_EQ(garaje.idCarroActual(), 5);
    EXPECT_EQ(objeto("Soporte")->getComponent<NavegarCarros>()->carroActual->getComponent<carro>()->id, 5);
    tocar("Principal/ButtonAtrasCarro");
    EXPECT_EQ(garaje.idCarroActual(), 3);
    atras();
    EXPECT_EQ(Scenes::activeName(), "MenuPrincipal");
}

TEST_F(Garaje, DraggingOnTheStandTurnsItAndStopsItsOwnTurning) {
    auto* nav = objeto("Soporte")->getComponent<NavegarCarros>();
    ASSERT_TRUE(nav->rotando);
    // Two moves of 60 pixels each, and each turns the stand by -2 degrees, which gives the -4
    // expected below.
    headless->script({{0.0f, InputEvent::pointerDown(640, 200)},
                      {0.05f, InputEvent::pointerMove(700, 200)},
                      {0.1f, InputEvent::pointerMove(760, 200)},
                      {0.15f, InputEvent::pointerUp(760, 200)}});
    // The script is only queued at this point, so this is still the angle before the drag.
    const float antes = nav->transform().eulerAngles().y;
    Engine::runFor(0.3f);
    EXPECT_FALSE(nav->rotando);
    // Degrees turned since `desde`, in (-180, 180].
    auto giro = [&](float desde) {
        // Wraps the difference so that crossing 0 does not read as almost a full turn: from 2 to
        // 358 the sum is 356 + 540 = 896, the remainder 176, and the result -4. Adding 540 keeps
        // the value given to fmod positive for angles between 0 and 360.
        float d = std::fmod(nav->transform().eulerAngles().y - desde + 540.0f, 360.0f) - 180.0f;
        return d;
    };
    EXPECT_NEAR(giro(antes), -4, 1e-3f) << "two drag steps to the right";
    // The car has to turn with the stand, not merely stand on it.
    EXPECT_NEAR(nav->carroActual->transform().eulerAngles().y, nav->transform().eulerAngles().y, 1e-3f);
    Engine::runFor(0.3f);
    EXPECT_NEAR(giro(antes), -4, 1e-3f) << "still until the next car";

    // A press on a button is a tap, not a drag.
    headless->script({{0.0f, InputEvent::pointerDown(1215, 48)}, {0.05f, InputEvent::pointerMove(1100, 48)}});
    const float quieto = nav->transform().eulerAngles().y;
    Engine::runFor(0.2f);
    EXPECT_NEAR(giro(quieto), 0, 1e-3f);
}

// Counts the taps the engine's picking gives its object.
class Tocado : public Component {
public:
    int veces = 0;
    void onTap() { ++veces; }
    // Registers the handler under its name, which is how the picking's tap reaches this component.
    static void expose(Operations<Tocado>& ops) { ops.add("onTap", &Tocado::onTap); }
};

// The same picking runs headless and in a window: a tap on the car reaches the car, and a
// finger dragging from it turns the stand while a second finger changes nothing.
TEST_F(Garaje, TheCarOnTheStandIsPickedByATapAndTurnedByOneFinger) {
    auto* nav = objeto("Soporte")->getComponent<NavegarCarros>();
    GameObject* modelo = nav->carroActual.get();
    ASSERT_TRUE(modelo);
    EXPECT_EQ(objectAtScreenPoint({640, 360}), modelo);
    auto& tocado = modelo->addComponent<Tocado>();
    // A press, a release and a tap at the same spot must count as one tap; the last tap, higher up
    // at y = 100, misses the car.
    headless->script({{0.0f, InputEvent::pointerDown(640, 360, 1)},
                      {0.0f, InputEvent::pointerUp(640, 360, 1)},
                      {0.0f, InputEvent::tap(640, 360, 1)},
                      {0.0f, InputEvent::tap(640, 100, 1)}});
    Engine::runFrames(2);
    EXPECT_EQ(tocado.veces, 1) << "one tap on the car, one beside it";

    nav->rotando = false; // the stand's own turning would blur the steps
    const float antes = nav->transform().eulerAngles().y;
    // The second finger moves both while the first is dragging and after it has lifted. Neither
    // may turn the stand, so the finger left on the screen must not take over the drag.
    headless->script({{0.0f, InputEvent::pointerDown(640, 360, 1)},
                      {0.05f, InputEvent::pointerDown(300, 360, 2)},
                      {0.1f, InputEvent::pointerMove(700, 360, 1)},
                      {0.1f, InputEvent::pointerMove(100, 360, 2)},
                      {0.15f, InputEvent::pointerMove(760, 360, 1)},
                      {0.2f, InputEvent::pointerUp(760, 360, 1)},
                      {0.25f, InputEvent::pointerMove(50, 360, 2)},
                      {0.3f, InputEvent::pointerUp(50, 360, 2)}});
    Engine::runFor(0.4f);
    const float giro = std::fmod(nav->transform().eulerAngles().y - antes + 540.0f, 360.0f) - 180.0f;
    EXPECT_NEAR(giro, -4, 1e-3f) << "two drag steps to the right, by the first finger only";
}

TEST_F(Garaje, MondayResistanceUpgradeTakesTheLastCredit) {
    comprarCoche3();
    perfil.credito = 1260; // 4200 x 0.5 x 0.6
    tocar("Principal/ButtonEstadisticas");
    EXPECT_EQ(garaje.modoActual, 1);
    tocar("MenuEstadisticas/Caja/Resistencia/ButtonMejorarResistencia");
    EXPECT_EQ(coche().nivelResistencia, 1);
    EXPECT_EQ(perfil.credito, 0);
    EXPECT_EQ(guardado(), PerfilJugador::ToStringCarro(3));
    EXPECT_FALSE(activo("MenuEstadisticas/Caja/Velocidad/ButtonMejorarVelocidad")) << "no credits left";
}

TEST_F(Garaje, UpgradesAreRefusedForACarThatIsNotOwned) {
    tocar("Principal/ButtonEstadisticas");
    EXPECT_FALSE(activo("MenuEstadisticas/Caja/Resistencia/ButtonMejorarResistencia"));
    control().mejorarResistencia();
    control().mejorarVelocidad();
    control().mejorarManejo();
    EXPECT_EQ(coche().nivelResistencia + coche().nivelVelocidad + coche().nivelManejo, 0);
    EXPECT_EQ(perfil.credito, 5000);
}

TEST_F(Garaje, LockedRimCanBePreviewedNotBoughtAndBackPutsTheCommittedOneBack) {
    comprarCoche3();
    tocar("Principal/ButtonRines");
    EXPECT_EQ(garaje.modoActual, 3);
    tocar("MenuRines/Opciones/Opcion25");
    EXPECT_EQ(coche().idRin, 5) << "the car shows the locked rim";
    EXPECT_TRUE(activo("MenuRines/Controles/ButtonEquipar")) << "equip answers, to say why it refuses";
    tocar("MenuRines/Controles/ButtonEquipar");
    EXPECT_EQ(coche().idRin, 0);
    tocar("MenuRines/Opciones/Opcion25");
    atras();
    // Leaving with the preview on asks first; yes leaves the car as it was.
    tocar("MensajeConfirma/Caja/ButtonSi");
    EXPECT_EQ(garaje.modoActual, 0);
    EXPECT_EQ(coche().idRin, 0);
    EXPECT_EQ(perfil.credito, 800);
}

TEST_F(Garaje, EquipTakesCreditsThatReachThePrice) {
    comprarCoche3();
    tocar("Principal/ButtonPintura");
    struct Caso {
        int creditos;
        int color;
        int quedan;
    };
    for (const Caso& c : {Caso{99, 0, 99}, Caso{100, 3, 0}}) {
        SCOPED_TRACE(c.creditos);
        perfil.credito = c.creditos;
        tocar("MenuPintura/Opciones/Opcion3");
        EXPECT_EQ(coche().idColor, 3);
        EXPECT_EQ(global.costoEquipar, 100);
        tocar("MenuPintura/Controles/ButtonEquipar");
        if (c.color == 0) {
            atras(); // refused: nothing was bought; leave, undoing it
        }
        EXPECT_EQ(coche().idColor, c.color);
        EXPECT_EQ(perfil.credito, c.quedan);
        if (c.color == 0) tocar("Principal/ButtonPintura");
    }
    EXPECT_EQ(garaje.colorFijo, 3);
    EXPECT_EQ(guardado(), PerfilJugador::ToStringCarro(3));
    // The committed paint again: nothing pending, nothing to pay.
    tocar("MenuPintura/Opciones/Opcion3");
    EXPECT_EQ(global.costoEquipar, 0);
    EXPECT_EQ(garaje.MensajeConfirma, 0);
}

TEST_F(Garaje, NoSaveStoresAnUnpaidPreview) {
    comprarCoche3();
    coche().resitenciaActual = 10;
    tocar("Principal/ButtonPintura");
    tocar("MenuPintura/Opciones/Opcion2");
    ASSERT_EQ(coche().idColor, 2);
    // The garage clock repairs a point and saves.
    Clock::advance(perfil.velocidadMecanido + 1);
    Engine::runFor(0.5f);
    EXPECT_EQ(coche().resitenciaActual, 11);
    EXPECT_EQ(coche().idColor, 2) << "the preview stays on the car";
    EXPECT_EQ(campoGuardado(8), "0") << "idColor in the store is the committed one";
    EXPECT_EQ(campoGuardado(12), "11") << "the repair itself is stored";

    // Leaving the garage in the middle of a preview takes it off the car.
    Scenes::load("MenuPrincipal");
    Engine::runFrames(2);
    EXPECT_EQ(coche().idColor, 0);
}

TEST_F(Garaje, SwitchingSubMenuAfterDecliningNeverCommitsThePreview) {
    comprarCoche3();
    tocar("Principal/ButtonRines");
    tocar("MenuRines/Opciones/Opcion25");
    control().noEquipar();
    control().m_pintura();
    EXPECT_EQ(garaje.rinFijo, 0);
    EXPECT_EQ(coche().idRin, 0);
    Engine::runFrames(1);
    tocar("MenuPintura/Opciones/Opcion3");
    tocar("MenuPintura/Controles/ButtonEquipar");
    EXPECT_EQ(coche().idColor, 3);
    EXPECT_EQ(coche().idRin, 0);
}

TEST_F(Garaje, EquipCommitsOnlyTheItemThatWasPaidFor) {
    comprarCoche3();
    tocar("Principal/ButtonRines");
    tocar("MenuRines/Opciones/Opcion25");
    // The paint sub-menu opened without a snapshot, as the confirmation message's flow does.
    garaje.modoActual = 2;
    Engine::runFrames(1);
    tocar("MenuPintura/Opciones/Opcion3");
    tocar("MenuPintura/Controles/ButtonEquipar");
    EXPECT_EQ(coche().idColor, 3);
    EXPECT_EQ(coche().idRin, 0) << "the locked rim was never paid for";
    EXPECT_EQ(garaje.rinFijo, 0);
    EXPECT_EQ(perfil.credito, 700);
}

TEST_F(Garaje, ButtonsForNoItemOrBeyondTheTablesWriteNothing) {
    comprarCoche3();
    perfil.limiteDeRines = 10;
    tocar("Principal/ButtonRines");
    tocar("MenuRines/Opciones/Opcion35");
    EXPECT_EQ(coche().idRin, 0);
    for (int id : {-1, 40, 49, 62, 76, 88, 90}) {
        EXPECT_FALSE(botonConfigura::valido(botonConfigura::item(id))) << id;
    }
}

TEST_F(Garaje, BumperAndFinishArePricedTogetherAndCommittedTogether) {
    comprarCoche3();
    perfil.MiParaChoques[2].bloqueado = false;
    perfil.credito = 10000;
    tocar("Principal/ButtonParachoques");
    tocar("MenuParachoques/Acabado/ButtonMaterialSiguiente");
    EXPECT_EQ(coche().idMateriaParachoques, 2);
    EXPECT_EQ(global.costoEquipar, precios.materialp[2]);
    tocar("MenuParachoques/Opciones/Opcion82");
    EXPECT_EQ(global.costoEquipar, precios.parachoques[2] + precios.materialp[2]);
    const int antes = perfil.credito;
    tocar("MenuParachoques/Controles/ButtonEquipar");
    EXPECT_EQ(perfil.credito, antes - precios.parachoques[2] - precios.materialp[2]);
    EXPECT_EQ(garaje.parachoquesFijo, 2);
    EXPECT_EQ(garaje.materialParacFijo, 2);
    // Bumper 2 at level 0 upgrades for 0.6 x its price; the item keeps the level.
    const int precio = static_cast<int>(0.6f * static_cast<float>(precios.parachoques[2]));
    tocar("MenuParachoques/Controles/ButtonMejorar");
    EXPECT_EQ(perfil.MiParaChoques[2].nivel, 1);
    EXPECT_EQ(perfil.credito, antes - precios.parachoques[2] - precios.materialp[2] - precio);
    // Saved when bought: a quit right after keeps the upgrade and its price.
    EXPECT_EQ(Prefs::getInt("parachoques2nivel"), 1);
    EXPECT_EQ(Prefs::getInt("credito"), perfil.credito);
}

TEST_F(Garaje, RepairsSpendAQuickRepairOrCreditsAndGrantNoReward) {
    comprarCoche3();
    coche().resitenciaActual = 5;
    tocar("PanelReparacion/Caja/ButtonReparacionRapida");
    EXPECT_EQ(coche().resitenciaActual, 20);
    EXPECT_FLOAT_EQ(perfil.reparacionRapida, 2);

    coche().resitenciaActual = 5;
    perfil.credito = 1000;
    const std::string nivelAntes = PerfilJugador::ToStringNivel(0);
    tocar("PanelReparacion/Caja/ButtonRepararCreditos");
    EXPECT_EQ(coche().resitenciaActual, 20);
    EXPECT_EQ(perfil.credito, 0);
    EXPECT_EQ(PerfilJugador::ToStringNivel(0), nivelAntes) << "a repair is no level reward";
    EXPECT_EQ(Prefs::getInt("credito"), 0);

    // With no whole quick repair the tap opens the repair menu instead.
    perfil.reparacionRapida = 0.99f;
    coche().resitenciaActual = 5;
    tocar("PanelReparacion/Caja/ButtonReparacionRapida");
    EXPECT_EQ(coche().resitenciaActual, 5);
    EXPECT_TRUE(garaje.menuReparacionVisible);
    tocar("MenuReparar/Caja/ButtonCerrar");
    EXPECT_FALSE(garaje.menuReparacionVisible);

    // A car at full life is not repaired for credits or a quick repair.
    coche().resitenciaActual = 20;
    perfil.credito = 5000;
    perfil.reparacionRapida = 2;
    Engine::runFrames(1);
    EXPECT_FALSE(activo("PanelReparacion/Caja/ButtonRepararCreditos"));
    EXPECT_FALSE(activo("PanelReparacion/Caja/ButtonReparacionRapida"));
    objeto("Reparaciones")->getComponent<reparacionRapida>()->repararConCreditos();
    objeto("Reparaciones")->getComponent<reparacionRapida>()->repararRapido();
    EXPECT_EQ(perfil.credito, 5000);
    EXPECT_FLOAT_EQ(perfil.reparacionRapida, 2);
}

TEST_F(Garaje, PlayTakesTheCarWithItsLooksIntoTheStoryRace) {
    comprarCoche3();
    tocar("Principal/ButtonPintura");
    tocar("MenuPintura/Opciones/Opcion3");
    tocar("MenuPintura/Controles/ButtonEquipar");
    atras();
    tocar("Principal/ButtonJugar");
    Engine::runFrames(3);
    EXPECT_EQ(perfil.modeloCarro, 3);
    EXPECT_EQ(global.modoJuego, ModoJuego::Historia);
    // Play opens level selection; the level's start opens its race.
    ASSERT_EQ(Scenes::activeName(), "MenuSeleccionNivel");
    ASSERT_TRUE(mnivel::elegirNivel(0));
    Scenes::load(mnivel::escenaParaIniciar(0));
    Engine::runFrames(3);
    const carro* jugador = nullptr;
    for (GameObject* o : Engine::objects())
        if (!o->isDestroyed())
            if (auto* c = o->getComponent<carro>();
                c && !c->oponentePiques && o->transform().find("carroceria"))
                jugador = c;
    ASSERT_TRUE(jugador);
    EXPECT_EQ(jugador->id, 3);
    auto* cuerpo = jugador->transform().find("carroceria")->gameObject()->getComponent<MeshRenderer>();
    bool pintado = false;
    for (const Material& m : cuerpo->materials)
        pintado |= m.name.find("carroseria") != std::string::npos &&
                   m.getColor("_BaseColor") == global.colorPintura[3];
    EXPECT_TRUE(pintado) << "the race shows the paint bought in the garage";
}

// The bumper mounted on the stand's car ("" when none).
std::string defensaEnElSoporte() {
    GameObject* modelo = objeto("Soporte")->getComponent<NavegarCarros>()->carroActual.get();
    if (!modelo) return "";
    for (parachoques* p : modelo->getComponentsInChildren<parachoques>())
        if (GameObject* m = p->tmp.get(); m && !m->isDestroyed()) return m->name;
    return "";
}

TEST_F(Garaje, TheBumperPreviewFollowsTheLastBumperTapped) {
    EXPECT_EQ(global.estado, "menuCarro") << "the screen's own start-up word is not the last one";
    comprarCoche3();
    perfil.MiParaChoques[1].bloqueado = perfil.MiParaChoques[2].bloqueado = false;
    tocar("Principal/ButtonParachoques");
    tocar("MenuParachoques/Opciones/Opcion81");
    EXPECT_EQ(defensaEnElSoporte(), "skinParachoque2");
    // The second tap comes while the first preview is still on.
    tocar("MenuParachoques/Opciones/Opcion82");
    EXPECT_EQ(coche().idParachoques, 2);
    EXPECT_EQ(defensaEnElSoporte(), "skinParachoque3");
}

std::string aviso() {
    return garaje.avisoVisible() ? garaje.aviso : "";
}

TEST_F(Garaje, EquipThatCannotBuyPutsTheCommittedItemBackAndSaysWhy) {
    struct Caso {
        const char* subMenu;
        const char* opcion;
        int creditos;
        int registroCarro::*campo;
        std::string porque;
    };
    const Caso casos[] = {
        {"Pintura", "MenuPintura/Opciones/Opcion3", 99, &registroCarro::idColor,
         textosMenu::texto("faltanCreditos")},
        {"Rines", "MenuRines/Opciones/Opcion25", 90000, &registroCarro::idRin,
         textosMenu::texto("bloqueadoHistoria")},
        {"Nitro", "MenuNitro/Opciones/Opcion71", 90000, &registroCarro::idNitro,
         textosMenu::texto("desbloqueaNivel") + " 4"},
    };
    comprarCoche3();
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.opcion);
        perfil.credito = c.creditos;
        tocar(std::string("Principal/Button") + c.subMenu);
        tocar(c.opcion);
        ASSERT_NE(coche().*c.campo, 0) << "previewed";
        if (c.creditos == 90000) {
            EXPECT_EQ(aviso(), c.porque) << "a locked item says how it is won";
        }
        tocar(std::string("Menu") + c.subMenu + "/Controles/ButtonEquipar");
        EXPECT_EQ(coche().*c.campo, 0) << "the committed item is back on the car";
        EXPECT_EQ(perfil.credito, c.creditos);
        EXPECT_EQ(aviso(), c.porque);
        EXPECT_EQ(garaje.MensajeConfirma, 0) << "nothing is left to confirm";
        atras();
        EXPECT_EQ(garaje.modoActual, 0);
    }
}

TEST_F(Garaje, LeavingASubMenuWithAnUnpaidPreviewAsksFirst) {
    struct Caso {
        const char* respuesta; // a button of the question, or "" for the back key
        int modo;
        int color;
    };
    comprarCoche3();
    for (const Caso& c : {Caso{"ButtonSi", 0, 0}, Caso{"ButtonNo", 2, 3}, Caso{"", 2, 3}}) {
        SCOPED_TRACE(c.respuesta);
        tocar("Principal/ButtonPintura");
        tocar("MenuPintura/Opciones/Opcion3");
        atras();
        EXPECT_EQ(garaje.MensajeConfirma, 2);
        EXPECT_EQ(garaje.modoActual, 2) << "the question comes before leaving";
        EXPECT_EQ(coche().idColor, 3);
        if (*c.respuesta)
            tocar(std::string("MensajeConfirma/Caja/") + c.respuesta);
        else
            atras();
        EXPECT_EQ(garaje.MensajeConfirma, 0);
        EXPECT_EQ(garaje.modoActual, c.modo);
        EXPECT_EQ(coche().idColor, c.color);
        if (garaje.modoActual != 0) {
            // The kept preview can still be paid for.
            tocar("MenuPintura/Controles/ButtonEquipar");
            EXPECT_EQ(garaje.colorFijo, 3);
            garaje.colorFijo = coche().idColor = 0;
            atras();
        }
        EXPECT_EQ(garaje.modoActual, 0);
    }
    EXPECT_EQ(perfil.credito, 800 - 2 * precios.pintura[3]);
}

TEST_F(Garaje, ATapThatDoesNothingSaysWhy) {
    struct Caso {
        const char* boton;
        std::function<void()> preparar;
        std::string porque;
    };
    const Caso casos[] = {
        {"Principal/ButtonPintura", [] {}, textosMenu::texto("compraPrimero")},
        {"PanelReparacion/Caja/ButtonReparacionRapida", [] {}, textosMenu::texto("compraPrimero")},
        {"PanelReparacion/Caja/ButtonReparacionRapida", [] { perfil.MiCarro[3].bloqueado = false; },
         textosMenu::texto("sinDano")},
        {"Principal/ButtonJugar",
         [] {
             perfil.MiCarro[3].bloqueado = false;
             perfil.MiCarro[3].resitenciaActual = 0;
         },
         textosMenu::texto("repararPrimero")},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.boton);
        perfil.MiCarro[3].bloqueado = true;
        perfil.MiCarro[3].resitenciaActual = 20;
        garaje.aviso.clear();
        c.preparar();
        tocar(c.boton);
        EXPECT_EQ(aviso(), c.porque);
        EXPECT_EQ(garaje.modoActual, 0);
        EXPECT_EQ(garaje.mensajeCompra, 0);
        EXPECT_FALSE(garaje.menuReparacionVisible);
    }
    // The notice goes after a few seconds, and does not come back with the next visit.
    Engine::runFor(3.5f);
    EXPECT_EQ(aviso(), "");
    tocar("Principal/ButtonJugar");
    ASSERT_NE(aviso(), "");
    Scenes::load("MenuCarro");
    Engine::runFrames(3);
    EXPECT_EQ(aviso(), "");
}

TEST_F(Garaje, TheStandNamesTheCarSaysWhetherItIsOwnedAndComparesItWithTheCarDriven) {
    auto texto = [this](const std::string& ruta) {
        Engine::runFrames(1);
        return objeto("Canvas/" + ruta)->getComponent<Label>()->text;
    };
    auto visible = [this] {
        Engine::runFrames(1);
        return objeto("Canvas/Comparacion")->getComponent<CanvasGroup>()->alpha > 0;
    };
    EXPECT_EQ(texto("NombreCarro/Texto"),
              EstadoGaraje::nombreCarro(3) + "  ·  " + textosMenu::texto("enVenta"));
    EXPECT_FALSE(visible()) << "no car of the player's to compare with";
    comprarCoche3();
    EXPECT_EQ(texto("NombreCarro/Texto"),
              EstadoGaraje::nombreCarro(3) + "  ·  " + textosMenu::texto("propio"));
    EXPECT_FALSE(visible()) << "the car driven is the one on the stand";
    tocar("Principal/ButtonSiguienteCarro");
    ASSERT_EQ(garaje.idCarroActual(), 5);
    EXPECT_TRUE(visible());
    const int vida = costo::vidaMaxima(perfil.MiCarro[5]) - costo::vidaMaxima(perfil.MiCarro[3]);
    const std::string signo = vida > 0 ? "+" : "";
    EXPECT_EQ(texto("Comparacion/Caja/Vida/Valor"), std::to_string(costo::vidaMaxima(perfil.MiCarro[5])) +
                                                        "  (" + signo + std::to_string(vida) + ")");
    // Every listed model has a name of its own.
    std::set<std::string> nombres;
    for (int id : EstadoGaraje::idsConModelo()) nombres.insert(EstadoGaraje::nombreCarro(id));
    EXPECT_EQ(nombres.size(), EstadoGaraje::idsConModelo().size());
    EXPECT_FALSE(nombres.contains(""));
}

TEST_F(Garaje, AfterARestartTheGarageOpensOnTheCarLastPlayed) {
    perfil.credito = 90000;
    tocar("Principal/ButtonSiguienteCarro");
    tocar("Principal/ButtonJugar");
    tocar("MenuCompra/Caja/menuCompra_buttonComprar");
    tocar("Principal/ButtonJugar");
    ASSERT_EQ(perfil.modeloCarro, 5);
    // A new process on the same store, with no race ended in between.
    Engine::reset();
    restablecerTodo();
    abrir();
    EXPECT_EQ(garaje.idCarroActual(), 5);
    EXPECT_FALSE(perfil.MiCarro[5].bloqueado);
}

// The garage in a real window: a car for sale shows its padlock and price panel in gold
// (padlock, coin), an owned car shows neither.
class GarajeVentana : public ::testing::Test {
protected:
    FreshGame fresco;
    SdlBackend* ventana = nullptr;

    void SetUp() override {
        Engine::reset();
        // Saved before the window exists, because TearDown also runs after a skip and would
        // otherwise restore a size of zero.
        pantallaAntes = Draw2D::screenSize();
        Clock::fixDayOfWeek(1);
        std::string error;
        auto b = SdlBackend::create(ventanaDePrueba(640, 360), error);
        if (!b) GTEST_SKIP() << "no GL context can be made on this machine: " << error;
        // Keeps a plain pointer before ownership moves to the engine; it is valid only while the
        // engine holds this backend.
        ventana = b.get();
        // The pixel counts read the last drawn frame, so the backend must be told to keep it.
        ventana->keepFrames(true);
        Engine::setBackend(std::move(b));
        registerGameScenes();
        Scenes::load("MenuCarro");
        Engine::runFrames(10);
    }
    // The window leaves its size as the screen size; the headless tests after expect theirs.
    void TearDown() override {
        Engine::reset();
        Draw2D::setScreenSize(pantallaAntes);
    }
    Vec2 pantallaAntes{};

    // Pixels of padlock or coin gold inside an element's rectangle.
    int dorados(const std::string& ruta) {
        const Rect r = objeto("Canvas/" + ruta)->getComponent<RectTransform>()->screenRect();
        const auto& f = ventana->lastFrame();
        // The frame is one run of bytes, four to a pixel, in rows as wide as the drawable area;
        // the rectangle has to lie inside it.
        const int w = ventana->drawableWidth();
        int n = 0;
        for (int y = static_cast<int>(r.y); y < static_cast<int>(r.y + r.h); ++y)
            for (int x = static_cast<int>(r.x); x < static_cast<int>(r.x + r.w); ++x) {
                const std::size_t i = (static_cast<std::size_t>(y) * w + x) * 4;
                // Gold means high first and second channels with a low third: 220, 170, 60 counts,
                // white fails on the third, and 180, 120, 100 fails because 180 is not above 100 +
                // 90. The comparison adds 1 or 0.
                n += f[i] > 170 && f[i + 1] > 100 && f[i + 2] < 110 && f[i] > f[i + 2] + 90;
            }
        return n;
    }
};

TEST_F(GarajeVentana, LockedCarShowsPadlockAndPriceOwnedCarNeither) {
    ASSERT_TRUE(perfil.MiCarro[3].bloqueado);
    EXPECT_GT(dorados("Principal/CandadoCarro"), 400);
    EXPECT_GT(dorados("Principal/PanelPrecio"), 100);

    perfil.MiCarro[3].bloqueado = false;
    objeto("Soporte")->sendMessage(mensajes::ActualizarUI);
    Engine::runFrames(3);
    EXPECT_EQ(dorados("Principal/CandadoCarro"), 0);
    EXPECT_EQ(dorados("Principal/PanelPrecio"), 0);
}

} // namespace
