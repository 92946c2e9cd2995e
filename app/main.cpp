// carril: the game, its headless runner and the save-data tool.
#include "app/LedgerCommand.h"
#include "app/PrefsCommand.h"
#include "app/Volcado.h"
#include "app/opciones.h"
#include "contenido/Sonidos.h"
#include "dragrace/juego400mts.h"
#include "estado/Acciones.h"
#include "estado/Pantallas.h"
#include "estado/PerfilJugador.h"
#include "estado/textosMenu.h"
#include "levels/Nivel.h"
#include "menus/manejadorMenu.h"
#include "monetisation/ControladorAnunciosPandel2019.h"
#include "platform/audio/Audio.h"
#include "platform/audio/Mixdown.h"
#include "platform/backends/Headless.h"
#include "platform/backends/SdlBackend.h"
#include "platform/core/Engine.h"
#include "platform/core/Scene.h"
#include "platform/core/Time.h"
#include "platform/render/GlyphAtlas.h"
#include "platform/render/Pictures.h"
#include "platform/services/Clock.h"
#include "platform/services/DataDir.h"
#include "platform/services/Links.h"
#include "platform/services/Log.h"
#include "platform/services/Prefs.h"
#include "platform/services/Random.h"
#include "race/juego.h"
#include "scenes/Escenas.h"
#include "scenes/Monetizacion.h"
#include "tools/balance.h"
#include "tools/grabacionCarrera.h"
#include "tools/guionEntrada.h"
#include "tools/medicionDibujo.h"
#include "tools/pilotoAutomatico.h"
#include "tools/pilotoPiques.h"
#include "tools/pilotoPrototipo.h"
#include "tools/proceso.h"
#include "tools/pruebaLarga.h"
#include "tools/sesionCarrera.h"

#include <CLI/CLI.hpp>
#include <nlohmann/json.hpp>

#include "estado/Carrera.h"
#include "estado/Perfil.h"
#include "estado/Prototipo.h"
#include "estado/Repeticiones.h"
#include "estado/VersionReglas.h"
#include "estado/costo.h"
#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iostream>
#include <map>
#include <optional>
#include <sstream>
#include <thread>
#include <unistd.h>

namespace {

// Ctrl-C and a plain kill end the game at once, as they end any program; every save is one
// transaction, so nothing half-written stays behind. Left to itself SDL turns both into a
// quit event that a run of fixed length never reads, and a shell starts its background jobs
// with Ctrl-C ignored.
void terminarConSenales() {
    setenv("SDL_NO_SIGNAL_HANDLERS", "1", 1);
    std::signal(SIGINT, SIG_DFL);
    std::signal(SIGTERM, SIG_DFL);
}

// The data folder of a game run, made when it is missing and said so (a mistyped --data-dir
// would otherwise start a fresh profile where nobody looks), with the run's log file in it.
void abrirCarpetaDeDatos(const std::filesystem::path& dir) {
    std::error_code ec;
    if (!std::filesystem::exists(dir, ec) && std::filesystem::create_directories(dir, ec))
        std::cerr << "carril: created the data folder " << dir.string() << '\n';
    std::string error;
    if (!Log::openFile(dir / "carril.log", error))
        Log::warn("log", "no log file in " + dir.string() + ": " + error);
    Log::info("app", std::string("carril ") + CARRIL_VERSION + ", data folder " + dir.string());
}

// The data folder, its lock and the profile store as a run opens them; `ocupada` says why the
// folder is refused (another game holds it), and then the store stays closed.
struct Guardado {
    std::string ocupada;
};
Guardado abrirGuardado(const std::filesystem::path& dir) {
    abrirCarpetaDeDatos(dir);
    Guardado g;
    // One game per data folder: a second one would save over the first one's progress.
    if (!DataDir::lock(dir, g.ocupada)) return g;
    {
        // The profile as this run finds it, kept beside a replay saved later so it races the same.
        std::ifstream f(dir / Prefs::fileName, std::ios::binary);
        repeticiones::perfilInicial.assign(std::istreambuf_iterator<char>(f), {});
    }
    repeticiones::carpeta = dir / "replays";
    Prefs::open(dir / Prefs::fileName);
    return g;
}

// A minimised window is a phone app sent to the background: the race pauses, and stays
// paused (its pause menu up) when the player comes back.
void pausarCarrera(bool minimizada) {
    if (!minimizada || !perfil.juegoActivo) return;
    for (GameObject* o : Engine::objects())
        if (auto* j = o->getComponent<juego>()) {
            j->pausa();
            return;
        }
}

// The window for a run that is not headless, or nullptr (and a message) when there is none.
// Runs that end by themselves (a frame count or a screenshot) render offscreen when the
// machine has no display.
std::unique_ptr<SdlBackend> abrirVentana(const Options& o) {
    WindowOptions w;
    if (!o.windowSize.empty()) {
        const auto x = o.windowSize.find_first_of("xX");
        try {
            if (x == std::string::npos) throw std::invalid_argument("no x");
            w.width = std::stoi(o.windowSize.substr(0, x));
            w.height = std::stoi(o.windowSize.substr(x + 1));
        } catch (const std::exception&) {
            w.width = w.height = 0;
        }
        if (w.width <= 0 || w.height <= 0) {
            std::cerr << "carril: --window wants WIDTHxHEIGHT, such as 1280x720\n";
            return nullptr;
        }
    }
    w.fullscreen = o.fullscreen;
    w.firstFrameMark = o.firstFrameMark;
    const bool porLotes = o.frames || !o.screenshot.empty() || o.benchRender;
    if (!porLotes && !o.recordFile.empty()) {
        // Frames of one length, paced to the wall clock, so the replay can repeat every one.
        w.fixedFrameTime = o.frameTime;
        w.vsync = false;
        w.paceFixedFrames = true;
        w.sound = true;
    }
    if (porLotes) {
        w.fixedFrameTime = o.frameTime;
        w.vsync = false;
        if (!SdlBackend::displayAvailable()) w.offscreen = true;
    }
    std::string error;
    auto ventana = SdlBackend::create(w, error);
    if (ventana) return ventana;
    if (porLotes)
        std::cerr << "carril: cannot render: " << error << '\n';
    else
        std::cerr
            << "carril: " << error
            << "; run with --headless for the game logic, or --screenshot FILE.png --frames N to render "
               "offscreen\n";
    return nullptr;
}

// Quitting saves what is pending (a race left early keeps its damage as its screen closes);
// progress that still cannot reach the disk is tried again as often as the player asks,
// and the player is told, once, before it is lost.
void guardarAlSalir(SdlBackend* w) {
    if (Prefs::status() == Prefs::Status::Unavailable || Prefs::flushPending(2000)) return;
    const std::string aviso = PerfilJugador::avisoDeGuardado();
    while (w->ask("Carril", aviso, {textosMenu::texto("reintentar"), textosMenu::texto("salirSinGuardar")}) ==
           0)
        if (Prefs::flushPending(5000)) return;
}

bool escribirEstado(const std::string& destino) {
    const std::string text = volcarEstado().dump(2) + "\n";
    if (destino == "-") {
        std::cout << text;
        return true;
    }
    std::ofstream out(destino);
    out << text;
    if (out) return true;
    std::cerr << "carril: cannot write the state to " << destino << '\n';
    return false;
}

// The lane-runner prototype driven by its built-in driver or a script: for the frames asked
// for, else until the track ends (a moment more in a window, to see its panel) or the time
// limit; then its summary line.
int correrPrototipo(const Options& o, SdlBackend* w, bool porLotes) {
    const bool foto = w && !o.screenshot.empty();
    const float inicio = Time::unscaledTime;
    float finVisto = -1;
    long long n = 0;
    const long long cuadros = o.frames ? std::max(0, *o.frames - (foto ? 1 : 0)) : -1;
    while (Time::unscaledTime - inicio < o.maxSeconds) {
        if (cuadros >= 0 && n >= cuadros) break;
        if (w && !porLotes && w->quitRequested()) break;
        if (cuadros < 0 && finVisto >= 0 && Time::unscaledTime - finVisto >= (porLotes ? 0.0f : 2.0f)) break;
        Engine::step();
        ++n;
        if (finVisto < 0 && ::prototipo.terminado) finVisto = Time::unscaledTime;
    }
    std::cout << pilotoPrototipo::resumen() << std::endl;
    if (foto) {
        w->screenshotNextFrame(o.screenshot);
        Engine::step();
        if (!w->screenshotWritten().value_or(false)) {
            std::cerr << "carril: cannot write the screenshot to " << o.screenshot << '\n';
            return 1;
        }
    }
    return 0;
}

// A saved replay takes the window's place, racing in a folder of its own on the profile it
// was recorded from, so watching it leaves the player's own profile as it was.
void verRepeticion(const std::filesystem::path& guion, const std::filesystem::path& dir) {
    const std::filesystem::path viendo = dir / "replays" / "viendo";
    std::error_code ec;
    std::filesystem::remove_all(viendo, ec);
    std::filesystem::create_directories(viendo, ec);
    std::filesystem::path perfil = guion;
    perfil.replace_extension(".sqlite3");
    if (std::filesystem::file_size(perfil, ec) > 0)
        std::filesystem::copy_file(perfil, viendo / Prefs::fileName, ec);
    const std::string g = guion.string(), v = viendo.string();
    const char* args[] = {"carril", "--input", g.c_str(), "--data-dir", v.c_str(), nullptr};
    execv("/proc/self/exe", const_cast<char* const*>(args));
    std::cerr << "carril: cannot play the replay " << g << ": " << std::strerror(errno) << '\n';
}

// Headless when `ventana` is null, else in the window (which is installed here).
int runGame(const Options& o, const std::filesystem::path& dir, std::unique_ptr<SdlBackend> ventana,
            std::optional<Guardado> temprana = std::nullopt) {
    std::vector<guionEntrada::Accion> guion;
    if (!o.inputFile.empty()) {
        std::string error;
        auto leido = guionEntrada::leerArchivo(o.inputFile, error);
        if (!leido) {
            std::cerr << "carril: --input " << o.inputFile << ": " << error << '\n';
            return 2;
        }
        guion = std::move(*leido);
    }
    const uint64_t seed = o.seed.value_or(static_cast<uint64_t>(Clock::utcNow()));
    Random::seed(seed);
    SdlBackend* w = ventana.get();
    if (w) {
        w->onMinimise = pausarCarrera;
        Engine::setBackend(std::move(ventana));
    } else {
        Engine::useHeadless(o.frameTime);
        // Taps written down at window pixels land where they landed.
        if (o.replay.ancho && o.replay.alto)
            Engine::backend().setScreenSize(
                {static_cast<float>(*o.replay.ancho), static_cast<float>(*o.replay.alto)});
    }
    // What the speakers would play, recorded in front of the sound card (if the window has one).
    std::unique_ptr<MixdownOutput> mezcla;
    if (!o.soundOut.empty()) {
        mezcla = std::make_unique<MixdownOutput>(Audio::output());
        Audio::setOutput(mezcla.get());
    }
    // Whatever screen is up says so when progress is not reaching the disk.
    if (w) Engine::addDrawHook(&PerfilJugador::dibujarAvisoDeGuardado);
    if (!Scenes::has(o.scene) && o.level && !o.sceneGiven) {
        std::cerr << "carril: level " << *o.level << " is raced on the screen '" << o.scene
                  << "', which this version does not have yet\n";
        return 2;
    }
    if (!Scenes::has(o.scene)) {
        std::cerr << "carril: there is no scene called '" << o.scene << "'. Scenes:";
        for (const auto& n : Scenes::names()) std::cerr << ' ' << n;
        std::cerr << '\n';
        return 2;
    }
    if (!temprana) temprana = abrirGuardado(dir);
    if (!temprana->ocupada.empty()) {
        std::cerr << "carril: " << temprana->ocupada << '\n';
        Log::info("app", temprana->ocupada);
        if (w) w->ask("Carril", temprana->ocupada, {"OK"});
        Log::closeFile();
        return 2;
    }
    monetizacion::instalarProveedores(dir);
    if (w) Links::setOpener(&SdlBackend::openUrl);
    bool alSalirPreguntar = false;
    grabacionCarrera* grabada = nullptr;
    std::filesystem::path verDespues;
    // Set before the first screen is built, which asks whether there is anything to save.
    repeticiones::grabacion = [&grabada] { return grabada ? grabada->texto() : std::string(); };
    if (w)
        repeticiones::ver = [w, &verDespues](const std::filesystem::path& p) {
            verDespues = p;
            w->requestQuit();
        };
    auto terminar = [&](int rc) {
        if (rc == 0 && !o.dumpState.empty() && !escribirEstado(o.dumpState)) rc = 1;
        if (std::string error; grabada && !o.recordFile.empty() && !grabada->guardar(o.recordFile, error)) {
            std::cerr << "carril: --record: " << error << '\n';
            if (rc == 0) rc = 1;
        }
        if (mezcla) {
            Audio::setOutput(mezcla->through());
            std::string error;
            if (!mezcla->writeWav(o.soundOut, error)) {
                std::cerr << "carril: --sound-out: " << error << '\n';
                if (rc == 0) rc = 1;
            }
            // How loud each mixer group was, second by second, for whoever listens with numbers.
            auto porSegundo = [](const std::vector<float>& v) {
                std::string t;
                for (float x : v) t += (t.empty() ? "" : " ") + std::to_string(x).substr(0, 5);
                return t;
            };
            Log::info("sound", o.soundOut + ": RMS per second, all: " + porSegundo(mezcla->rmsPerSecond()));
            for (const std::string& g : mezcla->groups())
                Log::info("sound", o.soundOut + ": RMS per second, " + (g.empty() ? "no group" : g) + ": " +
                                       porSegundo(mezcla->rmsPerSecond(g)));
        }
        repeticiones::grabacion = {};
        repeticiones::ver = {};
        Engine::reset();
        if (alSalirPreguntar) guardarAlSalir(w);
        Prefs::close();
        Log::closeFile();
        if (!verDespues.empty()) verRepeticion(verDespues, dir);
        return rc;
    };

    const bool carrera = o.autoplay || !o.inputFile.empty();
    if (w) manejadorMenu::alSalir = [w] { w->requestQuit(); };
    if (o.level || o.mode || carrera || o.scene != primeraEscena) {
        // Any other screen is reached through the first one, so the profile and the texts
        // are loaded as a player would find them.
        std::string error;
        if (!sesionCarrera::preparar(o.scene, o.mode, o.level, error)) {
            std::cerr << "carril: " << error << '\n';
            return terminar(2);
        }
    } else if (!o.sceneGiven && !AdsTrakingTerminosYCondiciones::consentimientoElegido()) {
        // The first start asks about ads before anything else, unless a screen was asked for.
        Scenes::load(pantallas::consentimiento);
    } else {
        Scenes::load(o.scene);
    }
    const bool prototipo = Scenes::activeName() == pantallas::prototipo;
    if (o.autoplay && prototipo)
        GameObject::create("pilotoPrototipo")->addComponent<pilotoPrototipo>();
    else if (o.autoplay && juego400mts::director())
        GameObject::create("pilotoPiques")->addComponent<pilotoPiques>();
    else if (o.autoplay)
        GameObject::create("pilotoAutomatico")->addComponent<pilotoAutomatico>();
    if (!guion.empty()) {
        // A script plays the whole run: through the menus from screen to screen, as a player.
        GameObject* g = GameObject::create("guionEntrada");
        g->addComponent<guionEntrada>().acciones = guion;
        GameObject::dontDestroyOnLoad(g);
    }
    // Every run is written down from here, where a replay's script starts, so its end can be kept.
    GameObject* grabador = GameObject::create("grabacionCarrera");
    auto& grabacion = grabador->addComponent<grabacionCarrera>();
    GameObject::dontDestroyOnLoad(grabador);
    grabacion.cabecera.grabacion = true;
    grabacion.cabecera.reglas = versionReglas;
    grabacion.cabecera.semilla = seed;
    grabacion.cabecera.nivel = o.level;
    grabacion.cabecera.modo = o.mode;
    if (o.sceneGiven) grabacion.cabecera.escena = o.scene;
    const Vec2 pantalla = Engine::backend().screenSize();
    grabacion.cabecera.ancho = static_cast<int>(pantalla.x);
    grabacion.cabecera.alto = static_cast<int>(pantalla.y);
    const bool cuadrosFijos = !w || o.frames || !o.screenshot.empty() || !o.recordFile.empty();
    if (cuadrosFijos)
        grabacion.cabecera.tiempoDeCuadro = o.frameTime;
    else
        grabacion.cabecera.cuadrosVariables = true;
    grabada = &grabacion;

    const bool porLotes = !w || o.frames || !o.screenshot.empty();
    if (prototipo && carrera) return terminar(correrPrototipo(o, w, porLotes));
    if (!porLotes && carrera) {
        // A race asked for in a window ends the run once its result has shown for a moment,
        // or at the time limit.
        auto resultadoVisto = sesionCarrera::momento("end");
        const float inicio = Time::unscaledTime;
        bool dicho = false;
        while (!w->quitRequested() && Time::unscaledTime - inicio < o.maxSeconds) {
            Engine::step();
            if (!dicho && ::carrera.finJuego) {
                std::cout << sesionCarrera::resumen(sesionCarrera::resultado()) << std::endl;
                dicho = true;
            }
            if (resultadoVisto()) break;
        }
        if (!dicho) std::cout << sesionCarrera::resumen(sesionCarrera::resultado()) << std::endl;
        return terminar(0);
    }
    if (!porLotes) {
        while (!w->quitRequested()) Engine::step();
        alSalirPreguntar = true;
        return terminar(0);
    }
    if (!o.screenshotAt.empty()) {
        // Until the moment, the end of the race or a limit, whichever comes first.
        const ResultadoCarrera r =
            sesionCarrera::correr(o.maxSeconds, o.frames.value_or(0), sesionCarrera::momento(o.screenshotAt));
        if (carrera) std::cout << sesionCarrera::resumen(r) << std::endl;
        if (!r.detenida) {
            std::cerr << "carril: the run ended before the moment '" << o.screenshotAt
                      << "'; no screenshot written\n";
            return terminar(1);
        }
        w->screenshotNextFrame(o.screenshot);
        Engine::step();
    } else if (carrera && !o.frames) {
        const ResultadoCarrera r = sesionCarrera::correr(o.maxSeconds, 0);
        std::cout << sesionCarrera::resumen(r) << std::endl;
        // The picture of the race's end, once its result has faded in.
        if (w && !o.screenshot.empty()) {
            if (::carrera.finJuego) sesionCarrera::correr(0, 0, sesionCarrera::momento("end"));
            w->screenshotNextFrame(o.screenshot);
            Engine::step();
        }
    } else if (carrera) {
        // The race runs within the frames asked for and its summary comes when it ends (or
        // when they run out); the frames left after its end run on, the last one pictured.
        const bool foto = w && !o.screenshot.empty();
        const long long antesDeLaFoto = foto ? std::max(0, *o.frames - 1) : *o.frames;
        const ResultadoCarrera r = antesDeLaFoto > 0 ? sesionCarrera::correr(o.maxSeconds, antesDeLaFoto)
                                                     : sesionCarrera::resultado();
        std::cout << sesionCarrera::resumen(r) << std::endl;
        if (r.frames < antesDeLaFoto) Engine::runFrames(static_cast<int>(antesDeLaFoto - r.frames));
        if (foto) {
            w->screenshotNextFrame(o.screenshot);
            Engine::step();
        }
    } else {
        const int frames = o.frames.value_or(1);
        if (w && !o.screenshot.empty() && frames > 1)
            Engine::runFrames(frames - 1);
        else if (!w || o.screenshot.empty())
            Engine::runFrames(frames);
        if (w && !o.screenshot.empty()) {
            w->screenshotNextFrame(o.screenshot);
            Engine::step();
        }
    }
    if (w && !o.screenshot.empty() && !w->screenshotWritten().value_or(false)) {
        std::cerr << "carril: cannot write the screenshot to " << o.screenshot << '\n';
        return terminar(1);
    }
    return terminar(0);
}

// Times the race's frames in the window (offscreen with no display) and prints them beside
// a 60 Hz display's budget. Nothing is saved: the profile lives in memory.
int runBenchRender(const Options& o, std::unique_ptr<SdlBackend> ventana) {
    Random::seed(o.seed.value_or(7));
    SdlBackend* w = ventana.get();
    Engine::setBackend(std::move(ventana));
    Prefs::close();
    std::string error;
    const int nivel = o.level.value_or(39);
    // A screen named without a level is timed as it stands (a menu and its backdrop); a race
    // screen named with a level is the one timed, so each zone can be measured.
    const bool pantalla = o.sceneGiven && !o.level;
    const auto m = pantalla ? medicionDibujo::medirPantalla(w, o.scene, 120, o.frames.value_or(600), error)
                            : medicionDibujo::medir(w, o.mode.value_or(1), nivel, 300, o.frames.value_or(600),
                                                    error, o.sceneGiven ? o.scene : "");
    if (!m) {
        std::cerr << "carril: " << error << '\n';
        Engine::reset();
        return 2;
    }
    std::cout << "render: " << w->drawableWidth() << 'x' << w->drawableHeight() << " on "
              << w->glDescription() << ", " << (pantalla ? o.scene : "level " + std::to_string(nivel)) << '\n'
              << "render: " << medicionDibujo::resumen(*m) << std::endl;
    Engine::reset();
    return 0;
}

// The economy's report: every level raced by the drivers in processes of this same program,
// then the table on the terminal and as CSV, and the plots, in the output folder.
int runBalance(const OpcionesBalance& b) {
    const auto niveles = balance::leerNiveles(b.niveles);
    if (!niveles) {
        std::cerr << "carril balance: --levels wants levels such as 0-40 or 0-5,81-86 (not '" << b.niveles
                  << "')\n";
        return 2;
    }
    std::error_code ec;
    std::filesystem::create_directories(b.salida, ec);
    const std::string datos = (std::filesystem::path(b.salida) / "datos").string();
    const std::string programa = std::filesystem::read_symlink("/proc/self/exe", ec).string();
    // The fresh profile's credit and the day's prices, as the game itself computes them.
    balance::Informe informe;
    {
        const std::string texto = proceso::salidaDe(
            {programa, "--headless", "--frames", "1", "--dump-state", "-", "--data-dir", datos + "/perfil"});
        const auto j = nlohmann::json::parse(texto, nullptr, false);
        if (j.is_discarded()) {
            std::cerr << "carril balance: the game did not start\n";
            return 1;
        }
        informe.creditoInicial = j["perfil"]["credito"].get<int>();
        const auto& carros = j["precios"]["carro"];
        for (std::size_t i = 0; i < carros.size(); ++i)
            // The garage's unsold places carry a price nobody pays.
            if (const int precio = carros[i].get<int>(); precio < 999999)
                informe.precios.push_back({"car " + std::to_string(i), precio});
        std::stable_sort(informe.precios.begin(), informe.precios.end(),
                         [](const auto& x, const auto& y) { return x.precio < y.precio; });
    }
    const auto corridas =
        balance::correr(programa, *niveles, b.semillas, b.trabajos, datos, [](int hechas, int total) {
            std::cerr << "\rcarril balance: " << hechas << "/" << total << " races" << std::flush;
        });
    std::cerr << '\n';
    std::filesystem::remove_all(datos, ec);
    informe.niveles = balance::agrupar(corridas);
    informe.pasos = balance::carrera(informe.niveles, informe.creditoInicial);
    informe.carreras = balance::correrCarreras(programa, *niveles, b.semillas, balance::intentosPorNivel,
                                               b.trabajos, datos, [](int hechas, int total) {
                                                   std::cerr << "\rcarril balance: career " << hechas << "/"
                                                             << total << " levels" << std::flush;
                                               });
    std::cerr << '\n';
    // Where a career never finishes a level, the sturdiest car races it too, to tell the
    // level's fault from the driver's.
    std::vector<int> sinTerminar;
    for (const balance::NivelCarrera& n : balance::agruparCarrera(informe.carreras))
        if (n.terminadas == 0) sinTerminar.push_back(n.nivel);
    if (!sinTerminar.empty()) {
        std::cerr << "carril balance: " << sinTerminar.size() * static_cast<std::size_t>(b.semillas)
                  << " races in the sturdiest car, fully upgraded\n";
        informe.tope = balance::correrConCarroTope(programa, sinTerminar, b.semillas, b.trabajos, datos);
    }
    std::filesystem::remove_all(datos, ec);
    // What the car most careers ended in costs with its upgrades.
    std::map<int, int> finales;
    for (const balance::Trayectoria& t : informe.carreras)
        if (!t.intentos.empty()) ++finales[t.intentos.back().carro];
    if (!finales.empty()) {
        const int carro = std::max_element(finales.begin(), finales.end(), [](auto& x, auto& y) {
                              return x.second < y.second;
                          })->first;
        costo::Inicializar();
        informe.mejoras = balance::preciosDeMejoras(carro);
    }
    std::cout << balance::tabla(informe) << balance::tablaCarrera(informe);
    const auto csv = std::filesystem::path(b.salida) / "balance.csv";
    std::ofstream(csv) << balance::csv(informe);
    std::string error;
    if (!balance::graficos(informe, b.salida, error)) {
        std::cerr << "carril balance: " << error << '\n';
        return 1;
    }
    std::cout << "written: " << csv.string()
              << ", credits-over-time.png, finish-rate.png, minutes-to-afford.png, upgrades-bought.png, "
                 "career-finish-rate.png in "
              << b.salida << '\n';
    return 0;
}

// The long run: every level and screen in turn for the game minutes asked, in a data folder of
// its own, then whether memory, objects and the log stayed clean.
int runSoak(float minutos, const std::filesystem::path& dir) {
    std::error_code ec;
    std::filesystem::create_directories(dir, ec);
    const auto log = dir / "carril.log";
    std::filesystem::remove(log, ec);
    std::string error;
    if (!Log::openFile(log, error)) {
        std::cerr << "carril soak: no log file in " << dir.string() << ": " << error << '\n';
        return 2;
    }
    Random::seed(1);
    Engine::useHeadless(1.0f / 60.0f);
    registerGameScenes();
    Prefs::open(dir / Prefs::fileName);
    const ResultadoPruebaLarga r = pruebaLarga::correr(
        minutos, log.string(), [](const std::string& l) { std::cout << "soak: " << l << '\n'; });
    Engine::reset();
    Prefs::close();
    Log::closeFile();
    std::cout << "soak: " << r.minutos << " game minutes, " << r.tramos << " stints; "
              << pruebaLarga::queMide() << " " << r.rssBaseKb / 1024 << " MB after warm-up, at most "
              << r.rssMaxKb / 1024 << " MB, " << r.rssFinalKb / 1024 << " MB at the end; first screen "
              << r.objetosBase << " objects (" << r.objetosMin << " to " << r.objetosMax << ")\n";
    for (const std::string& a : r.avisos) std::cout << "soak: log: " << a << '\n';
    for (const std::string& f : r.fallos) std::cout << "soak: FAILED: " << f << '\n';
    return r.bien() ? 0 : 1;
}

} // namespace

int main(int argc, char** argv) {
    terminarConSenales();
    instalarAcciones();
    auto linea = construirLineaDeOrdenes();
    CLI::App& app = linea->app;
    Options& o = linea->o;
    PrefsCommand& pc = linea->pc;
    OpcionesBalance& ob = linea->ob;
    const float& minutosSoak = linea->minutosSoak;
    CLI::Option* escena = linea->escena;
    CLI::Option* carpeta = linea->carpeta;
    CLI::App* prefs = linea->prefs;
    CLI::App* informe = linea->informe;
    CLI::App* soak = linea->soak;
    CLI::App* ledger = linea->ledger;

    try {
        app.parse(argc, argv);
    } catch (const CLI::ParseError& e) {
        // "prefs" with a command it does not have, or none: CLI11 would only say that a
        // subcommand is required.
        if (prefs->parsed() && prefs->get_subcommands().empty() && e.get_exit_code() != 0) {
            std::vector<std::string> resto = prefs->remaining();
            if (resto.empty()) resto = app.remaining();
            std::cerr << "carril prefs: "
                      << (resto.empty() ? std::string("which command?")
                                        : "there is no command '" + resto.front() + "'.")
                      << " Use list, get KEY, set KEY TYPE VALUE or reset [--yes].\n";
            return 2;
        }
        // Every refused command line ends as the game's own refusals do, with 2.
        const int codigo = app.exit(e);
        return codigo == 0 ? 0 : 2;
    }
    Log::setVerbose(o.verbose);
    // An empty name (an unset shell variable, say) would otherwise fall back to the home folder's save.
    if (carpeta->count() > 0 && o.dataDir.empty()) {
        std::cerr << "carril: --data-dir wants a folder name, not an empty one\n";
        return 2;
    }

    const std::filesystem::path dir =
        DataDir::resolve(o.dataDir.empty() ? std::nullopt : std::optional<std::filesystem::path>(o.dataDir));

    if (informe->parsed()) return runBalance(ob);
    if (soak->parsed()) {
        Log::setVerbose(o.verbose);
        return runSoak(minutosSoak, carpeta->count() > 0
                                        ? std::filesystem::path(o.dataDir)
                                        : std::filesystem::temp_directory_path() / "carril-soak");
    }
    if (prefs->parsed()) {
        Log::setEcho(true);
        for (auto* sub : prefs->get_subcommands()) pc.action = sub->get_name();
        return runPrefsCommand(pc, dir / Prefs::fileName, std::cin, std::cout, std::cerr);
    }
    if (ledger->parsed()) {
        Log::setEcho(true);
        return runLedgerCommand(dir / Prefs::fileName, std::cout, std::cerr);
    }
    if (!o.inputFile.empty()) {
        // The header sits at the top; a device such as /dev/zero never ends, so only the start
        // is read here (the script itself is read within its size limit).
        std::ifstream f(o.inputFile, std::ios::binary);
        std::string inicio(64 * 1024, '\0');
        f.read(inicio.data(), static_cast<std::streamsize>(inicio.size()));
        inicio.resize(static_cast<std::size_t>(f.gcount()));
        o.replay = guionEntrada::leerCabecera(inicio);
    }
    if (o.replay.grabacion) {
        // A recording races again as it was raced, unless the command line says otherwise.
        if (o.replay.reglas.value_or(0) != versionReglas) {
            std::cerr << "carril: " << o.inputFile << " was recorded with the race rules of version "
                      << (o.replay.reglas ? std::to_string(*o.replay.reglas) : std::string("unknown"))
                      << " and this game races by version " << versionReglas
                      << "; it would play another race, so it is not played\n";
            return 2;
        }
        if (!o.seed) o.seed = o.replay.semilla;
        if (!o.level) o.level = o.replay.nivel;
        if (!o.mode) o.mode = o.replay.modo;
        if (escena->count() == 0 && !o.replay.escena.empty()) {
            o.scene = o.replay.escena;
            o.sceneGiven = true;
        }
        if (o.replay.tiempoDeCuadro && app.get_option("--frame-time")->count() == 0)
            o.frameTime = *o.replay.tiempoDeCuadro;
        if (o.replay.ancho && o.replay.alto && o.windowSize.empty())
            o.windowSize = std::to_string(*o.replay.ancho) + "x" + std::to_string(*o.replay.alto);
        if (o.replay.cuadrosVariables)
            std::cerr << "carril: " << o.inputFile
                      << " was recorded with frames of changing length; it plays close to the race, not "
                         "frame for frame\n";
    }
    o.sceneGiven = o.sceneGiven || escena->count() > 0;
    // As the level screen does, the level's own screen opens unless --scene names another.
    if (o.level && !o.sceneGiven)
        if (const std::string e = Nivel::escenaDeCarrera(*o.level); !e.empty()) o.scene = e;
    if (!o.screenshotAt.empty() && o.screenshot.empty()) {
        std::cerr << "carril: --screenshot-at needs --screenshot FILE.png\n";
        return 2;
    }
    if (o.headless && (!o.screenshot.empty() || o.benchRender)) {
        std::cerr << "carril: --headless draws nothing; drop it to use --screenshot or --bench-render\n";
        return 2;
    }
    registerGameScenes();
    if (o.headless) return runGame(o, dir, nullptr);
    // Drawn beside the start-up rather than on first sight, so no race frame stalls on a
    // picture; begun before the window, whose opening is the longest wait of the start.
    Pictures::drawAheadOfUse();
    // The first screen's sounds and the font are made while the window opens; nothing else
    // touches them until the join.
    std::jthread sonidosYLetra([] {
        sonidos::click();
        sonidos::efecto("rechazo");
        sonidos::efecto("compra");
        GlyphAtlas::instance().available();
    });
    // The saved game is opened while the window opens too, when nothing checked before it can
    // refuse the run: an existing folder (making one is said on the terminal), no script to
    // read first, and a screen this version has.
    std::optional<Guardado> temprana;
    std::jthread guardado;
    std::error_code ec;
    if (!o.benchRender && o.inputFile.empty() && Scenes::has(o.scene) &&
        std::filesystem::is_directory(dir, ec))
        guardado = std::jthread([&temprana, &dir] {
            temprana = abrirGuardado(dir);
            Prefs::startLog();
        });
    auto ventana = abrirVentana(o);
    sonidosYLetra.join();
    if (guardado.joinable()) guardado.join();
    if (!ventana) {
        // A run that gets no window closes what was opened for it.
        if (temprana && temprana->ocupada.empty()) Prefs::close();
        if (temprana) Log::closeFile();
        return 2;
    }
    if (o.benchRender) return runBenchRender(o, std::move(ventana));
    return runGame(o, dir, std::move(ventana), std::move(temprana));
}
