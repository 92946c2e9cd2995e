#include "levels/imagenVistaPreviaNivelCambia.h"

#include "levels/Nivel.h"
#include "platform/services/Log.h"
#include "estado/NivelEnCurso.h"

void imagenVistaPreviaNivelCambia::actualizarTexto() {
    const int bloque = nivelEnCurso.nivelID / 10;
    if (nivelEnCurso.nivelID < 0 || bloque >= static_cast<int>(vistasPrevia.size())) {
        // A block the scene has no picture for keeps the one shown.
        Log::warn("imagenVistaPreviaNivelCambia",
                  "sin vista previa para el nivel " + std::to_string(nivelEnCurso.nivelID));
        return;
    }
    imagen = vistasPrevia[bloque];
}
