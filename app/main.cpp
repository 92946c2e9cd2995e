// carril: the game, its headless runner and the save-data tool.
#include "app/PrefsCommand.h"
#include "app/Volcado.h"
#include "race/guionEntrada.h"
#include "race/pilotoAutomatico.h"
#include "race/sesionCarrera.h"
#include "platform/Clock.h"
#include "platform/DataDir.h"
#include "platform/Engine.h"
#include "platform/Headless.h"
#include "platform/Log.h"
#include "platform/Prefs.h"
#include "platform/Random.h"
#include "platform/Scene.h"
#include "scenes/Escenas.h"

#include <CLI/CLI.hpp>

#include <algorithm>
#include <cctype>
#include <fstream>
#include <iostream>
#include <optional>

namespace {

struct Options {
    bool headless = false;
    std::string scene = primeraEscena;
    std::optional<int> frames;
    std::optional<uint64_t> seed;
    std::string dataDir;
    std::string dumpState;
    std::optional<int> level;
    std::optional<int> mode;
    bool autoplay = false;
    std::string inputFile;
    float maxSeconds = 1800;
    float frameTime = 1.0f / 60.0f;
};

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

int runHeadless(const Options& o, const std::filesystem::path& dir) {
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
    Engine::useHeadless(o.frameTime);
    registerGameScenes();
    if (!Scenes::has(o.scene)) {
        std::cerr << "carril: there is no scene called '" << o.scene << "'. Scenes:";
        for (const auto& n : Scenes::names()) std::cerr << ' ' << n;
        std::cerr << '\n';
        return 2;
    }
    Prefs::open(dir / Prefs::fileName);
    auto terminar = [&](int rc) {
        if (rc == 0 && !o.dumpState.empty() && !escribirEstado(o.dumpState)) rc = 1;
        Engine::reset();
        Prefs::close();
        return rc;
    };

    const bool carrera = o.autoplay || !o.inputFile.empty();
    if (o.level || o.mode || carrera) {
        std::string error;
        if (!sesionCarrera::preparar(o.scene, o.mode, o.level, error)) {
            std::cerr << "carril: " << error << '\n';
            return terminar(2);
        }
    } else {
        Scenes::load(o.scene);
    }
    if (o.autoplay) GameObject::create("pilotoAutomatico")->addComponent<pilotoAutomatico>();
    if (!guion.empty()) GameObject::create("guionEntrada")->addComponent<guionEntrada>().acciones = guion;

    if (carrera && !o.frames) {
        const ResultadoCarrera r = sesionCarrera::correr(o.maxSeconds, 0);
        std::cout << sesionCarrera::resumen(r) << std::endl;
    } else {
        Engine::runFrames(o.frames.value_or(1));
    }
    return terminar(0);
}

} // namespace

int main(int argc, char** argv) {
    CLI::App app{"Carril: hold your lane on a four-lane road full of traffic.\n"
                 "This build runs the game logic only: start it with --headless."};
    app.set_version_flag("--version", std::string("carril ") + CARRIL_VERSION);
    Options o;
    app.add_flag("--headless", o.headless, "Run the game logic with no window, at a fixed frame time");
    app.add_option("--scene", o.scene, "Scene to start in (default: " + o.scene + ")");
    app.add_option("--frames", o.frames,
                   "Frames to run in headless mode (default: 1, or until the race ends with --autoplay/--input)")
        ->check(CLI::NonNegativeNumber);
    app.add_option("--mode", o.mode, "Game mode: 0 quick play, 1 story, 2 arcade, 3 random")
        ->check(CLI::Range(0, 3));
    app.add_flag("--autoplay", o.autoplay,
                 "Let the built-in driver play the race through the player's controls, and print a summary");
    app.add_option("--input", o.inputFile, "Replay the timed player actions of FILE (see README) and print a summary")
        ->check(CLI::ExistingFile);
    app.add_option("--max-seconds", o.maxSeconds, "Stop a race after this many seconds of game time (default: 1800)")
        ->check(CLI::PositiveNumber);
    app.add_option("--seed", o.seed, "Seed of the random generator, so a run can be repeated exactly");
    app.add_option("--data-dir", o.dataDir,
                   "Folder of the save data (default: $CARRIL_DATA_DIR, else $XDG_DATA_HOME/carril, else "
                   "~/.local/share/carril)");
    app.add_option("--level", o.level,
                   "Choose this level first, as the level screen does (0-40, arcade 81-86)");
    app.add_option("--dump-state", o.dumpState,
                   "At the end, write the game state as JSON to FILE (- for stdout)");
    app.add_option("--frame-time", o.frameTime, "Seconds per headless frame (default: 1/60)")
        ->check(CLI::Range(0.0001f, 1.0f));

    PrefsCommand pc;
    CLI::App* prefs = app.add_subcommand("prefs", "Show or change the save data");
    prefs->require_subcommand(1);
    // Lets --data-dir come after the subcommand too: carril prefs get credito --data-dir DIR
    prefs->fallthrough();
    prefs->add_subcommand("list", "Every saved key with its type and value");
    prefs->add_subcommand("get", "The value of one key")->add_option("KEY", pc.key, "Key")->required();
    CLI::App* set = prefs->add_subcommand("set", "Set one key");
    set->add_option("KEY", pc.key, "Key")->required();
    set->add_option("TYPE", pc.type, "string, int or float")
        ->required()
        ->check(CLI::IsMember({"string", "int", "float"}));
    set->add_option("VALUE", pc.value, "Value")->required();
    CLI::App* reset = prefs->add_subcommand("reset", "Delete all save data (asks first)");
    reset->add_flag("--yes,-y", pc.yes, "Do not ask for confirmation");
    for (CLI::App* sub : prefs->get_subcommands({})) sub->fallthrough();

    CLI11_PARSE(app, argc, argv);

    const std::filesystem::path dir =
        DataDir::resolve(o.dataDir.empty() ? std::nullopt : std::optional<std::filesystem::path>(o.dataDir));

    if (prefs->parsed()) {
        Log::setEcho(true);
        for (auto* sub : prefs->get_subcommands()) pc.action = sub->get_name();
        return runPrefsCommand(pc, dir / Prefs::fileName, std::cin, std::cout, std::cerr);
    }
    if (!o.headless) {
        std::cerr << "carril: this build has no window yet; run it with --headless (see --help)\n";
        return 2;
    }
    return runHeadless(o, dir);
}
