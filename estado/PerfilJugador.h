#pragma once
// The player's profile: everything owned and achieved. It lives in statics so that it
// survives scene changes and is saved key by key in the preference store.
#include "estado/registroCarro.h"
#include "estado/registroItem.h"
#include "estado/registroNivel.h"
#include "platform/core/Component.h"

#include <nlohmann/json_fwd.hpp>
#include <string>
#include <string_view>
#include <vector>

class PerfilJugador : public Component {
public:
    void awake() override { iniciar(); }

    // What the profile component does when it is created: load, or create and save once.
    static void iniciar();
    static void crearPerfil();
    static void guardarPerfil();
    static void cargarPerfil();
    static void ActualizarPerfilForzado();
    static std::string ToStringCarro(int id);
    static void FromStringCarro(const std::string& texto, int id);
    static std::string ToStringNivel(int id);
    static void FromStringNivel(const std::string& texto, int id);
    static void desbloquearRecompensaNivel();
    static void colorRandom();
    static void rinRandom();
    // The video reward: only the rewarded-video receiver calls it, after a video watched to the
    // end; no button reaches it by name.
    static void cobrarVideoRecompensa();
    static void mecanicoRepara();
    static void calcularMejorasCuenta();

    // Credits only ever grow up to the largest int; a huge prize never wraps them negative.
    static void sumarCredito(long long cantidad);
    static void sumarCredito(float cantidad);

    // Whether the last save reached the disk (false while it waits to be tried again, or when
    // the save file cannot be written in this run).
    static bool guardadoEnDisco();
    // What the player is told while progress is not reaching the disk, and why, in their
    // language; empty when every save is on the disk.
    static std::string avisoDeGuardado();
    // Draws that notice over whatever screen is up (an engine draw hook).
    static void dibujarAvisoDeGuardado();

    // The store type ("string", "int" or "float") of a key the game reads or writes, or
    // nullptr for a key it does not know.
    static const char* tipoDeClave(std::string_view clave);
};
