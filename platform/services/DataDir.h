#pragma once
// Where the save data lives: --data-dir, else $CARRIL_DATA_DIR, else $XDG_DATA_HOME/carril,
// else ~/.local/share/carril.
#include <filesystem>
#include <optional>

class DataDir {
public:
    static std::filesystem::path
    resolve(const std::optional<std::filesystem::path>& overrideDir = std::nullopt);
};
