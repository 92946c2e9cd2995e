#pragma once
// One button of the level selection: its number, its lock, its completion mark and its
// trophy count. A locked level cannot be pressed.
#include "estado/Mensajes.h"
#include "levels/Mensajes.h"
#include "platform/core/Component.h"

class Button;
class Image;
class Label;
class contarTrofeos;

class botonSeleccionNivel : public Component {
public:
    int nivelBoton = 0;
    // Found among the children at every refresh: the lock and the mark are the pictures of
    // the children named "Candado" and "Completo", the number is the label named "Numero".
    Image* candadoNivel = nullptr;
    Image* nivelCompleto = nullptr;
    Label* texto = nullptr;
    contarTrofeos* trofeosNivel = nullptr;
    Button* boton = nullptr;

    void start() override;
    void actualizar();
    void showMenu() { actualizar(); }

    static void expose(Operations<botonSeleccionNivel>& ops) {
        ops.add(mensajes::actualizar, &botonSeleccionNivel::actualizar)
            .add(mensajes::showMenu, &botonSeleccionNivel::showMenu);
    }
};
