#include "menus/menuManager.h"

#include "estado/Garaje.h"
#include "estado/Mensajes.h"
#include "estado/Perfil.h"
#include "menus/menu.h"

void menuManager::start() {
    // The first panel passes the same checks as any other, so a locked car can keep it shut.
    ShowMenu(menuActual);
}

void menuManager::ShowMenu(menu* miMenu) {
    if (!miMenu) return;
    if (miMenu->verificaBloqueo) {
        const registroCarro* car = garaje.carroSeleccionado();
        if (car && car->bloqueado) return;
    }
    if (garaje.MensajeConfirma == 1) {
        garaje.MensajeConfirma = 2;
        return;
    }
    if (menuActual) menuActual->isOpen = false;
    menuActual = miMenu;
    miMenu->isOpen = true;
    miMenu->showMenu();
    miMenu->broadcastMessage(mensajes::showMenu);
}

void menuManager::update() {
    if (apagarMensajes) return;
    if (mensaje) mensaje->isOpen = garaje.MensajeConfirma == 2;
    if (mensajeCompra) mensajeCompra->isOpen = garaje.mensajeCompra == 2;
    if (mensajeAyuda) mensajeAyuda->isOpen = garaje.mensajeAyuda == 2;
    if (mensajeMejora) mensajeMejora->isOpen = perfil.mensajeMejora == 2;
}

void menuManager::ShowMensaje() {
    if (mensaje) mensaje->isOpen = true;
}

void menuManager::HideMensaje() {
    garaje.MensajeConfirma = 0;
    garaje.mensajeCompra = 0;
    garaje.mensajeAyuda = 0;
    perfil.mensajeMejora = 0;
    if (mensaje) mensaje->isOpen = false;
}
