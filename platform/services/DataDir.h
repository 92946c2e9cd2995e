#pragma once
// Where the save data lives: --data-dir, else $CARRIL_DATA_DIR, else $XDG_DATA_HOME/carril,
// else ~/.local/share/carril.
#include <filesystem>
#include <optional>
#include <string>

class DataDir {
public:
    static std::filesystem::path
    resolve(const std::optional<std::filesystem::path>& overrideDir = std::nullopt);

    static constexpr const char* lockName = "carril.lock";
    // Holds `dir` for this process until it ends (a kill included): one game per data folder,
    // so that two windows never save over each other. False, with a sentence for the player
    // in `why`, when another running game holds it. A folder where no lock file can be made
    // (read-only) is not held and does not stop the game.
    static bool lock(const std::filesystem::path& dir, std::string& why);
};
