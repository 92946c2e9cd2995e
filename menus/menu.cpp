#include "menus/menu.h"

#include "estado/Mensajes.h"
#include "menus/Mensajes.h"
#include "platform/core/Time.h"
#include "platform/render/Render.h"
#include "platform/ui/BackKey.h"
#include "platform/ui/Ui.h"

#include <algorithm>

namespace {
// Seconds a panel takes to fade in or out.
constexpr float fundido = 0.15f;
} // namespace

void menu::prepararAnimador(Animator& a) {
    if (!a.hasState("Closed")) a.addState("Closed");
    if (!a.hasState("Open")) a.addState("Open");
    a.addTransition("Closed", "Open", "isOpen", Animator::Condition::IfTrue);
    a.addTransition("Open", "Closed", "isOpen", Animator::Condition::IfFalse);
}

bool menu::IsOpen() const {
    return animator ? animator->getBool("isOpen") : isOpen;
}

void menu::setIsOpen(bool v) {
    isOpen = v;
    if (animator) animator->setBool("isOpen", v);
}

void menu::awake() {
    animator = getComponent<Animator>();
    canvasGrup = getComponent<CanvasGroup>();
    if (auto* rt = getComponent<RectTransform>()) rt->stretch();
    aplicarEstado();
}

void menu::update() {
    if (animator) {
        animator->setBool("isOpen", isOpen);
        animator->evaluate();
    }
    const bool abierto = animator ? animator->isInState("Open") : isOpen;
    // The fade runs on unscaled time: panels open while the race is paused. It runs back
    // down when the panel closes, so a closing panel fades out instead of vanishing.
    const float paso = Time::unscaledDeltaTime;
    tiempoAbierto_ =
        abierto ? std::min(tiempoAbierto_ + paso, fundido) : std::max(tiempoAbierto_ - paso, 0.0f);
    aplicarEstado();
    seguirTeclaAtras();
}

void menu::onDestroy() {
    BackKey::closePanel(*this);
}

// A panel asks for the back key from the frame it is wanted open, and is on top of the
// panels opened before it.
void menu::seguirTeclaAtras() {
    const bool quiere = isOpen && alAtras;
    if (quiere == enPilaAtras_) return;
    enPilaAtras_ = quiere;
    if (quiere)
        BackKey::openPanel(*this, [this] {
            alAtras();
            return false;
        });
    else
        BackKey::closePanel(*this);
}

void menu::aplicarEstado() {
    if (!canvasGrup) return;
    const bool abierto = animator ? animator->isInState("Open") : isOpen;
    canvasGrup->interactable = abierto;
    canvasGrup->blocksRaycasts = abierto;
    canvasGrup->alpha = std::clamp(tiempoAbierto_ / fundido, 0.0f, 1.0f);
}

void menu::showMenu() {
    isOpen = true;
    actualizarTexto();
    sendMessage(mensajes::show);
}

void menu::hideMenu() {
    isOpen = false;
    sendMessage(mensajes::hide);
}

void menu::actualizarTexto() {
    broadcastMessage(mensajes::actualizarTexto);
}
