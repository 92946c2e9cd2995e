#include "estado/Bloque.h"
#include "platform/services/Analytics.h"
#include "support.h"

#include <gtest/gtest.h>

#include <functional>

#include <climits>
#include <cmath>
#include <nlohmann/json.hpp>
#include <set>
#include <sqlite3.h>
#include <type_traits>

#include "estado/Global.h"
#include "estado/NivelEnCurso.h"
#include "estado/Perfil.h"
#include "estado/Textos.h"
#include "estado/textosMenu.h"
#include "platform/core/Engine.h"
#include "platform/render/Draw2D.h"
#include "tools/sesionCarrera.h"

namespace {

// Another program holding the store's write lock for as long as it lives.
struct OtroEscritor {
    // BEGIN IMMEDIATE takes the write lock at once, where a plain BEGIN would wait for the first
    // write. The profile must have finished its own writes before this is created.
    explicit OtroEscritor(const std::filesystem::path& file) {
        sqlite3_open(file.c_str(), &db);
        sqlite3_exec(db, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr);
    }
    ~OtroEscritor() {
        // Ends the transaction without changing the file and frees the lock before the connection
        // is closed.
        sqlite3_exec(db, "ROLLBACK", nullptr, nullptr, nullptr);
        sqlite3_close(db);
    }
    sqlite3* db = nullptr;
};

class Perfil : public ::testing::Test {
protected:
    FreshGame game;

    // A second start of the game on the same device: process statics are fresh, the file stays.
    void reiniciarProceso() {
        // The path is copied before the store is closed so that the same file can be opened again.
        // The statics are reset while the store is closed, and iniciar runs last because it reads
        // the reopened file.
        const auto file = Prefs::path();
        Prefs::close();
        restablecerTodo();
        Prefs::open(file);
        PerfilJugador::iniciar();
    }
};

TEST_F(Perfil, FirstRunSavesTheDefaultProfileAtOnce) {
    PerfilJugador::iniciar();
    EXPECT_TRUE(global.juegoCargado);
    EXPECT_EQ(Prefs::getString("nombre"), "jugador");
    EXPECT_EQ(Prefs::getInt("credito"), 5000);
    EXPECT_EQ(Prefs::getString("carro3"), "True,True,0,0,0,0,0,0,0,0,1,0,20,");
    EXPECT_EQ(Prefs::getString("nivel0"), "False,False,0,99,0,99,0,0,0,0,0,0,0,0,0,0,0,");
    EXPECT_EQ(Prefs::getString("nivel1"), "True,False,0,99,0,99,0,0,0,0,0,0,0,0,0,0,0,");
    EXPECT_EQ(Prefs::getString("color3bloqueado"), "False");
    EXPECT_EQ(Prefs::getString("color4bloqueado"), "True");
    EXPECT_EQ(Prefs::getInt("parachoques2nivel", -1), 0);

    int visibles = 0, propios = 0;
    for (const registroCarro& c : perfil.MiCarro) {
        visibles += c.visible;
        propios += !c.bloqueado;
    }
    EXPECT_EQ(visibles, 13);
    EXPECT_EQ(propios, 0);
    EXPECT_TRUE(Log::contains("guardarPerfil"));
    EXPECT_FALSE(Log::contains("cargarPerfil"));
    EXPECT_EQ(perfil.supersonicID.rfind("sctg2", 0), 0u);
}

TEST_F(Perfil, SecondStartInTheSameRunDoesNothing) {
    PerfilJugador::iniciar();
    perfil.credito = 1;
    Log::startCapture();
    PerfilJugador::iniciar();
    EXPECT_EQ(perfil.credito, 1);
    EXPECT_TRUE(Log::captured().empty());
}

TEST_F(Perfil, SaveAndLoadRoundTripThroughTheFile) {
    PerfilJugador::iniciar();
    registroCarro& c = perfil.MiCarro[7];
    c.bloqueado = false;
    c.nivelManejo = 3;
    c.nivelResistencia = 2;
    c.nivelVelocidad = 1;
    c.idReparacion = 11;
    c.idParachoques = 8;
    c.idNitro = 5;
    c.idColor = 19;
    c.idRin = 4;
    c.idMateriaParachoques = 6;
    c.kilometraje = 123.456f;
    c.resitenciaActual = 0.1f;
    registroNivel& n = perfil.MiNivel[5];
    n.bloqueado = false;
    n.completo = true;
    n.mejorLogroMinToques = 1;
    n.mejorLogroMaxToques = 2;
    n.mejorLogroMinPoderes = 3;
    n.mejorLogroMaxPoderes = 4;
    n.mejorLogroMinMonedas = 5;
    n.completoObjetivo1 = 1;
    n.desbloqueadaRecompensa2 = 1;
    n.logroMaxPoderesCompleto = 1;
    n.logroMaxToquesCompleto = 0;
    n.puntosMaximo = 98765;
    perfil.MiNitro[3].nivel = 2;
    perfil.MiNitro[3].bloqueado = false;
    perfil.mejoraPerfil[29].bloqueado = false;
    perfil.credito = 77;
    perfil.reparacionRapida = 1.5f;
    perfil.porcentajeNivel = 0.3f;
    perfil.miIdioma = 4;
    perfil.transporte2 = 5;
    PerfilJugador::guardarPerfil();
    const std::string antesCarro = PerfilJugador::ToStringCarro(7);
    const std::string antesNivel = PerfilJugador::ToStringNivel(5);
    const std::string id = perfil.supersonicID;

    reiniciarProceso();
    EXPECT_TRUE(Log::contains("cargarPerfil"));
    EXPECT_EQ(PerfilJugador::ToStringCarro(7), antesCarro);
    EXPECT_EQ(PerfilJugador::ToStringNivel(5), antesNivel);
    EXPECT_EQ(perfil.MiCarro[7].kilometraje, 123.456f);
    EXPECT_EQ(perfil.MiCarro[7].resitenciaActual, 0.1f);
    EXPECT_EQ(perfil.MiNivel[5].puntosMaximo, 98765);
    EXPECT_EQ(perfil.MiNitro[3].nivel, 2);
    EXPECT_FALSE(perfil.MiNitro[3].bloqueado);
    EXPECT_FALSE(perfil.mejoraPerfil[29].bloqueado);
    EXPECT_TRUE(perfil.mejoraPerfil[28].bloqueado);
    EXPECT_EQ(perfil.credito, 77);
    EXPECT_EQ(perfil.reparacionRapida, 1.5f);
    EXPECT_EQ(perfil.porcentajeNivel, 0.3f);
    EXPECT_EQ(perfil.miIdioma, 4);
    EXPECT_EQ(perfil.transporte2, 5);
    EXPECT_EQ(perfil.supersonicID, id);
    // The model statistics are not saved: they come from the model table again.
    EXPECT_EQ(perfil.MiCarro[7].velocidadMaxima, 90);
}

// The profile's own keys as stored files have them, with their type and a value no new
// profile has.
struct CasoClave {
    const char* clave;
    const char* tipo;
    const char* valor;
    bool recalculado = false; // the load works it out again from the bought skills
};

const CasoClave kClavesDelPerfil[] = {
    {"supersonicID", "string", "sctg2prueba"},
    {"maximoPoderes", "int", "7"},
    {"credito", "int", "4321"},
    {"idioma", "int", "3"},
    {"velocidadMecanico", "int", "20", true},
    {"numeroMecanicos", "int", "3", true},
    {"fechaUltimaR", "string", "2021-03-04 05:06:07"},
    {"ReparacionesRapidas", "float", "1.5"},
    {"nivelPerfil", "int", "12"},
    {"porcentajeNivel", "float", "0.25"},
    {"fechaUltimoTransporte", "string", "2022-08-09 10:11:12"},
    {"transporte1", "int", "4"},
    {"transporte2", "int", "5"},
    {"transporte3", "int", "0"},
    {"modeloCarro", "int", "5"},
};

const ValorGuardado* filaDe(std::string_view clave) {
    for (const ValorGuardado& v : valoresGuardados())
        if (clave == v.clave) return &v;
    return nullptr;
}

// What the text the store shows for a value is in a field of type T.
template <class T> T comoCampo(const std::string& valor) {
    if constexpr (std::is_same_v<T, std::string>)
        return valor;
    else
        return static_cast<T>(std::stod(valor));
}
void poner(const ValorGuardado& v, const std::string& valor) {
    std::visit([&](auto c) { perfil.*c = comoCampo<std::decay_t<decltype(perfil.*c)>>(valor); }, v.campo);
}
bool tiene(const ValorGuardado& v, const std::string& valor) {
    return std::visit(
        [&](auto c) { return perfil.*c == comoCampo<std::decay_t<decltype(perfil.*c)>>(valor); }, v.campo);
}

TEST_F(Perfil, EverySavedValueComesBackInANewProcess) {
    PerfilJugador::iniciar();
    std::set<std::string> sinCaso;
    for (const ValorGuardado& v : valoresGuardados()) sinCaso.insert(v.clave);
    for (const CasoClave& k : kClavesDelPerfil) {
        SCOPED_TRACE(k.clave);
        const ValorGuardado* v = filaDe(k.clave);
        ASSERT_NE(v, nullptr) << "stored files hold this key";
        sinCaso.erase(k.clave);
        EXPECT_STREQ(v->tipo(), k.tipo);
        EXPECT_STREQ(PerfilJugador::tipoDeClave(k.clave), k.tipo);
        ASSERT_FALSE(tiene(*v, k.valor)) << "the case's value must differ from the profile's";
        poner(*v, k.valor);
    }
    EXPECT_EQ(sinCaso, std::set<std::string>{}) << "saved values whose stored key no case pins";
    PerfilJugador::guardarPerfil();
    for (const CasoClave& k : kClavesDelPerfil) {
        const auto e = Prefs::entry(k.clave);
        ASSERT_TRUE(e) << k.clave;
        EXPECT_EQ(e->type, k.tipo) << k.clave;
        EXPECT_EQ(e->value, k.valor) << k.clave << ": two rows may share one field";
    }

    reiniciarProceso();
    for (const CasoClave& k : kClavesDelPerfil) {
        if (!k.recalculado) {
            EXPECT_TRUE(tiene(*filaDe(k.clave), k.valor)) << k.clave;
        }
    }
}

TEST_F(Perfil, EveryKeyASaveWritesHasTheTypeCarrilPrefsSetAllows) {
    PerfilJugador::iniciar();
    const auto filas = Prefs::all();
    ASSERT_GT(filas.size(), std::size(kClavesDelPerfil));
    for (const auto& e : filas) {
        const char* tipo = PerfilJugador::tipoDeClave(e.key);
        ASSERT_NE(tipo, nullptr) << e.key;
        EXPECT_EQ(tipo, e.type) << e.key;
    }
    // Numbered keys past the end of their lists, or of a kind a list does not have, are not the game's.
    for (const char* ajena :
         {"parachoques9nivel", "nitro6bloqueado", "reparacion12nivel", "color0nivel", "rin30bloqueado",
          "mejora30bloqueado", "carro60", "nivel100", "nivel01", "credito1"})
        EXPECT_EQ(PerfilJugador::tipoDeClave(ajena), nullptr) << ajena;
}

TEST_F(Perfil, LoadRebuildsTheLanguageAndReportsTheProfile) {
    PerfilJugador::iniciar();
    perfil.miIdioma = 0;
    perfil.credito = 4321;
    PerfilJugador::guardarPerfil();
    reiniciarProceso();
    EXPECT_EQ(textos.idiomaActual, "Español");
    const auto eventos = Analytics::recorded("EstadisticasPerfil");
    ASSERT_EQ(eventos.size(), 1u);
    const Analytics::Values esperado = {
        {"credito", 4321}, {"limiteCarrosDesbloqueados", 21}, {"nivelPerfil", 0}};
    EXPECT_EQ(eventos[0].values, esperado);
}

TEST_F(Perfil, MissingKeysReadAsTheirDocumentedDefaults) {
    PerfilJugador::iniciar();
    for (const char* key : {"carro5", "carro12", "mejora7bloqueado", "nitro4bloqueado", "nitro4nivel",
                            "credito", "ReparacionesRapidas", "numeroMecanicos", "idioma"})
        Prefs::deleteKey(key);
    reiniciarProceso();
    EXPECT_FALSE(perfil.MiCarro[5].visible);
    EXPECT_TRUE(perfil.MiCarro[5].bloqueado);
    EXPECT_TRUE(perfil.MiCarro[12].visible) << "cars 12, 16 and 20 are listed again after every load";
    EXPECT_FALSE(perfil.mejoraPerfil[7].bloqueado) << "a missing lock key reads as unlocked";
    EXPECT_FALSE(perfil.MiNitro[4].bloqueado);
    EXPECT_EQ(perfil.MiNitro[4].nivel, 0);
    EXPECT_EQ(perfil.credito, 5000);
    EXPECT_EQ(perfil.reparacionRapida, 3.0f);
    EXPECT_EQ(perfil.miIdioma, 1);
}

TEST_F(Perfil, StoredIndexesOutsideTheirTablesReadAsCreated) {
    PerfilJugador::iniciar();
    Prefs::setInt("idioma", 7);
    Prefs::setInt("transporte1", 6);
    Prefs::setInt("transporte3", -1);
    Prefs::setInt("reparacion2nivel", 9);
    Prefs::setString("carro3", "True,False,5,0,0,12,9,6,20,20,8,1,2,");
    Log::startCapture();
    reiniciarProceso();
    const registroCarro& c = perfil.MiCarro[3];
    EXPECT_EQ(perfil.miIdioma, 1);
    EXPECT_EQ(perfil.transporte1, 1);
    EXPECT_EQ(perfil.transporte3, 3);
    EXPECT_EQ(perfil.MiReparacion[2].nivel, 0);
    EXPECT_EQ(c.nivelManejo, 0);
    EXPECT_EQ(c.idReparacion, 0);
    EXPECT_EQ(c.idParachoques, 0);
    EXPECT_EQ(c.idNitro, 0);
    EXPECT_EQ(c.idColor, 0);
    EXPECT_EQ(c.idRin, 0);
    EXPECT_EQ(c.idMateriaParachoques, 1);
    EXPECT_EQ(c.kilometraje, 1.0f) << "fields after a bad one are still read";
    EXPECT_TRUE(Log::contains("idioma"));
    EXPECT_TRUE(Log::contains("carro3 idNitro"));
}

// A stored value written by hand, as another tool or a damaged row leaves it.
void guardarCrudo(const std::string& clave, const char* tipo, const std::string& valorSql) {
    Prefs::close();
    sqlite3* raw = nullptr;
    ASSERT_EQ(sqlite3_open(Prefs::path().c_str(), &raw), SQLITE_OK);
    const std::string sql = "INSERT OR REPLACE INTO prefs(key, type, value) VALUES('" + clave + "', '" +
                            tipo + "', " + valorSql + ")";
    ASSERT_EQ(sqlite3_exec(raw, sql.c_str(), nullptr, nullptr, nullptr), SQLITE_OK) << sql;
    sqlite3_close(raw);
}

// The key and the static it fills are named separately because they can differ, as with
// velocidadMecanico and velocidadMecanido. The expected value is a double so that one field serves
// both whole and fractional settings.
struct CasoValorGuardado {
    const char* clave;
    const char* tipo;
    const char* valorSql;
    const char* campo; // which static to look at
    double esperado;
};

// Perfil already derives from testing::Test, so the parameter comes in through WithParamInterface.
// TestWithParam would add a second Test base.
class ValorGuardado : public Perfil, public ::testing::WithParamInterface<CasoValorGuardado> {};

TEST_P(ValorGuardado, IsCheckedBeforeUseAndSaidOnce) {
    PerfilJugador::iniciar();
    perfil.credito = 123456;
    PerfilJugador::guardarPerfil();
    const auto file = Prefs::path();
    const CasoValorGuardado& k = GetParam();
    guardarCrudo(k.clave, k.tipo, k.valorSql);
    Prefs::open(file);
    Log::startCapture();
    reiniciarProceso();
    const std::string campo = k.campo;
    const double visto = campo == "credito"             ? perfil.credito
                         : campo == "reparacionRapida"  ? perfil.reparacionRapida
                         : campo == "porcentajeNivel"   ? perfil.porcentajeNivel
                         : campo == "numeroMecanicos"   ? perfil.numeroMecanicos
                         : campo == "velocidadMecanido" ? perfil.velocidadMecanido
                                                        : perfil.maximoPoderes;
    EXPECT_EQ(visto, k.esperado);
    int lineas = 0;
    for (const auto& l : Log::captured()) lineas += l.find(std::string("cargarPerfil: ") + k.clave) == 0;
    EXPECT_EQ(lineas, 1) << "one log line names the value";
    if (campo != "credito") {
        EXPECT_EQ(perfil.credito, 123456) << "the rest of the profile is kept";
    }
}

INSTANTIATE_TEST_SUITE_P(
    Perfil, ValorGuardado,
    ::testing::Values(CasoValorGuardado{"credito", "int", "4294967296", "credito",
                                        static_cast<float>(INT_MAX)},
                      CasoValorGuardado{"credito", "int", "-9999999999", "credito", 0},
                      CasoValorGuardado{"credito", "int", "-5", "credito", 0},
                      CasoValorGuardado{"credito", "string", "'lots'", "credito", 5000},
                      CasoValorGuardado{"credito", "int", "'123'", "credito", 5000},
                      CasoValorGuardado{"ReparacionesRapidas", "float", "1e10", "reparacionRapida", 3},
                      CasoValorGuardado{"ReparacionesRapidas", "float", "9e999", "reparacionRapida", 3},
                      CasoValorGuardado{"ReparacionesRapidas", "float", "-1.0", "reparacionRapida", 3},
                      CasoValorGuardado{"porcentajeNivel", "float", "7.5", "porcentajeNivel", 0},
                      CasoValorGuardado{"numeroMecanicos", "int", "0", "numeroMecanicos", 1},
                      CasoValorGuardado{"velocidadMecanico", "string", "'x'", "velocidadMecanido", 30},
                      CasoValorGuardado{"maximoPoderes", "float", "2.5", "maximoPoderes", 4}),
    [](const auto& info) { return std::string(info.param.clave) + std::to_string(info.index); });

// A stored life outside the car's range is brought into it before the garage or the mechanic
// use it: below 0 it overflowed the repair time and kept the mechanic going for seconds.
TEST_F(Perfil, StoredLivesOutsideTheCarsRangeAreBroughtIntoIt) {
    struct Caso {
        const char* vida;
        float esperada; // with the skill of 4 more life bought
        bool dicho;
    };
    const Caso casos[] = {
        {"-1e30", 0, true}, {"-3", 0, true},   {"1e30", 24, true},
        {"25", 24, true},   {"24", 24, false}, {"7.5", 7.5f, false},
    };
    for (const Caso& k : casos) {
        SCOPED_TRACE(k.vida);
        PerfilJugador::iniciar();
        perfil.mejoraPerfil[12].bloqueado = false;
        PerfilJugador::guardarPerfil();
        const auto file = Prefs::path();
        guardarCrudo("carro3", "string", std::string("'True,False,0,0,0,0,0,0,0,0,1,0,") + k.vida + ",'");
        Prefs::open(file);
        Log::startCapture();
        reiniciarProceso();
        EXPECT_EQ(perfil.MiCarro[3].resitenciaActual, k.esperada);
        EXPECT_EQ(Log::contains("carro3 life"), k.dicho);
        Log::stopCapture();
        Prefs::deleteAll();
        Prefs::close();
        restablecerTodo();
        Prefs::open(file);
    }
}

TEST_F(Perfil, ADamagedMarkAmongAProfileIsRepairedNotAFirstRun) {
    PerfilJugador::iniciar();
    perfil.credito = 123456;
    PerfilJugador::guardarPerfil();
    for (const char* dano : {"jugadnr", "1"}) {
        if (std::string(dano) == "1")
            Prefs::setInt("nombre", 1);
        else
            Prefs::setString("nombre", dano);
        Log::startCapture();
        reiniciarProceso();
        EXPECT_EQ(perfil.credito, 123456) << dano;
        EXPECT_EQ(Prefs::getString("nombre"), "jugador") << "the mark is written again";
        EXPECT_TRUE(Log::contains("\"nombre\" was damaged")) << dano;
    }
    // A store holding only keys of other parts of the game has no profile: a first run.
    Prefs::deleteAll();
    Prefs::setString("MostrarAds", "no");
    Prefs::setString("idiomaV2", "ES");
    Log::startCapture();
    reiniciarProceso();
    EXPECT_FALSE(Log::contains("cargarPerfil"));
    EXPECT_EQ(Prefs::getInt("credito"), 5000);
}

TEST_F(Perfil, ALoadThatChangesNothingWritesNothing) {
    PerfilJugador::iniciar();
    const auto file = Prefs::path();
    Prefs::close();
    // Taken after the close, since closing the last connection moves the write-ahead log into the
    // main file and could change its time.
    const auto antes = std::filesystem::last_write_time(file);
    std::filesystem::path wal = file;
    // Adds the suffix to the file name itself; the slash operator would make it a separate path
    // element.
    wal += "-wal";
    restablecerTodo();
    Prefs::open(file);
    PerfilJugador::crearPerfil();
    PerfilJugador::cargarPerfil();
    // Checked while the store is open, because SQLite normally removes the log when the last
    // connection closes. A commit would have added frames to it.
    EXPECT_EQ(std::filesystem::file_size(wal), 0u) << "the load committed nothing";
    Prefs::close();
    EXPECT_EQ(std::filesystem::last_write_time(file), antes);
}

// A save writes out only the records that changed since the last one, and that never loses a
// change: one field of a car, of a level or of an item changed and changed back reaches the
// file each time, and a save into another store writes every record there.
TEST_F(Perfil, EachSaveHoldsEveryRecordAsItIsNow) {
    struct Caso {
        const char* que;
        std::function<int&()> campo;
    };
    const Caso casos[] = {
        {"a car's handling level", []() -> int& { return perfil.MiCarro[3].nivelManejo; }},
        {"a level's best points", []() -> int& { return perfil.MiNivel[7].puntosMaximo; }},
        {"a nitro kit's level", []() -> int& { return perfil.MiNitro[1].nivel; }},
    };
    PerfilJugador::iniciar();
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.que);
        const int antes = c.campo();
        for (int valor : {antes + 2, antes}) {
            c.campo() = valor;
            PerfilJugador::guardarPerfil();
            reiniciarProceso();
            EXPECT_EQ(c.campo(), valor);
        }
    }
    perfil.MiCarro[3].nivelManejo = 2;
    PerfilJugador::guardarPerfil();
    TempDir otra;
    Prefs::close();
    Prefs::open(otra / Prefs::fileName);
    PerfilJugador::guardarPerfil();
    reiniciarProceso();
    EXPECT_EQ(perfil.MiCarro[3].nivelManejo, 2) << "an unchanged record must still reach a new store";
    EXPECT_TRUE(Prefs::hasKey("nivel80"));
}

TEST_F(Perfil, TextThatIsNotUtf8IsRepairedBeforeItIsShown) {
    PerfilJugador::iniciar();
    Prefs::setString("supersonicID", "sctg2\xff\xfe"
                                     "abc");
    reiniciarProceso();
    EXPECT_EQ(perfil.supersonicID, "sctg2\xEF\xBF\xBD\xEF\xBF\xBD"
                                   "abc");
    EXPECT_NO_THROW(volcar(perfil).dump());
}

TEST_F(Perfil, AFailedSaveSaysSoOnceAndTheRaceSummaryToo) {
    PerfilJugador::iniciar();
    const auto file = Prefs::path();
    OtroEscritor otro(file);
    Log::startCapture();
    perfil.credito = 9;
    PerfilJugador::guardarPerfil();
    int lineas = 0;
    for (const auto& l : Log::captured()) lineas += l.rfind("prefs:", 0) == 0;
    EXPECT_EQ(lineas, 1);
    EXPECT_FALSE(PerfilJugador::guardadoEnDisco());
    EXPECT_NE(sesionCarrera::resumen({}).find("credits not saved"), std::string::npos);
}

// Progress that does not reach the disk is said on whatever screen is up, with its reason,
// and the notice goes once the save gets through.
TEST_F(Perfil, ProgressNotSavedIsShownOnScreenUntilItIsSaved) {
    Engine::reset();
    Engine::useHeadless(1.0f / 60);
    Engine::addDrawHook(&PerfilJugador::dibujarAvisoDeGuardado);
    PerfilJugador::iniciar();
    auto avisoEnPantalla = [] {
        Engine::step();
        for (const Draw2D::Command& c : Draw2D::commands())
            if (c.kind == Draw2D::Kind::Text && c.text.find(textosMenu::texto("sinGuardar")) == 0)
                return c.text;
        return std::string();
    };
    EXPECT_EQ(avisoEnPantalla(), "");
    {
        OtroEscritor otro(Prefs::path());
        perfil.credito = 9;
        PerfilJugador::guardarPerfil();
        EXPECT_EQ(avisoEnPantalla(),
                  textosMenu::texto("sinGuardar") + ": " + textosMenu::texto("otroPrograma"));
    }
    EXPECT_TRUE(Prefs::flushPending(100));
    EXPECT_EQ(avisoEnPantalla(), "");
    Engine::reset();
}

// A record text and the fields expected once it has been read into car 3.
struct CasoCarro {
    const char* texto;
    bool visible, bloqueado;
    int nivelManejo, nivelResistencia, idMateriaParachoques;
    float kilometraje, resitenciaActual;
};

class RegistroCarro : public ::testing::TestWithParam<CasoCarro> {
protected:
    FreshGame game;
};

TEST_P(RegistroCarro, ReadsAsFarAsTheTextGoes) {
    PerfilJugador::crearPerfil();
    const CasoCarro& k = GetParam();
    PerfilJugador::FromStringCarro(k.texto, 3);
    const registroCarro& c = perfil.MiCarro[3];
    EXPECT_EQ(c.visible, k.visible);
    EXPECT_EQ(c.bloqueado, k.bloqueado);
    EXPECT_EQ(c.nivelManejo, k.nivelManejo);
    EXPECT_EQ(c.nivelResistencia, k.nivelResistencia);
    EXPECT_EQ(c.idMateriaParachoques, k.idMateriaParachoques);
    EXPECT_EQ(c.kilometraje, k.kilometraje);
    EXPECT_EQ(c.resitenciaActual, k.resitenciaActual);
}

// "True,False,2," splits into four parts, and the empty last one sets nivelResistencia to 0, while
// material 1 and resistance 20 stay as created. Empty text is one empty part: it clears visible
// and leaves the lock as created. Only the exact spelling "True" counts as true. Parts that are
// not numbers, such as x and abc, read as 0, and so do nan and inf.
INSTANTIATE_TEST_SUITE_P(
    Perfil, RegistroCarro,
    ::testing::Values(CasoCarro{"True,False,2,", true, false, 2, 0, 1, 0, 20},
                      CasoCarro{"", false, true, 0, 0, 1, 0, 20},
                      CasoCarro{"true,TRUE,1,1,", false, false, 1, 1, 1, 0, 20},
                      CasoCarro{"True,True,x,2,0,0,0,0,0,0,3,1.5,abc,", true, true, 0, 2, 3, 1.5f, 0},
                      CasoCarro{"True,True,0,0,0,0,0,0,0,0,2,7.25,12.5,", true, true, 0, 0, 2, 7.25f, 12.5f},
                      CasoCarro{"True,False,1,1,1,0,0,0,0,0,1,nan,inf,", true, false, 1, 1, 1, 0, 0}),
    [](const auto& info) { return "caso" + std::to_string(info.index); });

TEST_F(Perfil, RecordStringsUseTheStoredFieldOrder) {
    PerfilJugador::crearPerfil();
    registroCarro& c = perfil.MiCarro[3];
    c.bloqueado = false;
    EXPECT_EQ(PerfilJugador::ToStringCarro(3), "True,False,0,0,0,0,0,0,0,0,1,0,20,");

    PerfilJugador::FromStringNivel("False,True,1,2,3,4,5,6,7,8,9,10,11,12,13,14,15,", 2);
    const registroNivel& n = perfil.MiNivel[2];
    EXPECT_FALSE(n.bloqueado);
    EXPECT_TRUE(n.completo);
    EXPECT_EQ(n.mejorLogroMaxPoderes, 4);
    EXPECT_EQ(n.mejorLogroMinMonedas, 5);
    EXPECT_EQ(n.logroMaxPoderesCompleto, 13);
    EXPECT_EQ(n.logroMaxToquesCompleto, 14);
    EXPECT_EQ(n.puntosMaximo, 15);
    EXPECT_EQ(PerfilJugador::ToStringNivel(2), "False,True,1,2,3,4,5,6,7,8,9,10,11,12,13,14,15,");

    // A short record keeps the created values past its end; a trailing comma still makes
    // one more (empty) part, which reads as 0.
    PerfilJugador::FromStringNivel("False,False,4", 3);
    EXPECT_EQ(perfil.MiNivel[3].mejorLogroMinToques, 4);
    EXPECT_EQ(perfil.MiNivel[3].mejorLogroMaxToques, 99);
    PerfilJugador::FromStringNivel("False,False,4,", 4);
    EXPECT_EQ(perfil.MiNivel[4].mejorLogroMaxToques, 0);
    EXPECT_EQ(perfil.MiNivel[4].mejorLogroMinPoderes, 0);
    EXPECT_EQ(perfil.MiNivel[4].mejorLogroMaxPoderes, 99);
}

TEST_F(Perfil, FloatsInRecordsReadBackExactlyAndHoldNoComma) {
    PerfilJugador::crearPerfil();
    for (float f : {0.1f, 1e-7f, 123456.7f, 3.4e38f, -0.0f, 16777217.0f, 2.5e-40f}) {
        perfil.MiCarro[5].kilometraje = f;
        const std::string s = PerfilJugador::ToStringCarro(5);
        EXPECT_EQ(std::count(s.begin(), s.end(), ','), 13) << s;
        perfil.MiCarro[5].kilometraje = 42;
        PerfilJugador::FromStringCarro(s, 5);
        EXPECT_EQ(perfil.MiCarro[5].kilometraje, f) << s;
    }
}

// A level, the reward flag expected afterwards and the one item that should open. An empty efecto
// means that nothing opens.
struct CasoRecompensa {
    int nivel;
    int flag;
    const char* efecto;
};

class Recompensa : public ::testing::TestWithParam<CasoRecompensa> {
protected:
    FreshGame game;
};

TEST_P(Recompensa, FirstRewardOfTheLevel) {
    costo::Inicializar();
    PerfilJugador::crearPerfil();
    const CasoRecompensa& k = GetParam();
    nivelEnCurso.nivelID = k.nivel;
    PerfilJugador::desbloquearRecompensaNivel();
    const std::string e = k.efecto;
    if (k.nivel >= 0 && k.nivel < 100) {
        EXPECT_EQ(perfil.MiNivel[k.nivel].desbloqueadaRecompensa1, k.flag);
    }
    auto bloqueados = [](const auto& v) {
        return std::count_if(v.begin(), v.end(), [](auto& i) { return i.bloqueado; });
    };
    EXPECT_EQ(bloqueados(perfil.miColor), e == "color" ? 15 : 16);
    EXPECT_EQ(bloqueados(perfil.miRin), e == "rin" ? 28 : 29);
    EXPECT_EQ(perfil.MiNitro[5].bloqueado, e != "nitro5");
    EXPECT_EQ(perfil.MiParaChoques[2].bloqueado, e != "parachoques2");
    EXPECT_EQ(perfil.MiReparacion[6].bloqueado, e != "reparacion6");
    EXPECT_EQ(perfil.MiNivel[11].bloqueado, e != "nivel11");
    EXPECT_EQ(perfil.MiNivel[21].bloqueado, e != "nivel21");
    EXPECT_EQ(perfil.credito, 5000);
}

// Levels 9 and 19 open the level two places on, 11 and 21. Levels 10, 20, 40 and -1 give nothing
// and leave the flag at 0.
INSTANTIATE_TEST_SUITE_P(Perfil, Recompensa,
                         ::testing::Values(CasoRecompensa{0, 1, "color"}, CasoRecompensa{36, 1, "color"},
                                           CasoRecompensa{38, 1, "rin"}, CasoRecompensa{39, 1, "nitro5"},
                                           CasoRecompensa{12, 1, "parachoques2"},
                                           CasoRecompensa{37, 1, "reparacion6"},
                                           CasoRecompensa{9, 1, "nivel11"}, CasoRecompensa{19, 1, "nivel21"},
                                           CasoRecompensa{10, 0, ""}, CasoRecompensa{20, 0, ""},
                                           CasoRecompensa{40, 0, ""}, CasoRecompensa{-1, 0, ""}),
                         [](const auto& info) {
                             const int n = info.param.nivel;
                             // Test names may hold only letters, digits and underscores, so the
                             // minus sign is spelled out.
                             return n < 0 ? std::string("menosUno") : "nivel" + std::to_string(n);
                         });

TEST_F(Perfil, RewardAlreadyGrantedIsNotGrantedTwice) {
    costo::Inicializar();
    PerfilJugador::crearPerfil();
    nivelEnCurso.nivelID = 9;
    perfil.MiNivel[9].desbloqueadaRecompensa1 = 1;
    PerfilJugador::desbloquearRecompensaNivel();
    EXPECT_TRUE(perfil.MiNivel[11].bloqueado);
}

TEST_F(Perfil, RandomPaintAndRimPrizes) {
    costo::Inicializar();
    PerfilJugador::crearPerfil();
    for (auto& c : perfil.miColor) c.bloqueado = false;
    PerfilJugador::colorRandom();
    EXPECT_EQ(perfil.credito, 10000) << "nothing left to unlock pays the paint price";

    perfil.miRin.assign(30, registroItem{});
    for (int k = 0; k < 20; ++k) perfil.miRin[k].bloqueado = k == 13;
    PerfilJugador::rinRandom();
    EXPECT_FALSE(perfil.miRin[13].bloqueado);
    EXPECT_EQ(perfil.credito, 10000);
    // Rims beyond the first 20 are never prizes.
    PerfilJugador::rinRandom();
    EXPECT_TRUE(perfil.miRin[25].bloqueado);
    EXPECT_EQ(perfil.credito, 15000);
}

TEST_F(Perfil, RewardVideoPaysAndSaves) {
    costo::Inicializar();
    PerfilJugador::iniciar();
    perfil.reparacionRapida = 2;
    PerfilJugador::cobrarVideoRecompensa();
    EXPECT_EQ(perfil.credito, 10000);
    EXPECT_EQ(perfil.reparacionRapida, 3.0f);
    EXPECT_EQ(Prefs::getInt("credito"), 10000);
    PerfilJugador::cobrarVideoRecompensa();
    EXPECT_EQ(perfil.credito, 15000);
    EXPECT_EQ(perfil.reparacionRapida, 3.0f) << "quick repairs stop at their limit";
}

TEST_F(Perfil, CreditsSaturateInsteadOfWrapping) {
    perfil.credito = INT_MAX - 10;
    PerfilJugador::sumarCredito(5000LL);
    EXPECT_EQ(perfil.credito, INT_MAX);
    perfil.credito = 10;
    PerfilJugador::sumarCredito(1e20f);
    EXPECT_EQ(perfil.credito, INT_MAX);
    perfil.credito = 10;
    PerfilJugador::sumarCredito(std::nanf(""));
    EXPECT_EQ(perfil.credito, 10);
    PerfilJugador::sumarCredito(-25.9f);
    EXPECT_EQ(perfil.credito, -15);
}

} // namespace
