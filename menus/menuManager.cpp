#include "menus/menuManager.h"

#include "estado/Mensajes.h"
#include "garage/ConfigurarCarros.h"
#include "garage/NavegarCarros.h"
#include "menus/menu.h"
#include "profile/mejoraPerfil.h"
#include "race/carro.h"

void menuManager::start() {
    ShowMenu(menuActual);
}

void menuManager::ShowMenu(menu* miMenu) {
    if (!miMenu) return;
    if (miMenu->verificaBloqueo) {
        const carro* car = NavegarCarros::carroSeleccionado();
        if (car && car->bloqueado) return;
    }
    if (ConfigurarCarros::MensajeConfirma == 1) {
        ConfigurarCarros::MensajeConfirma = 2;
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
    if (mensaje) mensaje->isOpen = ConfigurarCarros::MensajeConfirma == 2;
    if (mensajeCompra) mensajeCompra->isOpen = NavegarCarros::mensajeCompra == 2;
    if (mensajeAyuda) mensajeAyuda->isOpen = NavegarCarros::mensajeAyuda == 2;
    if (mensajeMejora) mensajeMejora->isOpen = mejoraPerfil::mensajeMejora == 2;
}

void menuManager::ShowMensaje() {
    if (mensaje) mensaje->isOpen = true;
}

void menuManager::HideMensaje() {
    ConfigurarCarros::MensajeConfirma = 0;
    NavegarCarros::mensajeCompra = 0;
    NavegarCarros::mensajeAyuda = 0;
    mejoraPerfil::mensajeMejora = 0;
    if (mensaje) mensaje->isOpen = false;
}
