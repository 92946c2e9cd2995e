#pragma once
// Small helpers shared by the tests.
#include <array>
#include <cstdio>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <filesystem>
#include <random>
#include <string>

// A fresh, empty folder that is removed when the test ends.
class TempDir {
public:
    TempDir() {
        std::random_device rd;
        auto base = std::filesystem::temp_directory_path();
        for (;;) {
            path_ = base / ("carril-test-" + std::to_string(rd()));
            if (std::filesystem::create_directory(path_)) break;
        }
    }
    ~TempDir() {
        std::error_code ec;
        std::filesystem::remove_all(path_, ec);
    }
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;
    const std::filesystem::path& path() const { return path_; }
    std::filesystem::path operator/(const std::string& name) const { return path_ / name; }

private:
    std::filesystem::path path_;
};

// The classes with process-wide state, which most tests read and set.
#include "estado/Acciones.h"
#include "estado/ModoJuego.h"
#include "estado/Perfil.h"
#include "estado/PerfilJugador.h"
#include "estado/costo.h"
#include "estado/idioma.h"
#include "estado/variablesGolbales.h"
#include "garage/ConfigurarCarros.h"
#include "garage/NavegarCarros.h"
#include "garage/cauchos.h"
#include "levels/Nivel.h"
#include "platform/backends/SdlBackend.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/ProcessState.h"
#include "platform/services/Clock.h"
#include "platform/services/Log.h"
#include "platform/services/Prefs.h"
#include "platform/services/Random.h"
#include "profile/trasporte.h"
#include "race/carro.h"
#include "race/juego.h"
#include "race/manejadorNitro.h"
#include "race/manejadorReparacion.h"
#include "race/parachoques.h"

// Failure messages name a game mode by its number, as the command line does.
inline std::ostream& operator<<(std::ostream& os, ModoJuego modo) {
    return os << numeroDeModo(modo);
}

// Every process-wide value back to what a fresh process has: each class registers its
// own reset (ProcessState), so a new one cannot be left out here.
inline void restablecerTodo() {
    instalarAcciones();
    ProcessState::resetAll();
    Random::seed(0);
    Clock::useSystem();
}

// The first live object of that name anywhere in the scene, at any depth.
inline GameObject* objetoLlamado(Transform& t, const std::string& nombre) {
    if (t.gameObject()->name == nombre) return t.gameObject();
    for (Transform* h : t.children())
        if (GameObject* o = objetoLlamado(*h, nombre)) return o;
    return nullptr;
}
inline GameObject* objetoLlamado(const std::string& nombre) {
    for (GameObject* o : Engine::objects())
        if (!o->isDestroyed() && !o->transform().parent())
            if (GameObject* hallado = objetoLlamado(o->transform(), nombre)) return hallado;
    return nullptr;
}

// A live top-level object by its path, "Canvas" or "Canvas/Panel/ButtonJugar".
inline GameObject* objetoEnRuta(const std::string& ruta) {
    const auto corte = ruta.find('/');
    for (GameObject* o : Engine::objects()) {
        if (o->isDestroyed() || o->transform().parent() || o->name != ruta.substr(0, corte)) continue;
        if (corte == std::string::npos) return o;
        if (Transform* t = o->transform().find(ruta.substr(corte + 1))) return t->gameObject();
    }
    return nullptr;
}

// A test that starts from a fresh process state and its own, empty save folder.
class FreshGame {
public:
    FreshGame() {
        restablecerTodo();
        Log::startCapture();
        Prefs::open(dir / Prefs::fileName);
    }
    ~FreshGame() {
        Prefs::close();
        Log::stopCapture();
        restablecerTodo();
    }
    TempDir dir;
};

// A window for pixel and sound tests: offscreen (no display needed), no vertical sync, and
// frames of a fixed 1/60 s so frame N shows the same moment on every machine.
inline WindowOptions ventanaDePrueba(int ancho, int alto) {
    WindowOptions o;
    o.width = ancho;
    o.height = alto;
    o.offscreen = true;
    o.vsync = false;
    o.fixedFrameTime = 1.0f / 60;
    return o;
}

// A whole screen or race sent no message that no component class could ever receive.
inline void todoMensajeTuvoReceptor() {
    EXPECT_THAT(Engine::unreceivedMessages(), ::testing::IsEmpty())
        << "sent, and no component class receives them";
}

// A whole `carril` process: what it printed (standard error too, unless `conErrores` is false)
// and its exit code. `entrada` is its standard input; `antes` goes in front of the program
// (an environment, a time limit).
struct Salida {
    int codigo;
    std::string texto;
};

inline Salida ejecutar(const std::string& args, const std::string& entrada = "", bool conErrores = true,
                       const std::string& antes = "") {
    const std::string cmd = std::string("printf '%s' '") + entrada + "' | " + antes + CARRIL_BINARY + " " +
                            args + (conErrores ? " 2>&1" : " 2>/dev/null");
    Salida s{-1, {}};
    FILE* p = popen(cmd.c_str(), "r");
    if (!p) return s;
    std::array<char, 4096> buf;
    size_t n;
    while ((n = fread(buf.data(), 1, buf.size(), p)) > 0) s.texto.append(buf.data(), n);
    const int status = pclose(p);
    s.codigo = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return s;
}

// A new profile, saved, that owns the first car the garage sells: what a delivery needs.
inline void perfilConCarroPropio() {
    PerfilJugador::crearPerfil();
    for (auto& car : perfil.MiCarro)
        if (car.visible) {
            car.bloqueado = false;
            break;
        }
    PerfilJugador::guardarPerfil();
}
