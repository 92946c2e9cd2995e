#include "dragrace/iconoVelocidades.h"

#include "dragrace/juego400mts.h"
#include "estado/Pique.h"
#include "platform/ui/Ui.h"

void iconoVelocidades::awake() {
    if (!icono) icono = getComponent<Image>();
    if (!boton) boton = getComponent<Button>();
    update();
}

void iconoVelocidades::update() {
    const int g = pique.velocidadCaja;
    if (icono && g >= 0 && g < static_cast<int>(iconoVelocidad.size()))
        icono->picture = iconoVelocidad[static_cast<std::size_t>(g)];
}
