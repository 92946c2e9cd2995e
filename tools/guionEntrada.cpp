#include "tools/guionEntrada.h"

#include "estado/Acciones.h"
#include "estado/Mensajes.h"
#include "platform/core/Engine.h"
#include "platform/core/Time.h"
#include "platform/input/Input.h"
#include "platform/services/Log.h"
#include "platform/ui/Ui.h"
#include "race/juego.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <fstream>
#include <sstream>

namespace {
bool esTipo(const std::string& t) {
    return t == "key" || t == "down" || t == "up" || t == "lane" || t == "slot" || t == "tap" ||
           t == "pointer";
}

// "down|move|up X Y [ID]" or "down|move|up NAME [ID]": what a pointer does, where, which one.
struct Puntero {
    InputEvent::Type tipo = InputEvent::Type::PointerDown;
    std::optional<Vec2> punto;
    std::string elemento;
    PointerId id = MousePointer;
};

bool numero(const std::string& t, float& v) {
    auto [p, ec] = std::from_chars(t.data(), t.data() + t.size(), v);
    return ec == std::errc() && p == t.data() + t.size() && std::isfinite(v);
}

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
    std::size_t siguiente = 2;
    Vec2 v;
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
        if (a.tiempo > Time::unscaledTime - inicio) break;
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
        if (j)
            callOperation(*j, mensajes::activarPoder, a.argumento[0] - '0');
        else
            Log::warn("guionEntrada", "no race director for slot " + a.argumento);
    } else if (a.tipo == "tap") {
        // A finger on the middle of the button of that name that a finger can reach now (a
        // screen may have several of one name on panels that are not open), else the race
        // director's own table of buttons.
        if (const std::optional<Vec2> punto = puntoDeToque(a.argumento))
            pulsarTecla(InputEvent::tap(punto->x, punto->y));
        else
            juego::pulsarBoton(a.argumento);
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
