#pragma once
// The player's own races kept as replays, in the data folder's "replays" folder: each one is
// the run's input script and, beside it, the profile as the run found it, so it races again
// the same way without touching the player's own profile. The executable records every run
// and fills these in; the result screen saves, the developer screen lists and plays.
#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace repeticiones {
// Empty: this run keeps no replays.
inline std::filesystem::path carpeta;
// The run so far, as an input script with its top lines.
inline std::function<std::string()> grabacion;
// The store's file as it was before the run opened it (empty for a fresh profile).
inline std::string perfilInicial;
// Plays a saved replay (its script's path).
inline std::function<void(const std::filesystem::path&)> ver;

// "nivel07-2027-01-02-134501.txt" for level 7 at that UTC time.
std::string nombre(int nivel, int64_t utc);
// Writes the recording and its profile; the script's path, or nullopt and why.
std::optional<std::filesystem::path> guardar(int nivel, int64_t utc, std::string& error);
// The saved scripts, newest first.
std::vector<std::filesystem::path> guardadas();
// "Nivel 7, 2027-01-02 13:45" from a saved script's name, to show in a list.
std::string descripcion(const std::filesystem::path& guion);
} // namespace repeticiones
