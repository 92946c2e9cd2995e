#pragma once
// The car models by car id, filled by the scene, and the copy of one of them shown now. The
// garage's car browser shows them on its turning stand; on a race screen the race directors
// take the player's car, and the drag race its rival, from the same models.
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"

class PlantillasCarros : public Component {
public:
    Template carro1, carro2, carro3, carro4, carro5, carro6, carro7, carro8, carro9, carro10, carro11,
        carro12, carro13;
    Template carro1e, carro2e, carro3e, carro4e, carro5e, carro6e, carro7e, carro8e, carro9e, carro10e;
    ObjectRef carroActual;
    // The stand turns by itself until the player turns it by hand; a race car is on no stand.
    bool rotando = false;

    // Shows the current car's model, turning with the stand.
    GameObject* acualizarCarro();
    // Shows the model of car `id` at (0, 1, 0) with the stand's rotation; nullptr for an
    // id without a model (the old model is gone all the same when overwriting).
    GameObject* selecconarCarro(int id, bool sobreEscribirCarro);
    // A random owned car, or car 3 when none is owned.
    GameObject* acualizarCarroRandom();

    // The model slot for a car id, nullptr for ids that have no model.
    Template* plantilla(int idCarro);
};
