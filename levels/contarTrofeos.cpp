#include "levels/contarTrofeos.h"

#include "estado/Perfil.h"
#include "estado/PerfilJugador.h"
#include "levels/Nivel.h"
#include "levels/trofeoVisible.h"
#include "platform/ui/Ui.h"

int contarTrofeos::contar(int nivel) {
    if (nivel < 0 || static_cast<std::size_t>(nivel) >= perfil.MiNivel.size()) return 0;
    const registroNivel& r = perfil.MiNivel[static_cast<std::size_t>(nivel)];
    int n = 0;
    for (int t = 0; t < 5; ++t) n += trofeoVisible::bandera(r, static_cast<nombreTrofeo>(t)) == 1;
    return n;
}

void contarTrofeos::awake() {
    if (!texto) texto = getComponentInChildren<Label>();
}

void contarTrofeos::actualizarNumeroTrofeos() {
    numeroTofeosNivel = contar(nivel);
    if (texto) texto->text = std::to_string(numeroTofeosNivel);
}
