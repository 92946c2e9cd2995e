#include "contenido/Vitrina.h"

#include "contenido/Ensamblaje.h"
#include "contenido/Escenografia.h"
#include "contenido/ModelosCarros.h"
#include "contenido/PiezasCamino.h"
#include "menus/pinturaVitrina.h"
#include "platform/core/Transform.h"
#include "race/DestruirDetras.h"
#include "race/movimientoObjetos.h"

#include <cmath>
#include <cstdint>
#include <string>

namespace {

// Seen up close and still, one flat colour of asphalt would fill half the screen; patches of
// repaired asphalt, a shade apart, break it up as on a real road.
void parches(Mesh& m, const EstiloZona& estilo) {
    auto tono = [](Color c, float k) { return Color{c.r * k, c.g * k, c.b * k, c.a}; };
    const float tonos[] = {0.84f, 0.92f, 1.08f, 0.88f, 1.14f};
    uint32_t semilla = 12345;
    auto azar = [&semilla] {
        semilla = semilla * 1664525u + 1013904223u;
        return static_cast<float>(semilla >> 8) / static_cast<float>(1u << 24);
    };
    for (int i = 0; i < 26; ++i) {
        const float x = -largoPieza * 0.5f + azar() * largoPieza;
        const float z = -5.4f + azar() * 10.8f;
        const Vec3 tam{2 + azar() * 7, 0, 1 + azar() * 2.2f};
        // Under the lane lines, over the asphalt.
        m.addQuadUp({x, 0.006f, z}, tam, tono(estilo.asfalto, tonos[i % 5]));
    }
}

// The plain piece's meshes only: the stretch is looked at, never driven on.
void piezaQuieta(GameObject& raiz, const EstiloZona& estilo, float x) {
    const std::string clave = "vitrina/" + estilo.nombre;
    GameObject* pieza = ensamblaje::hijo(raiz, "Pieza", {x, 0, 0});
    ensamblaje::ponerMalla(
        *pieza,
        ensamblaje::mallaCompartida(clave + "/asfalto", [&](Mesh& m) { m = mallaAsfalto(1, estilo); }),
        "asfalto", {1, 1, 1, 1})
        .castShadows = false;
    ensamblaje::ponerMalla(
        *pieza, ensamblaje::mallaCompartida(clave + "/arcen", [&](Mesh& m) { m = mallaArcen(1, estilo); }),
        "suelo", {1, 1, 1, 1})
        .castShadows = false;
    ensamblaje::ponerMalla(
        *pieza, ensamblaje::mallaCompartida(clave + "/bordes", [&](Mesh& m) { m = mallaBordes(1, estilo); }),
        "bordes", {1, 1, 1, 1});
    ensamblaje::ponerMalla(
        *pieza, ensamblaje::mallaCompartida(clave + "/parches", [&](Mesh& m) { parches(m, estilo); }),
        "parches", {1, 1, 1, 1})
        .castShadows = false;
}

GameObject* carroQuieto(GameObject& raiz, const std::string& nombre, int modelo, Vec3 donde) {
    GameObject* c = ensamblaje::hijo(raiz, nombre, donde);
    const FormaCarro f = formaCarro(modelo);
    construirVisualCarro(*c, f, f.plantilla);
    return c;
}

void pintar(GameObject* carro, Color color) {
    if (Transform* cuerpo = carro->transform().find("carroceria"))
        if (auto* r = cuerpo->gameObject()->getComponent<MeshRenderer>())
            for (Material& m : r->materials) m.setColor("_BaseColor", color);
}

} // namespace

Vitrina construirVitrina(Zona zona, Vec3 origen, int modelo) {
    const EstiloZona& estilo = estiloZona(zona);
    Vitrina v;
    v.raiz = GameObject::create("Vitrina");
    v.raiz->transform().setPosition(origen);
    for (int i = -3; i <= 4; ++i) piezaQuieta(*v.raiz, estilo, static_cast<float>(i) * largoPieza);

    // The roadside as the race opens on it: each generator's scenery at the middle of its
    // spacing, left where it stands.
    for (const GeneradorZona& g : generadoresDeZona(zona)) {
        if (g.obstaculo) continue;
        const float paso = (g.minimo + g.maximo) * 0.5f;
        int i = 0;
        for (float x = -120; x < 200; x += paso, ++i) {
            const float lado = static_cast<float>(i % 3 - 1) * g.libertad * 0.6f;
            GameObject* o = GameObject::instantiate(
                g.objeto, origen + Vec3{x, g.posicion.y, g.posicion.z + lado}, Vec3{});
            if (!o) continue;
            o->transform().setParent(&v.raiz->transform());
            if (auto* m = o->getComponent<movimientoObjetos>()) m->enabled = false;
            if (auto* d = o->getComponent<DestruirDetras>()) d->enabled = false;
        }
    }

    v.carro = carroQuieto(*v.raiz, "Carro", modelo, {0, 0, zCarrilVitrina[1]});
    // The player's paint, as the garage keeps it.
    if (Transform* cuerpo = v.carro->transform().find("carroceria"))
        cuerpo->gameObject()->addComponent<pinturaVitrina>();
    struct Otro {
        int modelo;
        Color pintura;
        Vec3 donde;
    };
    const Otro otros[] = {{2, {0.95f, 0.78f, 0.15f, 1}, {26, 0, zCarrilVitrina[0]}},
                          {4, {0.2f, 0.45f, 0.85f, 1}, {48, 0, zCarrilVitrina[2]}},
                          {9, {0.9f, 0.9f, 0.92f, 1}, {14, 0, zCarrilVitrina[3]}}};
    for (const Otro& o : otros) {
        v.trafico.push_back(
            carroQuieto(*v.raiz, "Trafico" + std::to_string(v.trafico.size()), o.modelo, o.donde));
        pintar(v.trafico.back(), o.pintura);
    }
    return v;
}
