#include "tools/balance.h"

#include "estado/NivelEnCurso.h"
#include "tools/grafico.h"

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

std::string csv(const Informe& i) {
    std::string t =
        "kind,id,runs,finished,crashed,minutes,credits,finish_rate,crash_rate,credits_per_minute\n";
    for (const Nivel& n : i.niveles)
        t += "level," + std::to_string(n.nivel) + "," + std::to_string(n.corridas) + "," +
             std::to_string(n.terminadas) + "," + std::to_string(n.choques) + "," + fmt("%.3f", n.minutos) +
             "," + std::to_string(n.creditos) + "," + fmt("%.3f", n.tasaTerminadas()) + "," +
             fmt("%.3f", n.tasaChoques()) + "," + fmt("%.2f", n.creditosPorMinuto()) + "\n";
    t += "kind,what,price,minutes_to_afford\n";
    for (const Precio& p : i.precios) {
        const auto m = minutosParaPagar(i.pasos, i.creditoInicial, p.precio);
        t += "afford," + p.que + "," + std::to_string(p.precio) + "," + (m ? fmt("%.2f", *m) : "") + "\n";
    }
    return t;
}

bool graficos(const Informe& i, const std::string& carpeta, std::string& error) {
    constexpr grafico::Color azul{40, 110, 200}, verde{40, 160, 80}, naranja{230, 130, 30};
    auto guardar = [&](const grafico& g, const std::string& nombre) {
        const std::string ruta = (std::filesystem::path(carpeta) / nombre).string();
        if (g.guardar(ruta)) return true;
        error = "cannot write " + ruta;
        return false;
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
        grafico g(800, 400);
        std::vector<float> xs, ys;
        std::vector<int> ids;
        float k = 0;
        for (const Nivel& n : i.niveles) {
            xs.push_back(k++);
            ys.push_back(100 * n.tasaTerminadas());
            ids.push_back(n.nivel);
        }
        g.ejes(-0.5f, std::max(0.5f, k - 0.5f), 0, 100, 0, 4);
        g.barras(xs, ys, 0.8f, verde);
        g.nombresX(xs, ids, xs.size() > 24 ? 5 : 1);
        if (!guardar(g, "finish-rate.png")) return false;
    }
    {
        grafico g(800, 400);
        // One bar per car, cheapest first and named by its id; a car never afforded has none.
        std::vector<float> xs, ys;
        std::vector<int> ids;
        float k = 0, yMax = 1;
        for (const Precio& p : i.precios) {
            const auto m = minutosParaPagar(i.pasos, i.creditoInicial, p.precio);
            xs.push_back(k++);
            ys.push_back(m.value_or(0));
            ids.push_back(std::atoi(p.que.substr(p.que.find_last_of(' ') + 1).c_str()));
            yMax = std::max(yMax, m.value_or(0));
        }
        g.ejes(-0.5f, std::max(0.5f, k - 0.5f), 0, yMax, 0, 5);
        g.barras(xs, ys, 0.8f, naranja);
        g.nombresX(xs, ids);
        if (!guardar(g, "minutes-to-afford.png")) return false;
    }
    return true;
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
            const std::string cmd = "'" + programa + "' --headless --autoplay --level " +
                                    std::to_string(t.nivel) + " --mode " +
                                    (esZonaArcade(t.nivel) ? "2" : "1") + " --seed " +
                                    std::to_string(t.semilla) + " --data-dir '" + datos + "' 2>/dev/null";
            std::string salida;
            if (FILE* p = popen(cmd.c_str(), "r")) {
                std::array<char, 4096> b;
                for (std::size_t n; (n = fread(b.data(), 1, b.size(), p)) > 0;) salida.append(b.data(), n);
                pclose(p);
            }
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
