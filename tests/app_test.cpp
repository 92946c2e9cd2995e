// The executable as a player or support person uses it.
#include "support.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <array>
#include <sqlite3.h>
#include <cstdio>
#include <fstream>
#include <sys/wait.h>

namespace {

struct Salida {
    int codigo;
    std::string texto;
};

Salida ejecutar(const std::string& args, const std::string& entrada = "", bool conErrores = true) {
    const std::string cmd = std::string("printf '%s' '") + entrada + "' | " + CARRIL_BINARY + " " + args +
                            (conErrores ? " 2>&1" : " 2>/dev/null");
    Salida s{-1, {}};
    FILE* p = popen(cmd.c_str(), "r");
    if (!p) return s;
    std::array<char, 4096> buf;
    size_t n;
    while ((n = fread(buf.data(), 1, buf.size(), p)) > 0) s.texto.append(buf.data(), n);
    const int status = pclose(p);
    s.codigo = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return s;
}

TEST(App, FirstHeadlessFrameCreatesTheProfileThatPrefsShows) {
    TempDir dir;
    const std::string d = " --data-dir " + dir.path().string();
    ASSERT_EQ(ejecutar("--headless --frames 1" + d).codigo, 0);
    EXPECT_EQ(ejecutar("prefs get credito" + d).texto, "5000\n");
    EXPECT_EQ(ejecutar("prefs get carro3" + d).texto, "True,True,0,0,0,0,0,0,0,0,1,0,20,\n");

    EXPECT_EQ(ejecutar("prefs set credito int 777" + d).codigo, 0);
    EXPECT_EQ(ejecutar("prefs get credito" + d).texto, "777\n");
    EXPECT_EQ(ejecutar("prefs set credito int 1.5" + d).codigo, 2);
    EXPECT_EQ(ejecutar("prefs set credito int 99999999999" + d).codigo, 2);
    EXPECT_EQ(ejecutar("prefs get credito" + d).texto, "777\n") << "a refused set changes nothing";

    const Salida lista = ejecutar("prefs list" + d);
    EXPECT_NE(lista.texto.find("credito\tint\t777\n"), std::string::npos);
    EXPECT_NE(lista.texto.find("porcentajeNivel\tfloat\t0\n"), std::string::npos);

    EXPECT_EQ(ejecutar("prefs reset" + d, "n\n").codigo, 1);
    EXPECT_EQ(ejecutar("prefs get credito" + d).texto, "777\n");
    EXPECT_EQ(ejecutar("prefs reset --yes" + d).codigo, 0);
    const Salida vacia = ejecutar("prefs get credito" + d);
    EXPECT_EQ(vacia.codigo, 1);
    EXPECT_NE(vacia.texto.find("no key"), std::string::npos);
}

TEST(App, DumpStateIsJsonWithTheProfile) {
    TempDir dir;
    const auto file = dir / "state.json";
    ASSERT_EQ(
        ejecutar("--headless --frames 2 --data-dir " + dir.path().string() + " --dump-state " + file.string())
            .codigo,
        0);
    std::ifstream in(file);
    const auto j = nlohmann::json::parse(in, nullptr, false);
    ASSERT_FALSE(j.is_discarded());
    EXPECT_EQ(j["PerfilJugador"]["credito"], 5000);
    EXPECT_EQ(j["PerfilJugador"]["MiCarro"].size(), 60u);
    EXPECT_EQ(j["PerfilJugador"]["MiNivel"].size(), 100u);
    EXPECT_EQ(j["variablesGolbales"]["estado"], "menuInicio");
    EXPECT_EQ(j["costo"]["costoReparar"], 1000);
}

TEST(App, CorruptSaveIsReportedAndKept) {
    TempDir dir;
    std::ofstream(dir / "prefs.sqlite3") << std::string(5000, 'x');
    const Salida s = ejecutar("--headless --data-dir " + dir.path().string());
    EXPECT_EQ(s.codigo, 0);
    EXPECT_NE(s.texto.find("a copy is kept as"), std::string::npos) << s.texto;
    int apartados = 0;
    for (const auto& e : std::filesystem::directory_iterator(dir.path()))
        apartados += e.path().filename().string().rfind("prefs.sqlite3.corrupt-", 0) == 0;
    EXPECT_EQ(apartados, 1);
}

TEST(App, PrefsReadCommandsCreateAndChangeNothing) {
    TempDir dir;
    const auto nueva = dir / "a" / "b";
    EXPECT_EQ(ejecutar("prefs list --data-dir " + nueva.string()).codigo, 0);
    EXPECT_EQ(ejecutar("prefs get credito --data-dir " + nueva.string()).codigo, 1);
    EXPECT_FALSE(std::filesystem::exists(dir / "a")) << "looking creates no folder";

    const std::string d = " --data-dir " + dir.path().string();
    ASSERT_EQ(ejecutar("--headless --frames 1" + d).codigo, 0);
    auto archivos = [&] {
        std::vector<std::pair<std::string, std::uintmax_t>> v;
        for (const auto& e : std::filesystem::directory_iterator(dir.path()))
            if (e.is_regular_file()) v.emplace_back(e.path().filename().string(), e.file_size());
        std::sort(v.begin(), v.end());
        return v;
    };
    const auto antes = archivos();
    EXPECT_EQ(ejecutar("prefs list" + d).codigo, 0);
    EXPECT_EQ(ejecutar("prefs get credito" + d).texto, "5000\n");
    EXPECT_EQ(archivos(), antes) << "no -wal, no -shm, nothing changed";
}

TEST(App, PrefsSetRefusesAnotherTypeThanTheKeysOwn) {
    TempDir dir;
    const std::string d = " --data-dir " + dir.path().string();
    struct Caso {
        const char* args;
        const char* propio;
    };
    for (const Caso& c : {Caso{"credito string lots", "int"}, Caso{"nombre int 1", "string"},
                          Caso{"carro3 int 4", "string"}, Caso{"ReparacionesRapidas int 2", "float"},
                          Caso{"parachoques2nivel string x", "int"}, Caso{"mejora29bloqueado int 0", "string"},
                          Caso{"MostrarAds int 0", "string"}, Caso{"c4Manejo int 1", "float"}}) {
        const Salida s = ejecutar(std::string("prefs set ") + c.args + d);
        EXPECT_EQ(s.codigo, 2) << c.args;
        EXPECT_NE(s.texto.find(std::string("as ") + c.propio), std::string::npos) << c.args << ": " << s.texto;
    }
    EXPECT_FALSE(std::filesystem::exists(dir / "prefs.sqlite3")) << "a refused set touches nothing";
    EXPECT_EQ(ejecutar("prefs set credito int 12" + d).codigo, 0);
    EXPECT_EQ(ejecutar("prefs set miClave int 12" + d).codigo, 0) << "keys the game does not know take any type";
}

TEST(App, PrefsSetFailsWhenTheWriteDidNotReachTheDisk) {
    TempDir dir;
    const std::string d = " --data-dir " + dir.path().string();
    ASSERT_EQ(ejecutar("prefs set credito int 12" + d).codigo, 0);
    sqlite3* otro = nullptr;
    ASSERT_EQ(sqlite3_open((dir / "prefs.sqlite3").c_str(), &otro), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(otro, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr), SQLITE_OK);
    const Salida s = ejecutar("prefs set credito int 13" + d);
    sqlite3_exec(otro, "ROLLBACK", nullptr, nullptr, nullptr);
    sqlite3_close(otro);
    EXPECT_EQ(s.codigo, 1) << s.texto;
    EXPECT_NE(s.texto.find("did not reach"), std::string::npos) << s.texto;
    EXPECT_EQ(ejecutar("prefs get credito" + d).texto, "12\n");
}

TEST(App, DumpStateOfAStoredTextThatIsNotUtf8) {
    TempDir dir;
    const std::string d = " --data-dir " + dir.path().string();
    ASSERT_EQ(ejecutar("--headless --frames 1" + d).codigo, 0);
    sqlite3* raw = nullptr;
    ASSERT_EQ(sqlite3_open((dir / "prefs.sqlite3").c_str(), &raw), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(raw, "UPDATE prefs SET value = CAST(X'73FF' AS TEXT) WHERE key = 'supersonicID'", nullptr,
                           nullptr, nullptr),
              SQLITE_OK);
    sqlite3_close(raw);
    const Salida s = ejecutar("--headless --frames 1 --dump-state -" + d, "", false);
    EXPECT_EQ(s.codigo, 0);
    const auto j = nlohmann::json::parse(s.texto, nullptr, false);
    ASSERT_FALSE(j.is_discarded());
    EXPECT_EQ(j["PerfilJugador"]["supersonicID"], "s\xEF\xBF\xBD");
}

TEST(App, BadArgumentsGetAClearMessage) {
    TempDir dir;
    const Salida escena = ejecutar("--headless --scene nowhere --data-dir " + dir.path().string());
    EXPECT_EQ(escena.codigo, 2);
    EXPECT_NE(escena.texto.find("no scene called 'nowhere'"), std::string::npos);
    EXPECT_FALSE(std::filesystem::exists(dir / "prefs.sqlite3")) << "a refused start touches no save";
    EXPECT_NE(ejecutar("--frames -3").codigo, 0);
    EXPECT_NE(ejecutar("--screenshot a.png --screenshot-at lunch").codigo, 0);
    const Salida sinArchivo = ejecutar("--screenshot-at hit");
    EXPECT_EQ(sinArchivo.codigo, 2);
    EXPECT_NE(sinArchivo.texto.find("--screenshot-at needs --screenshot"), std::string::npos);
    EXPECT_EQ(ejecutar("--headless --screenshot a.png").codigo, 2);
    EXPECT_EQ(ejecutar("--version").texto, std::string("carril ") + CARRIL_VERSION + "\n");
}

} // namespace

namespace {

TEST(App, LevelFromTheCommandLineInTheProfileLanguage) {
    TempDir dir;
    const std::string d = " --data-dir " + dir.path().string();
    auto nivel = [&] {
        const Salida s = ejecutar("--headless --level 22 --dump-state -" + d, "", false);
        const auto j = nlohmann::json::parse(s.texto, nullptr, false);
        return j.is_discarded() ? nlohmann::json() : j["Nivel"];
    };
    nlohmann::json n = nivel();
    EXPECT_EQ(n["nivelID"], 22);
    EXPECT_EQ(n["distanciaEstatica"], 2400);
    EXPECT_EQ(n["objetivo1"], "Runs over 2400");
    ASSERT_EQ(ejecutar("prefs set idioma int 0" + d).codigo, 0);
    n = nivel();
    EXPECT_EQ(n["objetivo1"], "Avanza mas de 2400");
    EXPECT_EQ(n["recompensa1"], "Parachoques Disponible");

    const Salida fuera = ejecutar("--headless --level 41" + d);
    EXPECT_EQ(fuera.codigo, 2);
    EXPECT_NE(fuera.texto.find("there is no level 41"), std::string::npos);
}

} // namespace
