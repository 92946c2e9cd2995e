#pragma once
// A platform that can fall and be put back: "activar" lets its body fall, "reset" returns it
// to where it started, still.
#include "components/Mensajes.h"
#include "platform/core/Component.h"
#include "platform/physics/Physics.h"

class reiniciarFisicaPandel : public Component {
public:
    bool isKinematic = true;
    Vec3 v_pos{};
    Quat v_qua{};
    RigidBody* v_cuerpo = nullptr;

    void awake() override {
        gameObject()->tag = "PlataformaTag";
        if (!v_cuerpo) v_cuerpo = getComponent<RigidBody>();
        v_pos = transform().position();
        v_qua = transform().rotation();
    }
    void reset() {
        transform().setPosition(v_pos);
        transform().setRotation(v_qua);
        if (!v_cuerpo) return;
        v_cuerpo->setPosition(v_pos);
        v_cuerpo->setRotation(v_qua);
        v_cuerpo->setVelocity({});
        v_cuerpo->setAngularVelocity({});
        v_cuerpo->isKinematic = isKinematic;
    }
    void activar() {
        if (v_cuerpo) v_cuerpo->isKinematic = false;
    }

    static void expose(Operations<reiniciarFisicaPandel>& ops) {
        ops.add(mensajes::reset, &reiniciarFisicaPandel::reset)
            .add(mensajes::activar, &reiniciarFisicaPandel::activar);
    }
};
