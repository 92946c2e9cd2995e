#pragma once
// A traffic car. It drives its lane at its own speed while the world carries it toward
// the player, riding the road as a kinematic body that pushes nothing; the first touch from
// the player's car hurts the player, counts as a touch, hands the car to the physics and
// sends it off the road for good.
#include "estado/Mensajes.h"
#include "platform/core/Component.h"
#include "race/Mensajes.h"

#include <memory>
#include <vector>

class RigidBody;
struct AudioClip;

class oponente : public Component {
public:
    // Damage of a front hit.
    int dano = 13;
    float velocidadOponente = 0;
    int miCarril = 0;
    // Not touched yet.
    bool activo = true;
    bool golpeDelantero = false;
    // Seconds a touched car stays on the road.
    float tiemoParaMorir = 2;
    RigidBody* Rbody = nullptr;
    // 0: hit without the bumper; 1: hit with the bumper, and pushed from behind.
    std::vector<std::shared_ptr<AudioClip>> sonidos;
    // The mixer group its sounds go through.
    std::string grupoSonidos;
    Template TextoFlotante;
    // Pieces thrown up by a hit, only to be seen; optional.
    Template escombros;
    GameObject* tmp = nullptr;

    void start() override;
    // With the road's own clock, so the car and the road under it never drift apart.
    void fixedUpdate() override;
    void update() override;
    // Anything that bumps into a car still riding its lane knocks it loose.
    void onCollisionEnter(Collision&) override { soltar(); }

    void contactoDelantero();
    void contactoTracero();
    void carril(int carrilNuevo) { miCarril = carrilNuevo; }
    void destruir();
    void animacion();
    // Knocked wholly past the road's edge: it drives no more and pushes nothing.
    bool fueraDelCamino() const { return fueraDelCamino_; }

    static void expose(Operations<oponente>& ops) {
        ops.add(mensajes::contactoDelantero, &oponente::contactoDelantero)
            .add(mensajes::contactoTracero, &oponente::contactoTracero)
            .add(mensajes::carril, &oponente::carril)
            .add(mensajes::destruir, &oponente::destruir)
            .add("animacion", &oponente::animacion);
    }

private:
    // From riding its lane to a body the physics moves, at most once.
    void soltar();
    void sonar(std::size_t indice) const;
    void mostrarToques() const;
    void soltarEscombros() const;
    void salirDespedido(bool girando);
    bool muerteProgramada_ = false;
    bool fueraDelCamino_ = false;
    // The asphalt ends at 4.6 m and no car on a lane, the widest included, reaches past 4.75 m.
    static constexpr float bordeFueraDelCamino = 5.0f;
};
