#include "contenido/Escombros.h"

#include "components/efectoParabolaDropPandel.h"
#include "contenido/Ensamblaje.h"
#include "platform/physics/Physics.h"

Template plantillaEscombro() {
    return Template{"escombro", [](GameObject& raiz) {
                        const Color chapa{0.55f, 0.57f, 0.6f, 1};
                        ensamblaje::ponerMalla(raiz,
                                               ensamblaje::mallaCompartida(
                                                   "escombro",
                                                   [&](Mesh& m) {
                                                       m.addBox({}, {0.6f, 0.12f, 0.45f}, chapa);
                                                       m.addBox({0.15f, 0.1f, 0}, {0.2f, 0.1f, 0.35f}, chapa);
                                                   }),
                                               "escombro", chapa);
                        auto& cuerpo = raiz.addComponent<RigidBody>();
                        cuerpo.mass = 1;
                        cuerpo.setAngularVelocity({3, 5, 2});
                        raiz.addComponent<efectoParabolaDropPandel>().cuerpo = &cuerpo;
                    }};
}
