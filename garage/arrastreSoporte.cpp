#include "garage/arrastreSoporte.h"

#include "garage/NavegarCarros.h"
#include "platform/input/Input.h"
#include "platform/physics/Physics.h"
#include "platform/ui/Ui.h"

void arrastreSoporte::update() {
    NavegarCarros* nav = getComponent<NavegarCarros>();
    if (!nav) return;
    // The car on the stand is for show: it must not fall off it or be pushed.
    if (GameObject* modelo = nav->carroActual.get())
        if (auto* rb = modelo->getComponent<RigidBody>()) {
            rb->isKinematic = true;
            rb->useGravity = false;
        }
    const Vec2 p = Input::pointerPosition();
    if (Input::pointerDown() && !Ui::hitTest(p)) {
        arrastrando_ = true;
        ultima_ = p;
        nav->alPresionar(p.x);
        return;
    }
    if (!arrastrando_) return;
    if (!Input::pointerHeld()) {
        arrastrando_ = false;
        return;
    }
    if (p.x != ultima_.x || p.y != ultima_.y) {
        ultima_ = p;
        nav->alArrastrar(p.x);
    }
}
