#include "scenes/Vitrinas.h"

#include "components/decorado.h"
#include "contenido/Vitrina.h"
#include "estado/Garaje.h"
#include "estado/NivelEnCurso.h"
#include "estado/Pantallas.h"
#include "levels/Nivel.h"
#include "menus/camaraVitrina.h"
#include "menus/traficoDePaso.h"
#include "platform/core/Engine.h"
#include "platform/core/Scene.h"
#include "platform/render/Painter.h"
#include "platform/render/Pictures.h"
#include "platform/render/Png.h"
#include "platform/render/Render.h"
#include "platform/services/Log.h"
#include "platform/services/Prefs.h"
#include "scenes/EscenaCarrera.h"

#include <algorithm>
#include <filesystem>
#include <functional>
#include <set>
#include <vector>

namespace vitrinas {

namespace {

constexpr int anchoMiniatura = 384, altoMiniatura = 216;
// Far beside the menus' own road, past every camera's far plane, so the two never meet.
constexpr Vec3 estudio{0, 0, 5000};
// Bumped whenever the pictures should be made again (a new look of the zones).
constexpr const char* version = "1";

const Zona todas[] = {Zona::Autopista, Zona::Rural,         Zona::Ciudad,     Zona::Montana,
                      Zona::Desierto,  Zona::MontanaNevada, Zona::TransCiudad};

std::string nombreMiniatura(Zona z) {
    return "miniatura_" + estiloZona(z).nombre;
}

std::filesystem::path archivo(Zona z) {
    if (!Prefs::isOpen() || Prefs::path().empty()) return {};
    return Prefs::path().parent_path() / "miniaturas" / (estiloZona(z).nombre + "-" + version + ".png");
}

Color mezcla(Color a, Color b, float t) {
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, 1};
}

// The stand-in: sky, land and a road running to the horizon, in the zone's colours.
Pictures::Bitmap tarjeta(Zona z) {
    const EstiloZona& e = estiloZona(z);
    Painter p(192, 108);
    p.fillWith(shape::box({0.5f, 0.5f}, {0.5f, 0.5f}), [&](Vec2 q) {
        return q.y < 0.45f ? mezcla(e.cielo, e.niebla, q.y / 0.45f)
                           : mezcla(e.lejano, e.suelo, (q.y - 0.45f) / 0.55f);
    });
    p.fill(shape::polygon({{0.47f, 0.45f}, {0.53f, 0.45f}, {0.95f, 1}, {0.05f, 1}}), e.asfalto);
    for (float t : {0.3f, 0.5f, 0.7f})
        p.fill(shape::polygon({{0.5f + (t - 0.5f) * 0.06f - 0.004f, 0.45f},
                               {0.5f + (t - 0.5f) * 0.06f + 0.004f, 0.45f},
                               {0.05f + t * 0.9f + 0.01f, 1},
                               {0.05f + t * 0.9f - 0.01f, 1}}),
               {e.lineas.r, e.lineas.g, e.lineas.b, 0.8f});
    return p.bitmap();
}

// Renders the pictures one zone a frame, only while a screen that shows them is open.
class fotografoZonas : public Component {
public:
    std::set<Zona> pedidas;

    void update() override {
        for (Zona z : pedidas) {
            if (hechas().count(z)) continue;
            hechas().insert(z);
            if (leer(z)) continue;
            if (!Engine::backend().draws()) continue;
            fotografiar(z);
            return;
        }
    }

    // Made or read since the engine's last reset; the textures outlive the screen, and a
    // reset (a new data folder in tests) looks for them again.
    static std::set<Zona>& hechas() {
        static std::set<Zona> h;
        static const bool registrado = Engine::addModule({"vitrinas", [] { h.clear(); }, {}});
        (void)registrado;
        return h;
    }

private:
    static bool leer(Zona z) {
        const auto f = archivo(z);
        if (f.empty()) return false;
        std::error_code ec;
        if (!std::filesystem::exists(f, ec)) return false;
        int w = 0, h = 0;
        std::vector<uint8_t> rgba;
        if (!png::read(f.string(), w, h, rgba)) {
            Log::info("menus", "cannot read the picture " + f.string() + "; it is made again");
            return false;
        }
        Textures::add(nombreMiniatura(z), w, h, std::move(rgba));
        return true;
    }

    static void fotografiar(Zona z) {
        const EstiloZona& e = estiloZona(z);
        const registroCarro* c = garaje.carroSeleccionado();
        Vitrina v = construirVitrina(z, estudio, c ? c->id : 1);
        GameObject* cam = GameObject::create("CamaraMiniatura");
        cam->transform().setPosition(estudio + Vec3{-9, 3.6f, zCarrilVitrina[1] - 2.5f});
        cam->transform().lookAt(estudio + Vec3{14, 0.6f, 0});
        auto& camara = cam->addComponent<Camera>();
        camara.fieldOfView = 55;
        camara.farClipPlane = 400;
        camara.backgroundColor = e.cielo;
        GameObject* sol = GameObject::create("SolMiniatura");
        sol->transform().setEulerAngles({50, 60, 0});
        auto& luz = sol->addComponent<Light>();
        luz.color = e.luz;
        luz.intensity = e.intensidadLuz;

        // Only the studio's camera and sun for this one picture; the menu's come back after.
        std::vector<Component*> apagados;
        for (GameObject* o : Engine::objects()) {
            if (o == cam || o == sol) continue;
            for (Component* k : {static_cast<Component*>(o->getComponent<Camera>()),
                                 static_cast<Component*>(o->getComponent<Light>())})
                if (k && k->enabled) {
                    k->enabled = false;
                    apagados.push_back(k);
                }
        }
        const bool niebla = RenderSettings::fog;
        const Color colorNiebla = RenderSettings::fogColor, ambiente = RenderSettings::ambientLight;
        const float densidad = RenderSettings::fogDensity;
        const FogMode modo = RenderSettings::fogMode;
        RenderSettings::fog = true;
        RenderSettings::fogMode = FogMode::ExponentialSquared;
        RenderSettings::fogColor = e.niebla;
        RenderSettings::fogDensity = e.densidadNiebla;
        RenderSettings::ambientLight = e.ambiente;

        std::vector<uint8_t> rgba;
        const bool ok = Engine::backend().capture(anchoMiniatura, altoMiniatura, rgba);

        RenderSettings::fog = niebla;
        RenderSettings::fogMode = modo;
        RenderSettings::fogColor = colorNiebla;
        RenderSettings::fogDensity = densidad;
        RenderSettings::ambientLight = ambiente;
        for (Component* k : apagados) k->enabled = true;
        GameObject::destroy(v.raiz);
        GameObject::destroy(cam);
        GameObject::destroy(sol);
        if (!ok) return;

        Textures::add(nombreMiniatura(z), anchoMiniatura, altoMiniatura, rgba);
        const auto f = archivo(z);
        if (f.empty()) return;
        std::error_code ec;
        std::filesystem::create_directories(f.parent_path(), ec);
        if (!png::write(f.string(), anchoMiniatura, altoMiniatura, rgba))
            Log::info("menus", "cannot keep the picture " + f.string() + "; it is made again next time");
    }
};

// Runs its work once, in the second frame it is updated in.
class despues : public Component {
public:
    std::function<void()> obra;
    void update() override {
        if (++cuadros_ < 2 || !obra) return;
        obra();
        obra = nullptr;
        enabled = false;
    }

private:
    int cuadros_ = 0;
};

void registrarTarjetas() {
    static bool hecho = false;
    if (hecho) return;
    hecho = true;
    for (Zona z : todas) Pictures::add(nombreMiniatura(z), [z](int) { return tarjeta(z); });
}

} // namespace

namespace {
// The whole backdrop is scenery: an idle menu may sleep while its road goes by.
void marcarDecorado(GameObject& o) {
    if (!o.getComponent<decorado>()) o.addComponent<decorado>();
    for (Transform* h : o.transform().children()) marcarDecorado(*h->gameObject());
}
} // namespace

void fondoVivo(Scene& s, Zona zona) {
    GameObject* camara = s.create("Main Camera");
    camara->tag = "MainCamera";
    auto& cam = camara->addComponent<Camera>();
    cam.fieldOfView = 50;
    cam.farClipPlane = 320;
    cam.backgroundColor = estiloZona(zona).cielo;
    auto& giro = camara->addComponent<camaraVitrina>();
    camara->addComponent<decorado>();
    // The car sits right of centre, where the panels leave the screen free.
    giro.centro = {0, 0, zCarrilVitrina[1]};
    giro.desvio = 2.6f;
    luzDeZona(s, estiloZona(zona));
    // The road comes in the frame after the screen's first, so the menu shows as soon as it
    // would without it; the first frame has the zone's sky.
    camara->addComponent<despues>().obra = [zona] {
        const registroCarro* c = garaje.carroSeleccionado();
        Vitrina v = construirVitrina(zona, {}, c ? c->id : 1);
        const float velocidades[] = {2.5f, 4, 1.8f};
        for (std::size_t i = 0; i < v.trafico.size(); ++i)
            v.trafico[i]->addComponent<traficoDePaso>().velocidad = velocidades[i % 3];
        marcarDecorado(*v.raiz);
    };
}

std::string miniatura(Zona zona) {
    registrarTarjetas();
    GameObject* o = GameObject::find("FotografoZonas");
    if (!o) o = GameObject::create("FotografoZonas");
    auto* f = o->getComponent<fotografoZonas>();
    if (!f) f = &o->addComponent<fotografoZonas>();
    f->pedidas.insert(zona);
    return nombreMiniatura(zona);
}

Zona zonaDeEscena(const std::string& escena) {
    for (Zona z : todas)
        if (estiloZona(z).nombre == escena) return z;
    return Zona::Autopista;
}

Zona zonaDeNivel(int nivel) {
    if (nivel == nivelTransporte) return Zona::TransCiudad;
    return zonaDeEscena(Nivel::escenaDeNivel(nivel));
}

} // namespace vitrinas
