#include "estado/Bloque.h"
#include "estado/idioma.h"

#include "localisation/cambiarIdioma.h"

#include "estado/PerfilJugador.h"
#include "estado/costo.h"
#include "estado/variablesGolbales.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/services/Log.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "estado/Global.h"
#include "estado/Perfil.h"
#include "estado/Precios.h"
#include "estado/Textos.h"
#include <climits>
#include <string>
#include <utility>
#include <vector>

namespace {

// Every text field the screens read by name. Kept here, apart from the translation table, so
// that a field the table forgets shows up as an empty text.
const std::vector<std::pair<const char*, std::string*>> campos = {
    {"desarrollador", &textos.desarrollador},
    {"disenno", &textos.disenno},
    {"modoDeJuegoTitulo", &textos.modoDeJuegoTitulo},
    {"cargando", &textos.cargando},
    {"juegoRapido", &textos.juegoRapido},
    {"arcade", &textos.arcade},
    {"desafio", &textos.desafio},
    {"mts", &textos.mts},
    {"km", &textos.km},
    {"km_h", &textos.km_h},
    {"max", &textos.max},
    {"montado", &textos.montado},
    {"probando", &textos.probando},
    {"aplicar_cambios", &textos.aplicar_cambios},
    {"comprar_carro", &textos.comprar_carro},
    {"garaje", &textos.garaje},
    {"repetir", &textos.repetir},
    {"salir", &textos.salir},
    {"tiempo", &textos.tiempo},
    {"distancia", &textos.distancia},
    {"toques", &textos.toques},
    {"habilidades", &textos.habilidades},
    {"creditos", &textos.creditos},
    {"puntos", &textos.puntos},
    {"recompensa", &textos.recompensa},
    {"finDeJuego", &textos.finDeJuego},
    {"pausa", &textos.pausa},
    {"idiomaActual", &textos.idiomaActual},
    {"zonaCiudad", &textos.zonaCiudad},
    {"zonaAutoPista", &textos.zonaAutoPista},
    {"zonaCampo", &textos.zonaCampo},
    {"zonaMontana", &textos.zonaMontana},
    {"nivel", &textos.nivel},
    {"objetivo", &textos.objetivo},
    {"avanzaMasDe", &textos.avanzaMasDe},
    {"capturaMasDe", &textos.capturaMasDe},
    {"chocaMasDe", &textos.chocaMasDe},
    {"chocaMenosDe", &textos.chocaMenosDe},
    {"activaMasDe", &textos.activaMasDe},
    {"activaMenosDe", &textos.activaMenosDe},
    {"metros", &textos.metros},
    {"nitro", &textos.nitro},
    {"reparacion", &textos.reparacion},
    {"parachoques", &textos.parachoques},
    {"carriles", &textos.carriles},
    {"dobleVia", &textos.dobleVia},
    {"trafico", &textos.trafico},
    {"alto", &textos.alto},
    {"medio", &textos.medio},
    {"bajo", &textos.bajo},
    {"desbloqueado", &textos.desbloqueado},
    {"disponible", &textos.disponible},
    {"si", &textos.si},
    {"no", &textos.no},
    {"carros", &textos.carros},
    {"pintura", &textos.pintura},
    {"rin", &textos.rin},
    {"pique", &textos.pique},
    {"apuesta", &textos.apuesta},
    {"transporte", &textos.transporte},
    {"automatico", &textos.automatico},
    {"manual", &textos.manual},
    {"entrega_mercancia_sin_dano", &textos.entrega_mercancia_sin_dano},
    {"reparacionRapida", &textos.reparacionRapida},
    {"mejoraPerfil", &textos.mejoraPerfil},
    {"videoRecompensas", &textos.videoRecompensas},
    {"videoRecompensasCorto", &textos.videoRecompensasCorto},
    {"videoRecompensasDescripcion", &textos.videoRecompensasDescripcion},
    {"VerVideo", &textos.VerVideo},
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

std::vector<std::string> instantanea() {
    std::vector<std::string> t;
    for (const auto& [nombre, campo] : campos) t.push_back(*campo);
    t.insert(t.end(), textos.textoMaterialParachoques.begin(), textos.textoMaterialParachoques.end());
    t.insert(t.end(), textos.textoMejora.begin(), textos.textoMejora.end());
    return t;
}

class IdiomaTest : public ::testing::Test {
protected:
    void SetUp() override {
        textos = {};
        perfil = {};
        precios = {};
        global = {};
        precios.costoReparar = 1000;
    }
    void TearDown() override { Log::stopCapture(); }

    static void construir(int n) {
        perfil.miIdioma = n;
        idioma::cambiarIdioma();
    }
};

const char* const mejora0Espanol = "Control de nitro 1:\nAumenta la duracion del nitro en +1 segundo";
const char* const mejora0Ingles = "Control Nitro 1:\nIncreases the duration of nitro +1 seconds";

} // namespace

TEST_F(IdiomaTest, EveryTextIsPresentInEveryLanguage) {
    for (int n = 0; n < idioma::numeroIdiomas; ++n) {
        SCOPED_TRACE("idioma " + std::to_string(n));
        textos = {};
        construir(n);
        for (const auto& [nombre, campo] : campos) {
            EXPECT_FALSE(campo->empty()) << nombre;
            EXPECT_TRUE(utf8Valido(*campo)) << nombre;
        }
        ASSERT_EQ(textos.textoMaterialParachoques.size(), 8u);
        for (int m = 1; m <= 6; ++m) EXPECT_FALSE(textos.textoMaterialParachoques[m].empty()) << m;
        EXPECT_EQ(textos.textoMaterialParachoques[0], "");
        EXPECT_EQ(textos.textoMaterialParachoques[7], "");
        ASSERT_EQ(textos.textoMejora.size(), 30u);
        for (int i = 0; i <= 25; ++i) EXPECT_FALSE(textos.textoMejora[i].empty()) << i;
        for (int i = 26; i < 30; ++i) EXPECT_EQ(textos.textoMejora[i], "") << i;
        for (const auto& t : instantanea()) EXPECT_TRUE(utf8Valido(t)) << t;
    }
}

TEST_F(IdiomaTest, TextsAreExactlyAsWritten) {
    struct Caso {
        int idioma;
        const std::string* campo;
        const char* esperado;
    };
    const Caso casos[] = {
        {0, &textos.idiomaActual, "Espa\xC3\xB1ol"},
        {0, &textos.desarrollador, "Desarrollador:\nAndrés Carril\nandres@carril.example"},
        {0, &textos.disenno, "Diseño:\nLucía Vial\nlucia@carril.example"},
        {0, &textos.comprar_carro, "¿Comprar Carro?"},
        {0, &textos.apuesta, "¿ Apuesta ?"},
        {0, &textos.arcade, "Clasico"},
        {0, &textos.entrega_mercancia_sin_dano, "Entrega la mercancia sin daño"},
        {0, &textos.videoRecompensasCorto, "Gana 1000 Creditos \n +1 Reparacion Rapida"},
        {0, &textos.videoRecompensasDescripcion,
         "Debes ver el video completo para recibir la recompensa: \n 1000 Creditos \n +1 Reparacion "
         "Rapida\n"},
        {1, &textos.idiomaActual, "English"},
        {1, &textos.desarrollador, "Developer:\nAndrés Carril\nandres@carril.example"},
        {1, &textos.cargando, "Loading ..."},
        {1, &textos.comprar_carro, "Buy Car??"},
        {1, &textos.apuesta, "Bit ?"},
        {1, &textos.toques, "Beeps"},
        {1, &textos.videoRecompensasCorto, "Get 1000 Credits \n +1 Quick Repair"},
        {2, &textos.idiomaActual, "français"},
        {2, &textos.desarrollador, "Développeur:\nAndrés Carril\nandres@carril.example"},
        {2, &textos.arcade, "Clasico"},
        {2, &textos.desafio, "Desafio"},
        {2, &textos.pique, "Course de Dragsters"},
        {2, &textos.creditos, "Crédits"},
        {2, &textos.salir, "sortez"},
        {2, &textos.VerVideo, "Voir la Vidéo"},
        {2, &textos.videoRecompensasDescripcion,
         "Vous devriez voir la vidéo complète pour recevoir la récompense:: \n 1000 Crédits \n +1 Réparation "
         "rapide\n"},
        {3, &textos.idiomaActual, "Português"},
        {3, &textos.disenno, "projeto:\nLucía Vial\nlucia@carril.example"},
        {3, &textos.garaje, "Garagem"},
        {3, &textos.salir, "Sair"},
        {3, &textos.pique, "Drag Race"},
        {3, &textos.VerVideo, "Ver vídeo"},
        {3, &textos.videoRecompensasCorto, "você começa 1000 Creditos \n +1 Reparo Rápido"},
        {4, &textos.idiomaActual, "Deutsch"},
        {4, &textos.desarrollador, "Entwickler:\nAndrés Carril\nandres@carril.example"},
        {4, &textos.garaje, "Garaje"},
        {4, &textos.desafio, " Herausforderung"},
        {4, &textos.arcade, "Klassiker"},
        {4, &textos.creditos, "Geld"},
        {4, &textos.salir, "aussteigen"},
        {4, &textos.videoRecompensasDescripcion,
         "Sie sollten das ganze Video sehen die Belohnung zu erhalten: \n 1000 Geld \n +1 "
         "Schnellreparatur\n"},
    };
    for (const Caso& c : casos) {
        construir(c.idioma);
        EXPECT_EQ(*c.campo, c.esperado) << "idioma " << c.idioma;
    }

    struct Material {
        int idioma;
        int id;
        const char* esperado;
    };
    const Material materiales[] = {
        {0, 6, "Espacial"}, {1, 6, "Space"}, {2, 4, "Or"}, {3, 2, "Aço"}, {3, 3, "cromo"}, {4, 5, "Faser"},
    };
    for (const Material& m : materiales) {
        construir(m.idioma);
        EXPECT_EQ(textos.textoMaterialParachoques[m.id], m.esperado) << "idioma " << m.idioma;
    }

    // Units read the same everywhere.
    for (int n = 0; n < idioma::numeroIdiomas; ++n) {
        construir(n);
        EXPECT_EQ(textos.mts, "mts");
        EXPECT_EQ(textos.km, "km");
        EXPECT_EQ(textos.km_h, "km/h");
        EXPECT_EQ(textos.max, "Max");
        EXPECT_EQ(textos.automatico, "Auto");
    }
}

TEST_F(IdiomaTest, SwitchingLanguageLeavesNothingOfThePreviousOne) {
    std::vector<std::vector<std::string>> limpio;
    for (int n = 0; n < idioma::numeroIdiomas; ++n) {
        textos = {};
        construir(n);
        limpio.push_back(instantanea());
    }
    for (int desde = 0; desde < idioma::numeroIdiomas; ++desde)
        for (int hacia = 0; hacia < idioma::numeroIdiomas; ++hacia) {
            textos = {};
            construir(desde);
            construir(hacia);
            EXPECT_EQ(instantanea(), limpio[hacia]) << desde << " -> " << hacia;
        }
}

TEST_F(IdiomaTest, OnlySpanishHasItsOwnSkillDescriptions) {
    const char* const esperado[] = {mejora0Espanol, mejora0Ingles, mejora0Ingles, mejora0Ingles,
                                    mejora0Ingles};
    for (int n = 0; n < idioma::numeroIdiomas; ++n) {
        construir(n);
        EXPECT_EQ(textos.textoMejora[0], esperado[n]) << n;
        EXPECT_EQ(textos.textoMejora[23], textos.textoMejora[24]);
        EXPECT_EQ(textos.textoMejora[24], textos.textoMejora[25]);
    }
    // While every other text is in the language itself.
    EXPECT_EQ(textos.idiomaActual, "Deutsch");
    EXPECT_EQ(textos.juegoRapido, "Schnelles Spiel");
}

TEST_F(IdiomaTest, FreshProfileStartsInEnglish) {
    idioma::cambiarIdioma();
    EXPECT_EQ(perfil.miIdioma, 1);
    EXPECT_EQ(textos.idiomaActual, "English");
    EXPECT_EQ(textos.juegoRapido, "Quick Play");
}

TEST_F(IdiomaTest, RewardOfferKeepsThePriceOfTheLastRebuild) {
    construir(0);
    precios.costoReparar = 250;
    EXPECT_EQ(textos.videoRecompensasCorto, "Gana 1000 Creditos \n +1 Reparacion Rapida");
    idioma::cambiarIdioma();
    EXPECT_EQ(textos.videoRecompensasCorto, "Gana 250 Creditos \n +1 Reparacion Rapida");
}

TEST_F(IdiomaTest, UnknownLanguageKeepsTheTextsAndSaysSo) {
    for (int malo : {5, -1, 42, INT_MAX, INT_MIN}) {
        SCOPED_TRACE(malo);
        textos = {};
        construir(0);
        Log::startCapture();
        construir(malo);
        EXPECT_EQ(Log::captured().size(), 1u);
        EXPECT_EQ(textos.idiomaActual, "Español");
        EXPECT_EQ(textos.juegoRapido, "Juego Rapido");
        EXPECT_EQ(textos.textoMaterialParachoques[6], "Espacial");
        EXPECT_EQ(textos.textoMejora[0], mejora0Ingles);
        Log::stopCapture();
    }
}

TEST_F(IdiomaTest, UnknownLanguageBeforeAnyTableStillGivesSkillDescriptions) {
    Log::startCapture();
    construir(9);
    EXPECT_EQ(Log::captured().size(), 1u);
    ASSERT_EQ(textos.textoMejora.size(), 30u);
    EXPECT_EQ(textos.textoMejora[0], mejora0Ingles);
    EXPECT_EQ(textos.juegoRapido, "");
    EXPECT_TRUE(textos.textoMaterialParachoques.empty());
}

TEST_F(IdiomaTest, SceneTableStartsWithAFreshSkillArray) {
    textos.textoMejora.assign(40, "viejo");
    perfil.miIdioma = 3;
    idioma::crearTabla();
    ASSERT_EQ(textos.textoMejora.size(), 30u);
    EXPECT_EQ(textos.textoMejora[0], mejora0Ingles);
    EXPECT_EQ(textos.textoMejora[26], "");
    EXPECT_EQ(textos.idiomaActual, "Português");
}

TEST_F(IdiomaTest, StateDumpShowsTheCurrentLanguage) {
    EXPECT_NO_THROW(volcar(textos).dump());
    construir(2);
    nlohmann::json estado = volcar(textos);
    EXPECT_EQ(estado["idiomaActual"], "français");
    EXPECT_EQ(volcar(perfil)["miIdioma"], 2);
    EXPECT_EQ(estado["juegoRapido"], textos.juegoRapido);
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
    Engine::step();
    EXPECT_EQ(boton->imagenMostrada, "bandera_es");
    const std::pair<const char*, const char*> pasos[] = {
        {"English", "bandera_en"}, {"français", "bandera_fr"}, {"Português", "bandera_pt"},
        {"Deutsch", "bandera_de"}, {"Español", "bandera_es"},
    };
    for (const auto& [texto, bandera] : pasos) {
        tocar();
        EXPECT_EQ(textos.idiomaActual, texto);
        EXPECT_EQ(boton->imagenMostrada, bandera);
    }
    EXPECT_EQ(perfil.miIdioma, 0);
}

TEST_F(IdiomaBotonTest, FlagFollowsALanguageChangedElsewhere) {
    Engine::step();
    EXPECT_EQ(boton->imagenMostrada, "bandera_en");
    perfil.miIdioma = 3;
    Engine::step();
    EXPECT_EQ(boton->imagenMostrada, "bandera_pt");
}

TEST_F(IdiomaBotonTest, LanguageWithoutAFlagKeepsThePictureAndLogsOnce) {
    boton->imagenesIdioma.resize(3);
    perfil.miIdioma = 2;
    Engine::step();
    Log::startCapture();
    perfil.miIdioma = 4;
    Engine::runFrames(3);
    EXPECT_EQ(boton->imagenMostrada, "bandera_fr");
    EXPECT_EQ(Log::captured().size(), 1u);
}

TEST_F(IdiomaBotonTest, PressAfterTheLastOrAnUnknownLanguageGoesBackToSpanish) {
    // A limit above the languages the table has must not lead to a language without texts.
    global.limiteIdiomas = 9;
    for (int malo : {4, 7, -3, INT_MAX, INT_MIN}) {
        SCOPED_TRACE(malo);
        perfil.miIdioma = malo;
        tocar();
        EXPECT_EQ(perfil.miIdioma, 0);
        EXPECT_EQ(textos.idiomaActual, "Español");
        EXPECT_EQ(boton->imagenMostrada, "bandera_es");
    }
}
