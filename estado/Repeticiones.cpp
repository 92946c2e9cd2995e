#include "estado/Repeticiones.h"

#include <algorithm>
#include <cstdio>
#include <ctime>
#include <fstream>

namespace repeticiones {

std::string nombre(int nivel, int64_t utc) {
    const std::time_t t = static_cast<std::time_t>(utc);
    std::tm tm{};
    gmtime_r(&t, &tm);
    char b[64];
    std::snprintf(b, sizeof b, "nivel%02d-%04d-%02d-%02d-%02d%02d%02d.txt", nivel, tm.tm_year + 1900,
                  tm.tm_mon + 1, tm.tm_mday, tm.tm_hour, tm.tm_min, tm.tm_sec);
    return b;
}

std::optional<std::filesystem::path> guardar(int nivel, int64_t utc, std::string& error) {
    if (carpeta.empty() || !grabacion) {
        error = "this run keeps no replays";
        return std::nullopt;
    }
    std::error_code ec;
    std::filesystem::create_directories(carpeta, ec);
    std::filesystem::path guion = carpeta / nombre(nivel, utc);
    // Two saves in one second keep both.
    for (int n = 2; std::filesystem::exists(guion, ec); ++n)
        guion = carpeta / (nombre(nivel, utc).substr(0, nombre(nivel, utc).size() - 4) + "-" +
                           std::to_string(n) + ".txt");
    std::filesystem::path perfil = guion;
    perfil.replace_extension(".sqlite3");
    {
        std::ofstream f(perfil, std::ios::binary | std::ios::trunc);
        f << perfilInicial;
        if (!f) {
            error = "cannot write " + perfil.string();
            return std::nullopt;
        }
    }
    std::ofstream f(guion, std::ios::trunc);
    f << grabacion();
    f.close();
    if (!f) {
        error = "cannot write " + guion.string();
        return std::nullopt;
    }
    return guion;
}

std::vector<std::filesystem::path> guardadas() {
    std::vector<std::filesystem::path> out;
    std::error_code ec;
    if (carpeta.empty() || !std::filesystem::is_directory(carpeta, ec)) return out;
    for (const auto& e : std::filesystem::directory_iterator(carpeta, ec))
        if (e.path().extension() == ".txt" && e.path().filename().string().rfind("nivel", 0) == 0)
            out.push_back(e.path());
    // The date follows the level in the name.
    std::sort(out.begin(), out.end(), [](const auto& a, const auto& b) {
        return a.filename().string().substr(8) > b.filename().string().substr(8);
    });
    return out;
}

std::string descripcion(const std::filesystem::path& guion) {
    const std::string n = guion.stem().string();
    int nivel = 0, y = 0, mo = 0, d = 0, hms = 0;
    if (std::sscanf(n.c_str(), "nivel%d-%d-%d-%d-%d", &nivel, &y, &mo, &d, &hms) != 5) return n;
    char b[64];
    std::snprintf(b, sizeof b, "%d  %04d-%02d-%02d %02d:%02d", nivel, y, mo, d, hms / 10000, hms / 100 % 100);
    return b;
}

} // namespace repeticiones
