#pragma once
// A panel of a screen that opens and closes through its animation. It takes taps only
// while the animation is in its "Open" state.
#include "estado/Mensajes.h"
#include "menus/Mensajes.h"
#include "platform/core/Component.h"

#include <functional>

class Animator;
class CanvasGroup;

class menu : public Component {
public:
    Animator* animator = nullptr;
    CanvasGroup* canvasGrup = nullptr;
    // The state the panel wants.
    bool isOpen = false;
    // Refuse to open while the car chosen in the garage is locked.
    bool verificaBloqueo = false;
    // What the back key does while the panel is open (scene data). Without it the key
    // passes to the panel below, then to the screen.
    std::function<void()> alAtras;

    bool IsOpen() const;
    void setIsOpen(bool v);

    void awake() override;
    void update() override;
    void onDestroy() override;

    void showMenu();
    void hideMenu();
    // Every text on the panel and under it reads again (the message, which the panel itself
    // does not take, so a refresh from above reaches each text once).
    void actualizarTexto();
    void actualizarDatos() {}
    void show() {}
    void hide() {}

    // Adds the two states and their transitions on "isOpen" to an animator.
    static void prepararAnimador(Animator& a);

    static void expose(Operations<menu>& ops) {
        ops.add(mensajes::showMenu, &menu::showMenu)
            .add(mensajes::hideMenu, &menu::hideMenu)
            .add("actualizarDatos", &menu::actualizarDatos)
            .add(mensajes::show, &menu::show)
            .add(mensajes::hide, &menu::hide);
    }

private:
    void aplicarEstado();
    void seguirTeclaAtras();
    float tiempoAbierto_ = 0;
    bool enPilaAtras_ = false;
};
