#pragma once
// Keeps one panel of a screen open at a time, and the message panels open exactly while
// their flags ask for them.
#include "platform/core/Component.h"

class menu;

class menuManager : public Component {
public:
    menu* menuActual = nullptr;
    menu* mensaje = nullptr;
    menu* mensajeCompra = nullptr;
    menu* mensajeAyuda = nullptr;
    menu* mensajeMejora = nullptr;
    bool apagarMensajes = false;

    void start() override;
    void update() override;
    void ShowMenu(menu* miMenu);
    void ShowMensaje();
    void HideMensaje();

    static void expose(Operations<menuManager>& ops) {
        ops.add("ShowMensaje", &menuManager::ShowMensaje).add("HideMensaje", &menuManager::HideMensaje);
    }
};
