#include "tools/balance.h"

#include "estado/Garaje.h"
#include "estado/Global.h"
#include "estado/NivelEnCurso.h"
#include "estado/Perfil.h"
#include "estado/PerfilJugador.h"
#include "estado/Precios.h"
#include "estado/costo.h"
#include "garage/ConfigurarCarros.h"
#include "garage/botonConfigura.h"
#include "levels/mnivel.h"
#include "platform/core/ProcessState.h"
#include "platform/services/Prefs.h"
#include "profile/reparacionRapida.h"
#include "tools/grafico.h"
#include "tools/proceso.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <mutex>
#include <sstream>
#include <thread>

namespace balance {

namespace {
std::string campo(const std::string& linea, const std::string& nombre) {
    const auto p = linea.find(" " + nombre + "=");
    if (p == std::string::npos) return {};
    const auto inicio = p + nombre.size() + 2;
    return linea.substr(inicio, linea.find(' ', inicio) - inicio);
}
} // namespace

std::optional<Corrida> leerResumen(const std::string& salida) {
    std::istringstream in(salida);
    std::optional<Corrida> c;
    for (std::string l; std::getline(in, l);) {
        if (l.rfind("race:", 0) == 0) {
            Corrida r;
            const std::string final = campo(l, "ending");
            r.terminada = final == "finish";
            r.choque = final == "crash";
            r.segundos = std::strtof(campo(l, "time").c_str(), nullptr);
            r.distancia = std::strtof(campo(l, "distance").c_str(), nullptr);
            r.toques = std::atoi(campo(l, "touches").c_str());
            r.creditos = std::atoi(campo(l, "credits").c_str());
            c = r;
        } else if (l.rfind("drag:", 0) == 0 && c) {
            // The drag race is won or lost against its opponent, whatever the car's ending.
            c->terminada = campo(l, "result") == "won";
        }
    }
    return c;
}

std::vector<Nivel> agrupar(const std::vector<Corrida>& corridas) {
    std::map<int, Nivel> por;
    for (const Corrida& c : corridas) {
        Nivel& n = por[c.nivel];
        n.nivel = c.nivel;
        ++n.corridas;
        n.terminadas += c.terminada;
        n.choques += c.choque;
        n.minutos += c.segundos / 60;
        n.creditos += c.creditos;
    }
    std::vector<Nivel> out;
    for (auto& [id, n] : por) out.push_back(n);
    return out;
}

std::optional<int> nivelAtascado(const std::vector<Nivel>& niveles) {
    for (const Nivel& n : niveles)
        if (!esZonaArcade(n.nivel) && n.corridas > 0 && 2 * n.terminadas < n.corridas) return n.nivel;
    return std::nullopt;
}

std::vector<Paso> carrera(const std::vector<Nivel>& niveles, int creditoInicial) {
    std::vector<Paso> pasos;
    float minutos = 0;
    double creditos = creditoInicial;
    for (const Nivel& n : niveles) {
        if (esZonaArcade(n.nivel) || n.corridas == 0) continue;
        // Tries until it is finished, on average; a level never finished ends the career.
        if (n.terminadas == 0) break;
        const double intentos = static_cast<double>(n.corridas) / n.terminadas;
        minutos += static_cast<float>(intentos * n.minutos / n.corridas);
        creditos += intentos * static_cast<double>(n.creditos) / n.corridas;
        pasos.push_back({n.nivel, minutos, creditos});
    }
    return pasos;
}

std::optional<float> minutosParaPagar(const std::vector<Paso>& pasos, int creditoInicial, int precio) {
    if (precio <= creditoInicial) return 0.0f;
    float m0 = 0;
    double c0 = creditoInicial;
    for (const Paso& p : pasos) {
        if (p.creditos >= precio) {
            // Credits come in through a level's play, so the moment lies within it.
            const double t = p.creditos > c0 ? (precio - c0) / (p.creditos - c0) : 1;
            return m0 + static_cast<float>(t) * (p.minutos - m0);
        }
        m0 = p.minutos;
        c0 = p.creditos;
    }
    return std::nullopt;
}

namespace {
std::string fmt(const char* f, double v) {
    char b[64];
    std::snprintf(b, sizeof b, f, v);
    return b;
}
} // namespace

std::string tabla(const Informe& i) {
    std::string t = "level  runs  finished  finish%  crash%  credits/min\n";
    for (const Nivel& n : i.niveles) {
        char b[128];
        std::snprintf(b, sizeof b, "%5d  %4d  %8d  %6.0f%%  %5.0f%%  %11.1f\n", n.nivel, n.corridas,
                      n.terminadas, 100 * n.tasaTerminadas(), 100 * n.tasaChoques(), n.creditosPorMinuto());
        t += b;
    }
    const auto atasco = nivelAtascado(i.niveles);
    t += atasco ? "stuck at level " + std::to_string(*atasco) + " (finished in fewer than half its runs)\n"
                : std::string("no story level is finished in fewer than half its runs\n");
    t += "\nto afford            price  minutes of play (stock car, story in order, nothing bought)\n";
    for (const Precio& p : i.precios) {
        const auto m = minutosParaPagar(i.pasos, i.creditoInicial, p.precio);
        char b[128];
        std::snprintf(b, sizeof b, "%-18s %7d  %s\n", p.que.c_str(), p.precio,
                      m ? fmt("%.1f", *m).c_str() : "never (the career stops first)");
        t += b;
    }
    return t;
}

namespace {
// The mean over the careers of the minutes their income reaches a price; nullopt when one never does.
std::optional<float> minutosConIngresosMedios(const Informe& i, int precio) {
    if (i.carreras.empty()) return std::nullopt;
    float suma = 0;
    for (const Trayectoria& t : i.carreras) {
        const auto m = minutosConIngresos(t, i.creditoInicial, precio);
        if (!m) return std::nullopt;
        suma += *m;
    }
    return suma / static_cast<float>(i.carreras.size());
}
} // namespace

std::string tablaCarrera(const Informe& i) {
    if (i.carreras.empty()) return {};
    float juego = 0, espera = 0;
    for (const Trayectoria& tr : i.carreras)
        for (const Intento& x : tr.intentos) {
            juego = std::max(juego, x.minutos);
            for (const Compra& c : x.compras) espera += c.espera / static_cast<float>(i.carreras.size());
        }
    std::string t = "\nthe buying career, " + std::to_string(i.carreras.size()) + " careers, up to " +
                    std::to_string(intentosPorNivel) + " tries a level: at most " + fmt("%.0f", juego) +
                    " minutes of play, and " + fmt("%.0f", espera) +
                    " minutes a career waiting for the mechanics with no credits for a repair\n"
                    "level  tries  finished  first tries  careers done  life  cars\n";
    const auto niveles = agruparCarrera(i.carreras, i.tope);
    for (const NivelCarrera& n : niveles) {
        std::string carros;
        for (int c : n.carros) carros += (carros.empty() ? "" : ",") + std::to_string(c);
        char b[256];
        std::snprintf(b, sizeof b, "%5d  %5d  %8d  %6d of %d  %7d of %d  %4.0f  %s\n", n.nivel, n.intentos,
                      n.terminadas, n.primeras, n.carreras, n.carrerasTerminadas, n.carreras,
                      static_cast<double>(n.vidaMedia), carros.c_str());
        t += b;
    }
    bool alguno = false;
    for (const NivelCarrera& n : niveles)
        if (!n.evidencia.empty()) {
            if (!alguno) t += "\nlevels a career never finished, and who is at fault\n";
            alguno = true;
            t += "level " + std::to_string(n.nivel) + ": " + n.evidencia + "\n";
        }
    t += "\nbought                          price  at minute  careers\n";
    for (const Adquisicion& a : adquisiciones(i.carreras)) {
        char b[160];
        std::snprintf(b, sizeof b, "%-30s %6d  %9.1f  %d of %zu\n", a.que.c_str(), a.precio,
                      static_cast<double>(a.minutos), a.carreras, i.carreras.size());
        t += b;
    }
    t += "\nto afford            price  minutes of play (the buying career's income, every credit kept)\n";
    for (const Precio& p : i.precios) {
        const auto m = minutosConIngresosMedios(i, p.precio);
        char b[128];
        std::snprintf(b, sizeof b, "%-18s %7d  %s\n", p.que.c_str(), p.precio,
                      m ? fmt("%.1f", *m).c_str() : "never (not within the story)");
        t += b;
    }
    if (!i.mejoras.empty())
        t += "\nto afford, with the car    total  minutes of play (the buying career's income, every credit "
             "kept)\n";
    for (const Precio& p : i.mejoras) {
        const auto m = minutosConIngresosMedios(i, p.precio);
        char b[160];
        std::snprintf(b, sizeof b, "%-25s %6d  %s\n", p.que.c_str(), p.precio,
                      m ? fmt("%.1f", *m).c_str() : "never (not within the story)");
        t += b;
    }
    return t;
}

std::vector<Precio> preciosDeMejoras(int carro) {
    std::vector<Precio> out;
    const auto precioCarro = precios.precioCarro(carro);
    if (!precioCarro) return out;
    static const char* const nombres[] = {"resistance", "speed", "handling"};
    int todo = *precioCarro;
    for (int cual = 0; cual < 3; ++cual) {
        int suma = *precioCarro;
        for (int nivel = 0; nivel < 3; ++nivel) {
            const int p = cual == 0   ? costo::precioMejoraResistencia(carro, nivel)
                          : cual == 1 ? costo::precioMejoraVelocidad(carro, nivel)
                                      : costo::precioMejoraManejo(carro, nivel);
            if (p < 0) break;
            suma += p;
            todo += p;
            out.push_back(
                {"car " + std::to_string(carro) + " + " + nombres[cual] + " 1-" + std::to_string(nivel + 1),
                 suma});
        }
    }
    out.push_back({"car " + std::to_string(carro) + ", every level", todo});
    return out;
}

std::string csv(const Informe& i) {
    std::string t =
        "kind,id,runs,finished,crashed,minutes,credits,finish_rate,crash_rate,credits_per_minute\n";
    for (const Nivel& n : i.niveles)
        t += "level," + std::to_string(n.nivel) + "," + std::to_string(n.corridas) + "," +
             std::to_string(n.terminadas) + "," + std::to_string(n.choques) + "," + fmt("%.3f", n.minutos) +
             "," + std::to_string(n.creditos) + "," + fmt("%.3f", n.tasaTerminadas()) + "," +
             fmt("%.3f", n.tasaChoques()) + "," + fmt("%.2f", n.creditosPorMinuto()) + "\n";
    t += "kind,career,level,try,car,max_life,life,ending,touches,distance,seconds,credits,minutes,earned,"
         "credits_after,bought\n";
    for (const Trayectoria& tr : i.carreras)
        for (const Intento& x : tr.intentos) {
            std::string compras;
            for (const Compra& c : x.compras)
                compras += (compras.empty() ? "" : "; ") + c.que + " " +
                           (c.espera > 0 ? fmt("%.1f min", c.espera) : std::to_string(c.precio));
            t += "try," + std::to_string(tr.semilla) + "," + std::to_string(x.nivel) + "," +
                 std::to_string(x.intento + 1) + "," + std::to_string(x.carro) + "," +
                 std::to_string(x.vidaMaxima) + "," + std::to_string(x.vida) + "," +
                 (x.corrida.terminada ? "finish"
                  : x.corrida.choque  ? "crash"
                                      : "none") +
                 "," + std::to_string(x.corrida.toques) + "," + fmt("%.1f", x.corrida.distancia) + "," +
                 fmt("%.2f", x.corrida.segundos) + "," + std::to_string(x.corrida.creditos) + "," +
                 fmt("%.2f", x.minutos) + "," + std::to_string(x.ganado) + "," + std::to_string(x.creditos) +
                 ",\"" + compras + "\"\n";
        }
    t += "kind,what,price,minutes_to_afford\n";
    for (const Precio& p : i.precios) {
        const auto m = minutosParaPagar(i.pasos, i.creditoInicial, p.precio);
        t += "afford," + p.que + "," + std::to_string(p.precio) + "," + (m ? fmt("%.2f", *m) : "") + "\n";
    }
    if (i.carreras.empty()) return t;
    t += "kind,level,tries,finished,first_tries_finished,careers,careers_finished,mean_max_life,"
         "distance_reached,vehicles_per_100m,at_fault,evidence\n";
    for (const NivelCarrera& n : agruparCarrera(i.carreras, i.tope))
        t += "career_level," + std::to_string(n.nivel) + "," + std::to_string(n.intentos) + "," +
             std::to_string(n.terminadas) + "," + std::to_string(n.primeras) + "," +
             std::to_string(n.carreras) + "," + std::to_string(n.carrerasTerminadas) + "," +
             fmt("%.1f", n.vidaMedia) + "," + fmt("%.3f", n.recorrido) + "," + fmt("%.2f", n.trafico) + "," +
             (n.evidencia.empty() ? ""
              : n.culpaDelNivel   ? "level"
                                  : "driver") +
             ",\"" + n.evidencia + "\"\n";
    t += "kind,what,price,minute_bought,careers\n";
    for (const Adquisicion& a : adquisiciones(i.carreras))
        t += "bought," + a.que + "," + std::to_string(a.precio) + "," + fmt("%.2f", a.minutos) + "," +
             std::to_string(a.carreras) + "\n";
    t += "kind,what,price,minutes_to_afford_on_career_income\n";
    std::vector<Precio> todos = i.precios;
    todos.insert(todos.end(), i.mejoras.begin(), i.mejoras.end());
    for (const Precio& p : todos) {
        const auto m = minutosConIngresosMedios(i, p.precio);
        t += "afford_career," + p.que + "," + std::to_string(p.precio) + "," + (m ? fmt("%.2f", *m) : "") +
             "\n";
    }
    return t;
}

namespace {
// One race of the built-in driver in a process of its own, on the data folder given.
std::string salidaDeCarrera(const std::string& programa, int nivel, int semilla, const std::string& datos) {
    return proceso::salidaDe({programa, "--headless", "--autoplay", "--level", std::to_string(nivel),
                              "--mode", esZonaArcade(nivel) ? "2" : "1", "--seed", std::to_string(semilla),
                              "--data-dir", datos});
}
} // namespace

bool graficos(const Informe& i, const std::string& carpeta, std::string& error) {
    constexpr grafico::Color azul{40, 110, 200}, verde{40, 160, 80}, naranja{230, 130, 30};
    auto guardar = [&](const grafico& g, const std::string& nombre) {
        const std::string ruta = (std::filesystem::path(carpeta) / nombre).string();
        if (g.guardar(ruta)) return true;
        error = "cannot write " + ruta;
        return false;
    };
    // One bar per entry, at 0, 1, 2... and named below by its number, every `cada`-th name
    // where they would crowd.
    auto barras = [&](const std::vector<float>& ys, const std::vector<int>& nombres, float yMax, int marcasY,
                      grafico::Color color, int cada, const std::string& archivo) {
        grafico g(800, 400);
        std::vector<float> xs;
        for (std::size_t k = 0; k < ys.size(); ++k) xs.push_back(static_cast<float>(k));
        g.ejes(-0.5f, std::max(0.5f, static_cast<float>(ys.size()) - 0.5f), 0, yMax, 0, marcasY);
        g.barras(xs, ys, 0.8f, color);
        g.nombresX(xs, nombres, cada);
        return guardar(g, archivo);
    };
    {
        grafico g(800, 400);
        std::vector<float> xs{0}, ys{static_cast<float>(i.creditoInicial)};
        for (const Paso& p : i.pasos) {
            xs.push_back(p.minutos);
            ys.push_back(static_cast<float>(p.creditos));
        }
        const float xMax = std::max(1.0f, xs.back());
        const float yMax = std::max(1.0f, *std::max_element(ys.begin(), ys.end()));
        g.ejes(0, xMax, 0, yMax);
        g.linea(xs, ys, azul);
        if (!guardar(g, "credits-over-time.png")) return false;
    }
    {
        std::vector<float> ys;
        std::vector<int> ids;
        for (const Nivel& n : i.niveles) {
            ys.push_back(100 * n.tasaTerminadas());
            ids.push_back(n.nivel);
        }
        if (!barras(ys, ids, 100, 4, verde, ys.size() > 24 ? 5 : 1, "finish-rate.png")) return false;
    }
    {
        // One bar per car, cheapest first and named by its id; a car never afforded has none.
        std::vector<float> ys;
        std::vector<int> ids;
        float yMax = 1;
        for (const Precio& p : i.precios) {
            const auto m = minutosParaPagar(i.pasos, i.creditoInicial, p.precio);
            ys.push_back(m.value_or(0));
            ids.push_back(std::atoi(p.que.substr(p.que.find_last_of(' ') + 1).c_str()));
            yMax = std::max(yMax, m.value_or(0));
        }
        if (!barras(ys, ids, yMax, 5, naranja, 1, "minutes-to-afford.png")) return false;
    }
    if (i.carreras.empty()) return true;
    {
        // One bar per purchase in the order the careers made them, named by its price.
        std::vector<float> ys;
        std::vector<int> precios;
        float yMax = 1;
        for (const Adquisicion& a : adquisiciones(i.carreras)) {
            ys.push_back(a.minutos);
            precios.push_back(a.precio);
            yMax = std::max(yMax, a.minutos);
        }
        if (!barras(ys, precios, yMax, 5, azul, ys.size() > 16 ? 3 : 1, "upgrades-bought.png")) return false;
    }
    std::vector<float> ys;
    std::vector<int> ids;
    for (const NivelCarrera& n : agruparCarrera(i.carreras, i.tope)) {
        ys.push_back(n.intentos ? 100.0f * static_cast<float>(n.terminadas) / static_cast<float>(n.intentos)
                                : 0);
        ids.push_back(n.nivel);
    }
    return barras(ys, ids, 100, 4, verde, ys.size() > 24 ? 5 : 1, "career-finish-rate.png");
}

std::vector<Corrida> correr(const std::string& programa, const std::vector<int>& niveles, int semillas,
                            int trabajos, const std::string& carpetaDatos,
                            const std::function<void(int, int)>& progreso) {
    struct Tarea {
        int nivel;
        int semilla;
    };
    std::vector<Tarea> tareas;
    for (int n : niveles)
        for (int s = 1; s <= semillas; ++s) tareas.push_back({n, s});
    std::vector<std::optional<Corrida>> hechas(tareas.size());
    std::atomic<std::size_t> siguiente{0};
    std::atomic<int> listas{0};
    std::mutex avisar;
    auto trabajar = [&] {
        for (std::size_t k; (k = siguiente++) < tareas.size();) {
            const Tarea& t = tareas[k];
            const std::string datos =
                carpetaDatos + "/" + std::to_string(t.nivel) + "-" + std::to_string(t.semilla);
            std::error_code ec;
            std::filesystem::remove_all(datos, ec);
            const std::string salida = salidaDeCarrera(programa, t.nivel, t.semilla, datos);
            std::filesystem::remove_all(datos, ec);
            if (auto c = leerResumen(salida)) {
                c->nivel = t.nivel;
                c->semilla = static_cast<uint64_t>(t.semilla);
                hechas[k] = c;
            }
            const int n = ++listas;
            std::lock_guard l(avisar);
            if (progreso) progreso(n, static_cast<int>(tareas.size()));
        }
    };
    std::vector<std::thread> hilos;
    for (int i = 0; i < std::max(1, trabajos); ++i) hilos.emplace_back(trabajar);
    for (auto& h : hilos) h.join();
    std::vector<Corrida> out;
    for (auto& c : hechas)
        if (c) out.push_back(*c);
    return out;
}

namespace {
// The garage's sub-menus of the three kinds that carry levels, as garaje.modoActual numbers them.
constexpr int kParachoques = 4, kNitro = 5, kReparacion = 6;
// The first button number of each kind's row.
int primerBoton(int modo) {
    return modo == kParachoques ? 80 : modo == kNitro ? 70 : 50;
}
const char* nombreKit(int modo) {
    return modo == kParachoques ? "bumper" : modo == kNitro ? "nitro kit" : "repair kit";
}
int& kitDelCarro(registroCarro& c, int modo) {
    return modo == kParachoques ? c.idParachoques : modo == kNitro ? c.idNitro : c.idReparacion;
}

struct Opcion {
    std::string que;
    int precio = -1;
    std::function<void()> comprar;
};

// The car and kit upgrades the garage would sell the current car now, each with its price.
std::vector<Opcion> mejorasEnVenta() {
    std::vector<Opcion> out;
    registroCarro* c = garaje.carroSeleccionado();
    if (!c || c->bloqueado) return out;
    static const char* const nombres[] = {"resistance", "speed", "handling"};
    for (int cual = 0; cual < 3; ++cual) {
        const int precio = ConfigurarCarros::precioMejora(cual);
        if (precio < 0) continue;
        out.push_back(
            {std::string(nombres[cual]) + " " + std::to_string(ConfigurarCarros::nivelMejora(*c, cual) + 1),
             precio, [cual] {
                 ConfigurarCarros taller;
                 if (cual == 0) taller.mejorarResistencia();
                 if (cual == 1) taller.mejorarVelocidad();
                 if (cual == 2) taller.mejorarManejo();
             }});
    }
    for (int modo : {kNitro, kParachoques, kReparacion}) {
        garaje.modoActual = modo;
        garaje.tomarSnapshot();
        const int precio = botonConfigura::precioMejora();
        const botonConfigura::Item puesto{modo, kitDelCarro(*c, modo)};
        if (precio >= 0)
            out.push_back({std::string(nombreKit(modo)) + " " + std::to_string(puesto.k) + " level " +
                               std::to_string(botonConfigura::nivel(puesto) + 1),
                           precio, [modo] {
                               garaje.modoActual = modo;
                               botonConfigura::mejorar();
                           }});
        // The last unlocked one of its row is the best the rewards have given.
        for (int k = 11; k > puesto.k; --k) {
            const botonConfigura::Item i = botonConfigura::item(primerBoton(modo) + k);
            if (i.modo != modo || !botonConfigura::valido(i) || botonConfigura::bloqueado(i)) continue;
            const int precioKit = botonConfigura::precio(i);
            out.push_back({std::string(nombreKit(modo)) + " " + std::to_string(k), precioKit, [modo, k] {
                               // The button's tap, then the equip control.
                               registroCarro* car = garaje.carroSeleccionado();
                               garaje.modoActual = modo;
                               garaje.tomarSnapshot();
                               const botonConfigura::Item item = botonConfigura::item(primerBoton(modo) + k);
                               global.puedeComprar = !botonConfigura::bloqueado(item);
                               kitDelCarro(*car, modo) = k;
                               global.costoEquipar = botonConfigura::precio(item);
                               garaje.MensajeConfirma = 1;
                               garaje.tipoPendiente = modo;
                               if (modo == kParachoques) ConfigurarCarros::precioParachoques();
                               botonConfigura::equipar();
                           }});
            break;
        }
    }
    garaje.modoActual = 0;
    return out;
}

// The dearest listed car the credits reach with `reserva` kept that is dearer than `sobre`.
std::optional<int> carroAlAlcance(int reserva, int sobre) {
    std::optional<int> mejor;
    int precioMejor = sobre;
    for (int id : garaje.listaIdCArros) {
        const auto precio = precios.precioCarro(id);
        if (!precio || id >= static_cast<int>(perfil.MiCarro.size()) || !perfil.MiCarro[id].bloqueado)
            continue;
        if (*precio > precioMejor && perfil.alcanzaPara(*precio + reserva)) {
            mejor = id;
            precioMejor = *precio;
        }
    }
    return mejor;
}

void comprarCarro(int id, std::vector<Compra>& compras) {
    // As the garage's buy control does, then the browser steps to it.
    const int precio = *precios.precioCarro(id);
    PerfilJugador::sumarCredito(-static_cast<long long>(precio));
    perfil.MiCarro[id].bloqueado = false;
    perfil.modeloCarro = id;
    garaje.construirLista();
    PerfilJugador::guardarPerfil();
    compras.push_back({"car " + std::to_string(id), precio});
}

void mejorarTodo(int reserva, std::vector<Compra>& compras) {
    for (;;) {
        std::vector<Opcion> opciones = mejorasEnVenta();
        const Opcion* barata = nullptr;
        for (const Opcion& o : opciones)
            if (perfil.alcanzaPara(o.precio + reserva) && (!barata || o.precio < barata->precio)) barata = &o;
        if (!barata) return;
        const int antes = perfil.credito;
        barata->comprar();
        // A purchase the garage refused would be offered again for ever.
        if (perfil.credito == antes && barata->precio > 0) return;
        compras.push_back({barata->que, antes - perfil.credito});
    }
}
} // namespace

std::vector<Compra> visitarTaller(float segundosDeJuego) {
    std::vector<Compra> compras;
    garaje.construirLista();
    // The mechanics' clock counts the time spent racing, as it does for a player.
    global.segundosDesdeLaUltimaReparacion = static_cast<int>(segundosDeJuego);
    PerfilJugador::mecanicoRepara();
    global.segundosDesdeLaUltimaReparacion = 0;
    if (registroCarro* c = garaje.carroSeleccionado()) {
        if (reparacionRapida::puedeRepararRapido()) {
            perfil.reparacionRapida -= 1;
            c->resitenciaActual = reparacionRapida::vidaReparada(*c);
            compras.push_back({"quick repair", 0});
        } else if (reparacionRapida::puedeRepararConCreditos()) {
            c->resitenciaActual = reparacionRapida::vidaReparada(*c);
            perfil.credito -= precios.costoReparar;
            compras.push_back({"repair", precios.costoReparar});
        } else if (c->resitenciaActual < reparacionRapida::vidaReparada(*c) && !c->bloqueado) {
            // Neither in stock nor affordable: the player leaves the game and comes back when
            // the mechanics are done, which is no play time.
            // Other cars of its own earlier in the list may take the mechanics' first periods.
            int segundos = 0;
            for (int vuelta = 0; vuelta < 60 && c->resitenciaActual < reparacionRapida::vidaReparada(*c);
                 ++vuelta) {
                const int faltan =
                    static_cast<int>(std::ceil(reparacionRapida::vidaReparada(*c) - c->resitenciaActual));
                global.segundosDesdeLaUltimaReparacion = faltan * perfil.velocidadMecanido;
                segundos += global.segundosDesdeLaUltimaReparacion;
                PerfilJugador::mecanicoRepara();
            }
            global.segundosDesdeLaUltimaReparacion = 0;
            compras.push_back({"wait for the mechanics", 0, static_cast<float>(segundos) / 60});
        }
    }
    const int reserva = precios.costoReparar;
    const registroCarro* c = garaje.carroSeleccionado();
    if (!c || c->bloqueado)
        if (const auto id = carroAlAlcance(reserva, 0)) comprarCarro(*id, compras);
    mejorarTodo(reserva, compras);
    c = garaje.carroSeleccionado();
    if (c && !c->bloqueado)
        if (const auto id = carroAlAlcance(reserva, precios.precioCarro(c->id).value_or(0))) {
            comprarCarro(*id, compras);
            mejorarTodo(reserva, compras);
        }
    garaje.guardarPerfil();
    return compras;
}

namespace {
std::mutex taller;
} // namespace

std::optional<Corrida> correrUna(const std::string& programa, int nivel, int semilla,
                                 const std::string& datos) {
    auto c = leerResumen(salidaDeCarrera(programa, nivel, semilla, datos));
    if (c) {
        c->nivel = nivel;
        c->semilla = static_cast<uint64_t>(semilla);
    }
    return c;
}

Trayectoria jugarCarrera(int semilla, const std::vector<int>& niveles, int intentos, const std::string& datos,
                         const CorredorCarrera& correrCarrera) {
    Trayectoria t;
    t.semilla = semilla;
    float minutos = 0, desdeTaller = 0;
    long long ganado = 0;
    for (int nivel : niveles) {
        if (esZonaArcade(nivel)) continue;
        for (int k = 0; k < intentos; ++k) {
            Intento i;
            i.nivel = nivel;
            i.semilla = semilla;
            i.intento = k;
            {
                // The profile lives in this process's blocks while the garage works on it.
                std::lock_guard l(taller);
                ProcessState::resetAll();
                std::filesystem::create_directories(datos);
                Prefs::open(std::filesystem::path(datos) / Prefs::fileName);
                PerfilJugador::iniciar();
                costo::Inicializar();
                i.compras = visitarTaller(desdeTaller * 60);
                if (const registroCarro* c = garaje.carroSeleccionado()) {
                    i.carro = c->id;
                    i.vidaMaxima = costo::vidaMaxima(*c);
                    i.vida = static_cast<int>(c->resitenciaActual);
                }
                Prefs::close();
                ProcessState::resetAll();
            }
            const auto c = correrCarrera(nivel, semilla + 1000 * k, datos);
            if (!c) break;
            i.corrida = *c;
            minutos += c->segundos / 60;
            desdeTaller = c->segundos / 60;
            ganado += std::max(0, c->creditos);
            i.minutos = minutos;
            i.ganado = ganado;
            {
                std::lock_guard l(taller);
                ProcessState::resetAll();
                Prefs::open(std::filesystem::path(datos) / Prefs::fileName);
                i.creditos = Prefs::getInt("credito");
                Prefs::close();
            }
            t.intentos.push_back(i);
            if (c->terminada) break;
        }
    }
    return t;
}

std::vector<Trayectoria> correrCarreras(const std::string& programa, const std::vector<int>& niveles,
                                        int semillas, int intentos, int trabajos,
                                        const std::string& carpetaDatos,
                                        const std::function<void(int, int)>& progreso) {
    std::vector<Trayectoria> out(static_cast<std::size_t>(semillas));
    std::atomic<int> siguiente{0}, carreras{0};
    int total = 0;
    for (int n : niveles) total += esZonaArcade(n) ? 0 : 1;
    total *= semillas;
    std::mutex avisar;
    auto trabajar = [&] {
        for (int s; (s = siguiente++) < semillas;) {
            const std::string datos = carpetaDatos + "/carrera-" + std::to_string(s + 1);
            std::error_code ec;
            std::filesystem::remove_all(datos, ec);
            int nivelAnterior = -1;
            out[static_cast<std::size_t>(s)] = jugarCarrera(
                s + 1, niveles, intentos, datos, [&](int nivel, int semilla, const std::string& d) {
                    auto c = correrUna(programa, nivel, semilla, d);
                    if (nivel != nivelAnterior) {
                        nivelAnterior = nivel;
                        const int n = ++carreras;
                        std::lock_guard l(avisar);
                        if (progreso) progreso(n, total);
                    }
                    return c;
                });
            std::filesystem::remove_all(datos, ec);
        }
    };
    std::vector<std::thread> hilos;
    for (int i = 0; i < std::max(1, std::min(trabajos, semillas)); ++i) hilos.emplace_back(trabajar);
    for (auto& h : hilos) h.join();
    return out;
}

float traficoDeNivel(int nivel) {
    if (!mnivel::elegirNivel(nivel)) return 0;
    const auto& n = nivelEnCurso;
    const float pesos =
        n.probabilidadSimpleEstatica + n.probabolidadDobleEstatica + n.probabilidadTripleEstatica;
    const float ola = pesos > 0 ? (n.probabilidadSimpleEstatica + 2 * n.probabolidadDobleEstatica +
                                   3 * n.probabilidadTripleEstatica) /
                                      pesos
                                : 1;
    const float espacio = (n.frecuenciaMinimaOponenteEstatica + n.frecuenciaMaximaOponenteEstatica) / 2;
    return espacio > 0 ? 100 * ola / espacio : 0;
}

std::vector<NivelCarrera> agruparCarrera(const std::vector<Trayectoria>& carreras, const PruebaTope& tope) {
    std::map<int, NivelCarrera> por;
    std::map<int, float> vidas;
    for (const Trayectoria& t : carreras) {
        std::map<int, bool> terminado;
        for (const Intento& i : t.intentos) {
            NivelCarrera& n = por[i.nivel];
            n.nivel = i.nivel;
            ++n.intentos;
            n.terminadas += i.corrida.terminada;
            if (i.intento == 0) {
                ++n.carreras;
                n.primeras += i.corrida.terminada;
            }
            terminado[i.nivel] = terminado[i.nivel] || i.corrida.terminada;
            if (std::find(n.carros.begin(), n.carros.end(), i.carro) == n.carros.end())
                n.carros.push_back(i.carro);
            vidas[i.nivel] += static_cast<float>(i.vidaMaxima);
        }
        for (auto& [id, si] : terminado) por[id].carrerasTerminadas += si;
    }
    std::vector<NivelCarrera> out;
    for (auto& [id, n] : por) {
        n.vidaMedia = vidas[id] / static_cast<float>(n.intentos);
        n.trafico = traficoDeNivel(id);
        n.metros = nivelEnCurso.distanciaEstatica;
        std::sort(n.carros.begin(), n.carros.end());
        out.push_back(n);
    }
    // Share of the distance reached, from the races themselves.
    for (NivelCarrera& n : out) {
        float suma = 0;
        for (const Trayectoria& t : carreras)
            for (const Intento& i : t.intentos)
                if (i.nivel == n.nivel)
                    suma += n.metros > 0 ? std::min(1.0f, i.corrida.distancia / static_cast<float>(n.metros))
                                         : static_cast<float>(i.corrida.terminada);
        n.recorrido = n.intentos ? suma / static_cast<float>(n.intentos) : 0;
    }
    for (NivelCarrera& n : out) {
        if (n.carrerasTerminadas == n.carreras) continue;
        char b[320];
        if (n.terminadas > 0) {
            std::snprintf(b, sizeof b, "driver: the same cars finish it in %d of %d tries", n.terminadas,
                          n.intentos);
            n.evidencia = b;
            continue;
        }
        int corridas = 0, terminadas = 0, toques = 0;
        float parte = 0;
        for (const Corrida& c : tope.corridas)
            if (c.nivel == n.nivel) {
                ++corridas;
                terminadas += c.terminada;
                toques += c.toques;
                parte += n.metros > 0 ? std::min(1.0f, c.distancia / static_cast<float>(n.metros)) : 0;
            }
        if (corridas > 0) {
            n.culpaDelNivel = terminadas > 0;
            if (n.culpaDelNivel)
                std::snprintf(
                    b, sizeof b,
                    "level: out of reach of the cars the career affords here (life %.0f); car %d with "
                    "every upgrade (life %d) finishes it in %d of %d",
                    static_cast<double>(n.vidaMedia), tope.carro.carro, tope.carro.vida, terminadas,
                    corridas);
            else if (n.metros > 0)
                std::snprintf(
                    b, sizeof b,
                    "driver: no purchase gets it through; car %d with every upgrade (life %d) finishes "
                    "it in 0 of %d too, wrecked after %.1f touches at %.0f%% of its %d m",
                    tope.carro.carro, tope.carro.vida, corridas, static_cast<double>(toques) / corridas,
                    static_cast<double>(100 * parte / corridas), n.metros);
            else
                // A delivery's distance comes with its contract, not with the level.
                std::snprintf(b, sizeof b,
                              "driver: no purchase gets it through; car %d with every upgrade (life %d) "
                              "finishes it in 0 of %d too, wrecked after %.1f touches",
                              tope.carro.carro, tope.carro.vida, corridas,
                              static_cast<double>(toques) / corridas);
            n.evidencia = b;
            continue;
        }
        const NivelCarrera* prueba = nullptr;
        for (const NivelCarrera& m : out)
            if (m.terminadas > 0 && m.nivel != nivelPiques && m.trafico >= n.trafico &&
                m.vidaMedia <= n.vidaMedia && (!prueba || m.trafico > prueba->trafico))
                prueba = &m;
        if (prueba) {
            std::snprintf(
                b, sizeof b,
                "driver: level %d, with %.1f vehicles per 100 m against %.1f here, is finished with a "
                "life of %.0f against %.0f here",
                prueba->nivel, static_cast<double>(prueba->trafico), static_cast<double>(n.trafico),
                static_cast<double>(prueba->vidaMedia), static_cast<double>(n.vidaMedia));
            n.evidencia = b;
            continue;
        }
        float densa = 0;
        for (const NivelCarrera& m : out)
            if (m.terminadas > 0 && m.nivel != nivelPiques) densa = std::max(densa, m.trafico);
        n.culpaDelNivel = true;
        std::snprintf(
            b, sizeof b,
            "level: %.1f vehicles per 100 m, more than the %.1f of any level finished; the cars the "
            "career affords here (life %.0f) reach %.0f%% of its %d m",
            static_cast<double>(n.trafico), static_cast<double>(densa), static_cast<double>(n.vidaMedia),
            static_cast<double>(100 * n.recorrido), n.metros);
        n.evidencia = b;
    }
    return out;
}

CarroTope prepararCarroTope(const std::string& datos) {
    std::lock_guard l(taller);
    ProcessState::resetAll();
    std::error_code ec;
    std::filesystem::remove_all(datos, ec);
    std::filesystem::create_directories(datos);
    Prefs::open(std::filesystem::path(datos) / Prefs::fileName);
    PerfilJugador::iniciar();
    costo::Inicializar();
    garaje.construirLista();
    CarroTope tope;
    for (int id : garaje.listaIdCArros) {
        if (!precios.precioCarro(id) || id >= static_cast<int>(perfil.MiCarro.size())) continue;
        registroCarro c = perfil.MiCarro[id];
        c.nivelResistencia = 3;
        if (const int vida = costo::vidaMaxima(c); vida > tope.vida) tope = {id, vida};
    }
    if (tope.carro >= 0) {
        registroCarro& c = perfil.MiCarro[tope.carro];
        c.bloqueado = false;
        c.nivelResistencia = c.nivelVelocidad = c.nivelManejo = 3;
        c.resitenciaActual = static_cast<float>(costo::vidaReparada(c));
        for (auto* lista : {&perfil.MiNitro, &perfil.MiParaChoques, &perfil.MiReparacion})
            for (registroItem& i : *lista)
                if (!i.bloqueado) i.nivel = 3;
        perfil.modeloCarro = tope.carro;
        PerfilJugador::guardarPerfil();
    }
    Prefs::close();
    ProcessState::resetAll();
    return tope;
}

PruebaTope correrConCarroTope(const std::string& programa, const std::vector<int>& niveles, int semillas,
                              int trabajos, const std::string& carpetaDatos) {
    PruebaTope prueba;
    struct Tarea {
        int nivel, semilla;
    };
    std::vector<Tarea> tareas;
    for (int n : niveles)
        for (int s = 1; s <= semillas; ++s) tareas.push_back({n, s});
    std::vector<std::optional<Corrida>> hechas(tareas.size());
    std::atomic<std::size_t> siguiente{0};
    auto trabajar = [&] {
        for (std::size_t k; (k = siguiente++) < tareas.size();) {
            const std::string datos = carpetaDatos + "/tope-" + std::to_string(k);
            // Every race starts from the same untouched car, as the fresh grid's do.
            const CarroTope c = prepararCarroTope(datos);
            {
                std::lock_guard l(taller);
                prueba.carro = c;
            }
            hechas[k] = correrUna(programa, tareas[k].nivel, tareas[k].semilla, datos);
            std::error_code ec;
            std::filesystem::remove_all(datos, ec);
        }
    };
    std::vector<std::thread> hilos;
    for (int i = 0; i < std::max(1, trabajos); ++i) hilos.emplace_back(trabajar);
    for (auto& h : hilos) h.join();
    for (auto& c : hechas)
        if (c) prueba.corridas.push_back(*c);
    return prueba;
}

std::vector<Adquisicion> adquisiciones(const std::vector<Trayectoria>& carreras) {
    std::vector<Adquisicion> out;
    for (const Trayectoria& t : carreras) {
        std::map<std::string, bool> vista;
        for (const Intento& i : t.intentos) {
            const float cuando = i.minutos - i.corrida.segundos / 60;
            int carro = i.carro;
            for (const Compra& c : i.compras) {
                if (c.que.rfind("car ", 0) == 0) carro = std::atoi(c.que.c_str() + 4);
                if (c.que == "repair" || c.que == "quick repair" || c.espera > 0) continue;
                const bool propia = c.que.rfind("resistance", 0) == 0 || c.que.rfind("speed", 0) == 0 ||
                                    c.que.rfind("handling", 0) == 0;
                const std::string que = propia ? c.que + " (car " + std::to_string(carro) + ")" : c.que;
                if (vista[que]) continue;
                vista[que] = true;
                auto a =
                    std::find_if(out.begin(), out.end(), [&](const Adquisicion& x) { return x.que == que; });
                if (a == out.end()) a = out.insert(out.end(), {que, c.precio, 0, 0});
                a->minutos += cuando;
                ++a->carreras;
            }
        }
    }
    for (Adquisicion& a : out) a.minutos /= static_cast<float>(a.carreras);
    std::stable_sort(out.begin(), out.end(),
                     [](const Adquisicion& x, const Adquisicion& y) { return x.minutos < y.minutos; });
    return out;
}

std::optional<float> minutosConIngresos(const Trayectoria& t, int creditoInicial, int precio) {
    std::vector<Paso> pasos;
    for (const Intento& i : t.intentos)
        pasos.push_back({i.nivel, i.minutos, static_cast<double>(creditoInicial + i.ganado)});
    return minutosParaPagar(pasos, creditoInicial, precio);
}

std::optional<std::vector<int>> leerNiveles(const std::string& texto) {
    std::vector<int> out;
    std::istringstream in(texto);
    for (std::string parte; std::getline(in, parte, ',');) {
        int a = 0, b = 0;
        const auto guion = parte.find('-');
        const std::string pa = parte.substr(0, guion),
                          pb = guion == std::string::npos ? pa : parte.substr(guion + 1);
        auto entero = [](const std::string& s, int& v) {
            const auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
            return ec == std::errc() && p == s.data() + s.size();
        };
        if (!entero(pa, a) || !entero(pb, b) || a > b) return std::nullopt;
        for (int n = a; n <= b; ++n)
            if (existeNivel(n) && std::find(out.begin(), out.end(), n) == out.end()) out.push_back(n);
    }
    if (out.empty()) return std::nullopt;
    return out;
}

} // namespace balance
