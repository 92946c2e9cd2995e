// The keyed labels: what each key shows in two languages, the keys that leave a label as it
// is, and the values read before anything has set them.
#include "localisation/ActualizarTexto.h"

#include "components/efectoSonidoV1.h"
#include "dragrace/juego400mts.h"
#include "platform/audio/Audio.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Ui.h"
#include "profile/iconoMejora.h"
#include "support.h"

#include <gtest/gtest.h>

#include "estado/Carrera.h"
#include "estado/Garaje.h"
#include "estado/Global.h"
#include "estado/NivelEnCurso.h"
#include "estado/Perfil.h"
#include "estado/Pique.h"
#include "estado/Textos.h"
#include "estado/Transporte.h"
#include <cmath>
#include <functional>
#include <limits>
#include <string>
#include <vector>

namespace {

class Etiquetas : public ::testing::Test, public FreshGame {
protected:
    static std::string texto(const std::string& tipo) {
        return ActualizarTexto::textoDe(tipo).value_or("<sin cambio>");
    }
    static void idiomaNumero(int n) {
        perfil.miIdioma = n;
        idioma::cambiarIdioma();
    }
};

// preparar sets the game values that a key reads. The table of keys without a value leaves both
// texts empty, since there it is just the missing result that counts.
struct Caso {
    const char* tipo;
    std::function<void()> preparar;
    const char* espanol;
    const char* ingles;
};

TEST_F(Etiquetas, EachKeyShowsItsValueInTheCurrentLanguage) {
    const std::vector<Caso> casos = {
        {"pausa", [] {}, "Pausa", "Pause"},
        {"garaje", [] {}, "Garaje", "Garage"},
        {"infoTiempo", [] { carrera.tiempo = 83.456f; }, "01:23.45", "01:23.45"},
        {"infoTiempo", [] { carrera.tiempo = 60; }, "01:00", "01:00"},
        {"infoVelocidad", [] { carrera.velocidadActual = 20; }, "120km/h", "120km/h"},
        {"infoVelocidad",
         [] {
             carrera.velocidadActual = 50;
             carrera.nitroActivo = true;
         },
         "Max !!!", "Max !!!"},
        // Worked in single precision like the speeds themselves.
        {"infoVelocidad",
         [] {
             carrera.velocidadActual = 30;
             carrera.nitro = 1.2f;
             carrera.nitroActivo = true;
         },
         "204km/h", "204km/h"},
        // The drag race reads its own nitro; the lane race's is 0 there.
        {"infoVelocidadPique",
         [] {
             carrera.velocidadActual = 30;
             carrera.nitroActivo = true;
             pique.nitro = 1.2f;
         },
         "144km/h", "144km/h"},
        // Pulling away from the start, below the scale's first speed.
        {"infoVelocidad", [] { carrera.velocidadActual = 3; }, "0km/h", "0km/h"},
        {"infoRecorrido",
         [] {
             global.modoJuego = ModoJuego::Historia;
             nivelEnCurso.distanciaEstatica = 1000;
             carrera.recorrido = 250.7f;
         },
         "749mts", "749mts"},
        {"infoRecorrido",
         [] {
             global.modoJuego = ModoJuego::Arcade;
             carrera.recorrido = 250.7f;
         },
         "250mts", "250mts"},
        {"infoVida",
         [] {
             carrera.vida = 12;
             carrera.vidaBase = 25;
         },
         " 48%", " 48%"},
        {"soloCreditos", [] { carrera.puntosPartida = 1000; }, "77", "77"},
        {"trafico", [] { nivelEnCurso.frecuenciaMinimaOponenteEstatica = 10; }, "Trafico: Medio",
         "Traffic: Middle"},
        {"trafico", [] { nivelEnCurso.frecuenciaMinimaOponenteEstatica = 15; }, "Trafico: Bajo",
         "Traffic: Low"},
        {"controvia", [] { nivelEnCurso.contraVia = true; }, "Doble Via: Si", "Double: Yes"},
        {"infoNivel", [] { nivelEnCurso.nivelID = 7; }, "Nivel 7", "Level 7"},
        {"infoObjetivo",
         [] {
             nivelEnCurso.objetivoMaxPoderes = nivelEnCurso.objetivoMaxToques =
                 nivelEnCurso.objetivoMinPoderes = nivelEnCurso.objetivoMinToques = -1;
             nivelEnCurso.objetivoMinMonedas = 300;
             carrera.creditosPartida = 120;
         },
         "Creditos: 120/300", "Credits: 120/300"},
        {"creditosActuales", [] { perfil.credito = 5000; }, "5000", "5000"},
        {"distanciaEntreCarros", [] { pique.distanciaEntreCarros = 12.37f; }, "+12.3 mts", "+12.3 mts"},
        {"pagoTransporte",
         [] {
             transporte.pagoTeorico = 200;
             transporte.vidaTrasporte = 4;
             transporte.vidaActualTrasporte = 3;
         },
         "Creditos 150 (75%)", "Credits 150 (75%)"},
    };
    for (const Caso& c : casos) {
        for (int lengua : {0, 1}) {
            restablecerTodo();
            idiomaNumero(lengua);
            c.preparar();
            EXPECT_EQ(texto(c.tipo), lengua == 0 ? c.espanol : c.ingles)
                << c.tipo << " in language " << lengua;
        }
    }
}

// Keys that name nothing, or name a table entry that does not exist, keep the label's text;
// the race shares read before any race are 0.
TEST_F(Etiquetas, UnknownKeysAndMissingEntriesLeaveTheLabelAndEmptyRacesShowZero) {
    idiomaNumero(1);
    const std::vector<Caso> casos = {
        {"noExiste", [] {}, "", ""},
        {"PAUSA", [] {}, "", ""},
        {"textoMejora", [] { perfil.idIcono = -1; }, "", ""},
        {"textoMejora", [] { perfil.idIcono = 10000; }, "", ""},
        {"trofeoMonedas",
         [] {
             perfil.MiNivel.clear();
             nivelEnCurso.nivelID = 3;
         },
         "", ""},
        {"puntosMontanaNevada", [] { perfil.MiNivel.clear(); }, "", ""},
        {"materialParachoques", [] { garaje.listaIdCArros.clear(); }, "", ""},
        {"MejoraResistencia", [] { garaje.listaIdCArros = {999}; }, "", ""},
        {"creditosApuesta",
         [] {
             pique.resultadoPique = true;
             pique.idApuesta = 99;
         },
         "", ""},
        {"carrosDisponibles", [] { global.modoJuego = ModoJuego::JuegoRapido; }, "", ""},
    };
    for (const Caso& c : casos) {
        c.preparar();
        EXPECT_EQ(ActualizarTexto::textoDe(c.tipo), std::nullopt) << c.tipo;
    }

    carrera.vida = 0;
    carrera.vidaBase = 0;
    EXPECT_EQ(texto("infoVida"), " 0%");
    transporte.vidaTrasporte = 0;
    transporte.pagoTeorico = 100;
    EXPECT_EQ(texto("pagoTransporte"), textos.creditos + " 0 (0%)");
    carrera.tiempo = std::numeric_limits<float>::quiet_NaN();
    EXPECT_EQ(texto("infoTiempo"), "00:00");
}

TEST_F(Etiquetas, TheLabelKeepsItsTextForAnUnknownKeyAndAnnouncesEachNewObjective) {
    Engine::reset();
    Engine::useHeadless(1.0f / 60);
    idiomaNumero(1);
    GameObject* o = GameObject::create("Etiqueta");
    Label& l = o->addComponent<Label>();
    l.text = "diseño";
    auto& a = o->addComponent<ActualizarTexto>();
    a.tipo = "noExiste";
    a.actualizar();
    EXPECT_EQ(l.text, "diseño");

    a.tipo = "costoEquiparBlanco";
    perfil.credito = 100;
    global.costoEquipar = 100;
    a.actualizar();
    EXPECT_EQ(l.text, "100");
    EXPECT_EQ(l.color, (Color{1, 1, 1, 1}));
    perfil.credito = 99;
    a.actualizar();
    EXPECT_EQ(l.color, (Color{1, 0, 0, 1}));

    // Refreshed by its timer, not by every frame; a menu-only label waits for its menu.
    a.tipo = "SoloPuntos";
    carrera.puntosPartida = 42;
    Engine::runFrames(40);
    EXPECT_EQ(l.text, "42");
    a.actualizaEnMostrarMenu = true;
    carrera.puntosPartida = 43;
    Engine::runFrames(40);
    EXPECT_EQ(l.text, "42");
    a.showMenu();
    EXPECT_EQ(l.text, "43");

    auto& sonido = GameObject::create("Sonido", &o->transform())->addComponent<efectoSonidoV1>();
    sonido.setAudioClip(AudioClip::make("objetivo", 0.5f), "");
    a.tipo = "infoObjetivo";
    global.modoJuego = ModoJuego::Historia;
    nivelEnCurso.objetivoMaxPoderes = -1;
    nivelEnCurso.objetivoMaxToques = 3;
    carrera.toquesPartida = 1;
    a.actualizar();
    EXPECT_EQ(a.textoAnterior, textos.toques + ": 1 < 3");
    EXPECT_EQ(Audio::playedCount("objetivo"), 1) << "the new objective is heard";
    a.actualizar();
    EXPECT_EQ(Audio::playedCount("objetivo"), 1) << "once";
    global.modoJuego = ModoJuego::Arcade;
    carrera.toquesPartida = 2;
    a.actualizar();
    EXPECT_EQ(a.textoAnterior, textos.toques + ": 1 < 3") << "outside the story the effect never plays";
    EXPECT_EQ(Audio::playedCount("objetivo"), 1);
    Engine::reset();
}

} // namespace
