#include "app/opciones.h"

#include "tools/sesionCarrera.h"

#include <cctype>
#include <charconv>
#include <cmath>
#include <filesystem>

namespace {

// Only WAV is written.
CLI::Validator archivoWav() {
    return CLI::Validator(
        [](std::string& texto) -> std::string {
            std::string ext = std::filesystem::path(texto).extension().string();
            std::transform(ext.begin(), ext.end(), ext.begin(),
                           [](unsigned char c) { return std::tolower(c); });
            if (ext == ".wav") return {};
            return "the sound is written as WAV; give a file name ending in .wav (not '" + texto + "')";
        },
        "FILE.wav");
}

// Whole numbers from 0 up, said so in words (CLI11's own range check quotes the largest double).
CLI::Validator numeroDeCuadros() {
    return CLI::Validator(
        [](std::string& texto) -> std::string {
            int n = 0;
            const auto [p, ec] = std::from_chars(texto.data(), texto.data() + texto.size(), n);
            if (ec == std::errc() && p == texto.data() + texto.size() && n >= 0) return {};
            return "'" + texto + "' is not a number of frames (a whole number, 0 or more)";
        },
        "N");
}

// Seconds above zero, said so in words.
CLI::Validator segundos() {
    return CLI::Validator(
        [](std::string& texto) -> std::string {
            float x = 0;
            const auto [p, ec] = std::from_chars(texto.data(), texto.data() + texto.size(), x);
            if (ec == std::errc() && p == texto.data() + texto.size() && std::isfinite(x) && x > 0) return {};
            return "'" + texto + "' is not a number of seconds above 0";
        },
        "S");
}

// Seconds per frame in a range, said so in words (a range check lets NaN through).
CLI::Validator segundosPorCuadro(float minimo, float maximo) {
    return CLI::Validator(
        [=](std::string& texto) -> std::string {
            float x = 0;
            const auto [p, ec] = std::from_chars(texto.data(), texto.data() + texto.size(), x);
            if (ec == std::errc() && p == texto.data() + texto.size() && x >= minimo && x <= maximo)
                return {};
            return "'" + texto + "' is not a number of seconds from 0.0001 to 1";
        },
        "S");
}

// A seed is a whole number that fits 64 bits; a larger one would be cut without a word.
CLI::Validator semilla() {
    return CLI::Validator(
        [](std::string& texto) -> std::string {
            uint64_t n = 0;
            const auto [p, ec] = std::from_chars(texto.data(), texto.data() + texto.size(), n);
            if (ec == std::errc() && p == texto.data() + texto.size()) return {};
            return "'" + texto + "' is not a seed (a whole number from 0 to 18446744073709551615)";
        },
        "N");
}

// Only PNG is written, so a name that promises another format is refused rather than filled
// with PNG bytes.
CLI::Validator archivoPng() {
    return CLI::Validator(
        [](std::string& texto) -> std::string {
            std::string ext = std::filesystem::path(texto).extension().string();
            std::transform(ext.begin(), ext.end(), ext.begin(),
                           [](unsigned char c) { return std::tolower(c); });
            if (ext == ".png") return {};
            return "screenshots are PNG pictures; give a file name ending in .png (not '" + texto + "')";
        },
        "FILE.png");
}

} // namespace

std::unique_ptr<LineaDeOrdenes> construirLineaDeOrdenes() {
    auto l = std::make_unique<LineaDeOrdenes>();
    CLI::App& app = l->app;
    Options& o = l->o;
    PrefsCommand& pc = l->pc;
    OpcionesBalance& ob = l->ob;
    float& minutosSoak = l->minutosSoak;
    app.set_version_flag("--version", std::string("carril ") + CARRIL_VERSION);
    app.add_flag("--headless", o.headless, "Run the game logic with no window, at a fixed frame time");
    l->escena = app.add_option("--scene", o.scene,
                               "Scene to start in (default: the screen of --level, else " + o.scene + ")");
    app.add_option("--frames", o.frames,
                   "Frames to run (default: 1 headless, or until the race ends with --autoplay/--input; "
                   "a race's summary still comes when it ends)")
        ->check(numeroDeCuadros());
    app.add_option("--mode", o.mode, "Game mode: 0 quick play, 1 story, 2 arcade, 3 random")
        ->check(CLI::Range(0, 3));
    app.add_flag("--autoplay", o.autoplay,
                 "Let the built-in driver play the race through the player's controls, and print a summary");
    app.add_option("--input", o.inputFile,
                   "Replay the timed player actions of FILE (see README) and print a summary")
        ->check(CLI::ExistingFile);
    app.add_option("--record", o.recordFile,
                   "Write the run's input (keys, taps, pointers, tilt, gamepad) with its seed, level and "
                   "mode to FILE as an input script, which --input FILE plays again exactly");
    app.add_option("--max-seconds", o.maxSeconds,
                   "Stop a race after this many seconds of game time, pauses included (default: 1800)")
        ->check(segundos());
    app.add_option("--seed", o.seed, "Seed of the random generator, so a run can be repeated exactly")
        ->check(semilla());
    l->carpeta =
        app.add_option("--data-dir", o.dataDir,
                       "Folder of the save data (default: $CARRIL_DATA_DIR, else $XDG_DATA_HOME/carril, else "
                       "~/.local/share/carril)");
    app.add_option("--level", o.level,
                   "Choose this level as the level screen does (0-40, arcade 81-86) and start its race "
                   "screen (--scene overrides the screen)");
    app.add_option("--dump-state", o.dumpState,
                   "At the end, write the game state as JSON to FILE (- for stdout)");
    app.add_option("--frame-time", o.frameTime, "Seconds per headless frame (default: 1/60)")
        ->check(segundosPorCuadro(0.0001f, 1.0f));

    app.add_option("--window", o.windowSize, "Window size as WIDTHxHEIGHT (default: 1280x720)");
    app.add_flag("--fullscreen", o.fullscreen, "Fill the screen");
    app.add_option(
           "--screenshot", o.screenshot,
           "Write the last frame (after --frames N, else at the end of the race, else the first frame) "
           "to FILE.png; with no display the game renders offscreen")
        ->check(archivoPng());
    app.add_option("--sound-out", o.soundOut,
                   "Write what the speakers would play (the final mix, 44.1 kHz stereo 16-bit) to FILE.wav; "
                   "the same run gives the same file")
        ->check(archivoWav());

    app.add_option("--screenshot-at", o.screenshotAt,
                   "Take the --screenshot at a moment of the race instead: end, hit, power-up or pause")
        ->check(CLI::IsMember(sesionCarrera::momentos()));
    app.add_flag(
        "--bench-render", o.benchRender,
        "Time the frames of a busy race with its picture (--level, default 39; --frames, default 600 "
        "after a warm-up of 300), or of the --scene given without a level, and print the median and "
        "99th percentile beside 16.7 ms; saves nothing");

    app.add_option(
           "--first-frame-mark", o.firstFrameMark,
           "When the first frame is on the screen, write the monotonic clock's reading (CLOCK_MONOTONIC, "
           "in nanoseconds) to FILE, so a start-up can be timed from outside; a headless run writes "
           "nothing")
        ->type_name("FILE");

    app.add_flag("--verbose", o.verbose,
                 "Show every diagnostic line in the terminal, not only warnings and errors (a game run "
                 "always keeps them all in carril.log in the data folder)");

    l->prefs = app.add_subcommand("prefs", "Show or change the save data");
    l->prefs->require_subcommand(1);
    // Lets --data-dir come after the subcommand too: carril prefs get credito --data-dir DIR
    l->prefs->fallthrough();
    l->prefs->add_subcommand("list", "Every saved key with its type and value");
    l->prefs->add_subcommand("get", "The value of one key")->add_option("KEY", pc.key, "Key")->required();
    CLI::App* set = l->prefs->add_subcommand("set", "Set one key");
    set->add_option("KEY", pc.key, "Key")->required();
    set->add_option("TYPE", pc.type, "string, int or float")
        ->required()
        ->check(CLI::IsMember({"string", "int", "float"}));
    set->add_option("VALUE", pc.value, "Value")->required();
    CLI::App* reset = l->prefs->add_subcommand("reset", "Delete all save data (asks first)");
    reset->add_flag("--yes,-y", pc.yes, "Do not ask for confirmation");
    for (CLI::App* sub : l->prefs->get_subcommands({})) sub->fallthrough();

    l->informe = app.add_subcommand(
        "balance",
        "Race every level with the built-in drivers and report the economy: a table, a CSV and plots");
    l->informe->add_option("--levels", ob.niveles, "Levels to race (default: 0-40,81-86)");
    l->informe->add_option("--seeds", ob.semillas, "Races of each level, one seed each (default: 3)")
        ->check(CLI::Range(1, 1000));
    l->informe->add_option("--jobs", ob.trabajos, "Races at once, each its own process (default: every core)")
        ->check(CLI::Range(1, 256));
    l->informe->add_option("--out", ob.salida, "Folder for balance.csv and the plots (default: balance)");

    l->soak = app.add_subcommand(
        "soak",
        "Play every level and screen in turn with the drivers, headless, and check that memory, objects "
        "and the log stay clean");
    l->soak->add_option("--minutes", minutosSoak, "Game minutes to play (default: 30)")
        ->check(CLI::Range(1.0f, 1000.0f));
    l->soak->fallthrough();
    l->ledger = app.add_subcommand("ledger", "Show every purchase and offer credit received (read-only)");
    l->ledger->fallthrough();
    return l;
}
