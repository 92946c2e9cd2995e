#pragma once
// The race director of the lane races. The race state is static so the car, traffic,
// generators, HUD and camera read it without holding a reference to the director.
#include "estado/Mensajes.h"
#include "estado/registroNivel.h"
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "race/Mensajes.h"

#include <nlohmann/json_fwd.hpp>
#include <string>
#include <utility>
#include <vector>

class carro;
class Nivel;

class juego : public Component {
public:
    // Set by the scene: the object that carries the car browser, which places the model.
    ObjectRef navegarCarros;
    // Found when the race starts.
    ObjectRef jugador;
    carro* carroScript = nullptr;
    ObjectRef menuPausa;
    ObjectRef resultadoHistoria;
    // The arcade result menu and its panel live on the same object, which a screen may lack.
    ObjectRef resultadoArcade;
    ObjectRef v_menuFinJuego;
    ObjectRef botonPausarJuego;
    ObjectRef canvas;
    ObjectRef efectoObjetivoDesafioActualizado;

    void awake() override;
    void start() override;
    void update() override;
    void onDestroy() override;

    static void capturaPoder(int id);
    // What a power-up slot button does, from the director or the screen's button panel.
    static void usarPoder(int posicion);

    void activarPoder(int posicion) { usarPoder(posicion); }
    void moverDerecha();
    void moverIzquierda();
    void pausa();
    void continuar();
    void repetirNivel();
    void siguienteNivel();
    // Whether the next-level offer leads to a level: the story result enables it by this.
    static bool haySiguienteNivel();
    void repetirConCreditos();
    void repetirConReparacion();
    void repetirConOtroCarro();
    void abrirMenuResultado();
    void cerrarMenuResultado();
    // End detection, and the evaluation of the ending it finds (once per race).
    void verificaFinDejuego();
    // A car with 100 km or more makes its +30 variant visible in the garage.
    void recompensaJuego();
    void crearCarro();

    static void expose(Operations<juego>& ops) {
        ops.add("pausa", &juego::pausa)
            .add("continuar", &juego::continuar)
            .add("repetirNivel", &juego::repetirNivel)
            .add("siguienteNivel", &juego::siguienteNivel)
            .add("repetirConCreditos", &juego::repetirConCreditos)
            .add("repetirConReparacion", &juego::repetirConReparacion)
            .add("repetirConOtroCarro", &juego::repetirConOtroCarro)
            .add("abrirMenuResultado", &juego::abrirMenuResultado)
            .add("cerrarMenuResultado", &juego::cerrarMenuResultado)
            .add(mensajes::activarPoder, &juego::activarPoder)
            .add("moverDerecha", &juego::moverDerecha)
            .add("moverIzquierda", &juego::moverIzquierda)
            .add("recompensaJuego", &juego::recompensaJuego)
            .add("verificaFinDejuego", &juego::verificaFinDejuego)
            .add("crearCarro", &juego::crearCarro);
    }

    // The race screen's buttons by object name, and the director's operation each one calls.
    static const std::vector<std::pair<std::string, std::string>>& botones();
    // Taps a button of the race screen by its object name: the running director's wired
    // operation is called. False when no director runs or the name is not a wired button.
    static bool pulsarBoton(std::string nombre);
    // The director of the race screen now loaded, or nullptr.
    static juego* director() { return activo; }

    // What a delivery pays for the cargo health left; below zero, what a wrecked cargo costs.
    static int pagoEntrega();

private:
    static void reiniciarCarrera();
    void evaluarChoque();
    void evaluarFinal();
    void abrirMenu(const ObjectRef& menu, bool conShowMenu);
    static void recargarEscena();
    static ::registroNivel* registroNivel();

    // Set once the race has its car, so that leaving it before its end keeps the damage.
    bool arrancada = false;

    static inline juego* activo = nullptr;
};
