#include "tools/medicionDibujo.h"

#include "platform/backends/SdlBackend.h"
#include "platform/core/GameObject.h"
#include "platform/render/GlRenderer.h"
#include "race/juego.h"
#include "tools/pilotoAutomatico.h"
#include "tools/sesionCarrera.h"

#include "estado/Carrera.h"
#include "estado/Pantallas.h"
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <functional>
#include <vector>

namespace {

MedicionDibujo cronometrar(SdlBackend* ventana, int calentamiento, int cuadros,
                           const std::function<void()>& antes) {
    auto cuadro = [&] {
        if (antes) antes();
        Engine::step();
        if (ventana) ventana->renderer().finish();
    };
    for (int i = 0; i < calentamiento; ++i) cuadro();

    std::vector<double> ms;
    ms.reserve(static_cast<std::size_t>(cuadros));
    MedicionDibujo m;
    for (int i = 0; i < cuadros; ++i) {
        const auto t0 = std::chrono::steady_clock::now();
        cuadro();
        ms.push_back(
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count());
        if (ventana) {
            m.llamadas += ventana->renderer().stats().drawCalls;
            m.triangulos += static_cast<double>(ventana->renderer().stats().triangles);
        }
    }
    std::sort(ms.begin(), ms.end());
    m.cuadros = cuadros;
    m.medianaMs = ms[ms.size() / 2];
    m.p99Ms = ms[std::min(ms.size() - 1, ms.size() * 99 / 100)];
    m.llamadas /= cuadros;
    m.triangulos /= cuadros;
    return m;
}

} // namespace

std::optional<MedicionDibujo> medicionDibujo::medir(SdlBackend* ventana, int modo, int nivel,
                                                    int calentamiento, int cuadros, std::string& error,
                                                    const std::string& escena) {
    if (cuadros <= 0) {
        error = "nothing to measure: no frames";
        return std::nullopt;
    }
    if (!sesionCarrera::preparar(escena.empty() ? std::string(pantallas::autopista) : escena, modo, nivel,
                                 error))
        return std::nullopt;
    GameObject::create("pilotoAutomatico")->addComponent<pilotoAutomatico>();
    // The car is kept alive so the race stays busy for as long as we measure.
    return cronometrar(ventana, calentamiento, cuadros, [] { carrera.vida = carrera.vidaBase = 100000; });
}

std::optional<MedicionDibujo> medicionDibujo::medirPantalla(SdlBackend* ventana, const std::string& escena,
                                                            int calentamiento, int cuadros,
                                                            std::string& error) {
    if (cuadros <= 0) {
        error = "nothing to measure: no frames";
        return std::nullopt;
    }
    if (!sesionCarrera::preparar(escena, {}, {}, error)) return std::nullopt;
    return cronometrar(ventana, calentamiento, cuadros, {});
}

std::string medicionDibujo::resumen(const MedicionDibujo& m) {
    // The ratios are shares of the budget: 8.33 ms out of 16.7 prints as 0.50, and above 1.00 the
    // frame is over it.
    char buf[256];
    std::snprintf(buf, sizeof buf,
                  "frames=%d median=%.2fms (%.2f of %.1fms) p99=%.2fms (%.2f of %.1fms) draw-calls=%.0f "
                  "triangles=%.0f",
                  m.cuadros, m.medianaMs, m.medianaMs / MedicionDibujo::presupuestoMs,
                  MedicionDibujo::presupuestoMs, m.p99Ms, m.p99Ms / MedicionDibujo::presupuestoMs,
                  MedicionDibujo::presupuestoMs, m.llamadas, m.triangulos);
    return buf;
}
