#include "monetisation/respuestaVideoRecompesa2019.h"

#include "estado/PerfilJugador.h"
#include "monetisation/otorgamiento.h"
#include "platform/services/Log.h"

void respuestaVideoRecompesa2019::videoRecompensaCompleto(const std::string& recompensa) {
    if (pagarOferta) {
        PerfilJugador::cobrarVideoRecompensa();
        return;
    }
    const auto n = otorgamiento::cantidadValida(recompensa);
    if (!n) {
        Log::warn("ads", "a video reward of \"" + recompensa + "\" adds nothing");
        return;
    }
    PerfilJugador::sumarCredito(static_cast<long long>(*n));
    // A reward the player sat through is not left for a later save to keep.
    PerfilJugador::guardarPerfil();
}
