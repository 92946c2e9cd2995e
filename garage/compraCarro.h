#pragma once
// The garage's side of the purchase dialog: while the car-purchase message is requested it
// shows the car on the stand with its price of the day and the player's credits, and it
// answers the dialog's "comprar" by buying that car. The buy control only acts when the
// credits are strictly more than the price.
#include "estado/Mensajes.h"
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"

class NavegarCarros;
class menuCompra;

class compraCarro : public Component {
public:
    menuCompra* dialogo = nullptr;
    // The browser that completes the purchase (the stand's).
    NavegarCarros* navegador = nullptr;
    // The translation service the keyed texts follow the game's language button through.
    ObjectRef traducciones;

    void update() override;
    // The dialog's announcement: buy car `idCarro` if it is the one on offer.
    void comprar(int idCarro);
    // Closes the message without buying.
    static void cancelar();

    static void expose(Operations<compraCarro>& ops) { ops.add(mensajes::comprar, &compraCarro::comprar); }
};
