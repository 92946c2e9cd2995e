// The executable as a player or support person uses it.
#include "platform/audio/Mixdown.h"
#include "support.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <array>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <fcntl.h>
#include <fstream>
#include <optional>
#include <spawn.h>
#include <sqlite3.h>
#include <sstream>
#include <sys/wait.h>
#include <thread>

namespace {

TEST(App, FirstHeadlessFrameCreatesTheProfileThatPrefsShows) {
    TempDir dir;
    const std::string d = " --data-dir " + dir.path().string();
    // One frame is enough to create and store the profile, which the separate prefs runs below
    // then read from disk.
    ASSERT_EQ(ejecutar("--headless --frames 1" + d).codigo, 0);
    EXPECT_EQ(ejecutar("prefs get credito" + d).texto, "5000\n");
    EXPECT_EQ(ejecutar("prefs get carro3" + d).texto, "True,True,0,0,0,0,0,0,0,0,1,0,20,\n");

    EXPECT_EQ(ejecutar("prefs set credito int 777" + d).codigo, 0);
    EXPECT_EQ(ejecutar("prefs get credito" + d).texto, "777\n");
    // Neither a fraction nor a number beyond 32 bits is an int. Both are refused with 2, the code
    // for bad arguments.
    EXPECT_EQ(ejecutar("prefs set credito int 1.5" + d).codigo, 2);
    EXPECT_EQ(ejecutar("prefs set credito int 99999999999" + d).codigo, 2);
    EXPECT_EQ(ejecutar("prefs get credito" + d).texto, "777\n") << "a refused set changes nothing";

    const Salida lista = ejecutar("prefs list" + d);
    EXPECT_NE(lista.texto.find("credito\tint\t777\n"), std::string::npos);
    EXPECT_NE(lista.texto.find("porcentajeNivel\tfloat\t0\n"), std::string::npos);

    // The question is answered with "n" through standard input, so the reset is refused with 1 and
    // the value stays. --yes skips the question.
    EXPECT_EQ(ejecutar("prefs reset" + d, "n\n").codigo, 1);
    EXPECT_EQ(ejecutar("prefs get credito" + d).texto, "777\n");
    EXPECT_EQ(ejecutar("prefs reset --yes" + d).codigo, 0);
    // A reset removes the keys and does not write the defaults back, so the read finds no key
    // until the game runs again.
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
    EXPECT_EQ(j["perfil"]["credito"], 5000);
    EXPECT_EQ(j["perfil"]["MiCarro"].size(), 60u);
    EXPECT_EQ(j["perfil"]["MiNivel"].size(), 100u);
    EXPECT_EQ(j["global"]["estado"], "menuInicio");
    EXPECT_EQ(j["precios"]["costoReparar"], 1000);
}

// A dump and a log read after the run say where the player was; the game's own remarks stay
// in the log instead of reaching the terminal as warnings.
TEST(App, DumpNamesTheScreenAndTheLogEveryScreenLoaded) {
    TempDir dir;
    const std::string d = " --data-dir " + dir.path().string();
    const Salida s = ejecutar("--headless --mode 1 --level 10 --frames 30 --dump-state -" + d, "", false);
    const auto j = nlohmann::json::parse(s.texto, nullptr, false);
    ASSERT_FALSE(j.is_discarded()) << s.texto;
    EXPECT_EQ(j["escena"], "carreras400mts");

    const Salida fuera = ejecutar("--headless --level 99" + d);
    EXPECT_EQ(fuera.texto.find("warning"), std::string::npos) << fuera.texto;
    std::ifstream in(dir / "carril.log");
    const std::string log((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    for (const char* linea :
         {"[info] scene: loading 'MenuPrincipal'", "[info] scene: loading 'carreras400mts'",
          "[info] setNivel: no hay nivel 99", "[info] oponente: "})
        EXPECT_NE(log.find(linea), std::string::npos) << linea;
}

TEST(App, CorruptSaveIsReportedAndKept) {
    TempDir dir;
    // A run of 5000 x's has no SQLite header, so the file cannot be opened as a database.
    std::ofstream(dir / "prefs.sqlite3") << std::string(5000, 'x');
    const Salida s = ejecutar("--headless --data-dir " + dir.path().string());
    EXPECT_EQ(s.codigo, 0);
    EXPECT_NE(s.texto.find("a copy is kept as"), std::string::npos) << s.texto;
    // Counts the files whose name starts with the prefix; rfind with position 0 matches at the
    // start alone. Exactly one copy must have been set aside.
    int apartados = 0;
    for (const auto& e : std::filesystem::directory_iterator(dir.path()))
        apartados += e.path().filename().string().rfind("prefs.sqlite3.corrupt-", 0) == 0;
    EXPECT_EQ(apartados, 1);
}

TEST(App, PrefsReadCommandsCreateAndChangeNothing) {
    TempDir dir;
    // Two missing levels: a command that created its folder would leave the outer one behind,
    // which is what the test looks for.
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
        // Directory order is not specified, so the list is sorted before two of them are compared.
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
    for (const Caso& c :
         {Caso{"credito string lots", "int"}, Caso{"nombre int 1", "string"}, Caso{"carro3 int 4", "string"},
          Caso{"ReparacionesRapidas int 2", "float"}, Caso{"parachoques2nivel string x", "int"},
          Caso{"mejora29bloqueado int 0", "string"}, Caso{"MostrarAds int 0", "string"},
          Caso{"c4Manejo int 1", "float"}}) {
        const Salida s = ejecutar(std::string("prefs set ") + c.args + d);
        EXPECT_EQ(s.codigo, 2) << c.args;
        EXPECT_NE(s.texto.find(std::string("as ") + c.propio), std::string::npos)
            << c.args << ": " << s.texto;
    }
    EXPECT_FALSE(std::filesystem::exists(dir / "prefs.sqlite3")) << "a refused set touches nothing";
    EXPECT_EQ(ejecutar("prefs set credito int 12" + d).codigo, 0);
    EXPECT_EQ(ejecutar("prefs set miClave int 12" + d).codigo, 0)
        << "keys the game does not know take any type";
}

TEST(App, PrefsSetFailsWhenTheWriteDidNotReachTheDisk) {
    TempDir dir;
    const std::string d = " --data-dir " + dir.path().string();
    // The first write creates the database, so that there is a file to lock and an old value to
    // compare with.
    ASSERT_EQ(ejecutar("prefs set credito int 12" + d).codigo, 0);
    sqlite3* otro = nullptr;
    ASSERT_EQ(sqlite3_open((dir / "prefs.sqlite3").c_str(), &otro), SQLITE_OK);
    // BEGIN IMMEDIATE takes SQLite's write lock at once and holds it, so the program started next
    // cannot store its value.
    ASSERT_EQ(sqlite3_exec(otro, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr), SQLITE_OK);
    const Salida s = ejecutar("prefs set credito int 13" + d);
    // The lock is released before the last read, which must find the old 12. Exit code 1 sets a
    // failed write apart from a bad argument, which gives 2.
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
    ASSERT_EQ(sqlite3_exec(raw, "UPDATE prefs SET value = CAST(X'73FF' AS TEXT) WHERE key = 'supersonicID'",
                           nullptr, nullptr, nullptr),
              SQLITE_OK);
    sqlite3_close(raw);
    const Salida s = ejecutar("--headless --frames 1 --dump-state -" + d, "", false);
    EXPECT_EQ(s.codigo, 0);
    const auto j = nlohmann::json::parse(s.texto, nullptr, false);
    ASSERT_FALSE(j.is_discarded());
    EXPECT_EQ(j["perfil"]["supersonicID"], "s\xEF\xBF\xBD");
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
    const Salida sinCarpeta = ejecutar("--headless --data-dir ''");
    EXPECT_EQ(sinCarpeta.codigo, 2);
    EXPECT_NE(sinCarpeta.texto.find("--data-dir wants a folder name"), std::string::npos) << sinCarpeta.texto;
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
        return j.is_discarded() ? nlohmann::json() : j["nivelEnCurso"];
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

// POSIX leaves it to the program to declare this variable. It is the list of environment strings,
// ended by a null pointer.
extern char** environ;

namespace {

// A file that does not exist gives an empty string. The loop that waits for the log relies on
// this, since the log may not have been created yet.
std::string leerArchivo(const std::filesystem::path& p) {
    std::ifstream in(p);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

// The game as a process of its own, so a test can signal it.
class Proceso {
public:
    // Starts the program directly, without a shell, so that pid is the game's own and a signal
    // sent to it reaches the game.
    Proceso(const std::vector<std::string>& args, const std::vector<std::string>& entorno, bool sinCtrlC) {
        std::vector<std::string> todo = {CARRIL_BINARY};
        todo.insert(todo.end(), args.begin(), args.end());
        std::vector<char*> argv;
        for (auto& a : todo) argv.push_back(a.data());
        argv.push_back(nullptr);
        // The test's own variables go in front of the inherited ones, because a lookup usually
        // returns the first match when a name occurs twice.
        std::vector<std::string> env(entorno);
        for (char** e = environ; *e; ++e) env.emplace_back(*e);
        std::vector<char*> envp;
        for (auto& e : env) envp.push_back(e.data());
        envp.push_back(nullptr);
        posix_spawn_file_actions_t acciones;
        posix_spawn_file_actions_init(&acciones);
        posix_spawn_file_actions_addopen(&acciones, 1, "/dev/null", O_WRONLY, 0);
        posix_spawn_file_actions_addopen(&acciones, 2, "/dev/null", O_WRONLY, 0);
        // The way a shell starts a background job: Ctrl-C ignored, passed on to the child.
        auto antes = sinCtrlC ? std::signal(SIGINT, SIG_IGN) : SIG_DFL;
        // posix_spawn returns an error number on failure; pid is then -1, which the caller checks
        // before sending a signal. An ignored signal stays ignored in the new program, while a
        // handler would not be carried over.
        if (posix_spawn(&pid, argv[0], &acciones, nullptr, argv.data(), envp.data()) != 0) pid = -1;
        // Put back at once, so that Ctrl-C still stops the test program itself.
        if (sinCtrlC) std::signal(SIGINT, antes);
        posix_spawn_file_actions_destroy(&acciones);
    }
    ~Proceso() {
        // Cleans up when a failed assertion leaves the test early. After a successful wait the
        // number may belong to another process, so it must not be killed again.
        if (pid > 0 && !terminado) {
            kill(pid, SIGKILL);
            waitpid(pid, nullptr, 0);
        }
    }
    // The wait status, or nullopt if it is still running after `segundos`.
    std::optional<int> esperar(double segundos) {
        // Looks 20 times a second: 15 seconds are 300 tries with a pause of 50 ms after each.
        for (int i = 0; i < segundos * 20; ++i) {
            int status = 0;
            // With WNOHANG the call returns 0 while the process is still running. Once it returns
            // pid, the process has been collected and cannot be waited for again.
            if (waitpid(pid, &status, WNOHANG) == pid) {
                terminado = true;
                return status;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
        }
        return std::nullopt;
    }
    pid_t pid = -1;

private:
    bool terminado = false;
};

// One way to end the game: the signal, whether it runs with an offscreen window, and whether it
// starts with Ctrl-C ignored, as a background job does.
struct Senal {
    const char* nombre;
    bool ventana;
    int senal;
    bool sinCtrlC;
};

TEST(App, CtrlCAndTermEndTheGameAtOnceAndKeepTheSave) {
    const Senal casos[] = {
        {"headless, Ctrl-C", false, SIGINT, false},
        {"headless, Ctrl-C in a background job", false, SIGINT, true},
        {"headless, kill", false, SIGTERM, false},
        {"offscreen, Ctrl-C", true, SIGINT, false},
        {"offscreen, kill", true, SIGTERM, false},
    };
    for (const Senal& c : casos) {
        SCOPED_TRACE(c.nombre);
        TempDir dir;
        // A profile saved before, which the signal must leave as it was.
        ASSERT_EQ(ejecutar("--headless --data-dir " + dir.path().string()).codigo, 0);
        // The first run has written a log too. Were it kept, the wait below would find its line
        // and send the signal before the second game is ready.
        std::filesystem::remove(dir / "carril.log");
        // So many frames that the game cannot reach its own end while the test waits; it has to be
        // the signal that stops it.
        std::vector<std::string> args = {"--data-dir", dir.path().string(), "--frames", "100000000"};
        if (c.ventana)
            args.insert(args.end(), {"--scene", "MenuPrincipal", "--window", "64x48", "--screenshot",
                                     (dir / "x.png").string()});
        else
            args.push_back("--headless");
        Proceso p(args, {"SDL_VIDEODRIVER=offscreen"}, c.sinCtrlC);
        ASSERT_GT(p.pid, 0);
        // Running once it has loaded the profile (its window, if any, is up by then).
        for (int i = 0; i < 600 && leerArchivo(dir / "carril.log").find("cargarPerfil") == std::string::npos;
             ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
        // The loop above waits up to 600 times 50 ms, or 30 s. This extra pause lets the game get
        // past loading and into its frames.
        std::this_thread::sleep_for(std::chrono::milliseconds(300));
        kill(p.pid, c.senal);
        const std::optional<int> status = p.esperar(15);
        ASSERT_TRUE(status) << "still running 15 s after the signal";
        // The process must die from the signal itself and not exit with a code, so that whoever
        // started it sees the true cause. This holds even for the case started with SIGINT
        // ignored.
        EXPECT_TRUE(WIFSIGNALED(*status) && WTERMSIG(*status) == c.senal);
        EXPECT_EQ(ejecutar("prefs get credito --data-dir " + dir.path().string()).texto, "5000\n");
    }
}

// One game per data folder: a second start beside a running game says so in one line and
// leaves, so neither saves over the other; the prefs commands still work beside it, and once
// the first game has ended, however it ended, the next one starts.
TEST(App, OneGamePerDataFolder) {
    struct Caso {
        const char* nombre;
        int fin; // how the first game ends
    };
    for (const Caso& c : {Caso{"the first one quits", SIGTERM}, Caso{"the first one is killed", SIGKILL}}) {
        SCOPED_TRACE(c.nombre);
        TempDir dir;
        const std::string d = " --data-dir " + dir.path().string();
        ASSERT_EQ(ejecutar("--headless" + d).codigo, 0);
        std::filesystem::remove(dir / "carril.log");
        Proceso primero({"--data-dir", dir.path().string(), "--frames", "100000000", "--headless"}, {},
                        false);
        ASSERT_GT(primero.pid, 0);
        for (int i = 0; i < 600 && leerArchivo(dir / "carril.log").find("cargarPerfil") == std::string::npos;
             ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(50));

        const Salida segundo = ejecutar("--headless --frames 1" + d);
        EXPECT_EQ(segundo.codigo, 2);
        EXPECT_NE(segundo.texto.find("another Carril is already playing with the saved game in " +
                                     dir.path().string() + " (process " + std::to_string(primero.pid) + ")"),
                  std::string::npos)
            << segundo.texto;
        EXPECT_EQ(std::count(segundo.texto.begin(), segundo.texto.end(), '\n'), 1) << segundo.texto;
        EXPECT_EQ(ejecutar("prefs set credito int 777" + d).codigo, 0) << "the commands work beside a game";
        EXPECT_EQ(ejecutar("prefs get credito" + d).texto, "777\n");

        kill(primero.pid, c.fin);
        ASSERT_TRUE(primero.esperar(15));
        EXPECT_EQ(ejecutar("--headless --frames 1" + d).codigo, 0) << "the folder is free again";
    }
}

// A delivery's contract is paid for good when it starts: neither leaving the game during
// the delivery nor killing it gives the cost back.
TEST(App, ADeliveryLeftOrKilledKeepsItsCostPaid) {
    for (const bool matar : {false, true}) {
        SCOPED_TRACE(matar ? "killed" : "quit");
        TempDir dir;
        const std::string d = " --data-dir " + dir.path().string();
        ASSERT_EQ(ejecutar("--headless" + d).codigo, 0);
        ASSERT_EQ(ejecutar("prefs set carro3 string True,False,0,0,0,0,0,0,0,0,1,0,20," + d).codigo, 0);
        if (matar) {
            std::filesystem::remove(dir / "carril.log");
            // Tiny frames, so the delivery is still on its first metres when it is killed: a
            // crash there would pay its metres and hide what this looks for.
            Proceso p({"--data-dir", dir.path().string(), "--frames", "100000000", "--frame-time", "0.0001",
                       "--headless", "--scene", "transCiudad", "--mode", "1"},
                      {}, false);
            ASSERT_GT(p.pid, 0);
            for (int i = 0;
                 i < 600 && leerArchivo(dir / "carril.log").find("cargarPerfil") == std::string::npos; ++i)
                std::this_thread::sleep_for(std::chrono::milliseconds(50));
            std::this_thread::sleep_for(std::chrono::milliseconds(500));
            kill(p.pid, SIGKILL);
            ASSERT_TRUE(p.esperar(15));
        } else {
            ASSERT_EQ(ejecutar("--headless --scene transCiudad --mode 1 --frames 30" + d).codigo, 0);
        }
        // The small contract of a new profile's first cargo costs 378.
        EXPECT_EQ(ejecutar("prefs get credito" + d).texto, "4622\n");
    }
}

TEST(App, LevelAloneStartsTheRaceOfItsOwnScreen) {
    TempDir dir;
    const std::string d = " --data-dir " + dir.path().string();
    // The story level 5 with no --scene: its race starts and ends.
    const Salida s =
        ejecutar("--headless --max-seconds 600 --mode 1 --level 5 --autoplay --seed 1" + d, "", false);
    EXPECT_EQ(s.codigo, 0);
    EXPECT_TRUE(s.texto.rfind("race: ending=finish", 0) == 0 || s.texto.rfind("race: ending=crash", 0) == 0)
        << s.texto;
    // The arcade zone 81: two seconds in, the car is on its way.
    const Salida zona = ejecutar("--headless --mode 2 --level 81 --frames 120 --dump-state -" + d, "", false);
    const auto j = nlohmann::json::parse(zona.texto, nullptr, false);
    ASSERT_FALSE(j.is_discarded()) << zona.texto;
    EXPECT_GT(j["carrera"]["recorrido"].get<float>(), 10.0f);
    // Level 10 alone opens its own screen, the drag race.
    const Salida arrastre = ejecutar("--headless --mode 1 --level 10 --autoplay --seed 1" + d, "", false);
    EXPECT_EQ(arrastre.codigo, 0);
    EXPECT_NE(arrastre.texto.find("drag: result="), std::string::npos) << arrastre.texto;
}

TEST(App, TheDragRaceNamesItsOpponentInTheLogNotOnTheTerminal) {
    TempDir dir;
    const Salida s =
        ejecutar("--headless --mode 1 --level 10 --autoplay --seed 1 --data-dir " + dir.path().string());
    EXPECT_EQ(s.codigo, 0);
    EXPECT_EQ(s.texto.find("oponente"), std::string::npos) << s.texto;
    std::ifstream log(dir.path() / "carril.log");
    const std::string texto((std::istreambuf_iterator<char>(log)), std::istreambuf_iterator<char>());
    EXPECT_NE(texto.find("oponente: "), std::string::npos);
}

TEST(App, RaceSummaryComesWhenTheRaceEndsInEveryBackend) {
    TempDir dir;
    const std::string d = " --data-dir " + dir.path().string();
    // Keeps just the lines that start with "race: ", so other output does not count and a summary
    // printed twice is noticed.
    auto resumenes = [](const std::string& texto) {
        std::vector<std::string> out;
        std::istringstream in(texto);
        for (std::string l; std::getline(in, l);)
            if (l.rfind("race: ", 0) == 0) out.push_back(l);
        return out;
    };
    // Fewer frames than the race: the summary of where it stands.
    std::vector<std::string> r =
        resumenes(ejecutar("--headless --level 0 --mode 1 --autoplay --seed 1 --frames 30" + d).texto);
    ASSERT_EQ(r.size(), 1u);
    EXPECT_NE(r[0].find("ending=none"), std::string::npos) << r[0];
    // More frames than the race: its summary at its end, and the frames after it still run.
    const auto estado = dir / "estado.json";
    // 4500 frames are 75 seconds at 60 a second, longer than this race takes, so the run goes on
    // after the finish line.
    r = resumenes(ejecutar("--headless --level 0 --mode 1 --autoplay --seed 1 --frames 4500 --dump-state " +
                           estado.string() + d)
                      .texto);
    ASSERT_EQ(r.size(), 1u);
    EXPECT_NE(r[0].find("ending=finish"), std::string::npos) << r[0];
    // The state is written when the run ends, so a readable file shows that the game went on to
    // its normal end after the summary.
    std::ifstream in(estado);
    EXPECT_FALSE(nlohmann::json::parse(in, nullptr, false).is_discarded());
    // Offscreen, a picture after a number of frames: the summary too.
    const Salida ventana =
        ejecutar("--window 160x90 --level 0 --mode 1 --seed 1 --autoplay --frames 40 --screenshot " +
                     (dir / "x.png").string() + d,
                 "", true, "SDL_VIDEODRIVER=offscreen ");
    EXPECT_EQ(ventana.codigo, 0) << ventana.texto;
    r = resumenes(ventana.texto);
    ASSERT_EQ(r.size(), 1u) << ventana.texto;
    EXPECT_NE(r[0].find("ending=none"), std::string::npos);
    EXPECT_TRUE(std::filesystem::exists(dir / "x.png"));
}

// A seed and an input script replay a race exactly, across builds too: these lines are the
// game's own results, so a change that moves one has changed what races do.
TEST(App, ScriptedRacesGiveTheirPinnedSummaries) {
    TempDir dir;
    const auto guion = dir / "guion.txt";
    std::ofstream(guion)
        << "# seed 1\n# level 0\n# mode 1\n2 lane left\n5 lane right\n9 lane right\n14 lane left\n";
    const struct {
        std::string args, resumen;
    } casos[] = {
        {"--level 0 --mode 1 --autoplay --seed 1", "race: ending=finish time=62.95s distance=800.0m "
                                                   "touches=0 power-ups=0 coins=2 points=1629 credits=+149"},
        {"--level 0 --mode 1 --seed 1 --input " + guion.string(),
         "race: ending=crash time=41.83s distance=467.2m touches=2 power-ups=0 coins=0 points=985 "
         "credits=+134"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.args);
        TempDir datos;
        const Salida s = ejecutar("--headless " + c.args + " --data-dir " + datos.path().string());
        ASSERT_EQ(s.codigo, 0) << s.texto;
        EXPECT_NE(s.texto.find(c.resumen + "\n"), std::string::npos) << s.texto;
    }
}

// The menus answer the keyboard alone: Tab finds the main button and Enter presses it, while a
// running race keeps Tab, Enter and Space from its on-screen buttons (the race goes exactly as
// it goes with no keys at all).
TEST(App, MenusAnswerTheKeyboardAndARunningRaceKeepsItsKeys) {
    TempDir dir;
    const auto correr = [&](const std::string& args, const std::string& teclas) {
        TempDir datos;
        const auto guion = dir / "teclas.txt", estado = dir / "estado.json";
        std::ofstream(guion) << teclas;
        const Salida s = ejecutar("--headless " + args + " --input " + guion.string() + " --dump-state " +
                                  estado.string() + " --data-dir " + datos.path().string());
        EXPECT_EQ(s.codigo, 0) << s.texto;
        std::ifstream in(estado);
        return std::pair{nlohmann::json::parse(in, nullptr, false), s.texto};
    };
    const auto [menu, salidaMenu] =
        correr("--scene MenuPrincipal --frames 120", "0.5 key Tab\n0.8 key Enter\n");
    EXPECT_EQ(menu["escena"], "menuModoJuego") << salidaMenu;

    const std::string carrera = "--level 0 --mode 1 --seed 1 --frames 300";
    const auto [conTeclas, resumenConTeclas] =
        correr(carrera, "1.0 key Tab\n1.3 key Enter\n1.6 key Tab\n1.8 key Space\n2.0 key Enter\n");
    const auto [sinTeclas, resumenSinTeclas] = correr(carrera, "");
    EXPECT_EQ(conTeclas["perfil"]["juegoActivo"], true);
    EXPECT_EQ(resumenConTeclas, resumenSinTeclas);
    // The race's own block: the profile's dates follow the clock.
    EXPECT_EQ(conTeclas["carrera"], sinTeclas["carrera"]) << "the keys reached the race's buttons";
}

// What the speakers would play, written as a file: the same for the same run, in the headless
// runner and in an offscreen window alike, and never changing the race.
TEST(App, SoundOutWritesTheSameMixForTheSameRunInEveryBackend) {
    TempDir dir;
    const std::string carrera = "--level 0 --mode 1 --autoplay --seed 1 --frames 600";
    auto correr = [&](const std::string& antes, const std::string& modo, const std::string& wav,
                      const std::string& datos) {
        return ejecutar(modo + " " + carrera + " --sound-out " + (dir / wav).string() + " --data-dir " +
                            (dir / datos).string(),
                        "", false, antes);
    };
    auto leer = [&](const std::string& wav) {
        std::ifstream in(dir / wav, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    };
    const Salida sinSonido =
        ejecutar("--headless " + carrera + " --data-dir " + (dir / "c").string(), "", false);
    const Salida a = correr("", "--headless", "a.wav", "a");
    const Salida b = correr("", "--headless", "b.wav", "b");
    const Salida v = correr("SDL_VIDEODRIVER=offscreen ", "--window 160x90", "v.wav", "v");
    ASSERT_EQ(a.codigo, 0) << a.texto;
    ASSERT_EQ(v.codigo, 0) << v.texto;
    EXPECT_EQ(a.texto, sinSonido.texto) << "the race summary does not hear the sound";
    EXPECT_EQ(v.texto, sinSonido.texto);
    const std::string wa = leer("a.wav");
    // About 10 s of 44.1 kHz stereo 16-bit (the frames and the screen's first), after the
    // 44-byte header.
    EXPECT_NEAR(static_cast<double>(wa.size() - 44) / (44100 * 4), 10.0, 0.05);
    EXPECT_EQ((wa.size() - 44) % 4, 0u);
    EXPECT_EQ(wa.substr(0, 4), "RIFF");
    EXPECT_EQ(wa, leer("b.wav")) << "a second run (music rendered afresh) gives the same file";
    EXPECT_EQ(wa, leer("v.wav")) << "the window's fixed frames mix the same";
    std::vector<float> s;
    int rate = 0, canales = 0;
    ASSERT_TRUE(readWav(dir / "a.wav", s, rate, canales));
    double e = 0;
    for (float x : s) e += static_cast<double>(x) * x;
    EXPECT_GT(std::sqrt(e / static_cast<double>(s.size())), 0.01) << "it is not silent";
    EXPECT_NE(ejecutar("--headless --frames 1 --sound-out x.mp3").codigo, 0);
}

TEST(App, DiagnosticsGoToTheLogFileAndWarningsToTheTerminal) {
    TempDir dir;
    const std::string d = " --data-dir " + dir.path().string();
    const std::string carrera = "--headless --level 0 --mode 1 --seed 1 --frames 60";
    const Salida s = ejecutar(carrera + d);
    EXPECT_EQ(s.codigo, 0);
    // Standard error is captured as well, so the empty text covers both outputs.
    EXPECT_EQ(s.texto, "") << "a plain run prints no diagnostics";
    const std::string log = leerArchivo(dir / "carril.log");
    for (const char* linea :
         {"[debug] race: Busco: (101)", "[debug] race: Id: 101", "[debug] race: busque menu resuktado",
          "[debug] race: setCarril: carril fuera de rango -1"})
        EXPECT_NE(log.find(linea), std::string::npos) << linea << " in\n" << log;
    // The two outputs use different forms: "[debug] race:" in the file and "debug: race:" on the
    // terminal. The search text has to follow the one it is meant for.
    EXPECT_NE(ejecutar(carrera + " --verbose" + d).texto.find("debug: race: Busco: (101)"),
              std::string::npos);
    // A warning still reaches the terminal, and the file as well.
    std::ofstream(dir / "prefs.sqlite3", std::ios::trunc) << std::string(5000, 'x');
    // The save has just been overwritten with x's, which makes the next start give a real warning
    // without --verbose.
    EXPECT_NE(ejecutar("--headless" + d).texto.find("warning: prefs:"), std::string::npos);
    EXPECT_NE(leerArchivo(dir / "carril.log").find("[warning] prefs:"), std::string::npos);
}

TEST(App, MissingDataFolderIsCreatedAndSaidOnce) {
    TempDir dir;
    const auto hondo = dir / "a" / "b" / "c";
    const std::string d = " --data-dir " + hondo.string();
    const Salida primera = ejecutar("--headless" + d);
    EXPECT_EQ(primera.codigo, 0);
    // The whole output is compared, so any further line would fail the test. The second run finds
    // the folder in place and must print nothing.
    EXPECT_EQ(primera.texto, "carril: created the data folder " + hondo.string() + "\n");
    EXPECT_TRUE(std::filesystem::exists(hondo / "prefs.sqlite3"));
    EXPECT_EQ(ejecutar("--headless" + d).texto, "");
}

TEST(App, CommandLineMistakesGetMessagesAPersonCanRead) {
    TempDir dir;
    const std::string d = " --data-dir " + dir.path().string();
    struct Caso {
        std::string args;
        std::string dice;
    };
    const Caso casos[] = {
        {"--headless --frames abc", "--frames: 'abc' is not a number of frames"},
        {"--headless --frames 1.5", "--frames: '1.5' is not a number of frames"},
        {"--headless --max-seconds abc", "--max-seconds: 'abc' is not a number of seconds"},
        {"--headless --frame-time nan", "--frame-time: 'nan' is not a number of seconds from 0.0001 to 1"},
        {"--headless --frame-time 0", "--frame-time: '0' is not a number of seconds"},
        {"--headless --seed 18446744073709551616", "--seed: '18446744073709551616' is not a seed"},
        {"--headless --seed -1", "--seed: '-1' is not a seed"},
        {"--headless --autoplay --input /dev/zero", "--input /dev/zero: the file is larger than 16 MB"},
        {"--screenshot shot.jpg", "give a file name ending in .png (not 'shot.jpg')"},
        {"--screenshot shot", "give a file name ending in .png"},
        {"prefs frob",
         "carril prefs: there is no command 'frob'. Use list, get KEY, set KEY TYPE VALUE or reset"},
        {"prefs", "carril prefs: which command?"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.args);
        const Salida s = ejecutar(c.args + d);
        EXPECT_EQ(s.codigo, 2);
        EXPECT_NE(s.texto.find(c.dice), std::string::npos) << s.texto;
        EXPECT_LT(s.texto.size(), 200u) << s.texto;
    }
    EXPECT_FALSE(std::filesystem::exists(dir / "shot.jpg"));
    EXPECT_FALSE(std::filesystem::exists(dir / "prefs.sqlite3"));
}

// An input script plays on from screen to screen: main menu, mode menu, then the garage's
// Play on a car for sale, which asks for the purchase message.
TEST(App, InputScriptTapsThroughTheMenusAcrossScreens) {
    TempDir dir;
    const auto guion = dir / "guion.txt";
    std::ofstream(guion) << "0.2 tap ButtonJugar\n0.5 tap ButtonHistoria\n0.9 tap ButtonJugar\n";
    const auto volcado = dir / "estado.json";
    const Salida s = ejecutar("--headless --scene MenuPrincipal --frames 90 --input " + guion.string() +
                              " --data-dir " + dir.path().string() + " --dump-state " + volcado.string());
    ASSERT_EQ(s.codigo, 0) << s.texto;
    std::ifstream f(volcado);
    const auto j = nlohmann::json::parse(f, nullptr, false);
    ASSERT_FALSE(j.is_discarded());
    EXPECT_EQ(j["global"]["modoJuego"], 1);
    EXPECT_EQ(j["garaje"]["mensajeCompra"], 2);
}

TEST(App, InputRefusesATimeThatIsNotANumberNamingTheLine) {
    TempDir dir;
    // Common number parsers accept nan and inf, so these have to be refused explicitly. -1 lies
    // before the start, and 1e99 is a valid number but no usable time.
    for (const char* t : {"nan", "inf", "-inf", "-1", "1e99"}) {
        SCOPED_TRACE(t);
        const auto guion = dir / "guion.txt";
        std::ofstream(guion) << "0.5 lane left\n# then\n" << t << " lane right\n";
        const Salida s = ejecutar("--headless --level 0 --mode 1 --input " + guion.string() + " --data-dir " +
                                  dir.path().string());
        EXPECT_EQ(s.codigo, 2);
        EXPECT_NE(s.texto.find("line 3: '" + std::string(t) + "' is not a time in seconds"),
                  std::string::npos)
            << s.texto;
    }
}

} // namespace
