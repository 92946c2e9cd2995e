/*
 * Takes the first non-empty candidate for the save folder, counting a variable set to an empty
 * string as unset and ending at carril-data under the working directory; it builds a path and
 * creates nothing.
 */
#include "platform/services/DataDir.h"

#include <cstdlib>

std::filesystem::path DataDir::resolve(const std::optional<std::filesystem::path>& overrideDir) {
    if (overrideDir && !overrideDir->empty()) return *overrideDir;
    auto env = [](const char* name) -> const char* {
        const char* v = std::getenv(name);
        return v && *v ? v : nullptr;
    };
    if (const char* d = env("CARRIL_DATA_DIR")) return d;
    if (const char* x = env("XDG_DATA_HOME")) return std::filesystem::path(x) / "carril";
    if (const char* h = env("HOME")) return std::filesystem::path(h) / ".local" / "share" / "carril";
    return std::filesystem::current_path() / "carril-data";
}
