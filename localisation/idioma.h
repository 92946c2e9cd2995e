#pragma once
// Every fixed text of the game in the current language. Screens read these fields at the
// moment they draw, so a rebuild shows everywhere at once and nobody keeps a copy.
#include "platform/core/Component.h"

#include <nlohmann/json_fwd.hpp>

#include <string>
#include <vector>

class idioma : public Component {
public:
    // The text table of a screen builds the texts as soon as the screen exists.
    void awake() override { crearTabla(); }

    // Languages by profile number: 0 Spanish, 1 English, 2 French, 3 Portuguese, 4 German.
    static constexpr int numeroIdiomas = 5;

    static std::string desarrollador;
    static std::string disenno;
    static std::string modoDeJuegoTitulo;
    static std::string cargando;
    static std::string juegoRapido;
    static std::string arcade;
    static std::string desafio;
    static std::string mts;
    static std::string km;
    static std::string km_h;
    static std::string max;
    static std::string montado;
    static std::string probando;
    static std::string aplicar_cambios;
    static std::string comprar_carro;
    static std::string garaje;
    static std::string repetir;
    static std::string salir;
    static std::string tiempo;
    static std::string distancia;
    static std::string toques;
    static std::string habilidades;
    static std::string creditos;
    static std::string puntos;
    static std::string recompensa;
    static std::string finDeJuego;
    static std::string pausa;
    static std::string idiomaActual;
    static std::string zonaCiudad;
    static std::string zonaAutoPista;
    static std::string zonaCampo;
    static std::string zonaMontana;
    static std::string nivel;
    static std::string objetivo;
    static std::string avanzaMasDe;
    static std::string capturaMasDe;
    static std::string chocaMasDe;
    static std::string chocaMenosDe;
    static std::string activaMasDe;
    static std::string activaMenosDe;
    static std::string metros;
    static std::string nitro;
    static std::string reparacion;
    static std::string parachoques;
    static std::string carriles;
    static std::string dobleVia;
    static std::string trafico;
    static std::string alto;
    static std::string medio;
    static std::string bajo;
    static std::string desbloqueado;
    static std::string disponible;
    static std::string si;
    static std::string no;
    static std::string carros;
    static std::string pintura;
    static std::string rin;
    static std::string pique;
    static std::string apuesta;
    static std::string transporte;
    static std::string automatico;
    static std::string manual;
    static std::string entrega_mercancia_sin_dano;
    static std::string reparacionRapida;
    static std::string mejoraPerfil;
    static std::string videoRecompensas;
    static std::string videoRecompensasCorto;
    static std::string videoRecompensasDescripcion;
    static std::string VerVideo;

    // By a car's bumper-material id; 0 and 7 have no name.
    static std::vector<std::string> textoMaterialParachoques;
    // By skill icon id; 26..29 have no description yet.
    static std::vector<std::string> textoMejora;

    // Rebuilds every field for PerfilJugador::miIdioma. The profile start-up calls it after a
    // load, so it needs no live component. The reward offer takes costo::costoReparar as it
    // is now; a later price change shows with the next rebuild.
    static void cambiarIdioma();
    // Only the skill descriptions: Spanish for 0, English for everything else.
    static void cambiarIdiomaMejoras();
    // What a scene's text table does when it is created: a fresh skill array, then a rebuild.
    static void crearTabla();

    // The current language and a few fields, for --dump-state.
    static nlohmann::json volcarEstado();
    // Back to the values of a fresh process: every text empty, no arrays (tests).
    static void restablecer();
};
