#include "estado/Textos.h"

#include "estado/Bloque.h"

void to_json(nlohmann::json& nlohmann_json_j, const EstadoTextos& nlohmann_json_t) {
    VOLCAR_CAMPOS(desarrollador, disenno, modoDeJuegoTitulo, cargando, juegoRapido, arcade, desafio, mts, km,
                  km_h, max, montado, probando, aplicar_cambios, comprar_carro, garaje, repetir, salir,
                  tiempo, distancia, toques, habilidades, creditos, puntos, recompensa, finDeJuego, pausa,
                  idiomaActual, zonaCiudad, zonaAutoPista, zonaCampo, zonaMontana, nivel, objetivo,
                  avanzaMasDe, capturaMasDe, chocaMasDe, chocaMenosDe, activaMasDe, activaMenosDe, metros,
                  nitro, reparacion, parachoques, carriles, dobleVia, trafico, alto, medio, bajo,
                  desbloqueado, disponible, si, no, carros, pintura, rin, pique, apuesta, transporte)
    VOLCAR_CAMPOS(automatico, manual, entrega_mercancia_sin_dano, reparacionRapida, mejoraPerfil,
                  videoRecompensas, videoRecompensasCorto, videoRecompensasDescripcion, VerVideo,
                  textoMaterialParachoques, textoMejora)
}

bool registrarTextos() {
    return registrarBloque("textos", textos);
}
