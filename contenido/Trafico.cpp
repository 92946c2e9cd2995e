#include "contenido/Trafico.h"
#include "components/contenedorDeAudio.h"
#include "contenido/Sonidos.h"

#include "contenido/Ensamblaje.h"
#include "contenido/Escombros.h"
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

} // namespace

void construirTrafico(GameObject& raiz, int skin) {
    const FormaCarro f = formaTrafico(skin);
    auto& rb = raiz.addComponent<RigidBody>();
    // Light, so the reinforced bumper's fling sends it well off the road.
    rb.mass = 1.2f;
    rb.drag = 0.5f;
    rb.angularDrag = 0.5f;
    rb.constraints = RigidbodyConstraints::FreezeRotationX | RigidbodyConstraints::FreezeRotationZ;
    // Untouched, it rides its lane without the solver: the physics takes it at the first touch.
    rb.isKinematic = true;
    rb.contactResponse = false;
    const float alto = f.despeje + f.altoCuerpo + f.altoCabina;
    // Its lane is kept by the road it is carried on, not by friction.
    ensamblaje::ponerCaja(raiz, {0, alto * 0.5f, 0}, {f.largo, alto, f.ancho}).friction = 0;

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
                                   const float z = f.ancho * 0.5f - f.anchoRueda * 0.5f + 0.03f;
                                   for (float x : {f.batalla * 0.5f, -f.batalla * 0.5f})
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
