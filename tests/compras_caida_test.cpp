// The game killed (SIGKILL) at moments spread over a run of purchases in the shop: after the
// next start, every transaction the local store completed is granted exactly once, and the
// ledger, the store's record and the saved credits agree; and `carril ledger`, which shows them.
#include "support.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <chrono>
#include <csignal>
#include <cstdio>
#include <fcntl.h>
#include <fstream>
#include <spawn.h>
#include <sqlite3.h>
#include <sstream>
#include <sys/wait.h>
#include <thread>

extern char** environ;

namespace {

// What the game prints on its standard output.
std::string salidaDe(const std::string& args) {
    return ejecutar(args, "", false).texto;
}

// Starts the game and kills it after `ms` milliseconds, wherever it is.
void correrYMatar(const std::vector<std::string>& args, int ms) {
    std::vector<std::string> todo = {CARRIL_BINARY};
    todo.insert(todo.end(), args.begin(), args.end());
    std::vector<char*> argv;
    for (auto& a : todo) argv.push_back(a.data());
    argv.push_back(nullptr);
    posix_spawn_file_actions_t acciones;
    posix_spawn_file_actions_init(&acciones);
    posix_spawn_file_actions_addopen(&acciones, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&acciones, 2, "/dev/null", O_WRONLY, 0);
    pid_t pid = -1;
    ASSERT_EQ(posix_spawn(&pid, argv[0], &acciones, nullptr, argv.data(), environ), 0);
    posix_spawn_file_actions_destroy(&acciones);
    std::this_thread::sleep_for(std::chrono::milliseconds(ms));
    kill(pid, SIGKILL);
    waitpid(pid, nullptr, 0);
}

struct Libro {
    int filas = 0;
    int otorgadas = 0;
};

Libro leerLibro(const std::filesystem::path& dir) {
    Libro l;
    std::istringstream in(salidaDe("ledger --data-dir " + dir.string()));
    std::string linea;
    std::getline(in, linea); // the header
    while (std::getline(in, linea)) {
        ++l.filas;
        if (linea.size() >= 3 && linea.compare(linea.size() - 3, 3, "yes") == 0) ++l.otorgadas;
    }
    return l;
}

int creditos(const std::filesystem::path& dir) {
    return std::atoi(salidaDe("prefs get credito --data-dir " + dir.string()).c_str());
}

int completadasPorLaTienda(const std::filesystem::path& dir) {
    std::ifstream f(dir / "localstore.json");
    const auto j = nlohmann::json::parse(f, nullptr, false);
    return j.is_object() ? static_cast<int>(j["transactions"].size()) : 0;
}

TEST(ComprasCaida, AKilledGameGrantsEveryCompletedPurchaseOnceAtTheNextStart) {
    int matadasConCompras = 0;
    for (int ms : {40, 90, 150, 220, 300, 400}) {
        SCOPED_TRACE(std::to_string(ms) + " ms");
        TempDir dir;
        const auto guion = dir / "compras.txt";
        {
            std::ofstream g(guion);
            for (int k = 0; k < 60; ++k)
                g << 0.3 + 0.3 * k << " tap ButtonComprar5000\n"
                  << 0.45 + 0.3 * k << " tap ButtonConfirmarCompra\n";
        }
        // A profile first, so the credits it starts with are known.
        salidaDe("--headless --scene Tienda --data-dir " + dir.path().string());
        const int base = creditos(dir.path());
        correrYMatar({"--headless", "--scene", "Tienda", "--frames", "100000000", "--input", guion.string(),
                      "--data-dir", dir.path().string()},
                     ms);
        const int completadas = completadasPorLaTienda(dir.path());
        matadasConCompras += completadas > 0;
        // The next start hands over what the killed one did not finish, without the shop.
        salidaDe("--headless --scene MenuPrincipal --frames 5 --data-dir " + dir.path().string());
        const Libro libro = leerLibro(dir.path());
        EXPECT_EQ(libro.filas, completadas);
        EXPECT_EQ(libro.otorgadas, completadas);
        EXPECT_EQ(creditos(dir.path()), base + 5000 * completadas);
    }
    // The kills must have landed among the purchases for the check to mean anything.
    EXPECT_GT(matadasConCompras, 0);
}

bool hayTabla(const std::filesystem::path& archivo, const char* tabla) {
    sqlite3* db = nullptr;
    if (sqlite3_open_v2(archivo.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK) {
        sqlite3_close(db);
        return false;
    }
    sqlite3_stmt* st = nullptr;
    sqlite3_prepare_v2(db, "SELECT 1 FROM sqlite_master WHERE name = ?1", -1, &st, nullptr);
    sqlite3_bind_text(st, 1, tabla, -1, SQLITE_STATIC);
    const bool hay = sqlite3_step(st) == SQLITE_ROW;
    sqlite3_finalize(st);
    sqlite3_close(db);
    return hay;
}

TEST(ComandoLedger, ShowsEveryTransactionAndOnlyLooks) {
    TempDir dir;
    const std::string datos = " --data-dir " + dir.path().string();
    EXPECT_EQ(salidaDe("ledger" + datos), "transaction\tproduct\ttime\tgranted\n") << "no save data yet";
    EXPECT_FALSE(std::filesystem::exists(dir / "prefs.sqlite3"));
    salidaDe("--headless --scene MenuPrincipal" + datos);
    EXPECT_EQ(salidaDe("ledger" + datos), "transaction\tproduct\ttime\tgranted\n");
    EXPECT_FALSE(hayTabla(dir / "prefs.sqlite3", "ledger")) << "looking creates nothing";
    const auto guion = dir / "compra.txt";
    std::ofstream(guion) << "0.3 tap ButtonComprar5000\n0.6 tap ButtonConfirmarCompra\n";
    salidaDe("--headless --scene Tienda --frames 60 --input " + guion.string() + datos);
    std::istringstream in(salidaDe("ledger" + datos));
    std::string cabecera, fila, resto;
    std::getline(in, cabecera);
    std::getline(in, fila);
    EXPECT_EQ(fila.substr(0, fila.find('\t')), "local-1");
    EXPECT_NE(fila.find("\tcarril.creditos.5000\t"), std::string::npos) << fila;
    EXPECT_EQ(fila.substr(fila.rfind('\t') + 1), "yes");
    EXPECT_FALSE(std::getline(in, resto));
}

} // namespace
