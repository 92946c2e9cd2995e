#pragma once
// The delivery contract being prepared or driven, and the transport screen's controller:
// opening the screen draws new cargo kinds when they are due, the offer buttons prepare
// one of three contracts for the selected car, and the start button pays for it and opens
// the delivery race.
#include "estado/registroCarro.h"
#include "platform/core/Component.h"

#include <nlohmann/json.hpp>

#include <string>

class trasporte : public Component {
public:
    void awake() override { abrir(); }
    // What opening the screen does: the prepared offer is cleared and, when due, three new
    // cargo kinds are drawn and saved.
    static void abrir();
    // Whether a new draw is due now.
    static bool sorteoPendiente();
    // Points the garage's selection at the player's own car for the delivery, as a race is
    // driven in it: the car last played, else the first owned one. nullptr when none is owned.
    static registroCarro* carroDeEntrega();
    // Whether the player owns a car a delivery can be driven in.
    static bool hayCarroPropio();
    static void trasportePequeno();
    static void trasporteMediano();
    static void trasporteGrande();
    // Pays for the prepared offer and opens the delivery race; false when nothing happened.
    // The delivery is raced as level 20, whose parameters the level catalogue builds: the
    // screen hands over how (nullptr leaves the parameters in force and only sets the id).
    using ElegirNivel = bool (*)(int nivelId);
    static bool iniciarTransporte(ElegirNivel elegirNivel);
    // Scene value: how the start button builds the delivery's level.
    ElegirNivel elegirNivel = nullptr;

    // What offer 0, 1 or 2 (small, medium, large) would be for the selected car, without
    // preparing it: the screen shows all three.
    struct Oferta {
        int tipo = 0;
        int distancia = 0;
        int pago = 0;
        int costo = 0;
        float vida = 0;
        std::string cajas;
        int cajasVisibles = 0;
    };
    static Oferta calcularOferta(int oferta);

    // The cargo kind of offer 0, 1 or 2 (small, medium, large), always a valid kind.
    static int tipoDeOferta(int oferta);
    static int tiposDeCarga();

    static void expose(Operations<trasporte>& ops) {
        ops.add("trasportePequeno", &trasporte::pequenoBoton);
        ops.add("trasporteMediano", &trasporte::medianoBoton);
        ops.add("trasporteGrande", &trasporte::grandeBoton);
        ops.add("iniciarTransporte", &trasporte::iniciarBoton);
    }
    void pequenoBoton() { trasportePequeno(); }
    void medianoBoton() { trasporteMediano(); }
    void grandeBoton() { trasporteGrande(); }
    void iniciarBoton() { iniciarTransporte(elegirNivel); }

private:
    static void preparar(int oferta);
};
