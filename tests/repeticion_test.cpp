// A race recorded as it was played, and played again from the file.
#include "estado/Repeticiones.h"
#include "estado/VersionReglas.h"
#include "platform/backends/Headless.h"
#include "platform/core/Engine.h"
#include "platform/input/Actions.h"
#include "platform/input/Input.h"
#include "platform/ui/Ui.h"
#include "scenes/Escenas.h"
#include "support.h"
#include "tools/grabacionCarrera.h"
#include "tools/guionEntrada.h"
#include "tools/sesionCarrera.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <fstream>
#include <sstream>
#include <sys/wait.h>

namespace {

std::string resumen(const std::string& texto) {
    std::istringstream in(texto);
    std::string out;
    for (std::string l; std::getline(in, l);)
        if (l.rfind("race: ", 0) == 0) out += l + "\n";
    return out;
}

std::string leer(const std::filesystem::path& p) {
    std::ifstream in(p);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// What the frame's input holds, as a reader would see it after each frame.
std::string fotoDeEntrada() {
    std::ostringstream o;
    for (int k = 0; k < static_cast<int>(Key::Count); ++k)
        o << Input::getKey(static_cast<Key>(k)) << Input::getKeyDown(static_cast<Key>(k));
    for (const Vec2& t : Input::taps()) o << " tap " << t.x << ',' << t.y;
    for (const Pointer& p : Input::pointers())
        o << " p" << p.id << ' ' << p.position.x << ',' << p.position.y << (p.held ? 'h' : '-');
    o << " tilt " << Input::tilt().x << ',' << Input::tilt().y << ',' << Input::tilt().z;
    o << " pad " << Actions::padButton(PadButton::A) << Actions::padButton(PadButton::DPadLeft);
    for (ActionId a = 0; a < 4; ++a) o << Actions::held(a) << Actions::down(a);
    return o.str();
}

// Every kind of input reaches the replay in the frame it reached the recording, whether the
// backend gave it (keys, pointers, tilt, gamepad) or a driver injected it.
TEST(Repeticion, EachEventReplaysInTheFrameItWasSeen) {
    constexpr int cuadros = 40;
    std::vector<std::string> grabadas, repetidas;
    std::string texto;
    {
        Engine::reset();
        auto& h = Engine::useHeadless(1.0f / 60.0f);
        auto& g = GameObject::create("grabacion")->addComponent<grabacionCarrera>();
        g.cabecera.grabacion = true;
        Engine::step();
        h.script({{0.05f, InputEvent::keyDown(Key::D)},
                  {0.10f, InputEvent::keyUp(Key::D)},
                  {0.10f, InputEvent::press(Key::Left)},
                  {0.15f, InputEvent::pointerDown(100.5f, 200.25f, 2)},
                  {0.20f, InputEvent::pointerMove(140, 210, 2)},
                  {0.25f, InputEvent::pointerUp(150, 215, 2)},
                  {0.25f, InputEvent::tap(150, 215, 2)},
                  {0.30f, InputEvent::setTilt({0.4f, -0.1f, -0.9f})}});
        for (int i = 0; i < cuadros; ++i) {
            if (i == 12) Actions::setPadButton(PadButton::A, true);
            if (i == 20) Actions::setPadButton(PadButton::A, false);
            if (i == 25) Actions::inject(ActionEvent::hold(2));
            if (i == 30) Actions::inject(ActionEvent::release(2));
            Engine::step();
            grabadas.push_back(fotoDeEntrada());
        }
        texto = g.texto();
        Engine::reset();
    }
    std::string error;
    const auto guion = guionEntrada::leer(texto, error);
    ASSERT_TRUE(guion) << error << "\n" << texto;
    Engine::reset();
    Engine::useHeadless(1.0f / 60.0f);
    GameObject::create("guion")->addComponent<guionEntrada>().acciones = *guion;
    Engine::step();
    for (int i = 0; i < cuadros; ++i) {
        Engine::step();
        repetidas.push_back(fotoDeEntrada());
    }
    Engine::reset();
    for (int i = 0; i < cuadros; ++i) EXPECT_EQ(grabadas[i], repetidas[i]) << "frame " << i << "\n" << texto;
}

TEST(Repeticion, RecordedLineKindsReadAndBadOnesAreRefused) {
    struct Caso {
        std::string linea;
        std::string error; // "" when the line reads
    };
    const Caso casos[] = {
        {"1 tap 640 360", ""},
        {"1 tap 12.5 7.25 3", ""},
        {"1 tap ButtonJugar", ""},
        {"1 tilt 0.4 0 -0.9", ""},
        {"1 pad a down", ""},
        {"1 pad DPadLeft up", ""},
        {"1 action carrilderecha press", ""},
        {"1 action Acelerador hold", ""},
        {"1 tap 640", "tap at a place is X Y"},
        {"1 tap 1 2 -1", "tap at a place is X Y"},
        {"1 tap ButtonJugar 2", "unexpected '2'"},
        {"1 tilt 0.4 0", "tilt is X Y Z"},
        {"1 tilt 0.4 nan 1", "tilt is X Y Z"},
        {"1 pad z down", "pad is a gamepad button's name"},
        {"1 pad a sideways", "pad is a gamepad button's name"},
        {"1 action volar press", "action is an action's name"},
        {"1 action pausa", "action is an action's name"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.linea);
        std::string error;
        const auto guion = guionEntrada::leer(c.linea + "\n", error);
        EXPECT_EQ(guion.has_value(), c.error.empty()) << error;
        if (!c.error.empty()) {
            EXPECT_NE(error.find("line 1: " + c.error), std::string::npos) << error;
        }
    }
}

TEST(Repeticion, TopLinesSayHowTheRaceWasRacedAndReadBack) {
    guionEntrada::Cabecera c;
    c.grabacion = true;
    c.reglas = versionReglas;
    c.semilla = 18446744073709551615ull;
    c.nivel = 40;
    c.modo = 2;
    c.escena = "Ciudad";
    c.ancho = 960;
    c.alto = 540;
    c.tiempoDeCuadro = 1.0f / 60.0f;
    const std::string texto = guionEntrada::escribirCabecera(c) + "0.5 lane left\n";
    const auto leida = guionEntrada::leerCabecera(texto);
    EXPECT_TRUE(leida.grabacion);
    EXPECT_EQ(leida.reglas, c.reglas);
    EXPECT_EQ(leida.semilla, c.semilla);
    EXPECT_EQ(leida.nivel, c.nivel);
    EXPECT_EQ(leida.modo, c.modo);
    EXPECT_EQ(leida.escena, c.escena);
    EXPECT_EQ(leida.ancho, c.ancho);
    EXPECT_EQ(leida.alto, c.alto);
    EXPECT_EQ(leida.tiempoDeCuadro, c.tiempoDeCuadro) << "the same float, or the frames drift";
    std::string error;
    EXPECT_TRUE(guionEntrada::leer(texto, error)) << error;
    EXPECT_FALSE(guionEntrada::leerCabecera("# seed 4\n0 lane left\n").grabacion)
        << "a hand-written script's comments are only comments";
}

// The summary of a recorded run and of its replay are the same line, whichever drove it and
// wherever it ran.
TEST(Repeticion, ReplayOfARecordedRunGivesTheSameSummary) {
    TempDir dir;
    std::ofstream(dir / "guion.txt") << "0.5 key A\n1.5 down D\n1.6 up D\n2.5 lane right\n3 slot 0\n"
                                        "4 tap ButtonPausaJuego\n5 key Escape\n";
    struct Caso {
        const char* nombre;
        std::string graba;
        // What the run's limits were, which are the command line's and not the recording's.
        std::string limites;
        std::string antes;
    };
    const Caso casos[] = {
        {"driver, story", "--headless --level 7 --mode 1 --seed 5 --autoplay", "", ""},
        {"driver, arcade", "--headless --level 84 --mode 2 --seed 3 --autoplay", "", ""},
        {"script of keys and taps",
         "--headless --level 2 --mode 1 --seed 2 --input " + (dir / "guion.txt").string(),
         " --max-seconds 20", ""},
        {"offscreen window", "--window 320x180 --level 33 --mode 1 --seed 5 --autoplay", " --frames 900",
         "SDL_VIDEODRIVER=offscreen "},
    };
    int n = 0;
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        const std::string archivo = (dir / ("r" + std::to_string(n) + ".txt")).string();
        const std::string datos = " --data-dir " + (dir / ("a" + std::to_string(n))).string();
        const std::string otros = " --data-dir " + (dir / ("b" + std::to_string(n++))).string();
        const Salida grabada =
            ejecutar(c.graba + c.limites + " --record " + archivo + datos, "", true, c.antes);
        ASSERT_EQ(grabada.codigo, 0) << grabada.texto;
        ASSERT_NE(resumen(grabada.texto), "") << grabada.texto;
        const std::string extra = c.limites;
        const Salida repetida = ejecutar("--headless --input " + archivo + extra + otros);
        ASSERT_EQ(repetida.codigo, 0) << repetida.texto;
        EXPECT_EQ(resumen(repetida.texto), resumen(grabada.texto)) << leer(archivo);
        if (!c.antes.empty()) {
            const Salida enVentana = ejecutar("--input " + archivo + extra + otros + "v", "", true, c.antes);
            EXPECT_EQ(resumen(enVentana.texto), resumen(grabada.texto)) << enVentana.texto;
        }
    }
}

TEST(Repeticion, AReplayOfOtherRulesIsRefused) {
    TempDir dir;
    const std::string archivo = (dir / "vieja.txt").string();
    std::ofstream(archivo) << "# carril replay\n# rules " << versionReglas - 1
                           << "\n# seed 1\n# level 0\n# mode 1\n1 lane left\n";
    const Salida s = ejecutar("--headless --input " + archivo + " --data-dir " + (dir / "d").string());
    EXPECT_EQ(s.codigo, 2);
    EXPECT_NE(s.texto.find("recorded with the race rules of version " + std::to_string(versionReglas - 1)),
              std::string::npos)
        << s.texto;
    EXPECT_EQ(resumen(s.texto), "") << "nothing is raced";
}

} // namespace

namespace {

// The result screen's button keeps the race in the data folder with the profile it started
// from; that replay races the same even after the race changed the profile.
TEST(Repeticion, SaveReplayKeepsTheRaceAndTheProfileItStartedFrom) {
    TempDir dir;
    const std::string d = " --data-dir " + (dir / "datos").string();
    // Both races end in a crash well before the tap (29 s the first time).
    std::ofstream(dir / "guardar.txt") << "40 tap ButtonGuardarRepeticion\n";
    const std::string carrera = "--headless --level 33 --mode 1 --seed 5 --autoplay --frames 2700 --input " +
                                (dir / "guardar.txt").string();
    std::vector<std::string> resumenes;
    for (int vez = 0; vez < 2; ++vez) {
        const Salida s = ejecutar(carrera + d);
        ASSERT_EQ(s.codigo, 0) << s.texto;
        resumenes.push_back(resumen(s.texto));
    }
    std::vector<std::filesystem::path> guiones;
    for (const auto& e : std::filesystem::directory_iterator(dir / "datos" / "replays"))
        if (e.path().extension() == ".txt") guiones.push_back(e.path());
    ASSERT_EQ(guiones.size(), 2u) << "one file a race, even within the same second";
    // In saving order: a second save within the same second gets "-2" after the date.
    std::sort(guiones.begin(), guiones.end(), [](const auto& a, const auto& b) {
        return std::pair(a.string().size(), a.string()) < std::pair(b.string().size(), b.string());
    });
    for (std::size_t i = 0; i < guiones.size(); ++i) {
        SCOPED_TRACE(guiones[i].filename().string());
        EXPECT_EQ(guiones[i].filename().string().rfind("nivel33-", 0), 0u);
        const auto viendo = dir / ("viendo" + std::to_string(i));
        std::filesystem::create_directories(viendo);
        auto perfil = guiones[i];
        perfil.replace_extension(".sqlite3");
        ASSERT_TRUE(std::filesystem::exists(perfil));
        if (std::filesystem::file_size(perfil) > 0)
            std::filesystem::copy_file(perfil, viendo / "prefs.sqlite3");
        const Salida r =
            ejecutar("--headless --input " + guiones[i].string() + " --data-dir " + viendo.string());
        EXPECT_EQ(resumen(r.texto), resumenes[i]) << r.texto;
    }
    EXPECT_NE(resumenes[0], resumenes[1]) << "the second race starts from what the first left";
}

} // namespace

namespace {

// The developer screen lists the newest saved replays and plays the one tapped.
TEST(Repeticion, DeveloperScreenListsTheNewestReplaysToWatch) {
    FreshGame juego;
    repeticiones::carpeta = juego.dir / "replays";
    std::filesystem::create_directories(repeticiones::carpeta);
    for (const char* n :
         {"nivel03-2027-01-02-101500.txt", "nivel40-2026-12-31-235959.txt", "nivel81-2027-01-02-101501.txt",
          "nivel00-2027-01-01-000000.txt", "nivel07-2025-06-01-120000.txt", "notas.txt"})
        std::ofstream(repeticiones::carpeta / n) << "# carril replay\n";
    std::vector<std::filesystem::path> vistas;
    repeticiones::ver = [&](const std::filesystem::path& p) { vistas.push_back(p); };
    Engine::reset();
    registerGameScenes();
    auto& headless = Engine::useHeadless(1.0f / 60);
    std::string error;
    ASSERT_TRUE(sesionCarrera::preparar("desarrollo", std::nullopt, std::nullopt, error)) << error;
    Engine::runFrames(10);
    EXPECT_EQ(Component::find("ButtonVerRepeticion4"), nullptr) << "four at most";
    GameObject* primera = Component::find("ButtonVerRepeticion0");
    ASSERT_NE(primera, nullptr);
    const Rect r = primera->getComponent<RectTransform>()->screenRect();
    headless.script({{0.0f, InputEvent::tap(r.x + r.w / 2, r.y + r.h / 2)}});
    Engine::runFrames(5);
    ASSERT_EQ(vistas.size(), 1u);
    EXPECT_EQ(vistas[0].filename(), "nivel81-2027-01-02-101501.txt");
    EXPECT_EQ(repeticiones::descripcion(vistas[0]), "81  2027-01-02 10:15");
    repeticiones::ver = {};
    repeticiones::carpeta.clear();
    Engine::reset();
}

} // namespace
