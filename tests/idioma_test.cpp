/*
 * Checks the static text table that is rebuilt from the language number in the profile, and the
 * button that steps through the languages. The texts are static fields shared by all tests, so the
 * fixture resets them, the profile, the costs and the race variables before each test. Most tests
 * then go through construir, which writes the number and rebuilds, and read the fields directly or
 * through pointers. The button tests add an object run by engine frames and compare its picture
 * with the same profile number.
 */
#include "localisation/idioma.h"

#include "localisation/cambiarIdioma.h"

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/services/Log.h"
#include "profile/PerfilJugador.h"
#include "profile/costo.h"
#include "race/variablesGolbales.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <climits>
#include <string>
#include <utility>
#include <vector>

namespace {

// Every text field the screens read by name. Kept here, apart from the translation table, so
// that a field the table forgets shows up as an empty text.
const std::vector<std::pair<const char*, std::string*>> campos = {
    {"desarrollador", &idioma::desarrollador},
    {"disenno", &idioma::disenno},
    {"modoDeJuegoTitulo", &idioma::modoDeJuegoTitulo},
    {"cargando", &idioma::cargando},
    {"juegoRapido", &idioma::juegoRapido},
    {"arcade", &idioma::arcade},
    {"desafio", &idioma::desafio},
    {"mts", &idioma::mts},
    {"km", &idioma::km},
    {"km_h", &idioma::km_h},
    {"max", &idioma::max},
    {"montado", &idioma::montado},
    {"probando", &idioma::probando},
    {"aplicar_cambios", &idioma::aplicar_cambios},
    {"comprar_carro", &idioma::comprar_carro},
    {"garaje", &idioma::garaje},
    {"repetir", &idioma::repetir},
    {"salir", &idioma::salir},
    {"tiempo", &idioma::tiempo},
    {"distancia", &idioma::distancia},
    {"toques", &idioma::toques},
    {"habilidades", &idioma::habilidades},
    {"creditos", &idioma::creditos},
    {"puntos", &idioma::puntos},
    {"recompensa", &idioma::recompensa},
    {"finDeJuego", &idioma::finDeJuego},
    {"pausa", &idioma::pausa},
    {"idiomaActual", &idioma::idiomaActual},
    {"zonaCiudad", &idioma::zonaCiudad},
    {"zonaAutoPista", &idioma::zonaAutoPista},
    {"zonaCampo", &idioma::zonaCampo},
    {"zonaMontana", &idioma::zonaMontana},
    {"nivel", &idioma::nivel},
    {"objetivo", &idioma::objetivo},
    {"avanzaMasDe", &idioma::avanzaMasDe},
    {"capturaMasDe", &idioma::capturaMasDe},
    {"chocaMasDe", &idioma::chocaMasDe},
    {"chocaMenosDe", &idioma::chocaMenosDe},
    {"activaMasDe", &idioma::activaMasDe},
    {"activaMenosDe", &idioma::activaMenosDe},
    {"metros", &idioma::metros},
    {"nitro", &idioma::nitro},
    {"reparacion", &idioma::reparacion},
    {"parachoques", &idioma::parachoques},
    {"carriles", &idioma::carriles},
    {"dobleVia", &idioma::dobleVia},
    {"trafico", &idioma::trafico},
    {"alto", &idioma::alto},
    {"medio", &idioma::medio},
    {"bajo", &idioma::bajo},
    {"desbloqueado", &idioma::desbloqueado},
    {"disponible", &idioma::disponible},
    {"si", &idioma::si},
    {"no", &idioma::no},
    {"carros", &idioma::carros},
    {"pintura", &idioma::pintura},
    {"rin", &idioma::rin},
    {"pique", &idioma::pique},
    {"apuesta", &idioma::apuesta},
    {"transporte", &idioma::transporte},
    {"automatico", &idioma::automatico},
    {"manual", &idioma::manual},
    {"entrega_mercancia_sin_dano", &idioma::entrega_mercancia_sin_dano},
    {"reparacionRapida", &idioma::reparacionRapida},
    {"mejoraPerfil", &idioma::mejoraPerfil},
    {"videoRecompensas", &idioma::videoRecompensas},
    {"videoRecompensasCorto", &idioma::videoRecompensasCorto},
    {"videoRecompensasDescripcion", &idioma::videoRecompensasDescripcion},
    {"VerVideo", &idioma::VerVideo},
};

// Accented letters have to reach the screen intact, so every text must be well-formed UTF-8.
bool utf8Valido(const std::string& s) {
    // Walks the text one character at a time: the lead byte tells how many continuation bytes
    // follow, and these are then checked. An empty text is valid.
    std::size_t i = 0;
    while (i < s.size()) {
        auto c = static_cast<unsigned char>(s[i]);
        // The high bits of the lead byte give the count. For "ñ", bytes C3 B1, C3 >> 5 is 6, so
        // one byte follows. A byte that fits no pattern, such as a stray continuation byte, gives
        // -1.
        int siguientes = c < 0x80 ? 0 : (c >> 5) == 0x6 ? 1 : (c >> 4) == 0xE ? 2 : (c >> 3) == 0x1E ? 3 : -1;
        // The negative count is tested first, because adding -1 to the unsigned index would wrap
        // round. C0 and C1 are refused since they could only encode plain ASCII in two bytes, and
        // the last test catches a character cut off by the end of the text.
        if (siguientes < 0 || (siguientes == 1 && c < 0xC2) || i + siguientes >= s.size()) return false;
        // A continuation byte has 10 as its top two bits: B1 & C0 is 80, so "ñ" passes.
        for (int k = 1; k <= siguientes; ++k)
            if ((static_cast<unsigned char>(s[i + k]) & 0xC0) != 0x80) return false;
        i += siguientes + 1;
    }
    return true;
}

// Copies the values in a fixed order, fields first, then bumper materials, then skills, so two
// snapshots can be compared with ==. They are copies because the next rebuild overwrites the
// static texts.
std::vector<std::string> instantanea() {
    std::vector<std::string> t;
    for (const auto& [nombre, campo] : campos) t.push_back(*campo);
    t.insert(t.end(), idioma::textoMaterialParachoques.begin(), idioma::textoMaterialParachoques.end());
    t.insert(t.end(), idioma::textoMejora.begin(), idioma::textoMejora.end());
    return t;
}

class IdiomaTest : public ::testing::Test {
protected:
    void SetUp() override {
        idioma::restablecer();
        PerfilJugador::restablecer();
        costo::restablecer();
        variablesGolbales::restablecer();
        // Set after costo is reset, or the reset would undo it. The reward texts expected below
        // contain this 1000.
        costo::costoReparar = 1000;
    }
    // Also runs when an ASSERT leaves a test early, so an open log capture does not reach the next
    // test.
    void TearDown() override { Log::stopCapture(); }

    // Rebuilds the way the game does, through the profile. The number goes in unchecked, which
    // lets tests pass languages that do not exist.
    static void construir(int n) {
        PerfilJugador::miIdioma = n;
        idioma::cambiarIdioma();
    }
};

const char* const mejora0Espanol = "Control de nitro 1:\nAumenta la duracion del nitro en +1 segundo";
const char* const mejora0Ingles = "Control Nitro 1:\nIncreases the duration of nitro +1 seconds";

} // namespace

TEST_F(IdiomaTest, EveryTextIsPresentInEveryLanguage) {
    for (int n = 0; n < idioma::numeroIdiomas; ++n) {
        SCOPED_TRACE("idioma " + std::to_string(n));
        // Without this reset, a field that one language forgets would still hold the text of the
        // language before it and would not look empty.
        idioma::restablecer();
        construir(n);
        for (const auto& [nombre, campo] : campos) {
            EXPECT_FALSE(campo->empty()) << nombre;
            EXPECT_TRUE(utf8Valido(*campo)) << nombre;
        }
        // An ASSERT, because the lines below index up to 7. Materials use positions 1 to 6, and
        // both ends stay blank.
        ASSERT_EQ(idioma::textoMaterialParachoques.size(), 8u);
        for (int m = 1; m <= 6; ++m) EXPECT_FALSE(idioma::textoMaterialParachoques[m].empty()) << m;
        EXPECT_EQ(idioma::textoMaterialParachoques[0], "");
        EXPECT_EQ(idioma::textoMaterialParachoques[7], "");
        // The array has 30 places: 0 to 25 carry a description and 26 to 29 are empty.
        ASSERT_EQ(idioma::textoMejora.size(), 30u);
        for (int i = 0; i <= 25; ++i) EXPECT_FALSE(idioma::textoMejora[i].empty()) << i;
        for (int i = 26; i < 30; ++i) EXPECT_EQ(idioma::textoMejora[i], "") << i;
        // Repeats the encoding check over the snapshot because the loop above covers only the
        // single fields, not the two arrays.
        for (const auto& t : instantanea()) EXPECT_TRUE(utf8Valido(t)) << t;
    }
}

TEST_F(IdiomaTest, TextsAreExactlyAsWritten) {
    // Holds the address of the field rather than its text, so the value is read after the rebuild
    // for that case.
    struct Caso {
        int idioma;
        const std::string* campo;
        const char* esperado;
    };
    // Compared byte for byte, so leading spaces, letter case and line breaks count. The escaped
    // form in the first row is the same UTF-8 as a typed "ñ"; its last escape ends at the "o",
    // which is not a hexadecimal digit.
    const Caso casos[] = {
        {0, &idioma::idiomaActual, "Espa\xC3\xB1ol"},
        {0, &idioma::desarrollador, "Desarrollador:\nAndrés Carril\nandres@carril.example"},
        {0, &idioma::disenno, "Diseño:\nLucía Vial\nlucia@carril.example"},
        {0, &idioma::comprar_carro, "¿Comprar Carro?"},
        {0, &idioma::apuesta, "¿ Apuesta ?"},
        {0, &idioma::arcade, "Clasico"},
        {0, &idioma::entrega_mercancia_sin_dano, "Entrega la mercancia sin daño"},
        {0, &idioma::videoRecompensasCorto, "Gana 1000 Creditos \n +1 Reparacion Rapida"},
        {0, &idioma::videoRecompensasDescripcion,
         "Debes ver el video completo para recibir la recompensa: \n 1000 Creditos \n +1 Reparacion "
         "Rapida\n"},
        {1, &idioma::idiomaActual, "English"},
        {1, &idioma::desarrollador, "Developer:\nAndrés Carril\nandres@carril.example"},
        {1, &idioma::cargando, "Loading ..."},
        {1, &idioma::comprar_carro, "Buy Car??"},
        {1, &idioma::apuesta, "Bit ?"},
        {1, &idioma::toques, "Beeps"},
        {1, &idioma::videoRecompensasCorto, "Get 1000 Credits \n +1 Quick Repair"},
        {2, &idioma::idiomaActual, "français"},
        {2, &idioma::desarrollador, "Développeur:\nAndrés Carril\nandres@carril.example"},
        {2, &idioma::arcade, "Clasico"},
        {2, &idioma::desafio, "Desafio"},
        {2, &idioma::pique, "Course de Dragsters"},
        {2, &idioma::creditos, "Crédits"},
        {2, &idioma::salir, "sortez"},
        {2, &idioma::VerVideo, "Voir la Vidéo"},
        {2, &idioma::videoRecompensasDescripcion,
         "Vous devriez voir la vidéo complète pour recevoir la récompense:: \n 1000 Crédits \n +1 Réparation "
         "rapide\n"},
        {3, &idioma::idiomaActual, "Português"},
        {3, &idioma::disenno, "projeto:\nLucía Vial\nlucia@carril.example"},
        {3, &idioma::garaje, "Garagem"},
        {3, &idioma::salir, "Sair"},
        {3, &idioma::pique, "Drag Race"},
        {3, &idioma::VerVideo, "Ver vídeo"},
        {3, &idioma::videoRecompensasCorto, "você começa 1000 Creditos \n +1 Reparo Rápido"},
        {4, &idioma::idiomaActual, "Deutsch"},
        {4, &idioma::desarrollador, "Entwickler:\nAndrés Carril\nandres@carril.example"},
        {4, &idioma::garaje, "Garaje"},
        {4, &idioma::desafio, " Herausforderung"},
        {4, &idioma::arcade, "Klassiker"},
        {4, &idioma::creditos, "Geld"},
        {4, &idioma::salir, "aussteigen"},
        {4, &idioma::videoRecompensasDescripcion,
         "Sie sollten das ganze Video sehen die Belohnung zu erhalten: \n 1000 Geld \n +1 "
         "Schnellreparatur\n"},
    };
    for (const Caso& c : casos) {
        // Rebuilt for each row, since neighbouring rows may need different languages.
        construir(c.idioma);
        EXPECT_EQ(*c.campo, c.esperado) << "idioma " << c.idioma;
    }

    struct Material {
        int idioma;
        int id;
        const char* esperado;
    };
    // The second number is the position in the material array, within the named range 1 to 6.
    const Material materiales[] = {
        {0, 6, "Espacial"}, {1, 6, "Space"}, {2, 4, "Or"}, {3, 2, "Aço"}, {3, 3, "cromo"}, {4, 5, "Faser"},
    };
    for (const Material& m : materiales) {
        construir(m.idioma);
        EXPECT_EQ(idioma::textoMaterialParachoques[m.id], m.esperado) << "idioma " << m.idioma;
    }

    // Units read the same everywhere.
    for (int n = 0; n < idioma::numeroIdiomas; ++n) {
        construir(n);
        EXPECT_EQ(idioma::mts, "mts");
        EXPECT_EQ(idioma::km, "km");
        EXPECT_EQ(idioma::km_h, "km/h");
        EXPECT_EQ(idioma::max, "Max");
        EXPECT_EQ(idioma::automatico, "Auto");
    }
}

TEST_F(IdiomaTest, SwitchingLanguageLeavesNothingOfThePreviousOne) {
    // Reference snapshots, one per language and indexed by its number, each built from reset
    // state.
    std::vector<std::vector<std::string>> limpio;
    for (int n = 0; n < idioma::numeroIdiomas; ++n) {
        idioma::restablecer();
        construir(n);
        limpio.push_back(instantanea());
    }
    for (int desde = 0; desde < idioma::numeroIdiomas; ++desde)
        for (int hacia = 0; hacia < idioma::numeroIdiomas; ++hacia) {
            // Covers every ordered pair, a language followed by itself included. For 0 then 4, the
            // result must equal limpio[4], so a field that German left unset would show up as
            // Spanish.
            idioma::restablecer();
            construir(desde);
            construir(hacia);
            EXPECT_EQ(instantanea(), limpio[hacia]) << desde << " -> " << hacia;
        }
}

TEST_F(IdiomaTest, OnlySpanishHasItsOwnSkillDescriptions) {
    // Indexed by language number: 0 has the Spanish description, and the other four share the
    // English one.
    const char* const esperado[] = {mejora0Espanol, mejora0Ingles, mejora0Ingles, mejora0Ingles,
                                    mejora0Ingles};
    for (int n = 0; n < idioma::numeroIdiomas; ++n) {
        construir(n);
        EXPECT_EQ(idioma::textoMejora[0], esperado[n]) << n;
        // The last three described skills share one text in every language.
        EXPECT_EQ(idioma::textoMejora[23], idioma::textoMejora[24]);
        EXPECT_EQ(idioma::textoMejora[24], idioma::textoMejora[25]);
    }
    // While every other text is in the language itself.
    EXPECT_EQ(idioma::idiomaActual, "Deutsch");
    // The loop ended on language 4, so these texts are German while the skills are English.
    EXPECT_EQ(idioma::juegoRapido, "Schnelles Spiel");
}

TEST_F(IdiomaTest, FreshProfileStartsInEnglish) {
    // Called without construir, so the language is the one that the profile reset left behind.
    idioma::cambiarIdioma();
    EXPECT_EQ(PerfilJugador::miIdioma, 1);
    EXPECT_EQ(idioma::idiomaActual, "English");
    EXPECT_EQ(idioma::juegoRapido, "Quick Play");
}

TEST_F(IdiomaTest, RewardOfferKeepsThePriceOfTheLastRebuild) {
    construir(0);
    // The price is written into the text during the rebuild. Changing the cost alone leaves 1000
    // on screen until cambiarIdioma runs again.
    costo::costoReparar = 250;
    EXPECT_EQ(idioma::videoRecompensasCorto, "Gana 1000 Creditos \n +1 Reparacion Rapida");
    idioma::cambiarIdioma();
    EXPECT_EQ(idioma::videoRecompensasCorto, "Gana 250 Creditos \n +1 Reparacion Rapida");
}

TEST_F(IdiomaTest, UnknownLanguageKeepsTheTextsAndSaysSo) {
    // The valid numbers are 0 to 4, so 5 and -1 are the nearest misses; the integer limits check
    // that no arithmetic or indexing is done on the number first.
    for (int malo : {5, -1, 42, INT_MAX, INT_MIN}) {
        SCOPED_TRACE(malo);
        idioma::restablecer();
        // Built before the capture starts, so the single line counted below belongs to the unknown
        // language.
        construir(0);
        Log::startCapture();
        construir(malo);
        EXPECT_EQ(Log::captured().size(), 1u);
        EXPECT_EQ(idioma::idiomaActual, "Español");
        EXPECT_EQ(idioma::juegoRapido, "Juego Rapido");
        EXPECT_EQ(idioma::textoMaterialParachoques[6], "Espacial");
        // The skills are the exception: they turn English for any number other than 0, even when
        // the rest of the table is left in Spanish.
        EXPECT_EQ(idioma::textoMejora[0], mejora0Ingles);
        Log::stopCapture();
    }
}

TEST_F(IdiomaTest, UnknownLanguageBeforeAnyTableStillGivesSkillDescriptions) {
    Log::startCapture();
    // No valid table has been built since the reset, so the fields are still empty and the
    // material array has no elements, while the skill array is created all the same.
    construir(9);
    EXPECT_EQ(Log::captured().size(), 1u);
    ASSERT_EQ(idioma::textoMejora.size(), 30u);
    EXPECT_EQ(idioma::textoMejora[0], mejora0Ingles);
    EXPECT_EQ(idioma::juegoRapido, "");
    EXPECT_TRUE(idioma::textoMaterialParachoques.empty());
}

TEST_F(IdiomaTest, SceneTableStartsWithAFreshSkillArray) {
    // Longer than the real array and filled with old text. Size 30 and a blank place 26 show that
    // it is replaced, not merely written over.
    idioma::textoMejora.assign(40, "viejo");
    PerfilJugador::miIdioma = 3;
    // Called directly rather than through cambiarIdioma; it reads the language from the profile
    // too.
    idioma::crearTabla();
    ASSERT_EQ(idioma::textoMejora.size(), 30u);
    EXPECT_EQ(idioma::textoMejora[0], mejora0Ingles);
    EXPECT_EQ(idioma::textoMejora[26], "");
    EXPECT_EQ(idioma::idiomaActual, "Português");
}

TEST_F(IdiomaTest, StateDumpShowsTheCurrentLanguage) {
    // The state must be dumpable before any language has been built.
    EXPECT_NO_THROW(idioma::volcarEstado().dump());
    construir(2);
    nlohmann::json estado = idioma::volcarEstado();
    EXPECT_EQ(estado["idiomaActual"], "français");
    EXPECT_EQ(estado["miIdioma"], 2);
    EXPECT_EQ(estado["juegoRapido"], idioma::juegoRapido);
    // Dumping rejects malformed UTF-8, so this also guards the accents.
    EXPECT_NO_THROW(estado.dump());
}

// The button on an object of its own, run by engine frames and tapped by name, as the menu
// scene does it.
class IdiomaBotonTest : public IdiomaTest {
protected:
    void SetUp() override {
        // The shared state is reset first, then the engine is emptied, and only then is the button
        // created, since an engine reset removes its objects.
        IdiomaTest::SetUp();
        Engine::reset();
        boton = &GameObject::create("botonIdioma")->addComponent<cambiarIdioma>();
        // The position in this list is the language number, so the order must match the table's:
        // Spanish, English, French, Portuguese, German.
        boton->imagenesIdioma = {"bandera_es", "bandera_en", "bandera_fr", "bandera_pt", "bandera_de"};
    }
    void TearDown() override {
        // The button goes first, while the state it reads is still set up.
        Engine::reset();
        IdiomaTest::TearDown();
    }
    // Goes through the operation name as a screen button does, and fails if that name is not
    // registered.
    void tocar() { EXPECT_TRUE(callOperation(*boton, "proximoIdioma")); }
    // Owned by the engine and valid until its reset in TearDown.
    cambiarIdioma* boton = nullptr;
};

TEST_F(IdiomaBotonTest, FivePressesFromSpanishVisitEveryLanguageAndComeBack) {
    construir(0);
    // The first picture appears on a frame. Later ones follow the tap at once, which is why the
    // loop below takes no step.
    Engine::step();
    EXPECT_EQ(boton->imagenMostrada, "bandera_es");
    const std::pair<const char*, const char*> pasos[] = {
        {"English", "bandera_en"}, {"français", "bandera_fr"}, {"Português", "bandera_pt"},
        {"Deutsch", "bandera_de"}, {"Español", "bandera_es"},
    };
    for (const auto& [texto, bandera] : pasos) {
        tocar();
        EXPECT_EQ(idioma::idiomaActual, texto);
        EXPECT_EQ(boton->imagenMostrada, bandera);
    }
    EXPECT_EQ(PerfilJugador::miIdioma, 0);
}

TEST_F(IdiomaBotonTest, FlagFollowsALanguageChangedElsewhere) {
    Engine::step();
    EXPECT_EQ(boton->imagenMostrada, "bandera_en");
    // Only the profile number changes here, without a rebuild or a tap, so the picture has to be
    // picked up by the next frame.
    PerfilJugador::miIdioma = 3;
    Engine::step();
    EXPECT_EQ(boton->imagenMostrada, "bandera_pt");
}

TEST_F(IdiomaBotonTest, LanguageWithoutAFlagKeepsThePictureAndLogsOnce) {
    // Leaves pictures for languages 0 to 2. Language 2 shows the last of them, and language 4 has
    // none.
    boton->imagenesIdioma.resize(3);
    PerfilJugador::miIdioma = 2;
    Engine::step();
    Log::startCapture();
    PerfilJugador::miIdioma = 4;
    // Three frames with the same missing picture give one log line, so the report is not repeated
    // on every frame.
    Engine::runFrames(3);
    EXPECT_EQ(boton->imagenMostrada, "bandera_fr");
    EXPECT_EQ(Log::captured().size(), 1u);
}

TEST_F(IdiomaBotonTest, PressAfterTheLastOrAnUnknownLanguageGoesBackToSpanish) {
    // A limit above the languages the table has must not lead to a language without texts.
    variablesGolbales::limiteIdiomas = 9;
    // From 4 the next number would be 5, which is under the limit of 9 but has no texts. INT_MAX
    // is there because adding one to it would overflow.
    for (int malo : {4, 7, -3, INT_MAX, INT_MIN}) {
        SCOPED_TRACE(malo);
        PerfilJugador::miIdioma = malo;
        tocar();
        EXPECT_EQ(PerfilJugador::miIdioma, 0);
        EXPECT_EQ(idioma::idiomaActual, "Español");
        EXPECT_EQ(boton->imagenMostrada, "bandera_es");
    }
}
