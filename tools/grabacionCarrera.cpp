#include "tools/grabacionCarrera.h"

#include "estado/Acciones.h"
#include "platform/core/Time.h"
#include "platform/input/Actions.h"
#include "platform/input/Input.h"
#include "platform/services/Log.h"

#include <cstdio>
#include <fstream>

namespace {
grabacionCarrera*& enCurso() {
    static grabacionCarrera* g = nullptr;
    return g;
}

// As many digits as give the same float back, so a replay reaches the same frame.
std::string exacto(float x) {
    char b[32];
    std::snprintf(b, sizeof b, "%.9g", x);
    return b;
}

std::string puntero(const char* que, const InputEvent& e) {
    return std::string(que) + " " + exacto(e.position.x) + " " + exacto(e.position.y) + " " +
           std::to_string(e.pointer);
}
} // namespace

grabacionCarrera* grabacionCarrera::actual() {
    return enCurso();
}

float grabacionCarrera::ahora() const {
    return Time::unscaledTime - inicio;
}

void grabacionCarrera::start() {
    inicio = Time::unscaledTime;
    ultimo = 0;
    grabando = true;
    if (enCurso() && enCurso() != this) Log::warn("tools", "grabacionCarrera: a second recording takes over");
    enCurso() = this;
    Input::setObserver([this](const InputEvent& e) {
        switch (e.type) {
        case InputEvent::Type::KeyDown:
        case InputEvent::Type::KeyPress:
            anotar(ultimo, "down", keyName(e.key));
            break;
        case InputEvent::Type::KeyUp:
            anotar(ultimo, "up", keyName(e.key));
            break;
        case InputEvent::Type::Tap:
            anotar(ultimo, "tap",
                   exacto(e.position.x) + " " + exacto(e.position.y) + " " + std::to_string(e.pointer));
            break;
        case InputEvent::Type::PointerDown:
            anotar(ultimo, "pointer", puntero("down", e));
            break;
        case InputEvent::Type::PointerMove:
            anotar(ultimo, "pointer", puntero("move", e));
            break;
        case InputEvent::Type::PointerUp:
            anotar(ultimo, "pointer", puntero("up", e));
            break;
        case InputEvent::Type::Tilt:
            anotar(ultimo, "tilt", exacto(e.tilt.x) + " " + exacto(e.tilt.y) + " " + exacto(e.tilt.z));
            break;
        }
    });
    Actions::setObservers(
        [this](const ActionEvent& e) {
            if (e.action < 0 || e.action >= static_cast<ActionId>(Accion::Count)) return;
            const char* como = e.type == ActionEvent::Type::Press  ? "press"
                               : e.type == ActionEvent::Type::Hold ? "hold"
                                                                   : "release";
            anotar(ultimo, "action", std::string(accionName(static_cast<Accion>(e.action))) + " " + como);
        },
        [this](PadButton b, bool abajo) {
            anotar(ultimo, "pad", std::string(padButtonName(b)) + (abajo ? " down" : " up"));
        });
    // Carried out in this frame's update, so given at this frame's time.
    guionEntrada::alEjecutarDirecto = [this](const guionEntrada::Accion& a) {
        anotar(ahora(), a.tipo, a.argumento);
    };
}

void grabacionCarrera::lateUpdate() {
    ultimo = ahora();
}

void grabacionCarrera::onDestroy() {
    if (enCurso() != this) return;
    Input::setObserver({});
    Actions::setObservers({}, {});
    guionEntrada::alEjecutarDirecto = {};
    enCurso() = nullptr;
}

void grabacionCarrera::anotar(float tiempo, const std::string& tipo, const std::string& argumento) {
    if (grabando) lineas.push_back(exacto(tiempo) + " " + tipo + " " + argumento);
}

std::string grabacionCarrera::texto() const {
    std::string t = guionEntrada::escribirCabecera(cabecera);
    for (const std::string& l : lineas) t += l + "\n";
    return t;
}

bool grabacionCarrera::guardar(const std::string& ruta, std::string& error) const {
    std::ofstream f(ruta, std::ios::trunc);
    f << texto();
    f.close();
    if (f) return true;
    error = "cannot write " + ruta;
    return false;
}
