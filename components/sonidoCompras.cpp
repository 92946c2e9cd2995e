#include "components/sonidoCompras.h"

#include "estado/Perfil.h"

void sonidoCompras::update() {
    if (antes_ >= 0 && perfil.credito < antes_ && compra)
        Audio::playClipAtPoint(compra, Vec3::zero(), 1, grupo);
    antes_ = perfil.credito;
}
