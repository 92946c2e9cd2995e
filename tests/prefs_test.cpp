#include "support.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include "estado/Perfil.h"
#include <csignal>
#include <fstream>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace {

// Gives each test a new game with its own directory. Tests that need another file or a damaged one
// close the store and open it again themselves.
class Store : public ::testing::Test {
protected:
    FreshGame game;
};

TEST_F(Store, TypedValuesWithDefaultsAndMismatches) {
    Prefs::setString("s", "héllo");
    Prefs::setInt("i", -42);
    Prefs::setFloat("f", 0.1f);
    EXPECT_EQ(Prefs::getString("s"), "héllo");
    EXPECT_EQ(Prefs::getInt("i"), -42);
    // The comparison is exact on purpose: a float must come back unchanged, even one like 0.1 that
    // has no exact binary form.
    EXPECT_EQ(Prefs::getFloat("f"), 0.1f);
    EXPECT_EQ(Prefs::getInt("s", 7), 7) << "a value of another type reads as the default";
    EXPECT_EQ(Prefs::getString("i", "d"), "d");
    EXPECT_EQ(Prefs::getFloat("i", 2.5f), 2.5f);
    EXPECT_EQ(Prefs::getString("missing"), "");
    EXPECT_EQ(Prefs::getInt("missing"), 0);
    EXPECT_TRUE(Prefs::hasKey("f"));
    EXPECT_FALSE(Prefs::hasKey("missing"));
    Prefs::setInt("s", 3);
    EXPECT_EQ(Prefs::getInt("s"), 3) << "a key changes type when written with another";
    Prefs::deleteAll();
    EXPECT_FALSE(Prefs::hasKey("i"));
}

TEST_F(Store, KeysAreDataNotSql) {
    // Pasted into a statement, this key would end the string and drop the table. Reading the
    // second key back shows that the table is still there.
    const std::string nasty = "x'); DROP TABLE prefs; --";
    Prefs::setString(nasty, "v");
    Prefs::setInt("other", 1);
    EXPECT_EQ(Prefs::getString(nasty), "v");
    EXPECT_EQ(Prefs::getInt("other"), 1);
}

TEST_F(Store, SchemaIsExactlyTheOneOtherToolsRead) {
    Prefs::setInt("a", 1);
    sqlite3_stmt* st = nullptr;
    // SQLite keeps the text of the CREATE statement as it was written, so a change in spacing
    // alone makes the comparison below fail.
    ASSERT_EQ(sqlite3_prepare_v2(Prefs::database(), "SELECT sql FROM sqlite_master WHERE name = 'prefs'", -1,
                                 &st, nullptr),
              SQLITE_OK);
    ASSERT_EQ(sqlite3_step(st), SQLITE_ROW);
    EXPECT_STREQ(reinterpret_cast<const char*>(sqlite3_column_text(st, 0)),
                 "CREATE TABLE prefs(key TEXT PRIMARY KEY NOT NULL, type TEXT NOT NULL CHECK(type IN "
                 "('string','int','float')), value NOT NULL)");
    // An unfinished statement would keep SQLite from closing the connection.
    sqlite3_finalize(st);
}

TEST_F(Store, UncommittedTransactionLeavesThePreviousValues) {
    Prefs::setInt("credito", 1);
    {
        // The scope ends without a commit, so the destructor must undo both the changed key and
        // the new one.
        Prefs::Transaction t;
        Prefs::setInt("credito", 2);
        Prefs::setInt("nuevo", 3);
    }
    EXPECT_EQ(Prefs::getInt("credito"), 1);
    EXPECT_FALSE(Prefs::hasKey("nuevo"));
}

// The start writes the log's first frame while the window opens: it must change no value, leave
// no lock behind for the game's own saves or another program's, and give way to a writer.
TEST_F(Store, StartingTheLogChangesNothingAndHoldsNoLock) {
    const std::filesystem::path archivo = Prefs::path();
    Prefs::setInt("credito", 5);
    Prefs::setString("nombre", "Ana");
    Prefs::startLog();
    EXPECT_EQ(Prefs::getInt("credito"), 5);
    EXPECT_EQ(Prefs::getString("nombre"), "Ana");
    sqlite3* otra = nullptr;
    ASSERT_EQ(sqlite3_open(archivo.c_str(), &otra), SQLITE_OK);
    EXPECT_EQ(sqlite3_exec(otra, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr), SQLITE_OK)
        << "the log's start left the write lock taken";
    Prefs::startLog();
    EXPECT_EQ(
        sqlite3_exec(otra, "UPDATE prefs SET value = 9 WHERE key = 'credito'", nullptr, nullptr, nullptr),
        SQLITE_OK);
    EXPECT_EQ(sqlite3_exec(otra, "COMMIT", nullptr, nullptr, nullptr), SQLITE_OK);
    sqlite3_close(otra);
    EXPECT_EQ(Prefs::getInt("credito"), 9) << "another program's save is read after a start that gave way";
    EXPECT_TRUE(Prefs::setInt("credito", 6));
    Prefs::open(archivo);
    EXPECT_EQ(Prefs::getInt("credito"), 6);
    EXPECT_EQ(Prefs::getString("nombre"), "Ana");
    sqlite3_stmt* st = nullptr;
    ASSERT_EQ(sqlite3_prepare_v2(Prefs::database(), "PRAGMA user_version", -1, &st, nullptr), SQLITE_OK);
    ASSERT_EQ(sqlite3_step(st), SQLITE_ROW);
    EXPECT_EQ(sqlite3_column_int(st, 0), 0);
    sqlite3_finalize(st);
}

TEST_F(Store, CorruptFileIsMovedAsideAndAFreshProfileStarts) {
    Prefs::close();
    const auto file = game.dir / Prefs::fileName;
    // The text lacks the SQLite file header, so the file cannot be read as a database at all.
    const std::string junk(8192, 'Z');
    // The temporary stream is closed at the end of this statement, so the bytes are on file before
    // the store opens it.
    std::ofstream(file, std::ios::binary) << junk;
    Log::startCapture();
    EXPECT_TRUE(Prefs::open(file));
    ASSERT_TRUE(Prefs::movedAside().has_value());
    EXPECT_NE(Prefs::movedAside()->filename().string().find("prefs.sqlite3.corrupt-"), std::string::npos);
    std::ifstream aside(*Prefs::movedAside(), std::ios::binary);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(aside), {}), junk)
        << "the damaged file is kept intact";
    EXPECT_EQ(Log::captured().size(), 1u);

    // The replacement store is empty, so the profile starts from its defaults, with 5000 credits.
    PerfilJugador::iniciar();
    EXPECT_EQ(Prefs::getInt("credito"), 5000);
}

std::string contenido(const std::filesystem::path& p) {
    std::ifstream in(p, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// A table whose definition is not the store's (its rows may all pass) is damage: it is set
// aside exactly as it was found, before the open changes a byte of it, and what its rows
// hold is recovered into a store that saves again.
TEST_F(Store, ATableOfAnotherDefinitionIsDamageSetAsideAsFound) {
    struct Caso {
        const char* nombre;
        const char* tabla;
        const char* filas;
        const char* journal;
    };
    const Caso casos[] = {
        {"other types, no rows",
         "CREATE TABLE prefs(key TEXT PRIMARY KEY NOT NULL, type TEXT NOT NULL CHECK(type IN "
         "('string','in2','floqt')), value NOT NULL)",
         "", "DELETE"},
        {"other types, with rows",
         "CREATE TABLE prefs(key TEXT PRIMARY KEY NOT NULL, type TEXT NOT NULL CHECK(type IN "
         "('string','in2','floqt')), value NOT NULL)",
         "INSERT INTO prefs VALUES('nombre', 'string', 'jugador')", "DELETE"},
        {"no check at all, in WAL",
         "CREATE TABLE prefs(key TEXT PRIMARY KEY NOT NULL, type TEXT NOT NULL, value NOT NULL)",
         "INSERT INTO prefs VALUES('nombre', 'string', 'jugador')", "WAL"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        Prefs::close();
        TempDir dir;
        const auto file = dir / Prefs::fileName;
        sqlite3* raw = nullptr;
        ASSERT_EQ(sqlite3_open(file.c_str(), &raw), SQLITE_OK);
        const std::string journal = std::string("PRAGMA journal_mode=") + c.journal;
        sqlite3_exec(raw, journal.c_str(), nullptr, nullptr, nullptr);
        ASSERT_EQ(sqlite3_exec(raw, c.tabla, nullptr, nullptr, nullptr), SQLITE_OK);
        ASSERT_EQ(sqlite3_exec(raw, c.filas, nullptr, nullptr, nullptr), SQLITE_OK);
        sqlite3_close(raw);
        const std::string hallado = contenido(file);

        Log::startCapture();
        EXPECT_TRUE(Prefs::open(file));
        ASSERT_TRUE(Prefs::movedAside().has_value());
        EXPECT_EQ(contenido(*Prefs::movedAside()), hallado) << "the copy is the file as found, byte for byte";
        EXPECT_TRUE(Log::contains("unexpected prefs table definition"));
        EXPECT_EQ(Prefs::hasKey("nombre"), std::string(c.filas).size() > 0) << "its rows are recovered";
        EXPECT_TRUE(Prefs::setInt("credito", 4321)) << "saves work again";
        Prefs::close();
        Prefs::open(file);
        EXPECT_EQ(Prefs::getInt("credito"), 4321);
        EXPECT_FALSE(Prefs::movedAside().has_value()) << "the rebuilt store is sound";
        Prefs::close();
    }
}

// A salvage that lost lock rows writes them as a new profile has them: damage never unlocks
// a skill, a bumper or a rim. An ordinary load still reads a missing lock row as unlocked.
TEST_F(Store, ASalvageWritesTheLockRowsItLostAsLocked) {
    Prefs::close();
    const auto file = game.dir / "damaged" / Prefs::fileName;
    std::filesystem::create_directories(file.parent_path());
    sqlite3* raw = nullptr;
    ASSERT_EQ(sqlite3_open(file.c_str(), &raw), SQLITE_OK);
    // A definition that is not the store's makes it damage; the rows it holds are what survived.
    ASSERT_EQ(
        sqlite3_exec(raw,
                     "CREATE TABLE prefs(key TEXT PRIMARY KEY NOT NULL, type TEXT NOT NULL, value NOT NULL);"
                     "INSERT INTO prefs VALUES('nombre', 'string', 'jugador');"
                     "INSERT INTO prefs VALUES('credito', 'int', 100);"
                     "INSERT INTO prefs VALUES('mejora3bloqueado', 'string', 'False');",
                     nullptr, nullptr, nullptr),
        SQLITE_OK);
    sqlite3_close(raw);
    Log::startCapture();
    ASSERT_TRUE(Prefs::open(file));
    ASSERT_TRUE(Prefs::movedAside().has_value());
    EXPECT_EQ(Prefs::recoveredRows(), 3);
    EXPECT_EQ(Prefs::fallbackRows(), 9 + 6 + 12 + 20 + 30 + 30 - 1);
    EXPECT_TRUE(Log::contains(std::to_string(Prefs::fallbackRows()) +
                              " lost ones written as a new profile has them"));
    struct Fila {
        const char* clave;
        const char* valor;
    };
    for (const Fila& f : {Fila{"mejora3bloqueado", "False"}, Fila{"mejora4bloqueado", "True"},
                          Fila{"parachoques5bloqueado", "True"}, Fila{"rin7bloqueado", "True"},
                          Fila{"color0bloqueado", "False"}, Fila{"rin0bloqueado", "False"}}) {
        EXPECT_EQ(Prefs::getString(f.clave), f.valor) << f.clave;
    }
    PerfilJugador::iniciar();
    EXPECT_FALSE(perfil.mejoraPerfil[3].bloqueado);
    EXPECT_TRUE(perfil.mejoraPerfil[4].bloqueado);
    EXPECT_EQ(perfil.credito, 100);

    // An ordinary load: the row is simply not there.
    Prefs::deleteKey("mejora6bloqueado");
    Prefs::close();
    restablecerTodo();
    Prefs::open(file);
    PerfilJugador::iniciar();
    EXPECT_FALSE(perfil.mejoraPerfil[6].bloqueado);
}

// Unlike the test with plain junk, the file here still begins as a valid database, so the damage
// has to be found in its later pages.
TEST_F(Store, DamagedPagesAreDetectedOnOpen) {
    PerfilJugador::iniciar();
    Prefs::close();
    const auto file = game.dir / Prefs::fileName;
    sqlite3* raw = nullptr;
    ASSERT_EQ(sqlite3_open(file.c_str(), &raw), SQLITE_OK);
    // Moves whatever is still in the write-ahead log into the main file and empties the log, so
    // that intact copies there cannot hide the damage.
    sqlite3_exec(raw, "PRAGMA wal_checkpoint(TRUNCATE)", nullptr, nullptr, nullptr);
    sqlite3_close(raw);
    {
        // Scribble over the page headers of every page but the first.
        std::fstream f(file, std::ios::in | std::ios::out | std::ios::binary);
        const auto size = std::filesystem::file_size(file);
        const std::string scribble(200, '\x7f');
        // Steps through whole 4096-byte pages and overwrites bytes 8 to 207 of each. A file of
        // 12288 bytes is damaged in the pages at 4096 and 8192.
        for (std::uintmax_t page = 4096; page + 4096 <= size; page += 4096) {
            f.seekp(static_cast<std::streamoff>(page + 8));
            f.write(scribble.data(), static_cast<std::streamsize>(scribble.size()));
        }
    }
    EXPECT_TRUE(Prefs::open(file));
    EXPECT_TRUE(Prefs::movedAside().has_value());
    // The key written by the earlier profile is gone, which shows that a new store was started.
    EXPECT_FALSE(Prefs::hasKey("nombre"));
}

TEST_F(Store, UnusableLocationFallsBackToMemoryWithoutCrashing) {
    Prefs::close();
    // An ordinary file stands where the path needs a directory, so the database below it cannot be
    // created.
    const auto blocker = game.dir / "not-a-dir";
    std::ofstream(blocker) << "x";
    EXPECT_FALSE(Prefs::open(blocker / "prefs.sqlite3"));
    EXPECT_TRUE(Log::contains("without saving"));
    Prefs::setInt("credito", 9);
    EXPECT_EQ(Prefs::getInt("credito"), 9);
}

// Profiles are written in generations: generation g has g credits and every car has driven
// g km, so a load that mixes two saves shows up as a car whose km differ from the credits.
void guardarGeneracion(int g) {
    perfil.credito = g;
    for (registroCarro& c : perfil.MiCarro) c.kilometraje = static_cast<float>(g);
    for (registroNivel& n : perfil.MiNivel) n.puntosMaximo = g;
    PerfilJugador::guardarPerfil();
}

TEST(Crash, KilledWhileSavingLeavesTheOldOrTheNewProfile) {
    TempDir dir;
    const auto file = dir / Prefs::fileName;
    restablecerTodo();
    Log::startCapture();
    Prefs::open(file);
    PerfilJugador::crearPerfil();
    // How long one save takes on this machine and build, so the kills land among the saves
    // whether the build is sanitized, the machine loaded or not.
    const auto t0 = std::chrono::steady_clock::now();
    guardarGeneracion(1);
    const auto unaVez =
        std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::steady_clock::now() - t0);
    Prefs::close();
    const int esperaMaxima = static_cast<int>(std::min<long long>(unaVez.count() * 8 + 5000, 4000000));

    std::mt19937 rng(12345);
    int ultima = 1;
    for (int ronda = 0; ronda < 40; ++ronda) {
        int listo[2];
        ASSERT_EQ(pipe(listo), 0);
        const pid_t hijo = fork();
        ASSERT_GE(hijo, 0);
        if (hijo == 0) {
            Log::setEcho(false);
            Prefs::open(file);
            PerfilJugador::crearPerfil();
            // Tell the parent the writer is up, so the kill lands among the saves and not
            // during start-up, however slow this build is.
            if (write(listo[1], "x", 1) != 1) _exit(1);
            for (int g = ultima + 1;; ++g) guardarGeneracion(g);
        }
        close(listo[1]);
        char byte;
        ASSERT_EQ(read(listo[0], &byte, 1), 1);
        close(listo[0]);
        std::this_thread::sleep_for(
            std::chrono::microseconds(std::uniform_int_distribution<int>(0, esperaMaxima)(rng)));
        kill(hijo, SIGKILL);
        int status = 0;
        waitpid(hijo, &status, 0);
        // Killed by us is the only way the writer may end; anything else is its own failure.
        ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL)
            << "the writer ended on its own, status " << status;

        restablecerTodo();
        Log::startCapture();
        ASSERT_TRUE(Prefs::open(file));
        EXPECT_FALSE(Prefs::movedAside().has_value()) << "a killed writer must not damage the file";
        PerfilJugador::iniciar();
        const int g = perfil.credito;
        EXPECT_GE(g, ultima) << "a committed save was lost";
        for (const registroCarro& c : perfil.MiCarro) ASSERT_EQ(c.kilometraje, static_cast<float>(g));
        for (const registroNivel& n : perfil.MiNivel) ASSERT_EQ(n.puntosMaximo, g);
        EXPECT_FALSE(Log::contains("prefs:"));
        ultima = g;
        Prefs::close();
    }
    EXPECT_GT(ultima, 1) << "the writer never got a save through; the test proved nothing";
    restablecerTodo();
    Log::stopCapture();
}

} // namespace
