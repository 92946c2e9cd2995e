// The keyed labels: what each key shows in two languages, the keys that leave a label as it
// is, and the values read before anything has set them.
#include "localisation/ActualizarTexto.h"

#include "dragrace/juego400mts.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Ui.h"
#include "profile/iconoMejora.h"
#include "support.h"

#include <gtest/gtest.h>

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
        // The language number has to be set first, because cambiarIdioma is what applies it to the
        // shared texts. 0 is Spanish and 1 is English.
        PerfilJugador::miIdioma = n;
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
    // Numbers are cut, not rounded: 83.456 s shows 23.45, and 12.37 shows 12.3. The distance
    // counts down in mode 1, 1000 - 250.7 giving 749, and up in mode 2, giving 250. A whole number
    // of seconds shows no fraction.
    const std::vector<Caso> casos = {
        {"pausa", [] {}, "Pausa", "Pause"},
        {"garaje", [] {}, "Garaje", "Garage"},
        {"infoTiempo", [] { juego::tiempo = 83.456f; }, "01:23.45", "01:23.45"},
        {"infoTiempo", [] { juego::tiempo = 60; }, "01:00", "01:00"},
        {"infoVelocidad", [] { juego::velocidadActual = 20; }, "120km/h", "120km/h"},
        {"infoVelocidad", [] { juego::velocidadActual = 50; juego::nitroActivo = true; }, "Max !!!", "Max !!!"},
        // Pulling away from the start, below the scale's first speed.
        {"infoVelocidad", [] { juego::velocidadActual = 3; }, "0km/h", "0km/h"},
        {"infoRecorrido",
         [] { variablesGolbales::modoJuego = 1; Nivel::distanciaEstatica = 1000; juego::recorrido = 250.7f; },
         "749mts", "749mts"},
        {"infoRecorrido", [] { variablesGolbales::modoJuego = 2; juego::recorrido = 250.7f; }, "250mts", "250mts"},
        {"infoVida", [] { juego::vida = 12; juego::vidaBase = 25; }, " 48%", " 48%"},
        {"soloCreditos", [] { juego::puntosPartida = 1000; }, "77", "77"},
        {"trafico", [] { Nivel::frecuenciaMinimaOponenteEstatica = 10; }, "Trafico: Medio", "Traffic: Middle"},
        {"trafico", [] { Nivel::frecuenciaMinimaOponenteEstatica = 15; }, "Trafico: Bajo", "Traffic: Low"},
        {"controvia", [] { Nivel::contraVia = true; }, "Doble Via: Si", "Double: Yes"},
        {"infoNivel", [] { Nivel::nivelID = 7; }, "Nivel 7", "Level 7"},
        {"infoObjetivo",
         [] {
             // -1 marks a target as not set. With the other four out of the way, the label shows
             // the coin target.
             Nivel::objetivoMaxPoderes = Nivel::objetivoMaxToques = Nivel::objetivoMinPoderes =
                 Nivel::objetivoMinToques = -1;
             Nivel::objetivoMinMonedas = 300;
             juego::creditosPartida = 120;
         },
         "Creditos: 120/300", "Credits: 120/300"},
        {"creditosActuales", [] { PerfilJugador::credito = 5000; }, "5000", "5000"},
        {"distanciaEntreCarros", [] { juego400mts::distanciaEntreCarros = 12.37f; }, "+12.3 mts", "+12.3 mts"},
        {"pagoTransporte",
         [] { trasporte::pagoTeorico = 200; trasporte::vidaTrasporte = 4; trasporte::vidaActualTrasporte = 3; },
         "Creditos 150 (75%)", "Credits 150 (75%)"},
    };
    for (const Caso& c : casos) {
        for (int lengua : {0, 1}) {
            // The order matters: the reset clears what the previous case left, such as the active
            // nitro, and it has to come before the language and the case's own values are set.
            restablecerTodo();
            idiomaNumero(lengua);
            c.preparar();
            EXPECT_EQ(texto(c.tipo), lengua == 0 ? c.espanol : c.ingles) << c.tipo << " in language " << lengua;
        }
    }
}

// Keys that name nothing, or name a table entry that does not exist, keep the label's text;
// the race shares read before any race are 0.
TEST_F(Etiquetas, UnknownKeysAndMissingEntriesLeaveTheLabelAndEmptyRacesShowZero) {
    idiomaNumero(1);
    // Nothing is reset between these cases, so each one sets the values its own key depends on.
    // They cover unknown names, wrong letter case, indexes out of range and emptied lists.
    const std::vector<Caso> casos = {
        {"noExiste", [] {}, "", ""},
        {"PAUSA", [] {}, "", ""},
        {"textoMejora", [] { iconoMejora::idIcono = -1; }, "", ""},
        {"textoMejora", [] { iconoMejora::idIcono = 10000; }, "", ""},
        {"trofeoMonedas", [] { PerfilJugador::MiNivel.clear(); Nivel::nivelID = 3; }, "", ""},
        {"puntosMontanaNevada", [] { PerfilJugador::MiNivel.clear(); }, "", ""},
        {"materialParachoques", [] { NavegarCarros::listaIdCArros.clear(); }, "", ""},
        {"MejoraResistencia", [] { NavegarCarros::listaIdCArros = {999}; }, "", ""},
        {"creditosApuesta", [] { juego400mts::resultadoPique = true; juego400mts::idApuesta = 99; }, "", ""},
        {"carrosDisponibles", [] { variablesGolbales::modoJuego = 0; }, "", ""},
    };
    for (const Caso& c : casos) {
        c.preparar();
        EXPECT_EQ(ActualizarTexto::textoDe(c.tipo), std::nullopt) << c.tipo;
    }

    // Zero life out of a base of zero would be 0 / 0. The label must show 0% and not the result of
    // that division.
    juego::vida = 0;
    juego::vidaBase = 0;
    EXPECT_EQ(texto("infoVida"), " 0%");
    trasporte::vidaTrasporte = 0;
    trasporte::pagoTeorico = 100;
    EXPECT_EQ(texto("pagoTransporte"), idioma::creditos + " 0 (0%)");
    // A time that is not a number must still give a readable clock.
    juego::tiempo = std::numeric_limits<float>::quiet_NaN();
    EXPECT_EQ(texto("infoTiempo"), "00:00");
}

TEST_F(Etiquetas, TheLabelKeepsItsTextForAnUnknownKeyAndAnnouncesEachNewObjective) {
    Engine::reset();
    // The label is refreshed by real frames further down, so this test needs a running engine with
    // a fixed frame length.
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
    // Credit equal to the cost is enough and stays white; one less, 99 against 100, turns the
    // price red.
    PerfilJugador::credito = 100;
    variablesGolbales::costoEquipar = 100;
    a.actualizar();
    EXPECT_EQ(l.text, "100");
    EXPECT_EQ(l.color, (Color{1, 1, 1, 1}));
    PerfilJugador::credito = 99;
    a.actualizar();
    EXPECT_EQ(l.color, (Color{1, 0, 0, 1}));

    // Refreshed by its timer, not by every frame; a menu-only label waits for its menu.
    a.tipo = "SoloPuntos";
    juego::puntosPartida = 42;
    // 40 frames at 1/60 s are about 0.67 s, enough for the refresh timer to come round at least
    // once.
    Engine::runFrames(40);
    EXPECT_EQ(l.text, "42");
    // From here the timer must leave the label alone: 43 appears when showMenu is called and not
    // after the 40 frames.
    a.actualizaEnMostrarMenu = true;
    juego::puntosPartida = 43;
    Engine::runFrames(40);
    EXPECT_EQ(l.text, "42");
    a.showMenu();
    EXPECT_EQ(l.text, "43");

    a.tipo = "infoObjetivo";
    variablesGolbales::modoJuego = 1;
    // The power-up target is switched off so that the touch target is the one shown: 1 touch with
    // a limit of 3 reads "1 < 3".
    Nivel::objetivoMaxPoderes = -1;
    Nivel::objetivoMaxToques = 3;
    juego::toquesPartida = 1;
    a.actualizar();
    EXPECT_EQ(a.textoAnterior, idioma::toques + ": 1 < 3");
    // In mode 2 the remembered text must stay at "1 < 3" although the touches are now 2.
    variablesGolbales::modoJuego = 2;
    juego::toquesPartida = 2;
    a.actualizar();
    EXPECT_EQ(a.textoAnterior, idioma::toques + ": 1 < 3") << "outside the story the effect never plays";
    Engine::reset();
}

} // namespace
