#pragma once
// The prototype screen's controller, on the track builder's object: it runs the clock the
// car speeds up on, sends the car back to the start when it hits a barrier, ends the run at
// the finish gate, and keeps the world near the origin however far the car drives.
#include "platform/core/Component.h"
#include "prototype/Mensajes.h"

class juegoOnlineProcedural;
class generadorDeObstaculosQLM2018;

class qlm_ : public Component {
public:
    juegoOnlineProcedural* juegoProcedural = nullptr;
    ObjectRef CarroJugador;
    // Scene data: the obstacle spawner (cleared on a restart) and the result panel.
    generadorDeObstaculosQLM2018* generador = nullptr;
    ObjectRef panelResultado;
    // Past this x the whole world is moved back so the car is at x = 0 again: far from the
    // origin single-precision positions grow coarse and the car's motion would judder.
    float umbralOrigen = 200;

    void Barrera();
    void finDePista();
    // Moves every object of the scene (not the interface) back by `dx` along x.
    void desplazarMundo(float dx);

    void start() override;
    void update() override;
    void lateUpdate() override;

    static void expose(Operations<qlm_>& ops) {
        ops.add(mensajes::Barrera, &qlm_::Barrera).add(mensajes::finDePista, &qlm_::finDePista);
    }

private:
    Vec3 origenPista_{};
    float ultimoReinicio_ = -1;
};
