#include "scenes/CamaraInclinada.h"

#include "components/CamaraMovimientoGiroscopioAcelerometro.h"
#include "platform/core/Scene.h"
#include "platform/render/Render.h"
#include "scenes/Estilo.h"

void inclinarConElTelefono(GameObject& camara) {
    auto& c = camara.addComponent<CamaraMovimientoGiroscopioAcelerometro>();
    c.RangoLibertad = {4, 6, 0};
    c.Velocidad = 12;
}

void camaraMenuInclinada(Scene& s) {
    GameObject* camara = GameObject::findWithTag("MainCamera");
    if (!camara) {
        camara = s.create("Main Camera");
        camara->tag = "MainCamera";
        camara->addComponent<Camera>().backgroundColor = estilo::fondoPantalla;
    }
    inclinarConElTelefono(*camara);
}
