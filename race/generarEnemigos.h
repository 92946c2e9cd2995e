#pragma once
// Sends traffic at the player: a few cars ahead at the start, then a wave of one to three
// cars in distinct open lanes every few tens of metres.
#include "platform/core/Component.h"

#include <vector>

class generarEnemigos : public Component {
public:
    // The two skins of traffic car.
    Template oponente;
    Template oponente2;
    Template oponenteActual;
    int skin = 0;
    int carril = 0;
    std::vector<bool> carrilesOcupados = std::vector<bool>(4, false);
    std::vector<bool> carrilesDisponibles = std::vector<bool>(4, false);
    // Distance travelled at which the next wave is due.
    float proximoOponenete = 0;
    int numero = 0;

    void start() override;
    void update() override;

    float distanciaProximoEnemigo() const;
    // Wave size: never more cars than open lanes.
    int numeroDeEnemigosGenerados() const;
    // A lane among the open ones; 4 when none is open.
    int getNuevoCarril() const;
    void crearOponente(int carril);

private:
    void elegirSkin();
    // Builds the current skin in a lane and tells the car its lane.
    GameObject* colocar(int carril, float x, float y);
    static bool carrilValido(int carril);
};
