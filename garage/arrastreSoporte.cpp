/*
 * Turns raw pointer input into press and drag calls on the NavegarCarros of the same object, and
 * pins the shown model in place each frame. One pointer id is remembered from press to release,
 * and only that pointer is read meanwhile.
 */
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
    // The press itself ends this update, so the first drag step can come one update later.
    if (!dedo_)
        for (const Pointer& p : Input::pointers())
            if (p.down && !Ui::pointerOverUi(p.pressPosition)) {
                dedo_ = p.id;
                ultima_ = p.position;
                nav->alPresionar(p.position.x);
                return;
            }
    if (!dedo_) return;
    const Pointer* p = Input::pointer(*dedo_);
    // A pointer that has vanished from the input list ends the drag just like a released one.
    if (!p || !p->held) {
        dedo_.reset();
        return;
    }
    // A finger held still sends no step; a purely vertical move does send one, with an unchanged
    // x.
    if (p->position.x != ultima_.x || p->position.y != ultima_.y) {
        ultima_ = p->position;
        nav->alArrastrar(p->position.x);
    }
}
