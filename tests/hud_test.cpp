// The race screen's HUD, cameras and end-of-race menus, read back as interface state.
#include "scenes/HudCarrera.h"

#include "estado/PerfilJugador.h"
#include "estado/variablesGolbales.h"
#include "levels/Nivel.h"
#include "localisation/ActualizarTexto.h"
#include "platform/backends/Headless.h"
#include "platform/core/Engine.h"
#include "platform/core/Scene.h"
#include "platform/core/Time.h"
#include "platform/input/Actions.h"
#include "platform/render/Render.h"
#include "platform/services/Prefs.h"
#include "platform/ui/Ui.h"
#include "race/barraDinamica.h"
#include "race/carro.h"
#include "race/juego.h"
#include "race/manejarCamara.h"
#include "race/menuFinJuegoArcade.h"
#include "scenes/Escenas.h"
#include "support.h"
#include "tools/sesionCarrera.h"

#include <gtest/gtest.h>

#include "estado/Carrera.h"
#include "estado/Global.h"
#include "estado/NivelEnCurso.h"
#include "estado/Perfil.h"
#include "estado/Precios.h"
#include <algorithm>
#include <string>

namespace {

GameObject* objeto(const std::string& ruta) {
    return objetoEnRuta(ruta);
}

// Gives null both when no object sits at the path and when the object has no T, so a test asserts
// the pointer before reading through it wherever a missing piece should fail cleanly.
template <class T> T* en(const std::string& ruta) {
    GameObject* o = objeto(ruta);
    return o ? o->getComponent<T>() : nullptr;
}

// The middle of an element on screen, where a finger would tap it.
Vec2 centroDe(const std::string& ruta) {
    // The path must name an element that exists, since the result is dereferenced at once. The
    // rect holds a corner and a size, so x 100 with width 40 gives a tap at 120.
    const Rect r = en<RectTransform>(ruta)->screenRect();
    return {r.x + r.w / 2, r.y + r.h / 2};
}

// The HUD alone, over no race: the test sets the race state the HUD reads.
class HudSolo : public ::testing::Test {
protected:
    FreshGame game;
    HudSolo() {
        Engine::reset();
        registerGameScenes();
        Scenes::add("hudSolo", [](Scene& s) { construirHudCarrera(s); });
        Scenes::load("hudSolo");
        perfil.juegoActivo = true;
        Engine::step();
    }
    ~HudSolo() override { Engine::reset(); }
};

TEST_F(HudSolo, LifeBarFillsAndColoursByTheLifeLeft) {
    global.modoJuego = ModoJuego::Arcade;
    struct Caso {
        int vida;
        float fill;
        Color color;
    };
    const Caso casos[] = {
        {100, 1, {0, 1, 0, 1}},      {60, 0.6f, {0, 1, 0, 1}}, {40, 0.4f, {0.6f, 1, 0, 1}},
        {20, 0.2f, {0.8f, 0, 0, 1}}, {-5, 0, {1, 0, 0, 1}},
    };
    auto* barra = en<Image>("Canvas/Vida/FondoBarra/BarraVida");
    ASSERT_TRUE(barra);
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.vida);
        carrera.vidaBase = 100;
        carrera.vida = c.vida;
        Engine::step();
        EXPECT_NEAR(barra->fillAmount(), c.fill, 1e-5f);
        EXPECT_NEAR(barra->color.r, c.color.r, 1e-5f);
        EXPECT_NEAR(barra->color.g, c.color.g, 1e-5f);
        EXPECT_EQ(barra->color.b, 0);
        EXPECT_EQ(barra->color.a, 1);
    }
}

TEST_F(HudSolo, HitFlashIsOpaqueAtTheHitAndGoneThreeSecondsLater) {
    auto* choque = en<Image>("Canvas/EfectoChoque");
    auto* nitro = en<Image>("Canvas/EfectoNitro");
    ASSERT_TRUE(choque && nitro);
    EXPECT_EQ(Ui::effectiveAlpha(*choque), 0) << "overlays start clear";

    carrera.tiempo = 10;
    carrera.tiempoEfectoChoque = carrera.tiempo + 3;
    carrera.tiempoEfectoNitro = carrera.tiempo + 3;
    Engine::step();
    EXPECT_NEAR(choque->color.a, 1.62f, 1e-4f);
    EXPECT_EQ(Ui::effectiveAlpha(*choque), 1);

    carrera.tiempo = 12.9f;
    Engine::step();
    EXPECT_NEAR(choque->color.a, 0.054f, 1e-4f);
    EXPECT_NEAR(nitro->color.a, 0.054f, 1e-4f);

    // At the end the hit flash is gone; the nitro flash keeps its last, faint value.
    carrera.tiempo = 13;
    Engine::step();
    EXPECT_EQ(choque->color.a, 0);
    EXPECT_NEAR(nitro->color.a, 0.054f, 1e-4f);

    // The bumper takes the hit: no flash at all.
    carrera.tiempoEfectoChoque = carrera.tiempo + 3;
    carrera.paraChoquesActivo = true;
    Engine::step();
    EXPECT_EQ(choque->color.a, 0);
}

TEST_F(HudSolo, PowerUpSlotsShowTheirContentAndLockedSlotsTheirPadlock) {
    carrera.poderes = {1, 2, 7, 3};
    perfil.maximoPoderes = 3;
    Engine::step();
    const char* esperado[] = {"slot_nitro", "slot_parachoques", "slot_vacio", "slot_vacio"};
    for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        const std::string ranura = "Canvas/Poderes/ButtonPoder" + std::to_string(i);
        EXPECT_EQ(en<Image>(ranura)->picture, esperado[i]);
        const bool bloqueada = i == 3;
        EXPECT_EQ(en<Image>(ranura + "/Candado")->enabled, bloqueada);
        EXPECT_EQ(en<Button>(ranura)->isInteractable(), !bloqueada);
    }
}

TEST(MenuFinJuegoArcade, TimeReadsMinutesSecondsAndMilliseconds) {
    struct Caso {
        float segundos;
        const char* texto;
    };
    // The last field is padded to two digits, not three: 4 ms reads 04 and 250 ms reads 250. As a
    // float 65.004 lies slightly below its decimal value, so cutting off the fraction instead of
    // rounding would give 03.
    const Caso casos[] = {{5.25f, "00:05:250"}, {65.004f, "01:05:04"}, {75.5f, "01:15:500"}, {0, "00:00:00"}};
    for (const Caso& c : casos) EXPECT_EQ(menuFinJuegoArcade::formatoTiempo(c.segundos), c.texto);
}

// The HUD on a real race screen, with the director and the car.
class HudCarrera : public ::testing::Test {
protected:
    FreshGame game;
    HudCarrera() {
        Engine::reset();
        registerGameScenes();
    }
    ~HudCarrera() override { Engine::reset(); }
    void TearDown() override { todoMensajeTuvoReceptor(); }
    void empezar(const std::string& escena, int modo, int nivel) {
        std::string error;
        ASSERT_TRUE(sesionCarrera::preparar(escena, modo, nivel, error)) << error;
        headless = &Engine::useHeadless(1.0f / 60);
        Engine::runFrames(3);
    }
    void tocar(Vec2 p) {
        headless->script({{0.0f, InputEvent::tap(p.x, p.y)}});
        Engine::runFrames(2);
    }
    HeadlessBackend* headless = nullptr;
};

TEST_F(HudCarrera, CameraButtonCyclesTheTwoViews) {
    empezar("autopista", 2, 81);
    auto* cam = en<Camera>("Main Camera");
    ASSERT_TRUE(cam);
    EXPECT_EQ(carrera.modoCamara, 0);
    EXPECT_EQ(cam->transform().position(), (Vec3{-14, 5, -0.5f}));
    EXPECT_EQ(cam->fieldOfView, 30);

    tocar(centroDe("Canvas/ButtonCamara"));
    EXPECT_EQ(carrera.modoCamara, 1);
    // The second view rises behind the car, looking down the road the traffic comes along.
    EXPECT_EQ(cam->transform().position(), (Vec3{-17, 11, 0}));
    EXPECT_EQ(cam->fieldOfView, 40);
    EXPECT_GT(cam->transform().forward().x, 0.8f);

    tocar(centroDe("Canvas/ButtonCamara"));
    EXPECT_EQ(carrera.modoCamara, 0);
    EXPECT_EQ(cam->transform().position(), (Vec3{-14, 5, -0.5f}));
}

// Once the race stops, paused or over, the bar still shows the life left, not a full bar.
TEST_F(HudCarrera, LifeBarKeepsTheLifeLeftWhenTheRaceStops) {
    struct Caso {
        int modo, nivel, vida;
        bool estrellar;
    };
    for (const Caso c : {Caso{0, 81, 0, true}, Caso{2, 82, 0, true}, Caso{2, 81, 7, false}}) {
        SCOPED_TRACE(std::to_string(c.modo) + (c.estrellar ? " game over" : " paused"));
        restablecerTodo();
        Engine::reset();
        registerGameScenes();
        empezar("autopista", c.modo, c.nivel);
        carrera.vida = c.vida;
        if (c.estrellar) {
            Engine::runFor(0.5f);
            ASSERT_TRUE(carrera.finJuego);
        } else {
            juego::director()->pausa();
            Engine::runFrames(2);
        }
        ASSERT_FALSE(perfil.juegoActivo);
        auto* barra = en<Image>("Canvas/Vida/FondoBarra/BarraVida");
        ASSERT_TRUE(barra);
        EXPECT_NEAR(barra->fillAmount(), static_cast<float>(c.vida) / static_cast<float>(carrera.vidaBase),
                    1e-5f);
    }
}

// A keyed label read only at construction would show the screen before's figures until its
// first refresh half a second later.
TEST_F(HudCarrera, LabelsShowTheirValueFromTheFirstFrame) {
    std::string error;
    ASSERT_TRUE(sesionCarrera::preparar("MenuPrincipal", std::nullopt, std::nullopt, error)) << error;
    ASSERT_GT(perfil.credito, 0);
    EXPECT_EQ(en<Label>("Canvas/Creditos/Cuenta/Texto")->text, std::to_string(perfil.credito));

    // What an earlier race left behind.
    carrera.recorrido = 777;
    carrera.velocidadActual = 40;
    ASSERT_TRUE(sesionCarrera::preparar("autopista", 1, 0, error)) << error;
    Engine::step();
    ASSERT_NE(carrera.recorrido, 777);
    for (const char* ruta : {"Canvas/Marcador/Distancia/Texto", "Canvas/Marcador/Velocidad/Texto"}) {
        SCOPED_TRACE(ruta);
        const auto* a = en<ActualizarTexto>(ruta);
        ASSERT_TRUE(a);
        EXPECT_EQ(a->texto->text, ActualizarTexto::textoDe(a->tipo).value_or("?"));
    }
}

TEST_F(HudCarrera, PauseButtonOpensAPanelThatHoldsTapsUntilContinue) {
    empezar("autopista", 2, 81);
    const int carril = carrera.miCarril;
    tocar(centroDe("Canvas/ButtonPausaJuego"));
    ASSERT_FALSE(perfil.juegoActivo);
    ASSERT_TRUE(GameObject::find("PausaMenu"));
    Engine::runFor(0.5f);
    EXPECT_EQ(Ui::groupState(*objeto("Canvas/PausaMenu/Panel/Caja")).alpha, 1);

    // The panel's backdrop covers the lane areas.
    tocar({100, 400});
    tocar({1180, 400});
    EXPECT_EQ(carrera.miCarril, carril);

    tocar(centroDe("Canvas/PausaMenu/Panel/Caja/ButtonContinuarJuego"));
    EXPECT_TRUE(perfil.juegoActivo);
    EXPECT_FALSE(GameObject::find("PausaMenu"));
    tocar({1180, 400});
    EXPECT_EQ(carrera.miCarril, carril + 1) << "the right half of the screen moves the car right";
}

// The keyboard reaches the slots as a finger does: 1 to 4 by position, Space the first slot
// that holds something; the keys are written on the slots only while the keyboard is in use.
TEST_F(HudCarrera, NumberKeysAndSpaceUseTheSlotsWithKeyHints) {
    empezar("autopista", 2, 81);
    perfil.maximoPoderes = 3;
    struct Caso {
        Key tecla;
        std::vector<int> antes, despues;
    };
    const Caso casos[] = {
        {Key::Digit2, {2, 3, 2, 0}, {2, 0, 2, 0}}, // a repair in slot 1
        {Key::Digit1, {0, 2, 0, 0}, {0, 2, 0, 0}}, // an empty slot does nothing
        {Key::Digit4, {0, 0, 0, 3}, {0, 0, 0, 3}}, // a padlocked slot neither
        {Key::Space, {0, 0, 3, 1}, {0, 0, 0, 1}},  {Key::Space, {0, 0, 0, 3}, {0, 0, 0, 3}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(std::string(keyName(c.tecla)) + " on " + ::testing::PrintToString(c.antes));
        carrera.poderes = c.antes;
        headless->script({{0.0f, InputEvent::press(c.tecla)}});
        Engine::runFrames(2);
        EXPECT_EQ(carrera.poderes, c.despues);
    }
    auto pista = [](int i) {
        return en<Label>("Canvas/Poderes/ButtonPoder" + std::to_string(i) + "/Tecla/Texto");
    };
    carrera.poderes = {0, 2, 2, 0};
    Engine::runFrames(1);
    EXPECT_TRUE(pista(0)->enabled);
    EXPECT_EQ(pista(0)->text, "1");
    EXPECT_EQ(pista(1)->text, "2 / Space");
    EXPECT_FALSE(pista(3)->enabled) << "a padlocked slot has no key";
    tocar({1180, 400});
    EXPECT_FALSE(pista(0)->enabled) << "a finger on the screen hides the keys";
}

// The light frame that tells the player's car from traffic of its colour stays round it as it
// changes lane.
TEST_F(HudCarrera, PlayersCarKeepsItsFrameAcrossLanes) {
    empezar("autopista", 2, 81);
    GameObject* marca = objeto("MarcaJugador");
    ASSERT_TRUE(marca);
    ASSERT_TRUE(marca->getComponent<MeshRenderer>());
    const GameObject* coche = juego::director()->jugador.get();
    ASSERT_TRUE(coche);
    for (const char* lado : {"moverDerecha", "moverIzquierda", "moverIzquierda"}) {
        SCOPED_TRACE(lado);
        callOperation(*juego::director(), lado);
        Engine::runFor(1.0f);
        const Vec3 a = marca->transform().position(), b = coche->transform().position();
        EXPECT_NEAR(a.x, b.x, 1e-4f);
        EXPECT_NEAR(a.z, b.z, 1e-4f);
        EXPECT_NEAR(a.y, b.y + 0.03f, 1e-4f);
    }
}

// The first story race explains the lanes, the power-ups and its objectives, one hint after
// another, and never again once the store says they were seen; other races never do.
TEST_F(HudCarrera, FirstStoryRaceShowsItsHintsOnce) {
    perfil.miIdioma = 1;
    auto mostradas = [](int modo, int nivel) {
        restablecerTodo();
        Engine::reset();
        registerGameScenes();
        std::string error;
        EXPECT_TRUE(sesionCarrera::preparar("autopista", modo, nivel, error)) << error;
        std::vector<std::string> vistas;
        for (int i = 0; i < 16; ++i) {
            Engine::runFor(1.0f);
            GameObject* o = objeto("Canvas/Pistas");
            if (!o || o->getComponent<CanvasGroup>()->alpha < 1) continue;
            const std::string t = en<Label>("Canvas/Pistas/Texto")->text;
            if (vistas.empty() || vistas.back() != t) vistas.push_back(t);
        }
        return vistas;
    };
    EXPECT_TRUE(mostradas(2, 81).empty()) << "arcade";
    EXPECT_TRUE(mostradas(1, 1).empty()) << "a later level";
    EXPECT_EQ(Prefs::getInt("pistasVistas", 0), 0);
    const std::vector<std::string> vistas = mostradas(1, 0);
    ASSERT_EQ(vistas.size(), 3u);
    EXPECT_EQ(vistas[0].rfind("Change lane: tap the left or right half", 0), 0u) << vistas[0];
    EXPECT_NE(vistas[1].find("keys 1–4 or Space"), std::string::npos) << vistas[1];
    EXPECT_EQ(vistas[2], "Objectives: " + nivelEnCurso.objetivo1 + " · " + nivelEnCurso.objetivo2);
    EXPECT_EQ(Prefs::getInt("pistasVistas", 0), 1);
    EXPECT_TRUE(mostradas(1, 0).empty()) << "seen once";
}

// A gamepad works the race through the same buttons a finger does: an empty slot does
// nothing, a full one is used, Start pauses and resumes, the d-pad changes lane.
TEST_F(HudCarrera, GamepadButtonsWorkTheSlotsThePauseAndTheLanes) {
    empezar("autopista", 2, 81);
    auto boton = [](PadButton b) {
        Actions::setPadButton(b, true);
        Engine::runFrames(1);
        Actions::setPadButton(b, false);
        Engine::runFrames(2);
    };
    carrera.poderes.assign(4, 0);
    carrera.poderes[1] = 1; // a nitro in slot 1
    boton(PadButton::A);
    EXPECT_EQ(carrera.poderesPartida, 0);
    boton(PadButton::X);
    EXPECT_EQ(carrera.poderesPartida, 1);
    EXPECT_TRUE(carrera.nitroActivo);

    const int carril = carrera.miCarril;
    boton(PadButton::DPadLeft);
    EXPECT_EQ(carrera.miCarril, carril - 1);

    boton(PadButton::Start);
    EXPECT_FALSE(perfil.juegoActivo);
    boton(PadButton::Start);
    EXPECT_TRUE(perfil.juegoActivo);
}

TEST_F(HudCarrera, CrashOpensTheResultMenuOfTheMode) {
    struct Caso {
        int modo, nivel;
        const char* menu;
    };
    for (const Caso c : {Caso{1, 0, "Resultado_Historia"}, Caso{2, 81, "Resultado_Arcade"}}) {
        SCOPED_TRACE(c.menu);
        restablecerTodo();
        Engine::reset();
        registerGameScenes();
        empezar("autopista", c.modo, c.nivel);
        carrera.vida = 0;
        Engine::runFor(0.5f);
        ASSERT_TRUE(carrera.finJuego);
        GameObject* m = GameObject::find(c.menu);
        ASSERT_TRUE(m);
        EXPECT_EQ(Ui::groupState(*m).alpha, 1);
        EXPECT_TRUE(Ui::groupState(*m).interactable);
        if (c.modo == 1) {
            // A wrecked car is offered the ways to drive again, not the next level.
            EXPECT_TRUE(objeto("Canvas/Resultado_Historia/Caja/ReparacionRapida")->activeInHierarchy());
            EXPECT_TRUE(
                objeto("Canvas/Resultado_Historia/Caja/buttonContinuarConOtroCarro")->activeInHierarchy());
            EXPECT_FALSE(
                objeto("Canvas/Resultado_Historia/Caja/ButtonHistoriaSiguienteNivel")->activeInHierarchy());
        } else {
            auto* panel = m->getComponent<menuFinJuegoArcade>();
            // The clock stops in the tick that finds the crash: the panel shows where it stopped.
            EXPECT_EQ(panel->v_textTiempo->text, menuFinJuegoArcade::formatoTiempo(carrera.tiempo));
            EXPECT_EQ(panel->v_textPuntos->text, std::to_string(carrera.puntosPartida));
        }
    }
}

// The story result says which objective was met and which missed, with the race's figures,
// and what the finish unlocked: the level's first reward once, the next level once.
TEST_F(HudCarrera, StoryResultMarksEachObjectiveAndWhatWasUnlocked) {
    struct Caso {
        int monedas;
        std::vector<std::string> lineas;
    };
    const Caso casos[] = {
        {2, {"✓ Distance 800 / 800mts", "✗ Credits 2 / 5", "★ New: Painting Available", ""}},
        {5, {"✓ Distance 800 / 800mts", "✓ Credits 5 / 5", "★ Level 1 unlocked", ""}},
        {6, {"✓ Distance 800 / 800mts", "✓ Credits 6 / 5", "", ""}},
    };
    perfil.miIdioma = 1;
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.monedas);
        Engine::reset();
        registerGameScenes();
        empezar("autopista", 1, 0);
        carrera.creditosPartida = c.monedas;
        carrera.recorrido = static_cast<float>(nivelEnCurso.distanciaEstatica) + 1;
        Engine::step();
        ASSERT_TRUE(carrera.finJuego);
        Engine::runFor(0.5f);
        for (std::size_t i = 0; i < c.lineas.size(); ++i) {
            auto* l = en<Label>("Canvas/Resultado_Historia/Objetivos/Linea" + std::to_string(i) + "/Texto");
            ASSERT_TRUE(l);
            EXPECT_EQ(l->text, c.lineas[i]) << i;
        }
    }
}

// A finish with a damaged car says that a repeat keeps the damage, and its repair repeats
// the level with the car mended; an undamaged car is not asked.
TEST_F(HudCarrera, RepeatAfterDamageSaysSoAndOffersTheRepair) {
    perfil.miIdioma = 1;
    for (const bool danado : {false, true}) {
        SCOPED_TRACE(danado ? "damaged" : "whole");
        Engine::reset();
        registerGameScenes();
        empezar("autopista", 1, 0);
        const int completa = carrera.vidaBase;
        if (danado) carrera.vida = 7;
        carrera.recorrido = static_cast<float>(nivelEnCurso.distanciaEstatica) + 1;
        Engine::step();
        ASSERT_TRUE(carrera.finJuego);
        Engine::runFor(0.5f);
        GameObject* panel = objeto("Canvas/Resultado_Historia/Danos");
        ASSERT_TRUE(panel);
        ASSERT_EQ(panel->activeInHierarchy(), danado);
        if (!danado) continue;
        EXPECT_EQ(en<Label>("Canvas/Resultado_Historia/Danos/Aviso/Texto")
                      ->text.rfind("Your car has 7 of " + std::to_string(completa) + " life left", 0),
                  0u);
        const long long credito = perfil.credito;
        tocar(centroDe("Canvas/Resultado_Historia/Danos/PagarReparacionRepetir"));
        Engine::runFrames(3);
        EXPECT_EQ(perfil.credito, credito - precios.costoReparar);
        EXPECT_FALSE(carrera.finJuego) << "the level runs again";
        EXPECT_EQ(carrera.vida, completa);
    }
}

// After a finish the next-level button takes taps only where there is a next lane race:
// levels 10 and 20 are raced on screens of their own.
TEST_F(HudCarrera, NextLevelIsOfferedOnlyWhereItLeadsToARace) {
    for (const auto& [nivel, habilitado] : {std::pair{5, true}, {9, false}, {19, false}}) {
        SCOPED_TRACE(nivel);
        restablecerTodo();
        Engine::reset();
        registerGameScenes();
        empezar("autopista", 1, nivel);
        carrera.recorrido = static_cast<float>(std::max(nivelEnCurso.distanciaEstatica, 200)) + 1;
        Engine::step();
        ASSERT_TRUE(carrera.finJuego);
        carrera.ObjetivoCompletado = true;
        perfil.MiNivel[nivel + 1].bloqueado = false;
        Engine::runFor(0.5f);
        GameObject* boton = objeto("Canvas/Resultado_Historia/Caja/ButtonHistoriaSiguienteNivel");
        ASSERT_TRUE(boton);
        EXPECT_TRUE(boton->activeInHierarchy());
        EXPECT_EQ(boton->getComponent<Button>()->interactable, habilitado);
    }
}

} // namespace
