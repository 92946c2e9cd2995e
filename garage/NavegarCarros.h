#pragma once
// The car browser: the list of cars for sale or owned, the selected one, and its model on
// the turning stand. The selection is static because the race screens and the repair
// screens act on the car chosen here. On a race screen the same browser rebuilds the list
// and its car models give the race its cars.
#include "components/PlantillasCarros.h"
#include "estado/registroCarro.h"
#include "garage/Mensajes.h"
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"

#include <nlohmann/json_fwd.hpp>
#include <vector>

class NavegarCarros : public PlantillasCarros {
public:
    bool bloqueados = false;
    float posXDrag = 0;

    void awake() override;

    // Rebuilds the list and tells the price panel.
    void inicializarDatos();
    void siguienteCarro();
    void atrasCarro();
    void RotarBase();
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

private:
    void acualizarCarroOp() { acualizarCarro(); }
};
