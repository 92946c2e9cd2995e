#include "contenido/ModelosCarros.h"
#include "profile/cargaVisible.h"

#include "components/ContenedorObjetosV2.h"
#include "components/PuntoDeMontajeV2.h"
#include "contenido/Ensamblaje.h"
#include "contenido/Geometria.h"
#include "garage/ColorCarroseriaFijo.h"
#include "garage/cauchos.h"
#include "garage/materialPArachoquesFijo.h"
#include "platform/physics/Physics.h"
#include "platform/render/Render.h"
#include "race/CarroQLM.h"
#include "race/SensorDelantero.h"
#include "race/carro.h"
#include "race/manejadorNitro.h"
#include "race/manejadorReparacion.h"
#include "race/nitro.h"
#include "race/parachoques.h"
#include "race/reparacion.h"
#include "race/ruwdas.h"
#include "race/sensorTrasero.h"
#include "race/trenDelantero.h"

#include <algorithm>
#include <cmath>

namespace {

using ensamblaje::hijo;
using ensamblaje::ponerMalla;
using geometria::extruir;

FormaCarro base(int id, std::string plantilla, EstiloCarro estilo, Color color) {
    FormaCarro f;
    f.id = id;
    f.plantilla = std::move(plantilla);
    f.estilo = estilo;
    f.color = color;
    return f;
}

// The base models. The ids and template names are the car browser's; the shapes are ours.
std::vector<FormaCarro> modelosBase() {
    std::vector<FormaCarro> v;
    {
        FormaCarro f = base(3, "carro1", EstiloCarro::Compacto, {0.85f, 0.75f, 0.1f, 1});
        f.largo = 3.7f, f.ancho = 1.68f, f.altoCuerpo = 0.55f, f.despeje = 0.3f, f.radioRueda = 0.3f;
        f.batalla = 2.4f, f.cabinaAtras = -1.7f, f.cabinaDelante = 0.55f, f.techoAtras = -1.6f,
        f.techoDelante = -0.15f, f.altoCabina = 0.56f, f.caidaNariz = 0.22f, f.caidaCola = 0.04f;
        v.push_back(f);
    }
    {
        FormaCarro f = base(5, "carro2", EstiloCarro::Sedan, {0.2f, 0.35f, 0.75f, 1});
        v.push_back(f);
    }
    {
        FormaCarro f = base(7, "carro3", EstiloCarro::Camioneta, {0.55f, 0.55f, 0.58f, 1});
        f.largo = 5.1f, f.ancho = 1.9f, f.altoCuerpo = 0.7f, f.despeje = 0.45f, f.radioRueda = 0.38f;
        f.anchoRueda = 0.28f, f.batalla = 3.1f, f.cabinaAtras = -0.45f, f.cabinaDelante = 1.0f;
        f.techoAtras = -0.4f, f.techoDelante = 0.55f, f.altoCabina = 0.66f, f.caidaNariz = 0.12f;
        f.caidaCola = 0.0f, f.caja = true;
        v.push_back(f);
    }
    {
        FormaCarro f = base(10, "carro4", EstiloCarro::Furgoneta, {0.92f, 0.92f, 0.9f, 1});
        f.largo = 4.8f, f.ancho = 1.92f, f.altoCuerpo = 0.75f, f.despeje = 0.32f, f.radioRueda = 0.33f;
        f.batalla = 2.95f, f.cabinaAtras = -2.35f, f.cabinaDelante = 1.45f, f.techoAtras = -2.35f;
        f.techoDelante = 0.95f, f.altoCabina = 0.98f, f.caidaNariz = 0.3f, f.caidaCola = 0.0f;
        v.push_back(f);
    }
    {
        FormaCarro f = base(11, "carro5", EstiloCarro::Cupe, {0.1f, 0.6f, 0.35f, 1});
        f.largo = 4.3f, f.ancho = 1.8f, f.altoCuerpo = 0.48f, f.despeje = 0.22f, f.radioRueda = 0.31f;
        f.batalla = 2.55f, f.cabinaAtras = -1.15f, f.cabinaDelante = 0.55f, f.techoAtras = -0.7f;
        f.techoDelante = 0.0f, f.altoCabina = 0.42f, f.caidaNariz = 0.2f, f.caidaCola = 0.12f;
        v.push_back(f);
    }
    {
        FormaCarro f = base(12, "carro11", EstiloCarro::Todoterreno, {0.15f, 0.15f, 0.17f, 1});
        f.largo = 4.7f, f.ancho = 1.94f, f.altoCuerpo = 0.72f, f.despeje = 0.42f, f.radioRueda = 0.38f;
        f.anchoRueda = 0.27f, f.batalla = 2.8f, f.cabinaAtras = -2.2f, f.cabinaDelante = 0.9f;
        f.techoAtras = -2.15f, f.techoDelante = 0.45f, f.altoCabina = 0.62f, f.caidaNariz = 0.16f;
        f.caidaCola = 0.04f;
        v.push_back(f);
    }
    {
        FormaCarro f = base(15, "carro6", EstiloCarro::Clasico, {0.9f, 0.4f, 0.05f, 1});
        f.largo = 5.0f, f.ancho = 1.88f, f.altoCuerpo = 0.58f, f.despeje = 0.26f, f.radioRueda = 0.33f;
        f.anchoRueda = 0.26f, f.batalla = 2.85f, f.cabinaAtras = -1.55f, f.cabinaDelante = 0.1f;
        f.techoAtras = -1.15f, f.techoDelante = -0.3f, f.altoCabina = 0.45f, f.caidaNariz = 0.06f;
        f.caidaCola = 0.06f, f.tomaAire = true;
        v.push_back(f);
    }
    {
        FormaCarro f = base(16, "carro13", EstiloCarro::Camion, {0.75f, 0.12f, 0.12f, 1});
        f.largo = 6.2f, f.ancho = 2.2f, f.altoCuerpo = 0.8f, f.despeje = 0.5f, f.radioRueda = 0.45f;
        f.anchoRueda = 0.32f, f.batalla = 3.8f, f.cabinaAtras = 1.75f, f.cabinaDelante = 3.0f;
        f.techoAtras = 1.8f, f.techoDelante = 2.7f, f.altoCabina = 0.9f, f.caidaNariz = 0.1f;
        f.caidaCola = 0.0f, f.furgon = true;
        v.push_back(f);
    }
    {
        FormaCarro f = base(18, "carro7", EstiloCarro::Familiar, {0.35f, 0.2f, 0.45f, 1});
        f.largo = 4.75f, f.ancho = 1.8f, f.altoCuerpo = 0.58f, f.despeje = 0.3f, f.radioRueda = 0.32f;
        f.batalla = 2.8f, f.cabinaAtras = -2.25f, f.cabinaDelante = 0.7f, f.techoAtras = -2.2f;
        f.techoDelante = 0.2f, f.altoCabina = 0.52f, f.caidaNariz = 0.2f, f.caidaCola = 0.04f;
        v.push_back(f);
    }
    {
        FormaCarro f = base(19, "carro8", EstiloCarro::Descapotable, {0.8f, 0.05f, 0.2f, 1});
        f.largo = 3.95f, f.ancho = 1.74f, f.altoCuerpo = 0.5f, f.despeje = 0.22f, f.radioRueda = 0.3f;
        f.batalla = 2.35f, f.cabinaAtras = 0.05f, f.cabinaDelante = 0.4f, f.techoAtras = -0.1f;
        f.techoDelante = 0.0f, f.altoCabina = 0.3f, f.caidaNariz = 0.2f, f.caidaCola = 0.1f;
        f.sinTecho = true;
        v.push_back(f);
    }
    {
        FormaCarro f = base(20, "carro12", EstiloCarro::Rustico, {0.35f, 0.45f, 0.25f, 1});
        f.largo = 4.1f, f.ancho = 1.86f, f.altoCuerpo = 0.8f, f.despeje = 0.55f, f.radioRueda = 0.42f;
        f.anchoRueda = 0.3f, f.batalla = 2.5f, f.cabinaAtras = -1.95f, f.cabinaDelante = 0.55f;
        f.techoAtras = -1.9f, f.techoDelante = 0.35f, f.altoCabina = 0.7f, f.caidaNariz = 0.05f;
        f.caidaCola = 0.0f, f.repuesto = true;
        v.push_back(f);
    }
    {
        FormaCarro f = base(22, "carro9", EstiloCarro::Superdeportivo, {0.95f, 0.85f, 0.2f, 1});
        f.largo = 4.55f, f.ancho = 2.0f, f.altoCuerpo = 0.42f, f.despeje = 0.16f, f.radioRueda = 0.32f;
        f.anchoRueda = 0.28f, f.batalla = 2.7f, f.cabinaAtras = -0.95f, f.cabinaDelante = 0.95f;
        f.techoAtras = -0.55f, f.techoDelante = 0.25f, f.altoCabina = 0.36f, f.caidaNariz = 0.26f;
        f.caidaCola = 0.08f, f.aleron = true, f.tomaAire = true;
        v.push_back(f);
    }
    {
        FormaCarro f = base(25, "carro10", EstiloCarro::GranTurismo, {0.1f, 0.12f, 0.3f, 1});
        f.largo = 5.15f, f.ancho = 1.9f, f.altoCuerpo = 0.6f, f.despeje = 0.3f, f.radioRueda = 0.34f;
        f.batalla = 3.1f, f.cabinaAtras = -1.4f, f.cabinaDelante = 0.9f, f.techoAtras = -1.0f;
        f.techoDelante = 0.35f, f.altoCabina = 0.52f, f.caidaNariz = 0.18f, f.caidaCola = 0.12f,
        v.push_back(f);
    }
    return v;
}

// The "+30" variant: lower, wider and longer, bigger wheels, a wing and skirts.
FormaCarro variante(FormaCarro f) {
    const std::string nombres[] = {"carro1", "carro2", "carro3", "carro4", "carro5",
                                   "carro6", "carro7", "carro8", "carro9", "carro10"};
    for (const std::string& n : nombres)
        if (f.plantilla == n) {
            f.plantilla = n + "e";
            break;
        }
    f.id += 30;
    f.largo += 0.12f;
    f.ancho += 0.1f;
    f.despeje = std::max(0.12f, f.despeje - 0.06f);
    f.altoCabina -= 0.04f;
    f.radioRueda += 0.02f;
    f.anchoRueda += 0.04f;
    f.aleron = true;
    f.faldones = true;
    f.color = geometria::mezcla(f.color, {0.05f, 0.05f, 0.05f, 1}, 0.35f);
    return f;
}

const std::vector<FormaCarro>& catalogo() {
    static const std::vector<FormaCarro> todos = [] {
        std::vector<FormaCarro> v = modelosBase();
        const int conVariante[] = {3, 5, 7, 10, 11, 15, 18, 19, 22, 25};
        const size_t nBase = v.size();
        for (int id : conVariante)
            for (size_t i = 0; i < nBase; ++i)
                if (v[i].id == id) v.push_back(variante(v[i]));
        std::sort(v.begin(), v.end(), [](const FormaCarro& a, const FormaCarro& b) { return a.id < b.id; });
        return v;
    }();
    return todos;
}

const Color blanco{1, 1, 1, 1};
const Color negro{0.06f, 0.06f, 0.07f, 1};
const Color cromo{0.7f, 0.72f, 0.75f, 1};
const Color faro{1, 0.97f, 0.8f, 1};
const Color piloto{0.8f, 0.05f, 0.05f, 1};
const Color vidrio{0.12f, 0.18f, 0.25f, 1};
// Glass reflects the sky: pale at the top edge, dark toward the sills.
const Color vidrioAlto{0.5f, 0.64f, 0.78f, 1};
const Color vidrioBajo{0.07f, 0.1f, 0.15f, 1};
const Color arco{0.04f, 0.04f, 0.05f, 1};
const Vec3 giroRueda{90, 0, 0};

float techoCuerpo(const FormaCarro& f) {
    return f.despeje + f.altoCuerpo;
}

// Front and rear x of the wheels.
float ejeDelantero(const FormaCarro& f) {
    return f.furgon ? f.largo * 0.5f - 1.0f : f.batalla * 0.5f;
}
float ejeTrasero(const FormaCarro& f) {
    return ejeDelantero(f) - f.batalla;
}

// A side profile pulled in toward its middle by `margen`, so a pane set into it leaves a frame.
std::vector<Vec2> encoger(const std::vector<Vec2>& perfil, float margen) {
    Vec2 c{};
    for (const Vec2& p : perfil) c = c + p;
    c = c * (1.0f / static_cast<float>(perfil.size()));
    std::vector<Vec2> r;
    for (const Vec2& p : perfil) {
        Vec2 d = c - p;
        const float l = std::sqrt(d.x * d.x + d.y * d.y);
        r.push_back(l > margen ? p + d * (margen / l) : c);
    }
    return r;
}

// Glass shaded by height between the sill `y0` and the roof `y1`.
void tenirVidrio(Mesh& m, float y0, float y1) {
    for (Vertex& v : m.vertices)
        v.color = geometria::mezcla(vidrioBajo, vidrioAlto, Mathf::clamp01((v.position.y - y0) / (y1 - y0)));
}

// A flat shape on the car's side at z, facing outward (+z on the left, -z on the right).
void caraLateral(Mesh& m, Vec3 a, Vec3 b, Vec3 c, Color color) {
    const bool fuera = Vec3::cross(b - a, c - a).z * a.z > 0;
    if (fuera)
        m.addTriangle(a, b, c, color);
    else
        m.addTriangle(a, c, b, color);
}

// The cabin's side profile: sills, the windscreen's foot, the roof and the rear window's foot.
std::vector<Vec2> perfilCabina(const FormaCarro& f) {
    const float top = f.despeje + f.altoCuerpo;
    return {{f.cabinaAtras, top},
            {f.cabinaDelante, top},
            {f.techoDelante, top + f.altoCabina},
            {f.techoAtras, top + f.altoCabina}};
}

// Rims by text id "101" onward (rim item 0 is "101"): six spoke patterns in five finishes,
// sized to the model's wheel. A rim is a thin disc across the wheel's axle (local y).
std::vector<ItemSpawnV2> catalogoRines(const FormaCarro& f) {
    const Color acabados[] = {{0.75f, 0.76f, 0.78f, 1},
                              {0.1f, 0.1f, 0.11f, 1},
                              {0.85f, 0.7f, 0.2f, 1},
                              {0.7f, 0.1f, 0.1f, 1},
                              {0.2f, 0.35f, 0.8f, 1}};
    std::vector<ItemSpawnV2> rines;
    const float radio = f.radioRueda * 0.62f;
    for (int i = 0; i < 30; ++i) {
        const int radios = 3 + i % 6;
        const Color c = acabados[(i / 6) % 5];
        const std::string clave =
            "rin/" + std::to_string(static_cast<int>(radio * 100)) + "/" + std::to_string(i);
        ItemSpawnV2 item;
        item.Id = std::to_string(101 + i);
        item.objeto =
            Template{"rin" + item.Id, [clave, radio, radios, c](GameObject& raiz) {
                         auto malla = ensamblaje::mallaCompartida(clave, [&](Mesh& m) {
                             m.addCylinder({0, 0, 0}, radio * 0.3f, 0.05f, 1, 10, c);
                             m.addCylinder({0, 0, 0}, radio, 0.02f, 1, 18, geometria::oscuro(c, 0.6f));
                             for (int k = 0; k < radios; ++k) {
                                 const float a =
                                     2 * Mathf::PI * static_cast<float>(k) / static_cast<float>(radios);
                                 const Vec3 d{std::cos(a), 0, std::sin(a)};
                                 m.addBox(d * (radio * 0.6f),
                                          {radio * 0.16f + std::fabs(d.x) * radio * 0.7f, 0.04f,
                                           radio * 0.16f + std::fabs(d.z) * radio * 0.7f},
                                          c);
                             }
                         });
                         ensamblaje::ponerMalla(raiz, malla, "rin", {1, 1, 1, 1});
                     }};
        rines.push_back(std::move(item));
    }
    return rines;
}

// Exhaust tips of the six nitro kits, mounted at the tail: bigger and brighter with the kit.
Template escapeNitro(int kit) {
    return Template{
        "nitro" + std::to_string(kit + 1), [kit](GameObject& raiz) {
            auto malla = ensamblaje::mallaCompartida("escape/" + std::to_string(kit), [kit](Mesh& m) {
                const float r = 0.05f + 0.012f * static_cast<float>(kit);
                const Color c = kit < 3 ? cromo : Color{0.25f, 0.45f, 0.95f, 1};
                const int tubos = 1 + kit % 2 + kit / 4;
                for (int t = 0; t < tubos; ++t)
                    m.addCylinder({-0.1f, 0, static_cast<float>(t) * (r * 2.6f)}, r, 0.3f, 0, 10, c);
            });
            ensamblaje::ponerMalla(raiz, malla, "escape", {1, 1, 1, 1});
        }};
}

// The glow of each repair kit's effect: same burst, colour by kit.
Template efectoReparacion(int kit) {
    return Template{"reparacion" + std::to_string(kit), [kit](GameObject& raiz) {
                        const float t = static_cast<float>(kit) / 11.0f;
                        ensamblaje::ponerParticulas(
                            raiz, {0.2f + 0.6f * t, 1.0f - 0.3f * t, 0.3f + 0.5f * t, 1},
                            30 + 5 * static_cast<float>(kit), 0.8f, 0.3f, 1.5f, 0.5f, true);
                    }};
}

// Reinforced bumpers 0..7: steel bars across the nose, heavier with the id.
Template defensa(int tipo, const FormaCarro& f) {
    const std::string nombre = tipo == 0 ? "skinParachoque" : "skinParachoque" + std::to_string(tipo + 1);
    const float ancho = f.ancho;
    return Template{
        nombre, [tipo, ancho, id = f.id](GameObject& raiz) {
            const std::string clave = "defensa/" + std::to_string(id) + "/" + std::to_string(tipo);
            auto malla = ensamblaje::mallaCompartida(clave, [&](Mesh& m) {
                const Color acero = tipo < 4 ? Color{0.3f, 0.3f, 0.32f, 1} : cromo;
                const int barras = 1 + tipo / 3;
                for (int b = 0; b < barras; ++b)
                    m.addBox({0.1f, 0.12f * static_cast<float>(b), 0}, {0.12f, 0.09f, ancho + 0.06f}, acero);
                if (tipo % 2 == 1)
                    for (float z : {-ancho * 0.3f, ancho * 0.3f})
                        m.addBox({0.05f, 0.2f, z}, {0.1f, 0.45f, 0.1f}, acero);
                if (tipo >= 6)
                    m.addBox({0.18f, 0.05f, 0}, {0.06f, 0.25f, ancho * 0.5f}, {0.9f, 0.5f, 0.05f, 1});
            });
            ensamblaje::ponerMalla(raiz, malla, "parachoques_reforzado", {1, 1, 1, 1});
        }};
}

} // namespace

const std::vector<int>& idsModelosCarro() {
    static const std::vector<int> ids = [] {
        std::vector<int> v;
        for (const FormaCarro& f : catalogo()) v.push_back(f.id);
        return v;
    }();
    return ids;
}

FormaCarro formaCarro(int id) {
    for (const FormaCarro& f : catalogo())
        if (f.id == id) return f;
    FormaCarro f;
    f.id = id;
    f.plantilla = "carro" + std::to_string(id);
    return f;
}

Mesh mallaCarroceria(const FormaCarro& f) {
    Mesh m;
    const float L = f.largo * 0.5f, d = f.despeje, top = techoCuerpo(f);
    const float nariz = std::min(0.7f, f.largo * 0.15f), cola = std::min(0.4f, f.largo * 0.08f);
    // The lower body seen from the side: a bevelled nose, a flat belt line, a bevelled tail.
    extruir(m,
            {{-L, d},
             {L - 0.12f, d},
             {L, d + 0.2f * f.altoCuerpo},
             {L, top - f.caidaNariz},
             {L - nariz, top},
             {-L + cola, top},
             {-L, top - f.caidaCola}},
            0, f.ancho, blanco);
    // The glass house is painted like the body; its panes are set into it, leaving pillars.
    if (!f.sinTecho) extruir(m, perfilCabina(f), 0, f.ancho * 0.84f, blanco);
    // Wheel arches: a dark half-disc on each side over every wheel.
    for (float x : {ejeDelantero(f), ejeTrasero(f)})
        for (float lado : {1.0f, -1.0f}) {
            const float z = lado * (f.ancho * 0.5f + 0.004f), r = f.radioRueda + 0.07f;
            const Vec3 c{x, f.radioRueda, z};
            for (int i = 0; i < 8; ++i) {
                const float a0 = Mathf::PI * static_cast<float>(i) / 8,
                            a1 = Mathf::PI * static_cast<float>(i + 1) / 8;
                caraLateral(m, c, c + Vec3{std::cos(a0) * r, std::sin(a0) * r, 0},
                            c + Vec3{std::cos(a1) * r, std::sin(a1) * r, 0}, arco);
            }
        }
    // Roof panel over the glass house.
    if (!f.sinTecho) {
        const float largoTecho = f.techoDelante - f.techoAtras;
        m.addBox({(f.techoAtras + f.techoDelante) * 0.5f, top + f.altoCabina + 0.03f, 0},
                 {largoTecho + 0.06f, 0.06f, f.ancho * 0.86f}, blanco);
    }
    if (f.caja) {
        // Load bed walls behind the cabin.
        const float atras = -L + 0.05f, delante = f.cabinaAtras - 0.05f, alto = 0.38f;
        const float cx = (atras + delante) * 0.5f, lx = delante - atras;
        m.addBox({cx, top + alto * 0.5f, f.ancho * 0.5f - 0.05f}, {lx, alto, 0.1f}, blanco);
        m.addBox({cx, top + alto * 0.5f, -f.ancho * 0.5f + 0.05f}, {lx, alto, 0.1f}, blanco);
        m.addBox({atras + 0.05f, top + alto * 0.5f, 0}, {0.1f, alto, f.ancho}, blanco);
    }
    if (f.furgon) {
        // The cargo box stands on the chassis behind the cab, taller than the cab.
        const float atras = -L, delante = f.cabinaAtras - 0.15f, alto = 2.0f;
        m.addBox({(atras + delante) * 0.5f, top + alto * 0.5f, 0}, {delante - atras, alto, f.ancho + 0.1f},
                 blanco);
    }
    if (f.aleron) {
        const float x = -L + 0.25f, alto = f.caja || f.furgon ? 0.55f : 0.3f;
        const float base = f.furgon ? top + 2.0f : top;
        m.addBox({x, base + alto, 0}, {0.35f, 0.05f, f.ancho * 0.95f}, blanco);
        m.addBox({x, base + alto * 0.5f, f.ancho * 0.3f}, {0.12f, alto, 0.06f}, blanco);
        m.addBox({x, base + alto * 0.5f, -f.ancho * 0.3f}, {0.12f, alto, 0.06f}, blanco);
    }
    if (f.tomaAire) {
        extruir(m, {{0.6f, top}, {1.5f, top}, {0.8f, top + 0.16f}, {0.6f, top + 0.16f}}, 0, 0.6f, blanco);
    }
    return m;
}

Mesh mallaCabina(const FormaCarro& f) {
    Mesh m;
    const float top = techoCuerpo(f), alto = f.altoCabina;
    if (f.sinTecho) {
        // Only a raked windscreen in front of the open cockpit.
        extruir(m,
                {{f.cabinaAtras, top},
                 {f.cabinaDelante, top},
                 {f.techoAtras + 0.05f, top + alto},
                 {f.techoAtras, top + alto}},
                0, f.ancho * 0.82f, vidrio);
        return m;
    }
    const std::vector<Vec2> p = perfilCabina(f);
    // Side windows: the profile inset, standing a little proud of the painted sides.
    extruir(m, encoger(p, 0.08f), 0, f.ancho * 0.84f + 0.02f, vidrio);
    // Windscreen and rear window: thin panes along the slopes, narrower than the roof.
    auto panel = [&](Vec2 pie, Vec2 cima) {
        const Vec2 d = cima - pie;
        const float l = std::sqrt(d.x * d.x + d.y * d.y);
        if (l < 0.05f) return;
        // A slab 24 mm thick centred on the slope, so half of it stands proud of the paint.
        const Vec2 u = d * (1 / l), n{u.y, -u.x};
        const Vec2 a = pie + u * 0.05f + n * 0.012f, b = cima - u * 0.05f + n * 0.012f;
        std::vector<Vec2> q{a, b, b - n * 0.024f, a - n * 0.024f};
        // Counter-clockwise seen from +z, as the extrusion expects.
        float area = 0;
        for (size_t i = 0; i < q.size(); ++i) {
            const Vec2 s0 = q[i], s1 = q[(i + 1) % q.size()];
            area += s0.x * s1.y - s1.x * s0.y;
        }
        if (area < 0) std::reverse(q.begin(), q.end());
        extruir(m, q, 0, f.ancho * 0.84f - 0.14f, vidrio);
    };
    panel(p[1], p[2]);
    panel(p[0], p[3]);
    tenirVidrio(m, top, top + alto);
    return m;
}

Mesh mallaDetalles(const FormaCarro& f) {
    Mesh m;
    const float L = f.largo * 0.5f, d = f.despeje, top = techoCuerpo(f);
    const float yLuces = top - f.caidaNariz - 0.08f;
    // Grille and bumpers; the lamps are a mesh of their own, drawn unlit.
    m.addBox({L + 0.01f, yLuces - 0.05f, 0}, {0.03f, 0.14f, f.ancho * 0.35f}, negro);
    m.addBox({L - 0.05f, d + 0.08f, 0}, {0.16f, 0.14f, f.ancho + 0.02f}, negro);
    m.addBox({-L + 0.05f, d + 0.08f, 0}, {0.16f, 0.14f, f.ancho + 0.02f}, negro);
    // Mirrors at the base of the windscreen.
    if (!f.furgon) {
        const float xEsp = f.cabinaDelante - 0.1f;
        m.addBox({xEsp, top + 0.1f, f.ancho * 0.5f + 0.06f}, {0.12f, 0.1f, 0.12f}, negro);
        m.addBox({xEsp, top + 0.1f, -f.ancho * 0.5f - 0.06f}, {0.12f, 0.1f, 0.12f}, negro);
    }
    if (f.faldones) {
        const float largo = f.batalla - 2 * f.radioRueda - 0.1f,
                    cx = (ejeDelantero(f) + ejeTrasero(f)) * 0.5f;
        m.addBox({cx, d + 0.02f, f.ancho * 0.5f}, {largo, 0.12f, 0.08f}, negro);
        m.addBox({cx, d + 0.02f, -f.ancho * 0.5f}, {largo, 0.12f, 0.08f}, negro);
    }
    if (f.sinTecho) {
        // Seats and roll hoops of the open cockpit.
        const float x = f.cabinaAtras - 0.45f;
        for (float z : {f.ancho * 0.22f, -f.ancho * 0.22f}) {
            m.addBox({x, top + 0.2f, z}, {0.2f, 0.45f, 0.45f}, negro);
            m.addCylinder({x - 0.15f, top + 0.28f, z}, 0.05f, 0.5f, 1, 8, cromo);
        }
    }
    if (f.estilo == EstiloCarro::Todoterreno || f.estilo == EstiloCarro::Rustico)
        for (float z : {f.ancho * 0.36f, -f.ancho * 0.36f})
            m.addBox({(f.techoAtras + f.techoDelante) * 0.5f, top + f.altoCabina + 0.1f, z},
                     {f.techoDelante - f.techoAtras, 0.05f, 0.05f}, negro);
    if (f.repuesto) m.addCylinder({-L - 0.14f, top - 0.1f, 0}, f.radioRueda * 0.9f, 0.22f, 0, 14, negro);
    if (f.caja) m.addBox({-L * 0.45f - 0.2f, top - 0.02f, 0}, {f.largo * 0.4f, 0.04f, f.ancho - 0.2f}, negro);
    return m;
}

Mesh mallaLuces(const FormaCarro& f) {
    Mesh m;
    const float L = f.largo * 0.5f, top = techoCuerpo(f);
    const float yLuces = top - f.caidaNariz - 0.08f, zLuz = f.ancho * 0.5f - 0.25f;
    const float yCola = top - f.caidaCola - 0.1f;
    for (float z : {zLuz, -zLuz}) {
        m.addBox({L + 0.015f, yLuces, z}, {0.04f, 0.13f, 0.34f}, faro);
        m.addBox({-L - 0.015f, yCola, z}, {0.04f, 0.12f, 0.34f}, piloto);
    }
    // The sportier cars join their tail lamps with a thin bar.
    if (f.aleron || f.estilo == EstiloCarro::Superdeportivo || f.estilo == EstiloCarro::GranTurismo)
        m.addBox({-L - 0.012f, yCola, 0}, {0.03f, 0.04f, 2 * zLuz}, geometria::oscuro(piloto, 0.8f));
    return m;
}

Mesh mallaSombraSolida(float largo, float ancho) {
    Mesh m;
    const int lados = 14;
    const float rx = largo * 0.5f + 0.15f, rz = ancho * 0.5f + 0.1f;
    const Vec3 centro{0, 0.02f, 0};
    for (int i = 0; i < lados; ++i) {
        const float a0 = 2 * Mathf::PI * static_cast<float>(i) / lados;
        const float a1 = 2 * Mathf::PI * static_cast<float>(i + 1) / lados;
        geometria::trianguloArriba(m, centro, centro + Vec3{std::cos(a0) * rx, 0, std::sin(a0) * rz},
                                   centro + Vec3{std::cos(a1) * rx, 0, std::sin(a1) * rz},
                                   {0.05f, 0.05f, 0.06f, 1});
    }
    return m;
}

void ponerSombra(GameObject& raiz, float largo, float ancho, Color color) {
    GameObject* sombra = hijo(raiz, "Sombra", {0, 0.025f, 0});
    const std::string clave = "sombra/" + std::to_string(static_cast<int>(largo * 10)) + "x" +
                              std::to_string(static_cast<int>(ancho * 10));
    auto malla = ensamblaje::mallaCompartida(clave, [&](Mesh& m) {
        // A soft oval: dark in the middle, clear at the rim.
        const int lados = 16;
        const float rx = largo * 0.5f + 0.25f, rz = ancho * 0.5f + 0.2f;
        const Color centro{1, 1, 1, 1}, borde{1, 1, 1, 0};
        for (int i = 0; i < lados; ++i) {
            const float a0 = 2 * Mathf::PI * static_cast<float>(i) / lados;
            const float a1 = 2 * Mathf::PI * static_cast<float>(i + 1) / lados;
            auto punto = [&](float a, float k) {
                return Vec3{std::cos(a) * rx * k, 0, std::sin(a) * rz * k};
            };
            const auto base = static_cast<uint32_t>(m.vertices.size());
            const Vec3 up{0, 1, 0};
            m.vertices.push_back({punto(a0, 0.7f), up, centro});
            m.vertices.push_back({punto(a1, 0.7f), up, centro});
            m.vertices.push_back({punto(a1, 1), up, borde});
            m.vertices.push_back({punto(a0, 1), up, borde});
            m.vertices.push_back({{}, up, centro});
            auto arriba = [&](uint32_t i, uint32_t j, uint32_t k) {
                const Vec3 pa = m.vertices[base + i].position, pb = m.vertices[base + j].position,
                           pc = m.vertices[base + k].position;
                if (Vec3::cross(pb - pa, pc - pa).y < 0) std::swap(j, k);
                m.indices.insert(m.indices.end(), {base + i, base + j, base + k});
            };
            arriba(0, 1, 2);
            arriba(0, 2, 3);
            arriba(4, 0, 1);
        }
    });
    MeshRenderer& r = ponerMalla(*sombra, malla, "sombra", color);
    r.material().setFloat("_Unlit", 1);
    r.castShadows = false;
}

Mesh mallaRueda(const FormaCarro& f) {
    Mesh m;
    m.addCylinder({0, 0, 0}, f.radioRueda, f.anchoRueda, 1, 14, negro);
    // A raised hub on the outer face, so the spin shows.
    m.addCylinder({0, 0, 0}, f.radioRueda * 0.55f, f.anchoRueda + 0.02f, 1, 6, cromo);
    m.addBox({0, 0, 0}, {f.radioRueda * 1.3f, f.anchoRueda + 0.04f, 0.06f}, cromo);
    return m;
}

void construirVisualCarro(GameObject& raiz, const FormaCarro& f, const std::string& clave) {
    GameObject* carroceria = hijo(raiz, "carroceria");
    ponerMalla(*carroceria,
               ensamblaje::mallaCompartida(clave + "/carroceria", [&](Mesh& m) { m = mallaCarroceria(f); }),
               "carroseria_" + f.plantilla, f.color);
    GameObject* cabina = hijo(raiz, "cabina");
    ponerMalla(*cabina, ensamblaje::mallaCompartida(clave + "/cabina", [&](Mesh& m) { m = mallaCabina(f); }),
               "vidrio", {1, 1, 1, 1});
    GameObject* detalles = hijo(raiz, "detalles");
    ponerMalla(*detalles,
               ensamblaje::mallaCompartida(clave + "/detalles", [&](Mesh& m) { m = mallaDetalles(f); }),
               "detalles", {1, 1, 1, 1});
    GameObject* luces = hijo(raiz, "luces");
    ponerMalla(*luces, ensamblaje::mallaCompartida(clave + "/luces", [&](Mesh& m) { m = mallaLuces(f); }),
               "luces", {1, 1, 1, 1})
        .material()
        .setFloat("_Unlit", 1);
    ponerSombra(raiz, f.largo, f.ancho);

    // Wheels: the wheel object is turned so that its local up is the axle, which is the
    // axis the wheel spins about.
    const float zRueda = f.ancho * 0.5f - f.anchoRueda * 0.5f + 0.03f;
    GameObject* tren = hijo(raiz, "TrenDelantero", {ejeDelantero(f), f.radioRueda, 0});
    auto mallaR = ensamblaje::mallaCompartida(clave + "/rueda", [&](Mesh& m) { m = mallaRueda(f); });
    const Quat giro = Quat::euler(giroRueda);
    for (int i = 0; i < 4; ++i) {
        const bool delantera = i < 2;
        const float z = (i % 2 == 0) ? zRueda : -zRueda;
        GameObject* rueda =
            delantera ? hijo(*tren, "Rueda" + std::to_string(i), {0, 0, z}, giroRueda)
                      : hijo(raiz, "Rueda" + std::to_string(i), {ejeTrasero(f), f.radioRueda, z}, giroRueda);
        ponerMalla(*rueda, mallaR, "llanta", {1, 1, 1, 1});
        // The mount point sits on the outer face of the hub, in the wheel's own space.
        const float fuera = (z > 0 ? 1.0f : -1.0f) * (f.anchoRueda * 0.5f + 0.01f);
        hijo(*rueda, "PuntoMontaje" + std::to_string(i), giro.inverse() * Vec3{0, 0, fuera});
    }
}

// Six cargo boxes on a roof rack, two rows of three; each shows itself only during a
// delivery that loads at least its number of boxes.
void ponerCajasDeCarga(GameObject& raiz, const FormaCarro& f) {
    constexpr float lado = 0.42f;
    const float y = techoCuerpo(f) + (f.sinTecho ? 0.0f : f.altoCabina) + lado * 0.5f;
    const float centroX = f.sinTecho ? f.cabinaAtras - lado * 1.6f : (f.techoAtras + f.techoDelante) * 0.5f;
    // A crate: plank sides inside a darker frame along its twelve edges.
    auto malla = ensamblaje::mallaCompartida("cajaCarga", [](Mesh& m) {
        m.addBox({}, {lado, lado, lado});
        constexpr float borde = 0.05f, h = lado * 0.5f - borde * 0.5f + 0.004f, largo = lado + 0.008f;
        const Color marco{0.55f, 0.5f, 0.45f, 1};
        for (float a : {-h, h})
            for (float b : {-h, h}) {
                m.addBox({a, b, 0}, {borde, borde, largo}, marco);
                m.addBox({a, 0, b}, {borde, largo, borde}, marco);
                m.addBox({0, a, b}, {largo, borde, borde}, marco);
            }
    });
    for (int k = 0; k < 6; ++k) {
        const float x = centroX + static_cast<float>(k % 3 - 1) * (lado + 0.04f);
        const float z = (k < 3 ? 1.0f : -1.0f) * (lado * 0.5f + 0.02f);
        GameObject* caja = hijo(raiz, "Carga" + std::to_string(k), {x, y, z});
        MeshRenderer& r = ponerMalla(*caja, malla, "materialcarga", {1, 1, 1, 1});
        r.material().setTexture("_MainTex", "cajaCarga0");
        // One run of planks across each face.
        r.material().setFloat("_MainTex_Scale", 1 / lado);
        auto& c = caja->addComponent<cargaVisible>();
        c.idCaja = k;
        c.mesh = &r;
        c.tipoDeCarga = cargaVisible::texturasDeCaja();
    }
}

void construirModeloCarro(GameObject& raiz, int id) {
    const FormaCarro f = formaCarro(id);
    auto& rb = raiz.addComponent<RigidBody>();
    rb.mass = carro::masa;
    rb.drag = carro::arrastre;
    rb.angularDrag = carro::arrastreAngular;
    // The car stays where the camera is; only its side slip and yaw are free (it yaws as
    // it changes lane and straightens itself).
    rb.constraints = RigidbodyConstraints::FreezePositionX | RigidbodyConstraints::FreezeRotationX |
                     RigidbodyConstraints::FreezeRotationZ;
    const float top = techoCuerpo(f);
    // The box rests on the road at the wheels' contact line.
    ensamblaje::ponerCaja(raiz, {0, top * 0.5f, 0}, {f.largo, top, f.ancho}).friction = carro::friccion;

    construirVisualCarro(raiz, f, "carro" + std::to_string(id));
    ponerCajasDeCarga(raiz, f);

    // Contact sensors just beyond the bumpers, narrower than the car so a car in the next
    // lane does not touch them, and clear of the road surface.
    const float altoSensor = std::min(top, 1.4f) - 0.15f;
    GameObject* delantero =
        hijo(raiz, "SensorDelantero", {f.largo * 0.5f + 0.15f, 0.15f + altoSensor * 0.5f, 0});
    ensamblaje::ponerCaja(*delantero, {}, {0.4f, altoSensor, f.ancho * 0.8f}, true);
    delantero->addComponent<SensorDelantero>();
    GameObject* trasero =
        hijo(raiz, "SensorTrasero", {-f.largo * 0.5f - 0.15f, 0.15f + altoSensor * 0.5f, 0});
    ensamblaje::ponerCaja(*trasero, {}, {0.4f, altoSensor, f.ancho * 0.8f}, true);
    trasero->addComponent<sensorTrasero>();

    raiz.addComponent<carro>().id = id;
    Transform& t = raiz.transform();
    t.find("TrenDelantero")->gameObject()->addComponent<trenDelantero>();
    for (int i = 0; i < 4; ++i) {
        const std::string rueda = (i < 2 ? "TrenDelantero/Rueda" : "Rueda") + std::to_string(i);
        Transform* r = t.find(rueda);
        r->gameObject()->addComponent<ruwdas>();
        r->find("PuntoMontaje" + std::to_string(i))->gameObject()->addComponent<PuntoDeMontajeV2>();
    }
    raiz.addComponent<ContenedorObjetosV2>().objetos = catalogoRines(f);
    auto& qlm = raiz.addComponent<CarroQLM>();
    qlm.Id = id;
    qlm.Nombre = f.plantilla;
    // The garage's looks: paint, rims (after the model's own rim choice, so they win) and
    // the bumper finish.
    t.find("carroceria")->gameObject()->addComponent<ColorCarroseriaFijo>();
    for (int i = 0; i < 4; ++i)
        t.find((i < 2 ? "TrenDelantero/Rueda" : "Rueda") + std::to_string(i) + "/PuntoMontaje" +
               std::to_string(i))
            ->gameObject()
            ->addComponent<cauchos>();

    // Nitro: the exhaust mount at the tail, and the flame with its trail while it burns.
    const float L = f.largo * 0.5f;
    GameObject* escape = hijo(raiz, "Escape", {-L - 0.05f, f.despeje + 0.08f, -f.ancho * 0.3f});
    auto& mn = escape->addComponent<manejadorNitro>();
    Template* escapes[] = {&mn.nitro1, &mn.nitro2, &mn.nitro3, &mn.nitro4, &mn.nitro5, &mn.nitro6};
    for (int k = 0; k < 6; ++k) *escapes[k] = escapeNitro(k);
    GameObject* llama = hijo(raiz, "EfectoNitro", {-L - 0.3f, f.despeje + 0.08f, -f.ancho * 0.3f});
    ensamblaje::ponerParticulas(*llama, {0.35f, 0.6f, 1, 1}, 80, 0.3f, 0.25f, 6);
    GameObject* estela = hijo(*llama, "Estela", {-0.8f, 0, 0});
    ponerMalla(
        *estela,
        ensamblaje::mallaCompartida("estelaNitro",
                                    [](Mesh& m) {
                                        // A hot white core inside a wider blue flame.
                                        m.addCylinder({0.5f, 0, 0}, 0.05f, 0.8f, 0, 6, {1, 0.95f, 0.8f, 1});
                                        m.addCylinder({0, 0, 0}, 0.11f, 1.6f, 0, 8, {0.35f, 0.65f, 1, 0.7f});
                                    }),
        "estela", {1, 1, 1, 0.75f})
        .material()
        .setFloat("_Unlit", 1);
    estela->setActive(false);
    llama->addComponent<nitro>().trails = estela;

    // Repair: the kit's effect mount and the glow while the repair runs.
    GameObject* taller = hijo(raiz, "Reparacion", {0, top + 0.3f, 0});
    auto& mr = taller->addComponent<manejadorReparacion>();
    for (int k = 0; k < 12; ++k) mr.particulas.push_back(efectoReparacion(k));
    GameObject* brillo = hijo(raiz, "EfectoReparacion", {0, top * 0.5f, 0});
    ensamblaje::ponerParticulas(*brillo, {0.3f, 1, 0.4f, 1}, 50, 0.6f, 0.35f, 2);
    brillo->addComponent<reparacion>();

    // Reinforced bumper: its mount at the nose, with a trigger the size of the bar.
    GameObject* defensaObj = hijo(raiz, "Parachoques", {L, f.despeje + 0.05f, 0});
    ensamblaje::ponerCaja(*defensaObj, {0.1f, 0.1f, 0}, {0.25f, 0.35f, f.ancho}, true);
    auto& pc = defensaObj->addComponent<parachoques>();
    defensaObj->addComponent<materialPArachoquesFijo>();
    Template* defensas[] = {&pc.skinParachoque,  &pc.skinParachoque2, &pc.skinParachoque3,
                            &pc.skinParachoque4, &pc.skinParachoque5, &pc.skinParachoque6,
                            &pc.skinParachoque7, &pc.skinParachoque8};
    for (int k = 0; k < 8; ++k) *defensas[k] = defensa(k, f);
}

Template plantillaCarro(int id) {
    return Template{formaCarro(id).plantilla, [id](GameObject& raiz) { construirModeloCarro(raiz, id); }};
}
