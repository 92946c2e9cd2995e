#pragma once
// Every fixed text of the game in the current language. Screens read these fields when they
// draw, so a language change shows everywhere at once.
#include <nlohmann/json_fwd.hpp>

#include <string>
#include <vector>

struct EstadoTextos {
    // idioma
    std::string desarrollador;
    std::string disenno;
    std::string modoDeJuegoTitulo;
    std::string cargando;
    std::string juegoRapido;
    std::string arcade;
    std::string desafio;
    std::string mts;
    std::string km;
    std::string km_h;
    std::string max;
    std::string montado;
    std::string probando;
    std::string aplicar_cambios;
    std::string comprar_carro;
    std::string garaje;
    std::string repetir;
    std::string salir;
    std::string tiempo;
    std::string distancia;
    std::string toques;
    std::string habilidades;
    std::string creditos;
    std::string puntos;
    std::string recompensa;
    std::string finDeJuego;
    std::string pausa;
    std::string idiomaActual;
    std::string zonaCiudad;
    std::string zonaAutoPista;
    std::string zonaCampo;
    std::string zonaMontana;
    std::string nivel;
    std::string objetivo;
    std::string avanzaMasDe;
    std::string capturaMasDe;
    std::string chocaMasDe;
    std::string chocaMenosDe;
    std::string activaMasDe;
    std::string activaMenosDe;
    std::string metros;
    std::string nitro;
    std::string reparacion;
    std::string parachoques;
    std::string carriles;
    std::string dobleVia;
    std::string trafico;
    std::string alto;
    std::string medio;
    std::string bajo;
    std::string desbloqueado;
    std::string disponible;
    std::string si;
    std::string no;
    std::string carros;
    std::string pintura;
    std::string rin;
    std::string pique;
    std::string apuesta;
    std::string transporte;
    std::string automatico;
    std::string manual;
    std::string entrega_mercancia_sin_dano;
    std::string reparacionRapida;
    std::string mejoraPerfil;
    std::string videoRecompensas;
    std::string videoRecompensasCorto;
    std::string videoRecompensasDescripcion;
    std::string VerVideo;
    // By a car's bumper-material id; 0 and 7 have no name.
    std::vector<std::string> textoMaterialParachoques;
    // By skill icon id; 26..29 have no description yet.
    std::vector<std::string> textoMejora;
};

inline EstadoTextos textos;

void to_json(nlohmann::json& j, const EstadoTextos& bloque);

// Reset and --dump-state entry, made by the first file that includes this header.
bool registrarTextos();
inline const bool registradoTextos = registrarTextos();
