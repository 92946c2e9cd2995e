#include "contenido/MetaFinal.h"

#include "components/efectoParticulas.h"
#include "components/impulsoPandel.h"
#include "contenido/Ensamblaje.h"
#include "estado/textosMenu.h"
#include "platform/physics/Physics.h"
#include "platform/render/Render.h"
#include "race/DestruirDetras.h"
#include "race/movimientoObjetos.h"

namespace {

void mallaArco(Mesh& m) {
    const Color negro{0.05f, 0.05f, 0.05f, 1}, blanco{0.97f, 0.97f, 0.97f, 1};
    // Two rows of squares across all four lanes and the verges.
    const float lado = 0.8f;
    for (int fila = 0; fila < 2; ++fila)
        for (int i = 0; i < 16; ++i) {
            const float z = -6.4f + lado * (static_cast<float>(i) + 0.5f);
            m.addQuadUp({lado * (static_cast<float>(fila) - 0.5f), 0.015f, z}, {lado, 0, lado},
                        (i + fila) % 2 ? blanco : negro);
        }
    const Color poste{0.85f, 0.1f, 0.1f, 1};
    for (float z : {-6.8f, 6.8f}) m.addBox({0, 3.0f, z}, {0.4f, 6.0f, 0.4f}, poste);
    m.addBox({0, 6.2f, 0}, {0.5f, 1.4f, 14.0f}, poste);
    m.addBox({-0.26f, 6.2f, 0}, {0.02f, 1.1f, 13.4f}, blanco);
    // A chequered band along the top and the bottom of the banner, and white bands on the posts.
    for (int i = 0; i < 38; ++i) {
        const float z = -6.65f + 0.35f * (static_cast<float>(i) + 0.5f);
        for (int fila = 0; fila < 2; ++fila)
            m.addBox({-0.27f, 6.2f + (fila ? 0.5f : -0.5f), z}, {0.02f, 0.18f, 0.35f},
                     (i + fila) % 2 ? blanco : negro);
    }
    for (float z : {-6.8f, 6.8f})
        for (float y : {1.2f, 2.6f, 4.0f}) m.addBox({0, y, z}, {0.42f, 0.4f, 0.42f}, blanco);
}

// The start: a chequered line across the four lanes and a chequered flag on a pole at each verge.
void mallaSalida(Mesh& m) {
    const Color negro{0.05f, 0.05f, 0.05f, 1}, blanco{0.97f, 0.97f, 0.97f, 1};
    const float lado = 0.6f;
    for (int fila = 0; fila < 2; ++fila)
        for (int i = 0; i < 16; ++i) {
            const float z = -4.8f + lado * (static_cast<float>(i) + 0.5f);
            m.addQuadUp({lado * (static_cast<float>(fila) - 0.5f), 0.02f, z}, {lado, 0, lado},
                        (i + fila) % 2 ? blanco : negro);
        }
    for (float z : {-6.3f, 6.3f}) {
        m.addCylinder({0, 1.2f, z}, 0.06f, 2.4f + 2, 1, 8, {0.8f, 0.8f, 0.82f, 1});
        const float lado2 = z > 0 ? -1.0f : 1.0f;
        for (int i = 0; i < 4; ++i)
            for (int j = 0; j < 3; ++j)
                m.addBox({0, 2.2f - 0.2f * static_cast<float>(j),
                          z + lado2 * (0.1f + 0.2f * static_cast<float>(i))},
                         {0.03f, 0.2f, 0.2f}, (i + j) % 2 ? blanco : negro);
    }
}

} // namespace

Template plantillaSalida() {
    return Template{"salida", [](GameObject& raiz) {
                        ensamblaje::ponerMalla(raiz, ensamblaje::mallaCompartida("salida", mallaSalida),
                                               "salida", {1, 1, 1, 1});
                        // It rides with the road and goes once it is behind the camera.
                        raiz.addComponent<movimientoObjetos>();
                        raiz.addComponent<DestruirDetras>().limiteDetras = -60;
                    }};
}

Template plantillaMeta() {
    return Template{
        "meta", [](GameObject& raiz) {
            GameObject* arco = ensamblaje::hijo(raiz, "arco", {-5, 0, 0}, {0, 0, 270});
            ensamblaje::ponerMalla(*arco, ensamblaje::mallaCompartida("meta", mallaArco), "meta",
                                   {1, 1, 1, 1});
            GameObject* letrero = ensamblaje::hijo(*arco, "letrero", {-0.3f, 6.2f, 0}, {0, 90, 0});
            auto& texto = letrero->addComponent<TextMesh>();
            texto.text = textosMenu::texto("meta");
            texto.characterSize = 0.6f;
            texto.fontSize = 64;
            texto.anchor = TextAnchor::MiddleCenter;
            texto.color = {0.1f, 0.1f, 0.1f, 1};
            ensamblaje::ponerCaja(*arco, {0, 3, 0}, {1, 6, 14}, true);
            arco->addComponent<movimientoObjetos>();
            arco->addComponent<DestruirDetras>().limiteDetras = -60;
            // The arch flashes sparks from its top twice a second.
            GameObject* pulso = ensamblaje::hijo(*arco, "Pulso", {0, 6.9f, 0}, {270, 0, 0});
            auto& chispas = pulso->addComponent<efectoParticulas>();
            chispas.v_particulas =
                &ensamblaje::ponerParticulas(*pulso, {1, 0.85f, 0.2f, 1}, 120, 0.7f, 0.3f, 6, 0.15f);
            chispas.sePuedeInterrumpir = true;
            auto& latido = pulso->addComponent<impulsoPandel>();
            latido.v_mensaje = mensajes::activarEfecto.name;
            latido.v_frecuencia = 0.5f;
        }};
}
