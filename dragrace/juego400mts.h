#pragma once
// The 400-metre drag race: a bet, the start lights, then the player's engine, gears,
// clutch and nitro against one computer opponent. It runs on the lane race's shared state
// (time, distance, speed, life, power-up slots: the statics of `juego`) and keeps its own
// drag-race state in static fields, which the pedals, lights and HUD read.
#include "dragrace/Mensajes.h"
#include "estado/Mensajes.h"
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/ui/BackKey.h"

#include "estado/Pique.h"
#include "estado/registroCarro.h"
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <vector>

class carro;
class tacometro;

class juego400mts : public Component, public BackHandler {
public:
    // Scene values.
    ObjectRef navegarCarros;
    ObjectRef camara;
    ObjectRef resultado;
    ObjectRef apuesta;
    ObjectRef pausaMenu;
    float constanteTacometro = 6000;
    // The HUD's rev counter, fed every frame.
    tacometro* tacometroHud = nullptr;

    // Found when the race starts.
    ObjectRef jugador;
    ObjectRef jugador2;
    registroCarro* carro2 = nullptr;
    std::vector<float> presicionCambio;
    std::vector<float> presicionCambioOponente;
    int idCarro = 0;
    int dificultad = 0;
    // The car's life at the start, for the HUD to show what the race has taken.
    int vidaInicial = 0;

    void awake() override;
    void start() override;
    void update() override;
    void onDestroy() override;

    void crearCarro();
    void apuestaBaja(bool conAutomatico) { apostar(0, conAutomatico); }
    void apuestaMedia(bool conAutomatico) { apostar(1, conAutomatico); }
    void apuestaAlta(bool conAutomatico) { apostar(2, conAutomatico); }
    void aceleradorDown() { pique.acelerando = true; }
    void aceleradorUP() { pique.acelerando = false; }
    void embragueDown();
    void embragueUp() { pique.embrague = false; }
    void subirVelocidad();
    void subirVelocidadOponente();
    void motorEncendido();
    void motorOponente();
    void activarPoder(int posicion);
    void verificaFinDejuego();
    void pausa();
    void continuar();
    void repetirNivel();
    void cambiarOponente();
    void repetirConCreditos();
    void repetirConReparacion();
    void repetirConOtroCarro();
    void abrirMenuResultado();
    void cerrarMenuResultado();
    // Back from the bet screen: to the level list in story mode, else the main menu.
    void salirDeApuesta();
    // The back key: leaves the bet screen, pauses or resumes a running race, and after the
    // end opens the result menu, or leaves it for the main menu.
    bool alPulsarAtras() override;
    // Whether the profile can pay at least one bet of the table.
    static bool puedeApostar();

    static void expose(Operations<juego400mts>& ops) {
        ops.add("apuestaBaja", &juego400mts::apuestaBaja)
            .add("apuestaMedia", &juego400mts::apuestaMedia)
            .add("apuestaAlta", &juego400mts::apuestaAlta)
            .add(mensajes::aceleradorDown, &juego400mts::aceleradorDown)
            .add(mensajes::aceleradorUP, &juego400mts::aceleradorUP)
            .add(mensajes::embragueDown, &juego400mts::embragueDown)
            .add(mensajes::embragueUp, &juego400mts::embragueUp)
            .add("subirVelocidad", &juego400mts::subirVelocidad)
            .add(mensajes::activarPoder, &juego400mts::activarPoder)
            .add("pausa", &juego400mts::pausa)
            .add("continuar", &juego400mts::continuar)
            .add("repetirNivel", &juego400mts::repetirNivel)
            .add("cambiarOponente", &juego400mts::cambiarOponente)
            .add("repetirConCreditos", &juego400mts::repetirConCreditos)
            .add("repetirConReparacion", &juego400mts::repetirConReparacion)
            .add("repetirConOtroCarro", &juego400mts::repetirConOtroCarro)
            .add("abrirMenuResultado", &juego400mts::abrirMenuResultado)
            .add("cerrarMenuResultado", &juego400mts::cerrarMenuResultado)
            .add("salirDeApuesta", &juego400mts::salirDeApuesta)
            .add("crearCarro", &juego400mts::crearCarro);
    }

    // The director of the drag race screen now loaded, or nullptr.
    static juego400mts* director() { return activo; }
    // The stake of a bet index, 0 when the table does not hold it.
    static int apuestaDe(int id);
    // The ratio of gear `g` of a car; a gear the car does not have adds nothing.
    static float relacion(const registroCarro& c, int g);
    // How many gears the rules may use: the car's count, held to its gear table and to the
    // eight change-quality entries.
    static int marchas(const registroCarro& c);

    // One line for the headless runner: the outcome, the bet and what it paid.
    static std::string resumen();

private:
    // Set once the race has its car, so that leaving it before its end keeps the damage.
    bool arrancada = false;
    void apostar(int nivelApuesta, bool conAutomatico);
    void abrirMenu(const ObjectRef& menu);
    const registroCarro* carroOponente() const;
    static void recargarEscena();
    // One whole number of credits added to the profile, and remembered as the ending's pay.
    static void pagar(long long creditos);

    static inline juego400mts* activo = nullptr;
};
