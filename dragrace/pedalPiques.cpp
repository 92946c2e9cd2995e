#include "dragrace/pedalPiques.h"

#include "platform/ui/Ui.h"

void pedalPiques::start() {
    boton_ = getComponent<Selectable>();
}

void pedalPiques::update() {
    const bool ahora = boton_ && boton_->isPressed();
    if (ahora == presionado_) return;
    presionado_ = ahora;
    if (ahora && alPresionar) alPresionar();
    if (!ahora && alSoltar) alSoltar();
}
