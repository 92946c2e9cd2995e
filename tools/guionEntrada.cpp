#include "tools/guionEntrada.h"

#include "estado/Acciones.h"
#include "estado/Mensajes.h"
#include "platform/core/Engine.h"
#include "platform/core/Time.h"
#include "platform/input/Actions.h"
#include "platform/input/Input.h"
#include "platform/services/Log.h"
#include "platform/ui/Ui.h"
#include "race/juego.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <sstream>
#include <type_traits>

namespace {
bool esTipo(const std::string& t) {
    return t == "key" || t == "down" || t == "up" || t == "lane" || t == "slot" || t == "tap" ||
           t == "pointer" || t == "tilt" || t == "pad" || t == "action";
}

// "down|move|up X Y [ID]" or "down|move|up NAME [ID]": what a pointer does, where, which one.
struct Puntero {
    InputEvent::Type tipo = InputEvent::Type::PointerDown;
    std::optional<Vec2> punto;
    std::string elemento;
    PointerId id = MousePointer;
};

// The whole word has to be one finite number: "700" passes, while "700px" stops short of the end
// and is refused. v may have been changed even when the answer is false.
bool numero(const std::string& t, float& v) {
    auto [p, ec] = std::from_chars(t.data(), t.data() + t.size(), v);
    return ec == std::errc() && p == t.data() + t.size() && std::isfinite(v);
}

std::vector<std::string> palabras(const std::string& texto) {
    std::istringstream in(texto);
    std::vector<std::string> c;
    for (std::string w; in >> w;) c.push_back(w);
    return c;
}

// "X Y [ID]": a tap where a finger or the mouse made it.
struct ToquePuesto {
    Vec2 punto;
    PointerId id = MousePointer;
};
std::optional<ToquePuesto> leerToquePuesto(const std::string& texto) {
    const auto c = palabras(texto);
    ToquePuesto t;
    float id = 0;
    if (c.size() < 2 || c.size() > 3 || !numero(c[0], t.punto.x) || !numero(c[1], t.punto.y))
        return std::nullopt;
    if (c.size() == 3) {
        if (!numero(c[2], id) || id < 0 || id > 99 || id != std::floor(id)) return std::nullopt;
        t.id = static_cast<PointerId>(id);
    }
    return t;
}

std::optional<Vec3> leerInclinacion(const std::string& texto) {
    const auto c = palabras(texto);
    Vec3 g;
    if (c.size() != 3 || !numero(c[0], g.x) || !numero(c[1], g.y) || !numero(c[2], g.z)) return std::nullopt;
    return g;
}

std::optional<std::pair<PadButton, bool>> leerMando(const std::string& texto) {
    const auto c = palabras(texto);
    if (c.size() != 2 || (c[1] != "down" && c[1] != "up")) return std::nullopt;
    const auto b = padButtonFromName(c[0]);
    if (!b) return std::nullopt;
    return std::pair{*b, c[1] == "down"};
}

std::optional<ActionEvent> leerAccion(const std::string& texto) {
    const auto c = palabras(texto);
    if (c.size() != 2) return std::nullopt;
    const auto a = accionFromName(c[0]);
    if (!a) return std::nullopt;
    if (c[1] == "press") return ActionEvent::press(*a);
    if (c[1] == "hold") return ActionEvent::hold(*a);
    if (c[1] == "release") return ActionEvent::release(*a);
    return std::nullopt;
}

// Used twice for each scripted pointer line: leer calls it to reject bad text early, and ejecutar
// to get the values. error is written only when nullopt is returned.
std::optional<Puntero> leerPuntero(const std::string& texto, std::string& error) {
    std::istringstream in(texto);
    std::vector<std::string> c;
    for (std::string w; in >> w;) c.push_back(w);
    Puntero p;
    if (c.empty() || (c[0] != "down" && c[0] != "move" && c[0] != "up")) {
        error = "pointer is down, move or up, then X Y or an element's name, then the pointer's number";
        return std::nullopt;
    }
    p.tipo = c[0] == "down"   ? InputEvent::Type::PointerDown
             : c[0] == "move" ? InputEvent::Type::PointerMove
                              : InputEvent::Type::PointerUp;
    // Index of the word where the pointer's number would be: 2 after a name, 3 after X Y. So "down
    // Embrague 1" takes it from c[2] and "move 700 360 1" from c[3].
    std::size_t siguiente = 2;
    Vec2 v;
    // Coordinates are tried first, and a name must not read as a number. "down 700 Embrague"
    // therefore fits neither branch and is an error, not an element called 700.
    if (c.size() >= 3 && numero(c[1], v.x) && numero(c[2], v.y)) {
        p.punto = v;
        siguiente = 3;
    } else if (c.size() >= 2 && !numero(c[1], v.x)) {
        p.elemento = c[1];
    } else {
        error = "pointer " + c[0] + " needs X Y or an element's name";
        return std::nullopt;
    }
    if (c.size() > siguiente) {
        float id = 0;
        // Anything after the number is an error too. The range and whole-number tests come before
        // the cast, so 1.5 or 100 is refused rather than converted.
        if (c.size() > siguiente + 1 || !numero(c[siguiente], id) || id < 0 || id > 99 ||
            id != std::floor(id)) {
            error = "'" + c[siguiente] + "' is not a pointer's number (0 the mouse, 1 to 99 fingers)";
            return std::nullopt;
        }
        p.id = static_cast<PointerId>(id);
    }
    return p;
}

void pulsarTecla(InputEvent e) {
    Input::inject(e);
}

// The walk starts at o itself and climbs through its parents, so touching a label inside the
// button counts as touching the button. A null o gives false.
bool debajoDe(const GameObject* o, const GameObject* boton) {
    for (const Transform* t = o ? &o->transform() : nullptr; t; t = t->parent())
        if (t->gameObject() == boton) return true;
    return false;
}

// The middle of a button of that name that a tap there would land on.
std::optional<Vec2> puntoDeToque(const std::string& nombre) {
    for (GameObject* o : Engine::objects()) {
        if (o->isDestroyed() || o->name != nombre || !o->activeInHierarchy() || !o->getComponent<Button>())
            continue;
        const auto* rt = o->getComponent<RectTransform>();
        if (!rt) continue;
        const Rect r = rt->screenRect();
        const Vec2 centro{r.x + r.w / 2, r.y + r.h / 2};
        const Graphic* g = Ui::hitTest(centro);
        if (g && debajoDe(g->gameObject(), o)) return centro;
    }
    return std::nullopt;
}
} // namespace

std::optional<std::vector<guionEntrada::Accion>> guionEntrada::leer(const std::string& texto,
                                                                    std::string& error) {
    std::vector<Accion> out;
    std::istringstream in(texto);
    std::string linea;
    for (int n = 1; std::getline(in, linea); ++n) {
        if (const auto hash = linea.find('#'); hash != std::string::npos) linea.erase(hash);
        std::istringstream campos(linea);
        std::string t, tipo, arg;
        if (!(campos >> t)) continue;
        auto fallo = [&](const std::string& por) {
            error = "line " + std::to_string(n) + ": " + por;
            return std::nullopt;
        };
        float tiempo = 0;
        auto [p, ec] = std::from_chars(t.data(), t.data() + t.size(), tiempo);
        // from_chars reads "nan" and "inf" too; neither is a moment of the race.
        if (ec != std::errc() || p != t.data() + t.size() || !std::isfinite(tiempo) || tiempo < 0)
            return fallo("'" + t + "' is not a time in seconds");
        if (!(campos >> tipo) || !esTipo(tipo))
            return fallo("expected key, down, up, lane, slot, tap or pointer");
        if (tipo == "pointer") {
            std::string resto;
            std::getline(campos, resto);
            std::string por;
            if (!leerPuntero(resto, por)) return fallo(por);
            out.push_back({tiempo, tipo, resto});
            continue;
        }
        if (tipo == "tilt" || tipo == "pad" || tipo == "action" || tipo == "tap") {
            std::string resto;
            std::getline(campos, resto);
            const auto c = palabras(resto);
            if (tipo == "tilt" && !leerInclinacion(resto)) return fallo("tilt is X Y Z in g");
            if (tipo == "pad" && !leerMando(resto))
                return fallo(
                    "pad is a gamepad button's name (a, b, x, y, start, dpadleft, ...) then down or up");
            if (tipo == "action" && !leerAccion(resto))
                return fallo(
                    "action is an action's name (carrilizquierda, pausa, ...) then press, hold or release");
            if (tipo == "tap") {
                float x = 0;
                if (c.empty()) return fallo("tap needs an argument");
                if (numero(c[0], x)) {
                    if (!leerToquePuesto(resto))
                        return fallo("tap at a place is X Y, then the pointer's number");
                } else if (c.size() > 1) {
                    return fallo("unexpected '" + c[1] + "'");
                } else {
                    out.push_back({tiempo, tipo, c[0]});
                    continue;
                }
            }
            out.push_back({tiempo, tipo, resto});
            continue;
        }
        if (!(campos >> arg)) return fallo(tipo + " needs an argument");
        if ((tipo == "key" || tipo == "down" || tipo == "up") && !keyFromName(arg))
            return fallo("unknown key '" + arg + "'");
        if (tipo == "lane" && arg != "left" && arg != "right") return fallo("lane is left or right");
        if (tipo == "slot" && (arg.size() != 1 || arg[0] < '0' || arg[0] > '3'))
            return fallo("slot is 0, 1, 2 or 3");
        std::string resto;
        if (campos >> resto) return fallo("unexpected '" + resto + "'");
        out.push_back({tiempo, tipo, arg});
    }
    // Equal times keep the order they were written in.
    std::stable_sort(out.begin(), out.end(),
                     [](const Accion& a, const Accion& b) { return a.tiempo < b.tiempo; });
    return out;
}

std::optional<std::vector<guionEntrada::Accion>> guionEntrada::leerArchivo(const std::string& ruta,
                                                                           std::string& error) {
    std::ifstream f(ruta);
    if (!f) {
        error = "cannot read " + ruta;
        return std::nullopt;
    }
    // Read in pieces up to a limit: a device such as /dev/zero never ends.
    constexpr size_t kLimite = 16u << 20;
    std::string texto;
    char trozo[65536];
    while (f.read(trozo, sizeof trozo) || f.gcount() > 0) {
        texto.append(trozo, static_cast<size_t>(f.gcount()));
        if (texto.size() > kLimite) {
            error = "the file is larger than 16 MB, too large for a script of player actions";
            return std::nullopt;
        }
    }
    return leer(texto, error);
}

void guionEntrada::start() {
    // With inicio at 12, an action written for 3.25 falls due when the unscaled clock reaches
    // 15.25.
    inicio = Time::unscaledTime;
}

void guionEntrada::update() {
    while (siguiente < acciones.size()) {
        const Accion& a = acciones[siguiente];
        // An action with no real time (set in code, not read from a file) is passed over
        // rather than left to hold back every action after it.
        if (!std::isfinite(a.tiempo)) {
            Log::warn("tools", "guionEntrada: action " + std::to_string(siguiente) + " has no time; skipped");
            ++siguiente;
            continue;
        }
        // The first action not yet due ends the work for this frame, which relies on ascending
        // times. With 0.5, 0.5 and 2.0 in the list and 1.1 seconds elapsed, the first two run in
        // this same frame and the third waits.
        if (a.tiempo > Time::unscaledTime - inicio) break;
        // siguiente moves on before the action runs, so terminado() is already true while the last
        // one is being carried out.
        ejecutar(acciones[siguiente++]);
    }
}

void guionEntrada::ejecutar(const Accion& a) {
    if (a.tipo == "key")
        pulsarTecla(InputEvent::press(*keyFromName(a.argumento)));
    else if (a.tipo == "down")
        pulsarTecla(InputEvent::keyDown(*keyFromName(a.argumento)));
    else if (a.tipo == "up")
        pulsarTecla(InputEvent::keyUp(*keyFromName(a.argumento)));
    else if (a.tipo == "lane")
        Actions::inject(
            ActionEvent::press(a.argumento == "right" ? ::Accion::CarrilDerecha : ::Accion::CarrilIzquierda));
    else if (a.tipo == "slot") {
        // The slot buttons of the HUD call the director's activarPoder with their index.
        GameObject* director = Component::find("juego");
        juego* j = director ? director->getComponent<juego>() : nullptr;
        if (j && alEjecutarDirecto) alEjecutarDirecto(a);
        if (j)
            callOperation(*j, mensajes::activarPoder, a.argumento[0] - '0');
        else
            Log::warn("guionEntrada", "no race director for slot " + a.argumento);
    } else if (a.tipo == "tap" && leerToquePuesto(a.argumento)) {
        const ToquePuesto t = *leerToquePuesto(a.argumento);
        pulsarTecla(InputEvent::tap(t.punto.x, t.punto.y, t.id));
    } else if (a.tipo == "tilt") {
        if (const auto g = leerInclinacion(a.argumento)) Input::inject(InputEvent::setTilt(*g));
    } else if (a.tipo == "pad") {
        if (const auto m = leerMando(a.argumento)) Actions::injectPad(m->first, m->second);
    } else if (a.tipo == "action") {
        if (const auto e = leerAccion(a.argumento)) Actions::inject(*e);
    } else if (a.tipo == "tap") {
        // A finger on the middle of the button of that name that a finger can reach now (a
        // screen may have several of one name on panels that are not open), else the race
        // director's own table of buttons.
        if (const std::optional<Vec2> punto = puntoDeToque(a.argumento))
            pulsarTecla(InputEvent::tap(punto->x, punto->y));
        else {
            if (alEjecutarDirecto) alEjecutarDirecto(a);
            juego::pulsarBoton(a.argumento);
        }
    } else if (a.tipo == "pointer") {
        std::string error;
        const auto p = leerPuntero(a.argumento, error);
        if (!p) {
            Log::warn("tools", "guionEntrada: pointer " + a.argumento + ": " + error);
            return;
        }
        Vec2 en = p->punto.value_or(Vec2{});
        if (!p->punto) {
            // The middle of the element as it shows now, as a finger would find it.
            GameObject* o = Component::find(p->elemento);
            const auto* rt = o ? o->getComponent<RectTransform>() : nullptr;
            if (!rt) {
                Log::warn("tools", "guionEntrada: no element " + p->elemento + " to point at");
                return;
            }
            const Rect r = rt->screenRect();
            en = {r.x + r.w / 2, r.y + r.h / 2};
        }
        InputEvent e{p->tipo, Key::Escape, en, {}, p->id};
        Input::inject(e);
    }
}

guionEntrada::Cabecera guionEntrada::leerCabecera(const std::string& texto) {
    Cabecera c;
    std::istringstream in(texto);
    std::string linea;
    if (!std::getline(in, linea) || linea.rfind("# carril replay", 0) != 0) return c;
    c.grabacion = true;
    while (std::getline(in, linea) && linea.rfind("# ", 0) == 0) {
        const auto p = palabras(linea.substr(2));
        if (p.size() != 2) continue;
        const std::string& v = p[1];
        auto entero = [&](auto& destino) {
            using T = std::remove_reference_t<decltype(destino)>::value_type;
            T n{};
            const auto [fin, ec] = std::from_chars(v.data(), v.data() + v.size(), n);
            if (ec == std::errc() && fin == v.data() + v.size()) destino = n;
        };
        if (p[0] == "rules")
            entero(c.reglas);
        else if (p[0] == "seed")
            entero(c.semilla);
        else if (p[0] == "level")
            entero(c.nivel);
        else if (p[0] == "mode")
            entero(c.modo);
        else if (p[0] == "scene")
            c.escena = v;
        else if (p[0] == "window") {
            const auto x = v.find('x');
            if (x == std::string::npos) continue;
            std::optional<int> w, h;
            const std::string a = v.substr(0, x), b = v.substr(x + 1);
            int n = 0;
            if (std::from_chars(a.data(), a.data() + a.size(), n).ec == std::errc() && n > 0) w = n;
            if (std::from_chars(b.data(), b.data() + b.size(), n).ec == std::errc() && n > 0) h = n;
            if (w && h) {
                c.ancho = w;
                c.alto = h;
            }
        } else if (p[0] == "frame-time") {
            float s = 0;
            if (v == "variable")
                c.cuadrosVariables = true;
            else if (numero(v, s) && s > 0)
                c.tiempoDeCuadro = s;
        }
    }
    return c;
}

std::string guionEntrada::escribirCabecera(const Cabecera& c) {
    std::string t = "# carril replay\n";
    if (c.reglas) t += "# rules " + std::to_string(*c.reglas) + "\n";
    if (c.semilla) t += "# seed " + std::to_string(*c.semilla) + "\n";
    if (c.nivel) t += "# level " + std::to_string(*c.nivel) + "\n";
    if (c.modo) t += "# mode " + std::to_string(*c.modo) + "\n";
    if (!c.escena.empty()) t += "# scene " + c.escena + "\n";
    if (c.ancho && c.alto) t += "# window " + std::to_string(*c.ancho) + "x" + std::to_string(*c.alto) + "\n";
    if (c.cuadrosVariables)
        t += "# frame-time variable\n";
    else if (c.tiempoDeCuadro) {
        char b[32];
        std::snprintf(b, sizeof b, "%.9g", *c.tiempoDeCuadro);
        t += std::string("# frame-time ") + b + "\n";
    }
    return t;
}
