#include "race/manejadorBotonPoder.h"

#include "race/juego.h"
#include "estado/Carrera.h"

std::string manejadorBotonPoder::imagenPara(int contenido) const {
    if (contenido < 0 || contenido >= static_cast<int>(sprites.size())) return {};
    return sprites[contenido];
}

void manejadorBotonPoder::update() {
    if (miId < 0 || miId >= static_cast<int>(carrera.poderes.size())) {
        imagenMostrada.clear();
        return;
    }
    imagenMostrada = imagenPara(carrera.poderes[miId]);
}
