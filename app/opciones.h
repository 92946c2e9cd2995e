#pragma once
// The command line's options, built apart from main so the fuzzer can parse anything with
// exactly the options the game has.
#include "app/PrefsCommand.h"
#include "scenes/Escenas.h"
#include "tools/guionEntrada.h"

#include <CLI/CLI.hpp>

#include <algorithm>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <thread>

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
    std::string windowSize;
    bool fullscreen = false;
    std::string screenshot;
    std::string screenshotAt;
    bool benchRender = false;
    bool verbose = false;
    bool sceneGiven = false;
    std::string soundOut;
    std::string recordFile;
    std::string firstFrameMark;
    // How the replay of --input was raced, when the file is a recording.
    guionEntrada::Cabecera replay;
};

struct OpcionesBalance {
    std::string niveles = "0-40,81-86";
    int semillas = 3;
    int trabajos = static_cast<int>(std::max(1u, std::thread::hardware_concurrency()));
    std::string salida = "balance";
};

struct LineaDeOrdenes {
    CLI::App app{"Carril: hold your lane on a four-lane road full of traffic.\n"
                 "Opens a window; --headless runs the game logic alone.",
                 "carril"};
    Options o;
    PrefsCommand pc;
    OpcionesBalance ob;
    float minutosSoak = 30;
    CLI::Option* escena = nullptr;
    CLI::Option* carpeta = nullptr;
    CLI::App* prefs = nullptr;
    CLI::App* informe = nullptr;
    CLI::App* soak = nullptr;
    CLI::App* ledger = nullptr;
};

// Every option, flag and subcommand, bound to the fields above, not yet parsed.
std::unique_ptr<LineaDeOrdenes> construirLineaDeOrdenes();
