#pragma once
// The race director of the lane races. The race state is static so the car, traffic,
// generators, HUD and camera read it without holding a reference to the director.
#include "platform/Component.h"

#include <vector>

class juego : public Component {
public:
    static std::vector<int> poderes;
    static int poderesPartida;
    static int toquesPartida;
    static int vida;
    static int vidaBase;
    static int creditosPartida;
    static float velocidadActual;
    static float nitro;
    static float parachoque;
    static float reparacion;
    static float velocidadBase;
    static int puntosPartida;
    static int modoCamara;
    static float tiempoParachoques, tiempoNitro, tiempoReparacion, tiempoHumo;
    static float tiempo;
    static float restanteEstatico;
    static float tiempoEfectoChoque, tiempoEfectoNitro, tiempoEfectoRepacion, tiempoEfectoParachoques;
    static float recorrido;
    static bool paraChoquesActivo, nitroActivo, reparacionActivo, humoActivo;
    static bool finJuego;
    static bool ObjetivoCompletado;
    static bool menuResultadoVisible;

    static void danoDeChoque(int dano);
    static void capturaPoder(int id);
    static void activarNitro();
    static void activarParaChoques();
    static void activarReparar();
    static void activarHumo();

    static void restablecer();
};
