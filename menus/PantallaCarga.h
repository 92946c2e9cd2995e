#pragma once
// The loading panel between a menu and a race: a bar that fills in about a second with its
// percentage, then the Continuar button takes the player on.
#include "menus/Mensajes.h"
#include "platform/core/Component.h"

#include <string>

class Image;
class Label;
class Button;

class PantallaCarga : public Component {
public:
    Image* CargandoImage = nullptr;
    Label* PorcentajeText = nullptr;
    Button* ContinuarButton = nullptr;
    float duracion = 1.2f;
    float frecuencia = 0.05f;

    void start() override { MostrarCarga(); }
    void MostrarCarga();
    void cargando();
    void OnClickContinuar();

    // "#00'%'": at least two digits, then the percent sign.
    static std::string porcentaje(float relleno);

    static void expose(Operations<PantallaCarga>& ops) {
        ops.add("MostrarCarga", &PantallaCarga::MostrarCarga)
            .add(mensajes::cargando, &PantallaCarga::cargando)
            .add("OnClickContinuar", &PantallaCarga::OnClickContinuar);
    }
};
