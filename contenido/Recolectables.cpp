#include "contenido/Recolectables.h"

#include "components/ObjetoCapturableEfectoMasSonido.h"
#include "components/contenedorDeAudio.h"
#include "components/efectoMagnetico.h"
#include "components/giroLento.h"
#include "contenido/Ensamblaje.h"
#include "contenido/Sonidos.h"
#include "contenido/Trafico.h"
#include "platform/audio/Audio.h"
#include "platform/physics/Physics.h"
#include "platform/render/Render.h"
#include "race/DestruirDetras.h"
#include "race/poder.h"

#include <functional>

namespace {

void construirRecolectable(GameObject& raiz, int id, const std::string& clave, Color chispas, float tono,
                           const std::function<void(Mesh&)>& modelo) {
    // Large enough that the sensors of a car in the lane always meet it.
    auto& zona = raiz.addComponent<SphereCollider>();
    zona.radius = 0.8f;
    zona.center = {0, 0.3f, 0};
    zona.isTrigger = true;

    // The model on a child of its own: collecting hides the first renderer found.
    GameObject* m = ensamblaje::hijo(raiz, "Modelo");
    // Partly self-lit, so it glows against every zone's ground, and slowly turning.
    ensamblaje::ponerMalla(*m, ensamblaje::mallaCompartida("recolectable/" + clave, modelo),
                           "recolectable_" + clave, {1, 1, 1, 1})
        .material()
        .setFloat("_Unlit", 0.4f);
    m->addComponent<giroLento>().velocidad = id == 100 ? 140.0f : 70.0f;

    GameObject* efecto = ensamblaje::hijo(raiz, "Chispas", {0, 0.4f, 0});
    auto& particulas = efecto->addComponent<efectoParticulas>();
    particulas.v_particulas = &ensamblaje::ponerParticulas(*efecto, chispas, 40, 0.6f, 0.25f, 4, 0.5f);

    auto& fuente = raiz.addComponent<AudioSource>();
    // Each kind has its own sound; one the game does not know yet keeps a plain chirp.
    const char* nombreEfecto = id == 100 ? "moneda"
                               : id == 1 ? "nitro"
                               : id == 2 ? "parachoques"
                               : id == 3 ? "reparacion"
                                         : "";
    fuente.clip = *nombreEfecto ? sonidos::efecto(nombreEfecto)
                                : ensamblaje::sonido("recoger_" + clave, 0.3f, tono, tono * 1.8f, 0.05f);
    fuente.mixerGroup = contenedorDeAudio{}.audioGroupSfxEfectos;
    fuente.playOnAwake = false;
    auto& sonido = raiz.addComponent<efectoSonidoV1>();
    sonido.v_audioSource = &fuente;
    sonido.buscaAudioMixerAutomatico = false;
    auto& efectos = raiz.addComponent<ObjetoCapturableEfectoMasSonido>();
    efectos.particulas = &particulas;
    efectos.sonidos = &sonido;
    // A collected coin flies into the car and shrinks instead of vanishing where it was.
    if (id == 100) raiz.addComponent<efectoMagnetico>().objetoBase = &m->transform();

    auto& p = raiz.addComponent<poder>();
    p.id = id;
    if (id == 100) p.TextoFlotante = plantillaTextoFlotante();
    // Missed pickups go once they are behind the camera.
    raiz.addComponent<DestruirDetras>().limiteDetras = -40;
}

const Color blanco{1, 1, 1, 1};

} // namespace

Template plantillaNitro() {
    return Template{"nitro", [](GameObject& raiz) {
                        construirRecolectable(raiz, 1, "nitro", {0.3f, 0.6f, 1, 1}, 520, [](Mesh& m) {
                            // A blue bottle with a white band and valve.
                            m.addCylinder({0, 0.45f, 0}, 0.22f, 0.7f, 1, 14, {0.1f, 0.35f, 0.95f, 1});
                            m.addCylinder({0, 0.55f, 0}, 0.23f, 0.12f, 1, 14, blanco);
                            m.addSphere({0, 0.82f, 0}, 0.2f, 6, 12, {0.1f, 0.35f, 0.95f, 1});
                            m.addCylinder({0, 1.02f, 0}, 0.06f, 0.12f, 1, 8, {0.75f, 0.75f, 0.78f, 1});
                        });
                    }};
}

Template plantillaParachoques() {
    return Template{"parachoques", [](GameObject& raiz) {
                        construirRecolectable(raiz, 2, "parachoques", {1, 0.6f, 0.1f, 1}, 300, [](Mesh& m) {
                            // A reinforced bar with two uprights, the shape the car puts on.
                            m.addBox({0, 0.45f, 0}, {0.25f, 0.22f, 1.1f}, {0.95f, 0.55f, 0.05f, 1});
                            m.addBox({0, 0.75f, 0.42f}, {0.2f, 0.5f, 0.14f}, {0.2f, 0.2f, 0.22f, 1});
                            m.addBox({0, 0.75f, -0.42f}, {0.2f, 0.5f, 0.14f}, {0.2f, 0.2f, 0.22f, 1});
                            m.addBox({0, 1.0f, 0}, {0.22f, 0.14f, 0.98f}, {0.95f, 0.55f, 0.05f, 1});
                        });
                    }};
}

Template plantillaReparacion() {
    return Template{"reparacion", [](GameObject& raiz) {
                        construirRecolectable(raiz, 3, "reparacion", {0.3f, 1, 0.4f, 1}, 660, [](Mesh& m) {
                            // A green cross on a white box.
                            m.addBox({0, 0.6f, 0}, {0.5f, 0.6f, 0.6f}, blanco);
                            m.addBox({0.26f, 0.6f, 0}, {0.04f, 0.45f, 0.14f}, {0.1f, 0.75f, 0.25f, 1});
                            m.addBox({0.26f, 0.6f, 0}, {0.04f, 0.14f, 0.45f}, {0.1f, 0.75f, 0.25f, 1});
                            m.addBox({-0.26f, 0.6f, 0}, {0.04f, 0.45f, 0.14f}, {0.1f, 0.75f, 0.25f, 1});
                            m.addBox({-0.26f, 0.6f, 0}, {0.04f, 0.14f, 0.45f}, {0.1f, 0.75f, 0.25f, 1});
                        });
                    }};
}

Template plantillaCredito() {
    return Template{"creditos", [](GameObject& raiz) {
                        construirRecolectable(raiz, 100, "credito", {1, 0.85f, 0.2f, 1}, 880, [](Mesh& m) {
                            // A gold coin standing on edge, its face toward the car.
                            m.addCylinder({0, 0.6f, 0}, 0.42f, 0.1f, 0, 20, {1, 0.78f, 0.1f, 1});
                            m.addCylinder({0, 0.6f, 0}, 0.3f, 0.12f, 0, 20, {0.9f, 0.65f, 0.05f, 1});
                        });
                    }};
}
