// carril: the game, its headless runner and the save-data tool.
#include "app/PrefsCommand.h"
#include "app/Volcado.h"
#include "levels/mnivel.h"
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
    int frames = 1;
    std::optional<uint64_t> seed;
    std::string dataDir;
    std::string dumpState;
    std::optional<int> level;
    float frameTime = 1.0f / 60.0f;
};

bool mismaEscena(std::string_view a, std::string_view b) {
    return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
        return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
    });
}

int runHeadless(const Options& o, const std::filesystem::path& dir) {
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
    if (o.level) {
        // As a player gets there: the first screen brings up the profile and the texts,
        // then the level is chosen, then its screen opens.
        Scenes::load(primeraEscena);
        Engine::step();
        if (!mnivel::elegirNivel(*o.level)) {
            std::cerr << "carril: there is no level " << *o.level
                      << " (levels are 0 to 40 and the arcade zones 81 to 86)\n";
            Engine::reset();
            Prefs::close();
            return 2;
        }
        if (!mismaEscena(o.scene, primeraEscena)) Scenes::load(o.scene);
    } else {
        Scenes::load(o.scene);
    }
    Engine::runFrames(o.frames);

    int rc = 0;
    if (!o.dumpState.empty()) {
        const std::string text = volcarEstado().dump(2) + "\n";
        if (o.dumpState == "-") {
            std::cout << text;
        } else {
            std::ofstream out(o.dumpState);
            out << text;
            if (!out) {
                std::cerr << "carril: cannot write the state to " << o.dumpState << '\n';
                rc = 1;
            }
        }
    }
    Engine::reset();
    Prefs::close();
    return rc;
}

} // namespace

int main(int argc, char** argv) {
    CLI::App app{"Carril: hold your lane on a four-lane road full of traffic.\n"
                 "This build runs the game logic only: start it with --headless."};
    app.set_version_flag("--version", std::string("carril ") + CARRIL_VERSION);
    Options o;
    app.add_flag("--headless", o.headless, "Run the game logic with no window, at a fixed frame time");
    app.add_option("--scene", o.scene, "Scene to start in (default: " + o.scene + ")");
    app.add_option("--frames", o.frames, "Frames to run in headless mode (default: 1)")
        ->check(CLI::NonNegativeNumber);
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
