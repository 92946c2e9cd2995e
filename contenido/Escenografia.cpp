#include "contenido/Escenografia.h"

#include "components/contenedorDeAudio.h"
#include "contenido/Ensamblaje.h"
#include "contenido/Geometria.h"
#include "contenido/Sonidos.h"
#include "platform/audio/Audio.h"
#include "platform/physics/Physics.h"
#include "platform/render/Render.h"
#include "race/DestruirDetras.h"
#include "race/invisible.h"
#include "race/movimientoObjetos.h"
#include "race/objetosActivos.h"
#include "race/poder.h"

#include <cmath>
#include <utility>

namespace {

const Color tronco{0.4f, 0.27f, 0.15f, 1};
const Color hoja{0.16f, 0.42f, 0.16f, 1};
const Color pinoVerde{0.1f, 0.3f, 0.16f, 1};
const Color nieve{0.95f, 0.96f, 1, 1};
const Color gris{0.55f, 0.56f, 0.58f, 1};
const Color colorRoca{0.45f, 0.42f, 0.38f, 1};

// A cone made of stacked, narrowing boxes: cheap pines and cacti arms alike.
void pila(Mesh& m, Vec3 base, float ancho, float alto, int pisos, Color c) {
    for (int i = 0; i < pisos; ++i) {
        const float t = static_cast<float>(i) / static_cast<float>(pisos);
        const float w = ancho * (1 - t * 0.8f);
        const float h = alto / static_cast<float>(pisos);
        m.addBox({base.x, base.y + h * (static_cast<float>(i) + 0.5f), base.z}, {w, h * 1.05f, w}, c);
    }
}

// Roadside posts reach below the origin: the verge falls away behind the rails.
constexpr float hundido = 1.5f;

void pino(Mesh& m, bool nevado) {
    m.addCylinder({0, 0.5f, 0}, 0.22f, 1.0f + hundido * 2, 1, 8, tronco);
    pila(m, {0, 1.0f, 0}, 3.0f, 6.0f, 5, pinoVerde);
    if (nevado) pila(m, {0, 4.4f, 0}, 1.4f, 2.0f, 3, nieve);
}

void arbol(Mesh& m) {
    m.addCylinder({0, 1.0f, 0}, 0.3f, 2.0f + hundido * 2, 1, 8, tronco);
    m.addSphere({0, 3.4f, 0}, 1.8f, 6, 10, hoja);
    m.addSphere({0.8f, 2.8f, 0.6f}, 1.2f, 5, 8, geometria::oscuro(hoja, 0.85f));
}

// A pane flat on a facade, facing out along z (`lado` +1 or -1): two triangles where a box
// would take twelve, and nobody sees its edges.
void cristal(Mesh& m, Vec3 c, float ancho, float alto, float lado, Color color) {
    const float w = ancho * 0.5f, h = alto * 0.5f;
    Vec3 a{c.x - w, c.y - h, c.z}, b{c.x + w, c.y - h, c.z}, d{c.x + w, c.y + h, c.z},
        e{c.x - w, c.y + h, c.z};
    if (Vec3::cross(b - a, d - a).z * lado < 0) std::swap(b, e);
    m.addTriangle(a, b, d, color);
    m.addTriangle(a, d, e, color);
}

void edificio(Mesh& m, float ancho, float fondo, float alto, Color fachada) {
    // Rows of windows on the face toward the road (both sides, since it may stand on either).
    // Most panes reflect the sky; a few are lit from inside, warm, in a pattern that does not repeat
    // from one floor to the next. They go before the facade, which is then not shaded under them.
    const Color ventana{0.55f, 0.7f, 0.85f, 1}, encendida{1.0f, 0.84f, 0.52f, 1};
    int k = 0;
    for (float y = 2.0f; y < alto - 1.0f; y += 3.0f)
        for (float x = -ancho * 0.5f + 1.2f; x < ancho * 0.5f - 0.8f; x += 2.2f, ++k) {
            const Color c = (k * 7) % 5 == 0 ? encendida : ventana;
            cristal(m, {x, y, fondo * 0.5f + 0.04f}, 1.2f, 1.4f, 1, c);
            cristal(m, {x, y, -fondo * 0.5f - 0.04f}, 1.2f, 1.4f, -1, c);
        }
    m.addBox({0, alto * 0.5f - hundido, 0}, {ancho, alto + hundido, fondo}, fachada);
    m.addBox({0, alto + 0.3f, 0}, {ancho * 0.4f, 0.6f, fondo * 0.4f}, geometria::oscuro(fachada, 0.7f));
}

void farola(Mesh& m, float alto, float brazo) {
    m.addCylinder({0, (alto - hundido) * 0.5f, 0}, 0.1f, alto + hundido, 1, 8, gris);
    m.addBox({0, alto, -brazo * 0.5f}, {0.12f, 0.12f, brazo}, gris);
    m.addBox({0, alto - 0.1f, -brazo}, {0.5f, 0.15f, 0.3f}, {1, 0.95f, 0.7f, 1});
}

void roca(Mesh& m, float tam, Color c) {
    m.addSphere({0, tam * 0.3f, 0}, tam * 0.6f, 5, 7, c);
    m.addSphere({tam * 0.4f, tam * 0.15f, tam * 0.3f}, tam * 0.4f, 4, 6, geometria::oscuro(c, 0.85f));
}

Template senalAutopista() {
    return plantillaEscenario("senalAutopista", {1, 5, 4}, [](Mesh& m) {
        for (float z : {-1.7f, 1.7f})
            m.addBox({0, 1.6f - hundido * 0.5f, z}, {0.15f, 3.2f + hundido, 0.15f}, gris);
        m.addBox({0, 3.6f, 0}, {0.12f, 1.6f, 4.2f}, {0.05f, 0.42f, 0.2f, 1});
        m.addBox({0.07f, 3.6f, 0}, {0.02f, 1.4f, 4.0f}, {0.95f, 0.95f, 0.95f, 1});
        m.addBox({0.09f, 3.6f, 0}, {0.02f, 1.2f, 3.8f}, {0.05f, 0.42f, 0.2f, 1});
    });
}

Template farolAutopista() {
    return plantillaEscenario("farolAutopista", {0.5f, 8, 0.5f}, [](Mesh& m) { farola(m, 7.5f, 2.0f); });
}

Template farolCiudad() {
    return plantillaEscenario("farolCiudad", {0.5f, 5, 0.5f}, [](Mesh& m) { farola(m, 4.5f, 1.2f); });
}

Template arbolPlantilla(const std::string& nombre) {
    return plantillaEscenario(nombre, {3, 5, 3}, [](Mesh& m) { arbol(m); });
}

Template pinoPlantilla(const std::string& nombre, bool nevado) {
    return plantillaEscenario(nombre, {3, 7, 3}, [nevado](Mesh& m) { pino(m, nevado); });
}

Template edificioPlantilla(const std::string& nombre, float ancho, float fondo, float alto, Color fachada) {
    return plantillaEscenario(nombre, {ancho, alto, fondo},
                              [=](Mesh& m) { edificio(m, ancho, fondo, alto, fachada); });
}

Template granero() {
    return plantillaEscenario("granero", {8, 6, 6}, [](Mesh& m) {
        const Color rojo{0.6f, 0.15f, 0.1f, 1};
        m.addBox({0, 1.75f - 0.5f, 0}, {8, 3.5f + 1, 6}, rojo);
        geometria::extruir(m, {{-4.3f, 3.5f}, {4.3f, 3.5f}, {0, 6.0f}}, 0, 6.4f, {0.35f, 0.3f, 0.28f, 1});
        m.addBox({0, 1.3f, 3.02f}, {2.4f, 2.6f, 0.05f}, {0.95f, 0.95f, 0.9f, 1});
        m.addBox({0, 1.3f, -3.02f}, {2.4f, 2.6f, 0.05f}, {0.95f, 0.95f, 0.9f, 1});
    });
}

Template arbusto() {
    return plantillaEscenario("arbusto", {1.6f, 1.2f, 1.6f}, [](Mesh& m) {
        m.addSphere({0, 0.5f, 0}, 0.9f, 5, 8, {0.25f, 0.45f, 0.15f, 1});
        m.addSphere({0.6f, 0.3f, 0.3f}, 0.6f, 4, 6, {0.3f, 0.5f, 0.18f, 1});
    });
}

Template rocaGrande(const std::string& nombre, float tam, Color c) {
    return plantillaEscenario(nombre, {tam, tam, tam}, [=](Mesh& m) { roca(m, tam, c); });
}

Template cactus() {
    return plantillaEscenario("cactus", {1.5f, 4, 1.5f}, [](Mesh& m) {
        const Color verde{0.25f, 0.5f, 0.22f, 1};
        m.addCylinder({0, 1.5f - 0.5f, 0}, 0.3f, 4.0f, 1, 10, verde);
        m.addSphere({0, 3.0f, 0}, 0.3f, 4, 8, verde);
        m.addCylinder({0, 1.6f, 0.55f}, 0.18f, 0.7f, 2, 8, verde);
        m.addCylinder({0, 2.1f, 0.85f}, 0.18f, 1.0f, 1, 8, verde);
        m.addCylinder({0, 1.2f, -0.5f}, 0.16f, 0.6f, 2, 8, verde);
        m.addCylinder({0, 1.6f, -0.75f}, 0.16f, 0.8f, 1, 8, verde);
    });
}

Template meseta() {
    return plantillaEscenario("meseta", {30, 14, 16}, [](Mesh& m) {
        const Color tierra{0.75f, 0.45f, 0.28f, 1};
        m.addBox({0, 4, 0}, {30, 8, 16}, tierra);
        m.addBox({-3, 10, 0}, {20, 4, 12}, geometria::oscuro(tierra, 0.9f));
        m.addBox({-5, 13, 1}, {9, 2, 7}, geometria::oscuro(tierra, 0.8f));
    });
}

Template senalCurva() {
    return plantillaEscenario("senalCurva", {0.6f, 2.6f, 1}, [](Mesh& m) {
        m.addCylinder({0, 0.6f - 0.5f * hundido, 0}, 0.05f, 1.2f + 2 * hundido, 1, 6, gris);
        m.addBox({0, 2.0f, 0}, {0.05f, 0.8f, 0.8f}, {0.95f, 0.8f, 0.1f, 1});
        m.addBox({0.03f, 2.0f, 0}, {0.02f, 0.15f, 0.55f}, {0.1f, 0.1f, 0.1f, 1});
    });
}

// --- obstacles ---

Template barril() {
    return plantillaObstaculo("barril", 5, {0.7f, 1.0f, 0.7f}, {1, 0.5f, 0.1f, 1}, [](Mesh& m) {
        for (float z : {-0.45f, 0.45f}) {
            m.addCylinder({0, 0.5f, z}, 0.32f, 1.0f, 1, 12, {0.95f, 0.45f, 0.05f, 1});
            m.addCylinder({0, 0.55f, z}, 0.33f, 0.18f, 1, 12, {0.95f, 0.95f, 0.95f, 1});
        }
    });
}

Template fardo() {
    return plantillaObstaculo("fardo", 3, {1.2f, 1.2f, 1.5f}, {0.9f, 0.8f, 0.4f, 1}, [](Mesh& m) {
        m.addCylinder({0, 0.6f, 0}, 0.6f, 1.4f, 2, 14, {0.85f, 0.72f, 0.35f, 1});
    });
}

Template vallaObras() {
    return plantillaObstaculo("vallaObras", 2, {0.4f, 1.1f, 1.8f}, {1, 0.6f, 0.2f, 1}, [](Mesh& m) {
        const Color rojo{0.9f, 0.15f, 0.1f, 1}, blanco{0.95f, 0.95f, 0.95f, 1};
        for (int i = 0; i < 4; ++i)
            m.addBox({0, 0.85f, -0.675f + 0.45f * static_cast<float>(i)}, {0.06f, 0.3f, 0.45f},
                     i % 2 ? blanco : rojo);
        m.addBox({0, 0.4f, 0.8f}, {0.08f, 0.8f, 0.08f}, gris);
        m.addBox({0, 0.4f, -0.8f}, {0.08f, 0.8f, 0.08f}, gris);
        m.addBox({0, 0.04f, 0.8f}, {0.6f, 0.08f, 0.15f}, gris);
        m.addBox({0, 0.04f, -0.8f}, {0.6f, 0.08f, 0.15f}, gris);
    });
}

Template rocaCaida() {
    return plantillaObstaculo("rocaCaida", 8, {1.4f, 1.2f, 1.4f}, {0.5f, 0.45f, 0.4f, 1}, [](Mesh& m) {
        roca(m, 1.5f, {0.42f, 0.39f, 0.35f, 1});
    });
}

Template rodadora() {
    return plantillaObstaculo("rodadora", 1, {1, 1, 1}, {0.7f, 0.55f, 0.3f, 1}, [](Mesh& m) {
        m.addSphere({0, 0.5f, 0}, 0.5f, 4, 6, {0.62f, 0.48f, 0.26f, 1});
        m.addSphere({0.1f, 0.55f, 0.1f}, 0.42f, 3, 5, {0.5f, 0.38f, 0.2f, 1});
    });
}

Template bloqueHielo() {
    return plantillaObstaculo("bloqueHielo", 6, {1.2f, 0.9f, 1.2f}, {0.8f, 0.9f, 1, 1}, [](Mesh& m) {
        m.addBox({0, 0.45f, 0}, {1.2f, 0.9f, 1.2f}, {0.7f, 0.85f, 0.95f, 1});
        m.addBox({0.2f, 0.95f, -0.1f}, {0.6f, 0.2f, 0.7f}, nieve);
    });
}

// Scenery on the near side of the road stands between the high side camera and the car;
// it fades out while that camera is in use.
Template transparenteDesdeLaCamara(Template t) {
    t.build = [construir = std::move(t.build)](GameObject& raiz) {
        construir(raiz);
        if (Transform* modelo = raiz.transform().find("Modelo"))
            modelo->gameObject()->addComponent<invisible>();
    };
    return t;
}

GeneradorZona gen(Template t, Vec3 p, float libertad, float minimo, float maximo, bool obstaculo = false) {
    if (!obstaculo && p.z < 0) t = transparenteDesdeLaCamara(std::move(t));
    return {std::move(t), {xGeneradores, p.y, p.z}, libertad, minimo, maximo, obstaculo};
}

} // namespace

Template plantillaEscenario(const std::string& nombre, Vec3 tamanoCaja, std::function<void(Mesh&)> modelo) {
    return Template{nombre, [nombre, tamanoCaja, modelo](GameObject& raiz) {
                        GameObject* m = ensamblaje::hijo(raiz, "Modelo");
                        ensamblaje::ponerMalla(*m, ensamblaje::mallaCompartida("escenario/" + nombre, modelo),
                                               nombre, {1, 1, 1, 1});
                        // A trigger, so the clean-up volume sees it leave and nothing bumps into it.
                        ensamblaje::ponerCaja(raiz, {0, tamanoCaja.y * 0.5f, 0}, tamanoCaja, true);
                        raiz.addComponent<movimientoObjetos>();
                        raiz.addComponent<DestruirDetras>().limiteDetras = -60;
                    }};
}

Template plantillaObstaculo(const std::string& nombre, int dano, Vec3 tamanoCaja, Color astillas,
                            std::function<void(Mesh&)> modelo) {
    return Template{nombre, [=](GameObject& raiz) {
                        auto& rb = raiz.addComponent<RigidBody>();
                        rb.mass = 0.3f;
                        rb.drag = 0.2f;
                        rb.constraints =
                            RigidbodyConstraints::FreezeRotationX | RigidbodyConstraints::FreezeRotationZ;
                        ensamblaje::ponerCaja(raiz, {0, tamanoCaja.y * 0.5f, 0}, tamanoCaja).friction = 0;
                        GameObject* m = ensamblaje::hijo(raiz, "Modelo");
                        ensamblaje::ponerMalla(*m, ensamblaje::mallaCompartida("obstaculo/" + nombre, modelo),
                                               nombre, {1, 1, 1, 1});
                        GameObject* efecto = ensamblaje::hijo(raiz, "Astillas", {0, tamanoCaja.y * 0.5f, 0});
                        ensamblaje::ponerParticulas(*efecto, astillas, 60, 0.8f, 0.2f, 6, 0.4f);
                        auto& fuente = raiz.addComponent<AudioSource>();
                        fuente.clip = sonidos::efecto(dano > 1 ? "golpeFuerte" : "golpeLeve");
                        fuente.mixerGroup = contenedorDeAudio{}.audioGroupSfxEfectos;
                        fuente.playOnAwake = false;
                        auto& activo = raiz.addComponent<objetosActivos>();
                        activo.salta = true;
                        activo.dano = dano;
                        // The car's sensors report only to traffic and pickups. A pickup of id 0
                        // fills no slot, and it carries the obstacle with the road; on the hit it
                        // hides the model and bursts the splinters: the obstacle shatters.
                        raiz.addComponent<poder>().id = 0;
                        raiz.addComponent<DestruirDetras>().limiteDetras = -40;
                    }};
}

std::vector<GeneradorZona> generadoresDeZona(Zona zona) {
    const Color fachadas[] = {{0.75f, 0.7f, 0.62f, 1}, {0.55f, 0.6f, 0.68f, 1}, {0.7f, 0.5f, 0.42f, 1}};
    switch (zona) {
    case Zona::Autopista:
        return {gen(senalAutopista(), {0, 0, 7.8f}, 0, 120, 220),
                gen(farolAutopista(), {0, 0, -7.4f}, 0, 35, 35),
                gen(arbolPlantilla("arbolAutopista"), {0, -1, -16}, 4, 15, 40),
                gen(barril(), {0, 0, 0}, 4.2f, 180, 320, true)};
    case Zona::Rural:
        return {gen(arbolPlantilla("arbol"), {0, -1, 13}, 3, 8, 25),
                gen(granero(), {0, -1, -22}, 4, 120, 260), gen(arbusto(), {0, -1, -10.5f}, 1, 10, 30),
                gen(fardo(), {0, 0, 0}, 4.2f, 200, 350, true)};
    case Zona::Ciudad:
    case Zona::TransCiudad:
        return {gen(edificioPlantilla("edificioAlto", 12, 10, 24, fachadas[1]), {0, -1, 17}, 1, 14, 22),
                gen(edificioPlantilla("edificioBajo", 14, 10, 12, fachadas[zona == Zona::Ciudad ? 0 : 2]),
                    {0, -1, -17}, 1, 16, 24),
                gen(farolCiudad(), {0, 0.16f, 6.8f}, 0, 25, 25),
                gen(vallaObras(), {0, 0, 0}, 4.2f, 150, 280, true)};
    case Zona::Montana:
        return {gen(pinoPlantilla("pino", false), {0, 6, 17}, 3, 6, 18),
                gen(rocaGrande("rocaLadera", 2.5f, colorRoca), {0, 1.2f, 8.5f}, 0.5f, 40, 90),
                gen(pinoPlantilla("pinoBajo", false), {0, -6, -15}, 2, 8, 20),
                gen(rocaCaida(), {0, 0, 0}, 4.2f, 160, 300, true)};
    case Zona::Desierto:
        return {gen(cactus(), {0, -1, 12}, 2, 12, 35), gen(meseta(), {0, -1, -45}, 6, 150, 300),
                gen(rocaGrande("rocaDesierto", 1.6f, {0.7f, 0.5f, 0.35f, 1}), {0, -1, -11}, 1.5f, 25, 60),
                gen(rodadora(), {0, 0, 0}, 4.2f, 120, 250, true)};
    case Zona::MontanaNevada:
        return {gen(pinoPlantilla("pinoNevado", true), {0, 6, 17}, 3, 6, 16),
                gen(pinoPlantilla("pinoNevadoBajo", true), {0, -6, -15}, 2, 8, 20),
                gen(senalCurva(), {0, 0, -7.2f}, 0, 80, 160),
                gen(bloqueHielo(), {0, 0, 0}, 4.2f, 160, 300, true)};
    }
    return {};
}
