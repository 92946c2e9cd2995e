#pragma once
// The car browser: the list of cars for sale or owned, the selected one, and its model on
// the turning stand. The selection is static because the race screens and the repair
// screens act on the car chosen here. On a race screen the same browser places the
// player's car model.
#include "garage/Mensajes.h"
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "estado/registroCarro.h"

#include <nlohmann/json_fwd.hpp>
#include <vector>

class carro;

class NavegarCarros : public Component {
public:

    bool bloqueados = false;
    // The car models, filled by the scene.
    Template carro1, carro2, carro3, carro4, carro5, carro6, carro7, carro8, carro9, carro10, carro11,
        carro12, carro13;
    Template carro1e, carro2e, carro3e, carro4e, carro5e, carro6e, carro7e, carro8e, carro9e, carro10e;
    ObjectRef carroActual;
    float posXDrag = 0;
    // The stand turns by itself until the player turns it by hand.
    bool rotando = false;

    void awake() override;

    // Rebuilds the list and tells the price panel.
    void inicializarDatos();
    GameObject* acualizarCarro();
    void siguienteCarro();
    void atrasCarro();
    void RotarBase();
    // Shows the model of car `id` at (0, 1, 0) with the stand's rotation; nullptr for an
    // id without a model (the old model is gone all the same when overwriting).
    GameObject* selecconarCarro(int id, bool sobreEscribirCarro);
    // A random owned car, or car 3 when none is owned.
    GameObject* acualizarCarroRandom();
    // Buys the selected car at its price of the day.
    void comprarCarro();
    // The pointer went down on the stand / was dragged over it, at window x.
    void alPresionar(float x);
    void alArrastrar(float x);

    static void expose(Operations<NavegarCarros>& ops) {
        ops.add("siguienteCarro", &NavegarCarros::siguienteCarro)
            .add("atrasCarro", &NavegarCarros::atrasCarro)
            .add(mensajes::RotarBase, &NavegarCarros::RotarBase)
            .add("comprarCarro", &NavegarCarros::comprarCarro)
            .add("inicializarDatos", &NavegarCarros::inicializarDatos)
            .add("acualizarCarro", &NavegarCarros::acualizarCarroOp);
    }

    // The model slot for a car id, nullptr for ids that have no model.
    Template* plantilla(int idCarro);


private:
    void acualizarCarroOp() { acualizarCarro(); }
};
