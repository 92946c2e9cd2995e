#include "race/mandosCarrera.h"

#include "estado/Acciones.h"
#include "platform/ui/Ui.h"
#include "race/ranuraPoder.h"

#include <string>

namespace {
// Depth first: a matching object without a Button ends its own branch with nullptr, and the search
// moves on to its siblings.
Button* buscar(Transform& t, const std::string& nombre) {
    if (t.gameObject()->name == nombre) return t.gameObject()->getComponent<Button>();
    for (Transform* h : t.children())
        if (Button* b = buscar(*h, nombre)) return b;
    return nullptr;
}

bool pulsar(Button* b) {
    if (!b || !b->gameObject()->activeInHierarchy() || !b->isInteractable()) return false;
    b->click();
    return true;
}
} // namespace

Button* mandosCarrera::boton(const char* nombre) {
    return buscar(transform(), nombre);
}

void mandosCarrera::update() {
    static constexpr Accion ranuras[] = {Accion::Ranura0, Accion::Ranura1, Accion::Ranura2, Accion::Ranura3};
    for (int i = 0; i < 4; ++i)
        if (Actions::down(ranuras[i])) pulsar(boton(("ButtonPoder" + std::to_string(i)).c_str()));
    if (Actions::down(Accion::PrimerPoder))
        if (const int i = ranuraPoder::primeraLlena(); i >= 0)
            pulsar(boton(("ButtonPoder" + std::to_string(i)).c_str()));
    // The pause button stays under the open pause menu: resume first when it is showing.
    if (Actions::down(Accion::Pausa) && !pulsar(boton("ButtonContinuarJuego")))
        pulsar(boton("ButtonPausaJuego"));
}
