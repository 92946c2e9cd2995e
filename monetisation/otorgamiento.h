#pragma once
// What pays credits from outside the game (a purchase, an offer) goes through here: an amount
// is a positive decimal integer below one bound, and a transaction id pays once, ever. The
// grant and the mark that it was granted reach the save in one commit, so after a crash the
// ledger and the credits agree.
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace otorgamiento {

// Larger than any pack or offer the game sells, far below the int maximum.
inline constexpr int kMaximoCreditos = 10'000'000;
// The preference key that holds the granted transaction ids, saved with the profile.
inline constexpr const char* kClaveOtorgadas = "comprasOtorgadas";

// The amount `texto` names, or nothing when it is not a positive decimal integer below the bound.
std::optional<int> cantidadValida(std::string_view texto);
// A transaction id the ledger can keep: not empty, printable, no comma.
bool idValido(std::string_view id);
bool yaOtorgada(const std::string& id);

enum class Resultado {
    Otorgada,   // granted now and on the disk
    Pendiente,  // granted in this run, but the save did not reach the disk
    YaOtorgada, // granted before: nothing happens
};

// Records `id` in the ledger, runs `conceder` (which changes the profile in memory) and saves
// the profile with the mark in one commit. A transaction granted before runs nothing.
Resultado otorgarUnaVez(const std::string& id, const std::string& producto, const std::string& tiempo,
                        const std::function<void()>& conceder);

} // namespace otorgamiento
