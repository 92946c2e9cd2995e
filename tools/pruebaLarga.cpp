#include "tools/pruebaLarga.h"

#include "dragrace/juego400mts.h"
#include "estado/NivelEnCurso.h"
#include "estado/Pantallas.h"
#include "levels/Nivel.h"
#include "platform/core/Engine.h"
#include "platform/core/ProcessState.h"
#include "platform/core/Scene.h"
#include "platform/core/Time.h"
#include "platform/services/Prefs.h"
#include "tools/pilotoAutomatico.h"
#include "tools/pilotoPiques.h"
#include "tools/sesionCarrera.h"

#include <algorithm>
#include <fstream>
#include <sstream>
#include <unistd.h>

long pruebaLarga::rssKb() {
    std::ifstream f("/proc/self/statm");
    long total = 0, residente = 0;
    f >> total >> residente;
    return residente * (sysconf(_SC_PAGESIZE) / 1024);
}

namespace {
struct Tramo {
    std::string escena;
    int modo = 1;
    int nivel = -1; // none: a screen, not a race
};

std::vector<Tramo> tramos() {
    // The screens first, being short, so even a short run opens every one; then quick play on
    // the first zone, the story with its drag race and delivery, and the arcade zones.
    std::vector<Tramo> t;
    for (const std::string& s : Scenes::names())
        if (s != pantallas::prototipo) t.push_back({s, 1, -1});
    t.push_back({Nivel::escenaDeCarrera(primeraZonaArcade), 0, primeraZonaArcade});
    for (int n = 0; n <= ultimoNivelHistoria; ++n) t.push_back({Nivel::escenaDeCarrera(n), 1, n});
    for (int n = primeraZonaArcade; esZonaArcade(n); ++n) t.push_back({Nivel::escenaDeCarrera(n), 2, n});
    return t;
}

// The first screen after a stint, settled, as the place every measure is taken.
std::size_t objetosEnInicio() {
    Scenes::load(pantallas::menuPrincipal);
    Engine::runFrames(30);
    std::size_t n = 0;
    for (GameObject* o : Engine::objects())
        if (!o->isDestroyed()) ++n;
    return n;
}
} // namespace

ResultadoPruebaLarga pruebaLarga::correr(float minutosDeJuego, const std::string& log,
                                         const std::function<void(const std::string&)>& progreso) {
    ResultadoPruebaLarga r;
    const auto lista = tramos();
    const float inicio = Time::unscaledTime;
    const float limite = minutosDeJuego * 60;
    bool base = false;
    for (std::size_t i = 0; Time::unscaledTime - inicio < limite; ++i) {
        const Tramo& t = lista[i % lista.size()];
        // Each stint as a new player starts it, so a wreck does not end every race after it;
        // the engine and what it holds stay, which is what the run watches.
        Prefs::deleteAll();
        ProcessState::resetAll();
        std::string error;
        const std::optional<int> nivel = t.nivel >= 0 ? std::optional<int>(t.nivel) : std::nullopt;
        std::string que = t.escena + (nivel ? " level " + std::to_string(*nivel) : std::string());
        if (!sesionCarrera::preparar(t.escena, t.modo, nivel, error)) {
            r.fallos.push_back(que + ": " + error);
            break;
        }
        if (nivel) {
            if (juego400mts::director())
                GameObject::create("pilotoPiques")->addComponent<pilotoPiques>();
            else
                GameObject::create("pilotoAutomatico")->addComponent<pilotoAutomatico>();
            que += ": " + sesionCarrera::resumen(sesionCarrera::correr(120, 0));
        } else {
            Engine::runFrames(120);
        }
        ++r.tramos;
        const std::size_t objetos = objetosEnInicio();
        const long rss = rssKb();
        // Past the first quarter the caches are full: from there on nothing should grow.
        if (!base && Time::unscaledTime - inicio >= limite / 4) {
            base = true;
            r.rssBaseKb = r.rssMaxKb = rss;
            r.objetosBase = r.objetosMin = r.objetosMax = objetos;
        } else if (base) {
            r.rssMaxKb = std::max(r.rssMaxKb, rss);
            r.objetosMin = std::min(r.objetosMin, objetos);
            r.objetosMax = std::max(r.objetosMax, objetos);
        }
        r.rssFinalKb = rss;
        if (progreso)
            progreso(std::to_string(static_cast<int>((Time::unscaledTime - inicio) / 60)) + " min, " + que +
                     ", " + std::to_string(rss / 1024) + " MB, " + std::to_string(objetos) + " objects");
    }
    r.minutos = (Time::unscaledTime - inicio) / 60;
    if (base && r.rssMaxKb > r.rssBaseKb + holguraKb)
        r.fallos.push_back("resident memory grew from " + std::to_string(r.rssBaseKb / 1024) + " MB to " +
                           std::to_string(r.rssMaxKb / 1024) + " MB");
    if (base && (r.objetosMin != r.objetosBase || r.objetosMax != r.objetosBase))
        r.fallos.push_back("the first screen held " + std::to_string(r.objetosMin) + " to " +
                           std::to_string(r.objetosMax) + " objects, not " + std::to_string(r.objetosBase));
    if (!base) r.fallos.push_back("the run was too short to measure");
    std::ifstream f(log);
    for (std::string l; std::getline(f, l);)
        if (l.find("[warning]") != std::string::npos || l.find("[error]") != std::string::npos)
            r.avisos.push_back(l);
    if (!r.avisos.empty()) r.fallos.push_back(std::to_string(r.avisos.size()) + " warning lines in the log");
    return r;
}
