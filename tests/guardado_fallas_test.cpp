// The save survives the faults a player's device really has: I/O errors and a full disk at
// any point of a load or a save, another program's lock, damaged files, a read-only disk.
// After each, a normal start shows the old profile or the new one, never a fresh one.
#include "fallasDisco.h"
#include "support.h"

#include <gtest/gtest.h>

#include <functional>

#include "estado/Perfil.h"
#include "estado/textosMenu.h"
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <sys/mount.h>
#include <thread>

namespace {

namespace fs = std::filesystem;

// Generation g of a profile: g credits, every car g km and every level g points, so a load
// that mixes two saves or falls back to a fresh profile shows.
void guardarGeneracion(int g) {
    perfil.credito = g;
    for (registroCarro& c : perfil.MiCarro) c.kilometraje = static_cast<float>(g);
    for (registroNivel& n : perfil.MiNivel) n.puntosMaximo = g;
    PerfilJugador::guardarPerfil();
}

// The generation a normal start finds in `file`, or -1 when it is not one whole generation.
int generacionAlArrancar(const fs::path& file) {
    restablecerTodo();
    Prefs::open(file);
    PerfilJugador::iniciar();
    const int g = perfil.credito;
    bool entera = true;
    for (const registroCarro& c : perfil.MiCarro) entera = entera && c.kilometraje == static_cast<float>(g);
    for (const registroNivel& n : perfil.MiNivel) entera = entera && n.puntosMaximo == g;
    Prefs::close();
    return entera ? g : -1;
}

constexpr int kViejo = 123456;

void perfilViejo(const fs::path& file) {
    restablecerTodo();
    Prefs::open(file);
    PerfilJugador::iniciar();
    guardarGeneracion(kViejo);
    Prefs::close();
}

enum class Fase { Carga, Guardado };

struct CasoFalla {
    Fase fase;
    FallasDisco::Tipo tipo;
    bool siempre;
    std::string nombre() const {
        return std::string(fase == Fase::Carga ? "load" : "save") + ", " +
               (tipo == FallasDisco::Tipo::ErrorES ? "EIO" : "ENOSPC") + ", " +
               (siempre ? "call k and every later one" : "call k once");
    }
};

// One start of the game with the fault armed in the chosen phase (k = 0: only counting),
// ending with the race's save; `antesDeCerrar` sees the game as the save left it.
void arranqueConFalla(const fs::path& file, const CasoFalla& caso, int llamada,
                      const std::function<void()>& antesDeCerrar = {}) {
    restablecerTodo();
    FallasDisco::instalar();
    if (caso.fase == Fase::Carga) FallasDisco::armar(caso.tipo, llamada, caso.siempre);
    Prefs::open(file);
    PerfilJugador::iniciar();
    if (caso.fase == Fase::Guardado) FallasDisco::armar(caso.tipo, llamada, caso.siempre);
    // The race pays; the save may or may not get through.
    guardarGeneracion(kViejo + 1);
    if (antesDeCerrar) antesDeCerrar();
    Prefs::close();
}

class TablaDeFallas : public ::testing::TestWithParam<CasoFalla> {
protected:
    void SetUp() override {
        Log::startCapture();
        Prefs::openWaitMs = 20;
        perfilViejo(file);
        std::ifstream in(file, std::ios::binary);
        limpio = std::string((std::istreambuf_iterator<char>(in)), {});
    }
    void TearDown() override {
        FallasDisco::desarmar();
        Prefs::openWaitMs = 2000;
        restablecerTodo();
        Log::stopCapture();
    }
    // The old profile as a clean shutdown leaves it: the main file alone.
    void restaurar() {
        for (const auto& e : fs::directory_iterator(dir.path())) fs::remove(e.path());
        std::ofstream(file, std::ios::binary) << limpio;
    }
    TempDir dir;
    fs::path file = dir / Prefs::fileName;
    std::string limpio;
};

// Every one of the I/O calls of a load or of a save failing, once and from then on. The
// line each case prints is a row of the table in the notes.
TEST_P(TablaDeFallas, NoFaultCostsTheProfile) {
    const CasoFalla& caso = GetParam();
    restaurar();
    arranqueConFalla(file, caso, 0);
    const int llamadas = FallasDisco::cuenta();
    FallasDisco::desarmar();
    ASSERT_GT(llamadas, 0);
    int conservados = 0, perdidos = 0, apartados = 0;
    for (int k = 1; k <= llamadas; ++k) {
        restaurar();
        arranqueConFalla(file, caso, k);
        FallasDisco::desarmar();
        for (const auto& e : fs::directory_iterator(dir.path()))
            apartados += e.path().filename().string().find("corrupt") != std::string::npos;
        const int g = generacionAlArrancar(file);
        if (g == kViejo || g == kViejo + 1)
            ++conservados;
        else
            ++perdidos;
        EXPECT_TRUE(g == kViejo || g == kViejo + 1)
            << caso.nombre() << ", k = " << k << ": the next start found generation " << g;
    }
    EXPECT_EQ(apartados, 0) << "an I/O error is not damage: nothing is set aside";
    std::printf("| %s, k = 1..%d | %d | %d | %d |\n", caso.nombre().c_str(), llamadas, llamadas, conservados,
                perdidos);
}

INSTANTIATE_TEST_SUITE_P(GuardadoFallas, TablaDeFallas,
                         ::testing::Values(CasoFalla{Fase::Carga, FallasDisco::Tipo::ErrorES, false},
                                           CasoFalla{Fase::Carga, FallasDisco::Tipo::ErrorES, true},
                                           CasoFalla{Fase::Carga, FallasDisco::Tipo::DiscoLleno, false},
                                           CasoFalla{Fase::Carga, FallasDisco::Tipo::DiscoLleno, true},
                                           CasoFalla{Fase::Guardado, FallasDisco::Tipo::ErrorES, false},
                                           CasoFalla{Fase::Guardado, FallasDisco::Tipo::ErrorES, true},
                                           CasoFalla{Fase::Guardado, FallasDisco::Tipo::DiscoLleno, false},
                                           CasoFalla{Fase::Guardado, FallasDisco::Tipo::DiscoLleno, true}),
                         [](const auto& info) {
                             const CasoFalla& c = info.param;
                             return std::string(c.fase == Fase::Carga ? "load" : "save") +
                                    (c.tipo == FallasDisco::Tipo::ErrorES ? "EIO" : "ENOSPC") +
                                    (c.siempre ? "FromThenOn" : "Once");
                         });

// Whenever a fault keeps progress from the disk, the player is told on screen, with the
// fault's own reason: never the text of the rollback that followed it, never a full disk
// called something else.
TEST_P(TablaDeFallas, ProgressNotSavedIsShownWithItsRealReason) {
    const CasoFalla& caso = GetParam();
    restaurar();
    arranqueConFalla(file, caso, 0);
    const int llamadas = FallasDisco::cuenta();
    FallasDisco::desarmar();
    int sinGuardar = 0, bienDichos = 0;
    const Prefs::Problem esperado =
        caso.tipo == FallasDisco::Tipo::ErrorES ? Prefs::Problem::InputOutput : Prefs::Problem::DiskFull;
    const std::string razon =
        textosMenu::texto(esperado == Prefs::Problem::DiskFull ? "discoLleno" : "errorDisco");
    for (int k = 1; k <= llamadas; ++k) {
        SCOPED_TRACE(caso.nombre() + ", k = " + std::to_string(k));
        restaurar();
        arranqueConFalla(file, caso, k, [&] {
            const std::string aviso = PerfilJugador::avisoDeGuardado();
            if (PerfilJugador::guardadoEnDisco()) {
                EXPECT_EQ(aviso, "");
            } else {
                ++sinGuardar;
                EXPECT_EQ(Prefs::lastError().find("rollback"), std::string::npos) << Prefs::lastError();
                const bool ilegible = Prefs::status() == Prefs::Status::Unavailable &&
                                      aviso.find(textosMenu::texto("guardadoIlegible")) == 0;
                const bool conRazon = Prefs::problem() == esperado && aviso.find(razon) != std::string::npos;
                EXPECT_TRUE(ilegible || conRazon) << aviso << " / " << Prefs::lastError();
                bienDichos += ilegible || conRazon;
            }
            FallasDisco::desarmar();
        });
    }
    std::printf("| %s: progress not saved in %d of %d, told with the real reason in %d |\n",
                caso.nombre().c_str(), sinGuardar, llamadas, bienDichos);
}

// Another connection of another program, on the same file.
class OtraConexion {
public:
    explicit OtraConexion(const fs::path& file) {
        sqlite3_open(file.c_str(), &db);
        sqlite3_busy_timeout(db, 5000);
    }
    ~OtraConexion() { sqlite3_close(db); }
    bool exec(const char* sql) { return sqlite3_exec(db, sql, nullptr, nullptr, nullptr) == SQLITE_OK; }
    sqlite3* db = nullptr;
};

class Guardado : public ::testing::Test {
protected:
    void SetUp() override {
        Log::startCapture();
        perfilViejo(file);
    }
    void TearDown() override {
        Prefs::close();
        Prefs::openWaitMs = 2000;
        restablecerTodo();
        Log::stopCapture();
    }
    TempDir dir;
    fs::path file = dir / Prefs::fileName;
};

TEST_F(Guardado, ARaceSaveWaitsOutAnotherWritersLockAndReachesTheStore) {
    restablecerTodo();
    Prefs::open(file);
    PerfilJugador::iniciar();
    ASSERT_EQ(perfil.credito, kViejo);
    {
        OtraConexion otra(file);
        ASSERT_TRUE(otra.exec("BEGIN IMMEDIATE"));
        guardarGeneracion(kViejo + 1);
        EXPECT_FALSE(PerfilJugador::guardadoEnDisco()) << "the lock is still held";
        EXPECT_TRUE(Prefs::hasPending());
        Engine::runFrames(3);
        EXPECT_TRUE(Prefs::hasPending()) << "frames go on while the lock is held";
        ASSERT_TRUE(otra.exec("COMMIT"));
    }
    Engine::runFrames(1);
    EXPECT_FALSE(Prefs::hasPending()) << "the next frame after the lock is gone saves";
    EXPECT_TRUE(PerfilJugador::guardadoEnDisco());
    Prefs::close();
    EXPECT_EQ(generacionAlArrancar(file), kViejo + 1) << "the race's credits reached the store";
}

// A save writes only the rows that changed since the save before it; whatever else changed
// the store in between (this process, another program, a save that was dropped, writes that
// were forgotten, another file) must not leave a row there that the profile does not hold.
TEST_F(Guardado, ASaveRewritesWhatElseChangedSinceTheLastOne) {
    struct Caso {
        const char* nombre;
        void (*entreGuardados)(const fs::path& file, const fs::path& otro);
    };
    const Caso casos[] = {
        {"this process wrote the rows",
         [](const fs::path&, const fs::path&) {
             Prefs::setInt("credito", 7);
             Prefs::setString("carro3", "False,False,");
             Prefs::setString("mejora5bloqueado", "False");
             Prefs::deleteKey("nombre");
         }},
        {"another program wrote them",
         [](const fs::path& file, const fs::path&) {
             OtraConexion otra(file);
             ASSERT_TRUE(otra.exec("UPDATE prefs SET value = 7 WHERE key = 'credito';"
                                   "UPDATE prefs SET value = 'False,False,' WHERE key = 'carro3';"
                                   "UPDATE prefs SET value = 'False' WHERE key = 'mejora5bloqueado';"
                                   "DELETE FROM prefs WHERE key = 'nombre'"));
         }},
        {"a save was dropped",
         [](const fs::path&, const fs::path&) {
             Prefs::Transaction abandonado;
             perfil.credito = 99;
             perfil.MiCarro[3].kilometraje = 99;
             perfil.mejoraPerfil[5].bloqueado = false;
             PerfilJugador::guardarPerfil();
         }},
        {"a save that met a lock was forgotten",
         [](const fs::path& file, const fs::path&) {
             OtraConexion otra(file);
             ASSERT_TRUE(otra.exec("BEGIN IMMEDIATE"));
             perfil.credito = 99;
             perfil.MiCarro[3].kilometraje = 99;
             perfil.mejoraPerfil[5].bloqueado = false;
             PerfilJugador::guardarPerfil();
             ASSERT_TRUE(Prefs::hasPending());
             Prefs::discardPending();
             ASSERT_TRUE(otra.exec("COMMIT"));
         }},
        {"the store is another file",
         [](const fs::path&, const fs::path& otro) {
             Prefs::close();
             Prefs::open(otro);
         }},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        for (const auto& e : fs::directory_iterator(dir.path())) fs::remove_all(e.path());
        perfilViejo(file);
        const fs::path otro = dir / "otro" / Prefs::fileName;
        restablecerTodo();
        Prefs::open(file);
        PerfilJugador::iniciar();
        guardarGeneracion(kViejo + 1);
        c.entreGuardados(file, otro);
        PerfilJugador::guardarPerfil();
        const fs::path usado = Prefs::path();
        const int credito = perfil.credito;
        const std::string carro3 = PerfilJugador::ToStringCarro(3);
        const bool mejora5 = perfil.mejoraPerfil[5].bloqueado;
        const std::string nivel7 = PerfilJugador::ToStringNivel(7);
        Prefs::close();
        OtraConexion lector(usado);
        auto fila = [&](const char* clave) {
            sqlite3_stmt* st = nullptr;
            sqlite3_prepare_v2(lector.db, "SELECT value FROM prefs WHERE key = ?1", -1, &st, nullptr);
            sqlite3_bind_text(st, 1, clave, -1, SQLITE_TRANSIENT);
            std::string v = sqlite3_step(st) == SQLITE_ROW
                                ? reinterpret_cast<const char*>(sqlite3_column_text(st, 0))
                                : "(no row)";
            sqlite3_finalize(st);
            return v;
        };
        EXPECT_EQ(fila("credito"), std::to_string(credito));
        EXPECT_EQ(fila("carro3"), carro3);
        EXPECT_EQ(fila("mejora5bloqueado"), mejora5 ? "True" : "False");
        EXPECT_EQ(fila("nombre"), "jugador");
        EXPECT_EQ(fila("nivel7"), nivel7) << "the rows nothing else touched are there too";
    }
}

TEST_F(Guardado, ALoadThatMeetsALockHeldTooLongPlaysTheStoredProfileUnsaved) {
    Prefs::openWaitMs = 100;
    {
        // A program that keeps the whole file to itself.
        OtraConexion otra(file);
        ASSERT_TRUE(otra.exec("PRAGMA locking_mode=EXCLUSIVE"));
        ASSERT_TRUE(otra.exec("BEGIN EXCLUSIVE"));
        ASSERT_TRUE(otra.exec("UPDATE prefs SET value = value WHERE key = 'credito'"));
        restablecerTodo();
        EXPECT_TRUE(Prefs::open(file));
        EXPECT_EQ(Prefs::status(), Prefs::Status::ReadOnly);
        EXPECT_TRUE(Log::contains("cannot be written now"));
        EXPECT_FALSE(Prefs::movedAside().has_value()) << "a lock is not damage";
        PerfilJugador::iniciar();
        EXPECT_EQ(perfil.credito, kViejo) << "the stored profile is played";
        guardarGeneracion(7);
        EXPECT_FALSE(PerfilJugador::guardadoEnDisco());
        Prefs::close();
        ASSERT_TRUE(otra.exec("COMMIT"));
    }
    EXPECT_EQ(generacionAlArrancar(file), kViejo);
    for (const auto& e : fs::directory_iterator(dir.path()))
        EXPECT_EQ(e.path().filename().string().find("corrupt"), std::string::npos) << e.path();
}

TEST_F(Guardado, AStatementIsNeverLeftHoldingAReadSnapshot) {
    restablecerTodo();
    Prefs::open(file);
    PerfilJugador::iniciar();
    // Reads between frames, as the game does.
    EXPECT_EQ(Prefs::getInt("credito"), kViejo);
    EXPECT_TRUE(Prefs::hasKey("carro3"));
    // Another writer can commit and checkpoint everything: nobody holds an old snapshot.
    OtraConexion otra(file);
    ASSERT_TRUE(otra.exec("UPDATE prefs SET value = 5 WHERE key = 'transporte1'"));
    sqlite3_stmt* st = nullptr;
    ASSERT_EQ(sqlite3_prepare_v2(otra.db, "PRAGMA wal_checkpoint(TRUNCATE)", -1, &st, nullptr), SQLITE_OK);
    ASSERT_EQ(sqlite3_step(st), SQLITE_ROW);
    EXPECT_EQ(sqlite3_column_int(st, 0), 0) << "the checkpoint was blocked by a reader";
    sqlite3_finalize(st);
    EXPECT_EQ(Prefs::getInt("transporte1"), 5) << "a read after another writer sees its write";
}

TEST_F(Guardado, ADamagedKeyIndexIsRecoveredFromTheTable) {
    // The key index page: make one of its keys no longer match its row.
    sqlite3* raw = nullptr;
    ASSERT_EQ(sqlite3_open(file.c_str(), &raw), SQLITE_OK);
    sqlite3_exec(raw, "PRAGMA wal_checkpoint(TRUNCATE)", nullptr, nullptr, nullptr);
    sqlite3_stmt* st = nullptr;
    sqlite3_prepare_v2(raw, "SELECT rootpage FROM sqlite_master WHERE name = 'sqlite_autoindex_prefs_1'", -1,
                       &st, nullptr);
    ASSERT_EQ(sqlite3_step(st), SQLITE_ROW);
    const int raiz = sqlite3_column_int(st, 0);
    sqlite3_finalize(st);
    std::vector<int> paginas;
    sqlite3_prepare_v2(raw, "SELECT pageno FROM dbstat WHERE name = 'sqlite_autoindex_prefs_1'", -1, &st,
                       nullptr);
    while (sqlite3_step(st) == SQLITE_ROW) paginas.push_back(sqlite3_column_int(st, 0));
    sqlite3_finalize(st);
    sqlite3_close(raw);
    if (paginas.empty()) paginas.push_back(raiz);
    {
        std::fstream f(file, std::ios::in | std::ios::out | std::ios::binary);
        for (int p : paginas) {
            std::string pagina(4096, '\0');
            f.seekg(static_cast<std::streamoff>(p - 1) * 4096);
            f.read(pagina.data(), 4096);
            const size_t at = pagina.find("credito");
            if (at == std::string::npos) continue;
            f.seekp(static_cast<std::streamoff>(p - 1) * 4096 + static_cast<std::streamoff>(at));
            f.write("credita", 7);
        }
    }
    {
        // The quick check the store used to trust sees nothing wrong.
        sqlite3* q = nullptr;
        sqlite3_open(file.c_str(), &q);
        sqlite3_prepare_v2(q, "PRAGMA quick_check", -1, &st, nullptr);
        ASSERT_EQ(sqlite3_step(st), SQLITE_ROW);
        EXPECT_STREQ(reinterpret_cast<const char*>(sqlite3_column_text(st, 0)), "ok");
        sqlite3_finalize(st);
        sqlite3_close(q);
    }
    restablecerTodo();
    EXPECT_TRUE(Prefs::open(file));
    ASSERT_TRUE(Prefs::movedAside().has_value()) << "a full check finds the index damaged";
    EXPECT_GT(Prefs::recoveredRows(), 300);
    EXPECT_TRUE(Log::contains("saved values were recovered"));
    PerfilJugador::iniciar();
    EXPECT_EQ(perfil.credito, kViejo);
    guardarGeneracion(kViejo + 1);
    EXPECT_TRUE(PerfilJugador::guardadoEnDisco()) << "saves work again on the rebuilt store";
    Prefs::close();
    EXPECT_EQ(generacionAlArrancar(file), kViejo + 1);
}

// The files as a crash or a lost file leaves them: a snapshot of the store while it is open.
struct Instantanea {
    std::string principal, wal;
};
Instantanea tomarConElPerfilAbierto(const fs::path& file, int g) {
    restablecerTodo();
    Prefs::open(file);
    PerfilJugador::iniciar();
    guardarGeneracion(g);
    auto leer = [](const fs::path& p) {
        std::ifstream in(p, std::ios::binary);
        return std::string((std::istreambuf_iterator<char>(in)), {});
    };
    fs::path wal = file;
    wal += "-wal";
    Instantanea s{leer(file), leer(wal)};
    Prefs::close();
    return s;
}

struct CasoArchivo {
    const char* nombre;
    bool conPrincipal; // the main file is there (empty) or gone
};

class ArchivoPerdido : public Guardado, public ::testing::WithParamInterface<CasoArchivo> {};

TEST_P(ArchivoPerdido, AWalWithoutItsMainFileKeepsTheNewestSave) {
    const Instantanea s = tomarConElPerfilAbierto(file, kViejo + 1);
    ASSERT_GT(s.wal.size(), 32u) << "the save must still be in the -wal for this case";
    fs::remove(file);
    if (GetParam().conPrincipal) std::ofstream(file, std::ios::binary);
    fs::path wal = file;
    wal += "-wal";
    std::ofstream(wal, std::ios::binary) << s.wal;
    restablecerTodo();
    EXPECT_TRUE(Prefs::open(file));
    ASSERT_TRUE(Prefs::movedAside().has_value());
    fs::path walAparte = *Prefs::movedAside();
    walAparte += "-wal";
    std::ifstream in(walAparte, std::ios::binary);
    EXPECT_EQ(std::string((std::istreambuf_iterator<char>(in)), {}), s.wal)
        << "the -wal is kept byte for byte";
    Prefs::close();
    EXPECT_EQ(generacionAlArrancar(file), kViejo + 1);
}

INSTANTIATE_TEST_SUITE_P(Guardado, ArchivoPerdido,
                         ::testing::Values(CasoArchivo{"zeroLengthStore", true},
                                           CasoArchivo{"noMainFile", false}),
                         [](const auto& info) { return std::string(info.param.nombre); });

// A -wal whose newest saves the open cannot read (a flipped byte, a garbage header, zeros)
// is kept beside the store as it was found, and that is said once; an intact one, or
// one whose last save a kill cut short, is replayed and leaves nothing behind.
TEST_F(Guardado, ADamagedWalIsKeptAsItWasFound) {
    struct Caso {
        const char* nombre;
        void (*danar)(std::string& wal);
        bool guardado;
    };
    const Caso casos[] = {
        {"intact", [](std::string&) {}, false},
        {"a flipped byte in its last frame", [](std::string& w) { w[w.size() - 100] ^= 0x10; }, true},
        {"a garbage header", [](std::string& w) { w.replace(0, 32, 32, 'G'); }, true},
        {"zeroed", [](std::string& w) { w.assign(w.size(), '\0'); }, true},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        for (const auto& e : fs::directory_iterator(dir.path())) fs::remove_all(e.path());
        perfilViejo(file);
        const Instantanea s = tomarConElPerfilAbierto(file, kViejo + 1);
        ASSERT_GT(s.wal.size(), 32u + 2 * (4096 + 24));
        std::string wal = s.wal;
        c.danar(wal);
        std::ofstream(file, std::ios::binary | std::ios::trunc) << s.principal;
        fs::path w = file;
        w += "-wal";
        std::ofstream(w, std::ios::binary | std::ios::trunc) << wal;
        restablecerTodo();
        Log::startCapture();
        EXPECT_TRUE(Prefs::open(file));
        EXPECT_EQ(Prefs::keptWal().has_value(), c.guardado);
        if (Prefs::keptWal()) {
            std::ifstream in(*Prefs::keptWal(), std::ios::binary);
            EXPECT_EQ(std::string((std::istreambuf_iterator<char>(in)), {}), wal) << "kept byte for byte";
            EXPECT_TRUE(Log::contains("could not be read"));
        }
        Prefs::close();
        int copias = 0;
        for (const auto& e : fs::directory_iterator(dir.path()))
            copias += e.path().filename().string().find("-wal") != std::string::npos;
        EXPECT_EQ(copias, c.guardado ? 1 : 0) << "the kept copy stays after the run, and only it";
        if (!c.guardado) {
            EXPECT_EQ(generacionAlArrancar(file), kViejo + 1);
        }
    }
}

TEST_F(Guardado, TheCopySetAsideIsTheFileAsFound) {
    // A damaged main file beside a valid -wal: closing over it must not fold the -wal in.
    const Instantanea s = tomarConElPerfilAbierto(file, kViejo + 1);
    std::string principal = s.principal;
    ASSERT_GT(principal.size(), 4096u);
    for (size_t at = 4096 + 8; at + 200 < principal.size(); at += 4096)
        principal.replace(at, 200, 200, '\x7f');
    std::ofstream(file, std::ios::binary | std::ios::trunc) << principal;
    fs::path wal = file;
    wal += "-wal";
    std::ofstream(wal, std::ios::binary | std::ios::trunc) << s.wal;
    restablecerTodo();
    Prefs::open(file);
    ASSERT_TRUE(Prefs::movedAside().has_value());
    std::ifstream aparte(*Prefs::movedAside(), std::ios::binary);
    EXPECT_EQ(std::string((std::istreambuf_iterator<char>(aparte)), {}), principal);
    fs::path walAparte = *Prefs::movedAside();
    walAparte += "-wal";
    std::ifstream aparteWal(walAparte, std::ios::binary);
    EXPECT_EQ(std::string((std::istreambuf_iterator<char>(aparteWal)), {}), s.wal);
}

// A small file system of its own, where the test can mount one (it needs root).
class DiscoPequeno : public Guardado {
protected:
    void SetUp() override {
        montaje = dir / "disco";
        fs::create_directories(montaje);
        if (::mount("tmpfs", montaje.c_str(), "tmpfs", 0, "size=1m") != 0)
            GTEST_SKIP() << "cannot mount a small tmpfs here (" << std::strerror(errno)
                         << "); the full and read-only disk cases need root";
        montado = true;
        file = montaje / Prefs::fileName;
        Guardado::SetUp();
    }
    void TearDown() override {
        Guardado::TearDown();
        if (montado) ::umount2(montaje.c_str(), MNT_DETACH);
    }
    void llenar() {
        std::FILE* f = std::fopen((montaje / "relleno").c_str(), "wb");
        const std::string bloque(4096, 'r');
        while (std::fwrite(bloque.data(), 1, bloque.size(), f) == bloque.size() && std::fflush(f) == 0) {
        }
        std::fclose(f);
    }
    fs::path montaje;
    bool montado = false;
};

TEST_F(DiscoPequeno, AFullDiskKeepsTheProfileAndSavesOnceThereIsRoom) {
    llenar();
    restablecerTodo();
    EXPECT_TRUE(Prefs::open(file));
    PerfilJugador::iniciar();
    EXPECT_EQ(perfil.credito, kViejo) << "a full disk still reads";
    // Room for nothing more: a save that changes many rows cannot get through.
    for (registroNivel& n : perfil.MiNivel) n.mejorLogroMinMonedas = 1234567;
    for (int i = 0; i < 4; ++i) guardarGeneracion(kViejo + 1);
    const bool lleno = !PerfilJugador::guardadoEnDisco();
    Prefs::close();
    const int g = generacionAlArrancar(file);
    EXPECT_TRUE(g == kViejo || g == kViejo + 1) << g;
    if (lleno) {
        EXPECT_TRUE(Log::contains("cannot be written now") || Log::contains("did not reach"))
            << "the player is told";
    }
    fs::remove(montaje / "relleno");
    restablecerTodo();
    Prefs::open(file);
    PerfilJugador::iniciar();
    guardarGeneracion(kViejo + 2);
    EXPECT_TRUE(PerfilJugador::guardadoEnDisco());
    Prefs::close();
    EXPECT_EQ(generacionAlArrancar(file), kViejo + 2);
}

// The newest saves in a -wal that cannot be read in place (a read-only disk and no -shm
// beside it) are still the player's: they are read from a copy and played unsaved, never a
// blank profile.
TEST_F(DiscoPequeno, AReadOnlyDiskWithTheNewestSavesInAWalPlaysThem) {
    const Instantanea s = tomarConElPerfilAbierto(file, kViejo + 1);
    ASSERT_GT(s.wal.size(), 32u);
    for (const auto& e : fs::directory_iterator(montaje)) fs::remove(e.path());
    std::ofstream(file, std::ios::binary) << s.principal;
    fs::path wal = file;
    wal += "-wal";
    std::ofstream(wal, std::ios::binary) << s.wal;
    ASSERT_EQ(::mount(nullptr, montaje.c_str(), nullptr, MS_REMOUNT | MS_RDONLY, nullptr), 0)
        << std::strerror(errno);
    restablecerTodo();
    EXPECT_TRUE(Prefs::open(file));
    EXPECT_EQ(Prefs::status(), Prefs::Status::ReadOnly);
    PerfilJugador::iniciar();
    EXPECT_EQ(perfil.credito, kViejo + 1) << "the save in the -wal is played";
    EXPECT_NE(PerfilJugador::avisoDeGuardado(), "") << "and the player is told it is not saved";
    Prefs::close();
    ASSERT_EQ(::mount(nullptr, montaje.c_str(), nullptr, MS_REMOUNT, nullptr), 0) << std::strerror(errno);
    EXPECT_EQ(generacionAlArrancar(file), kViejo + 1) << "and it is still there once the disk can be written";
}

TEST_F(DiscoPequeno, AReadOnlyDiskPlaysTheStoredProfileUnsaved) {
    ASSERT_EQ(::mount(nullptr, montaje.c_str(), nullptr, MS_REMOUNT | MS_RDONLY, nullptr), 0)
        << std::strerror(errno);
    restablecerTodo();
    EXPECT_TRUE(Prefs::open(file));
    EXPECT_EQ(Prefs::status(), Prefs::Status::ReadOnly);
    PerfilJugador::iniciar();
    EXPECT_EQ(perfil.credito, kViejo) << "the stored profile is shown";
    guardarGeneracion(kViejo + 1);
    EXPECT_FALSE(PerfilJugador::guardadoEnDisco());
    EXPECT_FALSE(Prefs::movedAside().has_value());
    Prefs::close();
    ASSERT_EQ(::mount(nullptr, montaje.c_str(), nullptr, MS_REMOUNT, nullptr), 0) << std::strerror(errno);
    EXPECT_EQ(generacionAlArrancar(file), kViejo);
}

} // namespace
