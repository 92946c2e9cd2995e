#pragma once
// A car: the saved record of one car id (the profile keeps 60 of them) and, on the race
// screen, the controller of the player's car, which copies the record's values at the start.
//
// On the road the car never moves forward; it holds its target lane with impulses on its
// rigid body, turns key presses into lane changes, straightens itself after a change and
// raises its own speed step by step. The model's nose points along its local +x and its
// lateral position is the world z.
#include "estado/Mensajes.h"
#include "estado/registroCarro.h"
#include "platform/core/Component.h"
#include "race/Mensajes.h"

#include <string>
#include <vector>

class RigidBody;

class carro : public Component, public registroCarro {
public:
    carro() = default;
    explicit carro(int id);

    // Rigid-body values every car model is built with. The lane pushes scale with the mass,
    // so the mass only matters against traffic; the drag caps the sideways speed so that a
    // push ends inside the lane band instead of overshooting it.
    static constexpr float masa = 1000;
    static constexpr float arrastre = 5;
    static constexpr float arrastreAngular = 5;
    // The body's box (length along x, height, width along z), its friction on the road,
    // and the two contact sensors: trigger boxes just past the nose and the tail.
    static constexpr Vec3 tamanoColisionador{4, 1.2f, 1.8f};
    static constexpr float friccion = 0.6f;
    static constexpr Vec3 tamanoSensor{0.6f, 1, 1.6f};
    static constexpr Vec3 centroSensorDelantero{2.2f, 0.6f, 0};
    static constexpr Vec3 centroSensorTrasero{-2.2f, 0.6f, 0};

    // --- lane changes ---
    static void moverDerecha();
    static void moverIzquierda();
    // Lanes outside 0..3 are refused (one log line): the car keeps the lane it has.
    void setCarril(int nuevoCarril);
    // The lane the rules steer to: miCarril, held inside 0..3 whoever wrote it.
    static int carrilValido();
    // Keyboard: S, D or right moves right; then W, A or left moves left.
    void moverCarro();

    // Ends the race when the car has fallen off the road.
    void MuertePorCaida();
    // The per-frame race rule.
    void FixedReglasInvoke();

    // The record's model statistics and gear table.

    void start() override;
    void update() override;

    static void expose(Operations<carro>& ops) {
        ops.add("moverDerecha", &carro::moverDerechaOp)
            .add("moverIzquierda", &carro::moverIzquierdaOp)
            .add(mensajes::setCarril, &carro::setCarril)
            .add("moverCarro", &carro::moverCarro)
            .add("carroOponente", &carro::carroOponente)
            .add(mensajes::MuertePorCaida, &carro::MuertePorCaida)
            .add("FixedReglasInvoke", &carro::FixedReglasInvoke);
    }

private:
    void moverDerechaOp() { moverDerecha(); }
    void moverIzquierdaOp() { moverIzquierda(); }
    void mantenerCarril(RigidBody& rb, float objetivo, float fuerza, float estabilizador);
    void enderezar();
    void acelerar();
};
