#include "fuzz/objetivos.h"

#include "app/opciones.h"

#include "estado/Bloque.h"
#include "estado/Perfil.h"
#include "estado/PerfilJugador.h"
#include "localisation/idiomaV2.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/ProcessState.h"
#include "platform/services/Clock.h"
#include "platform/services/Log.h"
#include "platform/services/Prefs.h"
#include "platform/services/Xml.h"
#include "tools/guionEntrada.h"
#include "tools/sesionCarrera.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>

namespace objetivosFuzz {

namespace {

std::string texto(const uint8_t* d, std::size_t n) {
    return {reinterpret_cast<const char*>(d), n};
}

void romper(const char* que, const std::string& a, const std::string& b) {
    std::fprintf(stderr, "fuzz: %s\n  first:  %s\n  second: %s\n", que, a.c_str(), b.c_str());
    std::abort();
}

// One scratch folder per process for the targets that need a store.
const std::filesystem::path& carpeta() {
    static const std::filesystem::path c = [] {
        auto p = std::filesystem::temp_directory_path() / ("carril-fuzz-" + std::to_string(getpid()));
        std::filesystem::create_directories(p);
        std::atexit([] {
            std::error_code ec;
            std::filesystem::remove_all(
                std::filesystem::temp_directory_path() / ("carril-fuzz-" + std::to_string(getpid())), ec);
        });
        return p;
    }();
    return c;
}

// Quiet, and on a fixed date, so one input always does the same (a repair due "now" too).
void callar() {
    static bool hecho = false;
    if (!hecho) Log::setEcho(false);
    hecho = true;
    Clock::fixTime(1798000000);
}

// A car's and a level's record string, as the store keeps them: whatever is read, the text
// written from it reads back to the same record.
int registros(const uint8_t* d, std::size_t n) {
    callar();
    const std::string entrada = texto(d, n);
    const auto corte = entrada.find('\n');
    const std::string carro = entrada.substr(0, corte);
    const std::string nivel = corte == std::string::npos ? std::string() : entrada.substr(corte + 1);
    ProcessState::resetAll();
    PerfilJugador::crearPerfil();
    PerfilJugador::FromStringCarro(carro, 0);
    const std::string c1 = PerfilJugador::ToStringCarro(0);
    PerfilJugador::FromStringCarro(c1, 0);
    if (const std::string c2 = PerfilJugador::ToStringCarro(0); c1 != c2) romper("a car's record", c1, c2);
    PerfilJugador::FromStringNivel(nivel, 0);
    const std::string n1 = PerfilJugador::ToStringNivel(0);
    PerfilJugador::FromStringNivel(n1, 0);
    if (const std::string n2 = PerfilJugador::ToStringNivel(0); n1 != n2) romper("a level's record", n1, n2);
    return 0;
}

// An input script, as --input reads it.
int guion(const uint8_t* d, std::size_t n) {
    callar();
    std::string error;
    (void)guionEntrada::leer(texto(d, n), error);
    return 0;
}

// A translation document: parsed, then looked up as the game does.
int traduccion(const uint8_t* d, std::size_t n) {
    callar();
    std::string error;
    (void)Xml::parse(texto(d, n), error);
    ProcessState::resetAll();
    Engine::reset();
    auto& t = GameObject::create("idioma")->addComponent<idiomaV2>();
    t.GameAsset = texto(d, n);
    t.TraduccionDisponible = {"ES", "EN", "FR", "PT", "DE"};
    t.awake();
    (void)idiomaV2::textoTraducido("comprar");
    (void)idiomaV2::textoTraducido("");
    Engine::reset();
    return 0;
}

// Stored rows ("key TAB type TAB value" per line) loaded as a profile: whatever was stored, a
// save of what was loaded loads back to the same profile.
int filas(const uint8_t* d, std::size_t n) {
    callar();
    const auto archivo = carpeta() / "filas.sqlite3";
    if (!Prefs::isOpen()) Prefs::open(archivo);
    Prefs::deleteAll();
    const std::string entrada = texto(d, n);
    std::size_t at = 0;
    while (at < entrada.size()) {
        const auto fin = std::min(entrada.find('\n', at), entrada.size());
        const std::string linea = entrada.substr(at, fin - at);
        at = fin + 1;
        const auto t1 = linea.find('\t'), t2 = t1 == std::string::npos ? t1 : linea.find('\t', t1 + 1);
        if (t2 == std::string::npos) continue;
        const std::string clave = linea.substr(0, t1), tipo = linea.substr(t1 + 1, t2 - t1 - 1),
                          valor = linea.substr(t2 + 1);
        if (tipo == "int")
            Prefs::setInt(clave, std::atoi(valor.c_str()));
        else if (tipo == "float")
            Prefs::setFloat(clave, std::strtof(valor.c_str(), nullptr));
        else
            Prefs::setString(clave, valor);
    }
    ProcessState::resetAll();
    PerfilJugador::cargarPerfil();
    const std::string antes = volcar(perfil).dump();
    PerfilJugador::guardarPerfil();
    ProcessState::resetAll();
    PerfilJugador::cargarPerfil();
    if (const std::string despues = volcar(perfil).dump(); antes != despues)
        romper("a profile saved and loaded again", antes, despues);
    return 0;
}

// The store file itself, as found on disk: opened and loaded, damaged or not.
int almacen(const uint8_t* d, std::size_t n) {
    callar();
    Prefs::close();
    const auto dir = carpeta() / "almacen";
    std::error_code ec;
    std::filesystem::remove_all(dir, ec);
    std::filesystem::create_directories(dir);
    {
        std::ofstream f(dir / Prefs::fileName, std::ios::binary);
        f.write(reinterpret_cast<const char*>(d), static_cast<std::streamsize>(n));
    }
    ProcessState::resetAll();
    if (Prefs::open(dir / Prefs::fileName)) PerfilJugador::cargarPerfil();
    Prefs::close();
    return 0;
}

// The command line: argv made of the input's words (cut at NUL and newline bytes), parsed by
// the game's own options. Whatever they let through must be a value the game can use.
int lineaDeOrdenes(const uint8_t* d, std::size_t n) {
    std::vector<std::string> palabras{"carril"};
    std::string w;
    for (std::size_t i = 0; i < n; ++i) {
        const char c = static_cast<char>(d[i]);
        if (c == '\0' || c == '\n') {
            palabras.push_back(w);
            w.clear();
        } else {
            w += c;
        }
    }
    if (!w.empty()) palabras.push_back(w);
    std::vector<char*> argv;
    for (std::string& p : palabras) argv.push_back(p.data());
    auto l = construirLineaDeOrdenes();
    try {
        l->app.parse(static_cast<int>(argv.size()), argv.data());
    } catch (const CLI::ParseError&) {
        return 0;
    }
    const Options& o = l->o;
    const std::string linea = texto(d, n);
    auto extension = [](const std::string& archivo) {
        std::string e = std::filesystem::path(archivo).extension().string();
        std::transform(e.begin(), e.end(), e.begin(), [](unsigned char c) { return std::tolower(c); });
        return e;
    };
    if (o.frames && *o.frames < 0) romper("a negative number of frames was taken", linea, "");
    if (o.mode && (*o.mode < 0 || *o.mode > 3)) romper("a mode that does not exist was taken", linea, "");
    if (!(o.maxSeconds > 0) || !std::isfinite(o.maxSeconds))
        romper("a time limit of no time was taken", linea, "");
    if (!(o.frameTime >= 0.0001f && o.frameTime <= 1))
        romper("a frame time out of range was taken", linea, "");
    if (!o.screenshot.empty() && extension(o.screenshot) != ".png")
        romper("a screenshot not in PNG", linea, "");
    if (!o.soundOut.empty() && extension(o.soundOut) != ".wav") romper("a sound file not in WAV", linea, "");
    const auto& momentos = sesionCarrera::momentos();
    if (!o.screenshotAt.empty() &&
        std::find(momentos.begin(), momentos.end(), o.screenshotAt) == momentos.end())
        romper("a moment that does not exist", linea, o.screenshotAt);
    if (l->ob.semillas < 1 || l->ob.trabajos < 1) romper("a report of no races was taken", linea, "");
    if (!(l->minutosSoak >= 1)) romper("a soak of no time was taken", linea, "");
    return 0;
}

} // namespace

const std::vector<Objetivo>& todos() {
    static const std::vector<Objetivo> t = {
        {"registros", &registros}, {"guion", &guion},     {"traduccion", &traduccion},
        {"filas", &filas},         {"almacen", &almacen}, {"lineaDeOrdenes", &lineaDeOrdenes},
    };
    return t;
}

} // namespace objetivosFuzz
