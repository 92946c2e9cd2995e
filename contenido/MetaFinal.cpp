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
}

} // namespace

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
