#include "contenido/Trafico.h"
#include "components/contenedorDeAudio.h"
#include "contenido/Sonidos.h"

#include "contenido/Ensamblaje.h"
#include "contenido/Escombros.h"
#include "contenido/Geometria.h"
#include "contenido/ModelosCarros.h"
#include "platform/physics/Physics.h"
#include "platform/render/Render.h"
#include "race/ColorCarroseriaOponente.h"
#include "race/DestruirDetras.h"
#include "race/oponente.h"

namespace {

FormaCarro formaTrafico(int skin) {
    FormaCarro f;
    if (skin == 0) {
        f.plantilla = "trafico1";
        f.estilo = EstiloCarro::Sedan;
        f.largo = 4.4f, f.ancho = 1.76f, f.altoCuerpo = 0.56f, f.despeje = 0.3f;
        f.color = {0.7f, 0.7f, 0.72f, 1};
    } else {
        f.plantilla = "trafico2";
        f.estilo = EstiloCarro::Furgoneta;
        f.largo = 5.0f, f.ancho = 1.95f, f.altoCuerpo = 0.8f, f.despeje = 0.34f, f.radioRueda = 0.34f;
        f.batalla = 3.1f, f.cabinaAtras = -2.45f, f.cabinaDelante = 1.5f, f.techoAtras = -2.45f;
        f.techoDelante = 1.0f, f.altoCabina = 1.05f, f.caidaNariz = 0.3f, f.caidaCola = 0.0f;
        f.color = {0.9f, 0.9f, 0.88f, 1};
    }
    return f;
}

// What a traffic car looks like, within the size of its skin's collider: a hatchback, a
// saloon or a pickup on the car's; a van, a box lorry or a minibus on the van's.
FormaCarro aspectoTrafico(int skin, int variante) {
    FormaCarro f = formaTrafico(skin);
    if (skin == 0) {
        if (variante == 1) {
            f.plantilla = "trafico1b";
            f.estilo = EstiloCarro::Compacto;
            f.largo = 3.9f, f.batalla = 2.45f, f.cabinaAtras = -1.8f, f.cabinaDelante = 0.5f;
            f.techoAtras = -1.72f, f.techoDelante = -0.2f, f.altoCabina = 0.56f, f.caidaCola = 0.04f;
        } else if (variante == 2) {
            f.plantilla = "trafico1c";
            f.estilo = EstiloCarro::Camioneta;
            f.largo = 4.6f, f.altoCuerpo = 0.62f, f.despeje = 0.4f, f.radioRueda = 0.36f, f.batalla = 2.9f;
            f.cabinaAtras = -0.4f, f.cabinaDelante = 0.95f, f.techoAtras = -0.35f, f.techoDelante = 0.5f;
            f.altoCabina = 0.6f, f.caidaNariz = 0.12f, f.caidaCola = 0, f.caja = true;
        }
    } else {
        if (variante == 1) {
            f.plantilla = "trafico2b";
            f.estilo = EstiloCarro::Camion;
            f.largo = 5.2f, f.altoCuerpo = 0.6f, f.despeje = 0.4f, f.radioRueda = 0.4f, f.batalla = 3.1f;
            f.cabinaAtras = 1.2f, f.cabinaDelante = 2.5f, f.techoAtras = 1.25f, f.techoDelante = 2.25f;
            f.altoCabina = 0.9f, f.caidaNariz = 0.1f, f.furgon = true;
        } else if (variante == 2) {
            f.plantilla = "trafico2c";
            f.largo = 5.3f, f.altoCuerpo = 0.85f, f.batalla = 3.4f, f.cabinaAtras = -2.5f,
            f.cabinaDelante = 2.45f;
            f.techoAtras = -2.55f, f.techoDelante = 2.2f, f.altoCabina = 1.0f, f.caidaNariz = 0.15f;
        }
    }
    return f;
}

} // namespace

void construirTrafico(GameObject& raiz, int skin) {
    const FormaCarro cuerpo = formaTrafico(skin);
    // The kind follows from the object's id, so the race's random draws stay the game's own.
    const auto variante = static_cast<int>((raiz.instanceId() * 2654435761ull >> 7) % 3);
    const FormaCarro f = aspectoTrafico(skin, variante);
    auto& rb = raiz.addComponent<RigidBody>();
    // Light, so the reinforced bumper's fling sends it well off the road.
    rb.mass = 1.2f;
    rb.drag = 0.5f;
    rb.angularDrag = 0.5f;
    rb.constraints = RigidbodyConstraints::FreezeRotationX | RigidbodyConstraints::FreezeRotationZ;
    // Untouched, it rides its lane without the solver: the physics takes it at the first touch.
    rb.isKinematic = true;
    rb.contactResponse = false;
    const float alto = cuerpo.despeje + cuerpo.altoCuerpo + cuerpo.altoCabina;
    // Its lane is kept by the road it is carried on, not by friction.
    ensamblaje::ponerCaja(raiz, {0, alto * 0.5f, 0}, {cuerpo.largo, alto, cuerpo.ancho}).friction = 0;

    // Two renderers only: the painted body, and everything else in one mesh (glass,
    // lights, wheels that do not need to turn). A fast arcade run keeps dozens of these
    // on the road at once.
    GameObject* carroceria = ensamblaje::hijo(raiz, "carroceria");
    ensamblaje::ponerMalla(
        *carroceria,
        ensamblaje::mallaCompartida(f.plantilla + "/carroceria", [&](Mesh& m) { m = mallaCarroceria(f); }),
        "carroseria_" + f.plantilla, f.color);
    carroceria->addComponent<ColorCarroseriaOponente>();
    GameObject* resto = ensamblaje::hijo(raiz, "resto");
    ensamblaje::ponerMalla(*resto,
                           ensamblaje::mallaCompartida(
                               f.plantilla + "/resto",
                               [&](Mesh& m) {
                                   m = mallaCabina(f);
                                   m.append(mallaDetalles(f));
                                   // Lamps bright enough to read as lit under any light, and a dark
                                   // oval on the road: in this one draw, since dozens of these run.
                                   Mesh luces = mallaLuces(f);
                                   for (Vertex& v : luces.vertices)
                                       v.color = geometria::oscuro(v.color, 2.2f);
                                   m.append(luces);
                                   m.append(mallaSombraSolida(f.largo, f.ancho));
                                   const float z = f.ancho * 0.5f - f.anchoRueda * 0.5f + 0.03f;
                                   const float delante = f.furgon ? f.largo * 0.5f - 1.0f : f.batalla * 0.5f;
                                   for (float x : {delante, delante - f.batalla})
                                       for (float lado : {z, -z}) {
                                           m.addCylinder({x, f.radioRueda, lado}, f.radioRueda, f.anchoRueda,
                                                         2, 12, {0.06f, 0.06f, 0.07f, 1});
                                           m.addCylinder({x, f.radioRueda, lado}, f.radioRueda * 0.55f,
                                                         f.anchoRueda + 0.02f, 2, 6, {0.7f, 0.72f, 0.75f, 1});
                                       }
                               }),
                           "detalles", {1, 1, 1, 1});

    auto& o = raiz.addComponent<oponente>();
    o.sonidos = {sonidos::efecto("golpeFuerte"), sonidos::efecto("golpeLeve")};
    o.grupoSonidos = contenedorDeAudio{}.audioGroupSfxEfectos;
    o.TextoFlotante = plantillaTextoFlotante();
    o.escombros = plantillaEscombro();
    // Behind the camera, or so far ahead that the player never catches it again.
    auto& limpieza = raiz.addComponent<DestruirDetras>();
    limpieza.limiteDetras = -30;
    limpieza.limiteDelante = 500;
}

Template plantillaTrafico(int skin) {
    return Template{skin == 0 ? "oponente" : "oponente2",
                    [skin](GameObject& raiz) { construirTrafico(raiz, skin); }};
}

Template plantillaTextoFlotante() {
    return Template{"TextoFlotante", [](GameObject& raiz) {
                        GameObject* texto = ensamblaje::hijo(raiz, "Texto");
                        auto& t = texto->addComponent<TextMesh>();
                        t.color = {1, 0.9f, 0.2f, 1};
                        t.characterSize = 0.25f;
                        t.fontSize = 48;
                        t.anchor = TextAnchor::MiddleCenter;
                    }};
}
