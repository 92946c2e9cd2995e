#include "race/juego.h"

std::vector<int> juego::poderes(4, 0);
int juego::poderesPartida = 0;
int juego::toquesPartida = 0;
int juego::vida = 0;
int juego::vidaBase = 0;
int juego::creditosPartida = 0;
float juego::velocidadActual = 0;
float juego::nitro = 0;
float juego::parachoque = 0;
float juego::reparacion = 0;
float juego::velocidadBase = 0;
int juego::puntosPartida = 0;
int juego::modoCamara = 0;
float juego::tiempoParachoques = 0, juego::tiempoNitro = 0, juego::tiempoReparacion = 0, juego::tiempoHumo = 0;
float juego::tiempo = 0;
float juego::restanteEstatico = 0;
float juego::tiempoEfectoChoque = 0, juego::tiempoEfectoNitro = 0, juego::tiempoEfectoRepacion = 0,
      juego::tiempoEfectoParachoques = 0;
float juego::recorrido = 0;
bool juego::paraChoquesActivo = false, juego::nitroActivo = false, juego::reparacionActivo = false,
     juego::humoActivo = false;
bool juego::finJuego = false;
bool juego::ObjetivoCompletado = false;
bool juego::menuResultadoVisible = false;

// Filled in with the race director.
void juego::danoDeChoque(int) {}
void juego::capturaPoder(int) {}
void juego::activarNitro() {}
void juego::activarParaChoques() {}
void juego::activarReparar() {}
void juego::activarHumo() {}

void juego::restablecer() {
    poderes.assign(4, 0);
    poderesPartida = toquesPartida = vida = vidaBase = creditosPartida = puntosPartida = modoCamara = 0;
    velocidadActual = nitro = parachoque = reparacion = velocidadBase = 0;
    tiempoParachoques = tiempoNitro = tiempoReparacion = tiempoHumo = tiempo = restanteEstatico = 0;
    tiempoEfectoChoque = tiempoEfectoNitro = tiempoEfectoRepacion = tiempoEfectoParachoques = recorrido = 0;
    paraChoquesActivo = nitroActivo = reparacionActivo = humoActivo = false;
    finJuego = ObjetivoCompletado = menuResultadoVisible = false;
}
