#include "estado/idioma.h"

#include "estado/PerfilJugador.h"
#include "estado/costo.h"
#include "platform/core/ProcessState.h"
#include "platform/services/Log.h"

#include <nlohmann/json.hpp>

#include "estado/Perfil.h"
#include "estado/Precios.h"
#include "estado/Textos.h"
#include <array>
#include <string>

namespace {

// One text in every language, in language-number order.
using Traducciones = std::array<const char*, idioma::numeroIdiomas>;

struct Fila {
    std::string* campo;
    Traducciones texto;
};

// The translator's table: one row per field, columns Spanish, English, French, Portuguese,
// German. Odd spellings and spaces are the game's own and stay as they are.
// clang-format off
const Fila tablaTextos[] = {
    {&textos.modoDeJuegoTitulo,          {"Seleccione Modo de Juego",      "Select Game Mode",                "Choisissez le mode de jeu",         "Selecione o Modo de Jogo",        "Spielmodus wählen"}},
    {&textos.cargando,                   {"Cargando...",                   "Loading ...",                     "Chargement...",                     "Carregando...",                   "Wird geladen..."}},
    {&textos.juegoRapido,                {"Juego Rapido",                  "Quick Play",                      "Partie rapide",                     "Jogo Rápido",                     "Schnelles Spiel"}},
    {&textos.arcade,                     {"Clasico",                       "Arcade",                          "Clasico",                           "Clasico",                         "Klassiker"}},
    {&textos.desafio,                    {"Desafio",                       "Challenge",                       "Desafio",                           "Desafio",                         " Herausforderung"}},
    {&textos.mts,                        {"mts",                           "mts",                             "mts",                               "mts",                             "mts"}},
    {&textos.km,                         {"km",                            "km",                              "km",                                "km",                              "km"}},
    {&textos.km_h,                       {"km/h",                          "km/h",                            "km/h",                              "km/h",                            "km/h"}},
    {&textos.max,                        {"Max",                           "Max",                             "Max",                               "Max",                             "Max"}},
    {&textos.montado,                    {"Equipado",                      "Equipped",                        "Équipé",                            "Equipado",                        "Ausgerüstet"}},
    {&textos.probando,                   {"Probando",                      "Testing",                         "En essai",                          "Testando",                        "Probefahrt"}},
    {&textos.aplicar_cambios,            {"¿Aplicar Cambios?",             "Apply Changes?",                  "Appliquer les changements ?",       "Aplicar Alterações?",             "Änderungen übernehmen?"}},
    {&textos.comprar_carro,              {"¿Comprar Carro?",               "Buy Car??",                       "Acheter la voiture ?",              "Comprar Carro?",                  "Auto kaufen?"}},
    {&textos.garaje,                     {"Garaje",                        "Garage",                          "Garage",                            "Garagem",                         "Garaje"}},
    {&textos.repetir,                    {"Repetir",                       "Repeat",                          "Rejouer",                           "Repetir",                         "Wiederholen"}},
    {&textos.salir,                      {"Salir",                         "Exit",                            "sortez",                            "Sair",                            "aussteigen"}},
    {&textos.tiempo,                     {"Tiempo",                        "Time",                            "Temps",                             "Tempo",                           "Zeit"}},
    {&textos.distancia,                  {"Distancia",                     "Distance",                        "Distance",                          "Distância",                       "Strecke"}},
    {&textos.toques,                     {"Toques",                        "Beeps",                           "Contacts",                          "Toques",                          "Berührungen"}},
    {&textos.habilidades,                {"Habilidades",                   "Skills",                          "Compétences",                       "Habilidades",                     "Fähigkeiten"}},
    {&textos.creditos,                   {"Creditos",                      "Credits",                         "Crédits",                           "Creditos",                        "Geld"}},
    {&textos.puntos,                     {"Total",                         "Total",                           "Total",                             "Total",                           "Gesamt"}},
    {&textos.recompensa,                 {"Recompensa",                    "Reward",                          "Récompense",                        "Recompensa",                      "Belohnung"}},
    {&textos.finDeJuego,                 {"Fin de Juego",                  "Game Over",                       "Fin de partie",                     "Fim de Jogo",                     "Spiel vorbei"}},
    {&textos.pausa,                      {"Pausa",                         "Pause",                           "Pause",                             "Pausa",                           "Pause"}},
    {&textos.idiomaActual,               {"Español",                       "English",                         "français",                          "Português",                       "Deutsch"}},
    {&textos.zonaCiudad,                 {"Ciudad",                        "City",                            "Ville",                             "Cidade",                          "Stadt"}},
    {&textos.zonaAutoPista,              {"Autopista",                     "Highway",                         "Autoroute",                         "Rodovia",                         "Autobahn"}},
    {&textos.zonaCampo,                  {"Campo",                         "Field",                           "Campagne",                          "Campo",                           "Land"}},
    {&textos.zonaMontana,                {"Montana",                       "Mountain",                        "Montagne",                          "Montanha",                        "Berge"}},
    {&textos.nivel,                      {"Nivel",                         "Level",                           "Niveau",                            "Nível",                           "Stufe"}},
    {&textos.objetivo,                   {"Objetivo",                      "Target",                          "Objectif",                          "Objetivo",                        "Ziel"}},
    {&textos.avanzaMasDe,                {"Avanza mas de",                 "Runs over",                       "Parcours plus de",                  "Avance mais de",                  "Fahre mehr als"}},
    {&textos.capturaMasDe,               {"Captura mas de",                "Capture more than",               "Attrape plus de",                   "Capture mais de",                 "Sammle mehr als"}},
    {&textos.chocaMasDe,                 {"Choca mas de",                  "Clashes over",                    "Percute plus de",                   "Bata em mais de",                 "Ramme mehr als"}},
    {&textos.chocaMenosDe,               {"Choca menos de",                "Less collides",                   "Percute moins de",                  "Bata em menos de",                "Ramme weniger als"}},
    {&textos.activaMasDe,                {"Activa mas de",                 "Active over",                     "Active plus de",                    "Ative mais de",                   "Aktiviere mehr als"}},
    {&textos.activaMenosDe,              {"Activa menos de",               "Less active",                     "Active moins de",                   "Ative menos de",                  "Aktiviere weniger als"}},
    {&textos.metros,                     {"Metros",                        "Meters",                          "Mètres",                            "Metros",                          "Meter"}},
    {&textos.nitro,                      {"Nitro",                         "Nitro",                           "Nitro",                             "Nitro",                           "Nitro"}},
    {&textos.reparacion,                 {"Reparaciones",                  "Repairs",                         "Réparations",                       "Reparos",                         "Reparaturen"}},
    {&textos.parachoques,                {"Parachoques",                   "Bumper",                          "Pare-chocs",                        "Para-choque",                     "Stoßstange"}},
    {&textos.carriles,                   {"Carriles",                      "Lane",                            "Voies",                             "Faixas",                          "Fahrspuren"}},
    {&textos.dobleVia,                   {"Doble Via",                     "Double",                          "Double sens",                       "Mão dupla",                       "Gegenverkehr"}},
    {&textos.trafico,                    {"Trafico",                       "Traffic",                         "Trafic",                            "Trânsito",                        "Verkehr"}},
    {&textos.alto,                       {"Alto",                          "High",                            "Élevé",                             "Alto",                            "Hoch"}},
    {&textos.medio,                      {"Medio",                         "Middle",                          "Moyen",                             "Médio",                           "Mittel"}},
    {&textos.bajo,                       {"Bajo",                          "Low",                             "Faible",                            "Baixo",                           "Niedrig"}},
    {&textos.desbloqueado,               {"Desbloqueado",                  "Unlocked",                        "Débloqué",                          "Desbloqueado",                    "Freigeschaltet"}},
    {&textos.disponible,                 {"Disponible",                    "Available",                       "Disponible",                        "Disponível",                      "Verfügbar"}},
    {&textos.si,                         {"Si",                            "Yes",                             "Oui",                               "Sim",                             "Ja"}},
    {&textos.no,                         {"No",                            "No",                              "Non",                               "Não",                             "Nein"}},
    {&textos.carros,                     {"Carros",                        "Cars",                            "Voitures",                          "Carros",                          "Autos"}},
    {&textos.pintura,                    {"Pintura",                       "Painting",                        "Peinture",                          "Pintura",                         "Lackierung"}},
    {&textos.rin,                        {"Rin",                           "Wheel",                           "Jantes",                            "Rodas",                           "Felgen"}},
    {&textos.pique,                      {"Arrancon",                      "Drag Race",                       "Course de Dragsters",               "Drag Race",                       "Drag Race"}},
    {&textos.apuesta,                    {"¿ Apuesta ?",                   "Bit ?",                           "Pari ?",                            "Aposta?",                         "Wette?"}},
    {&textos.transporte,                 {"Transporte",                    "Transportation",                  "Transport",                         "Transporte",                      "Transport"}},
    {&textos.automatico,                 {"Auto",                          "Auto",                            "Auto",                              "Auto",                            "Auto"}},
    {&textos.manual,                     {"Manual",                        "Manual",                          "Manuel",                            "Manual",                          "Manuell"}},
    {&textos.entrega_mercancia_sin_dano, {"Entrega la mercancia sin daño", "Deliver packages without damage", "Livre la marchandise sans dommage", "Entregue a mercadoria sem danos", "Liefere die Ware ohne Schaden"}},
    {&textos.reparacionRapida,           {"Reparacion Rapida",             "Quick Repair",                    "Réparation rapide",                 "Reparo Rápido",                   "Schnellreparatur"}},
    {&textos.mejoraPerfil,               {"Mejora Perfil",                 "Improve Profile",                 "Améliorer le profil",               "Melhorar Perfil",                 "Profil verbessern"}},
    {&textos.videoRecompensas,           {"Video Recompensas",             "Video Rewards",                   "Vidéos récompenses",                "Vídeos com Recompensa",           "Video-Belohnungen"}},
    {&textos.VerVideo,                   {"Ver Video",                     "Watch video",                     "Voir la Vidéo",                     "Ver vídeo",                       "Video ansehen"}},
};

// The credit lines: a label per language, then the person's name and address, which are the
// same everywhere.
const Traducciones etiquetaDesarrollador = {"Desarrollador:", "Developer:", "Développeur:", "Programador:", "Entwickler:"};
const Traducciones etiquetaDisenno       = {"Diseño:",        "Design:",    "Design:",      "projeto:",     "Design:"};
const char* const nombreDesarrollador = "Andrés Carril\nandres@carril.example";
const char* const nombreDisenno       = "Lucía Vial\nlucia@carril.example";

// Openings of the reward-video offer; the price, credits and quick-repair words follow.
const Traducciones ofertaCorta = {
    "Gana ",
    "Get ",
    "Vous obtenez ",
    "você começa ",
    "Sie erhalten ",
};
const Traducciones ofertaLarga = {
    "Debes ver el video completo para recibir la recompensa: \n ",
    "You must see the full video to receive the reward: \n ",
    "Vous devriez voir la vidéo complète pour recevoir la récompense:: \n ",
    "Você deve ver o vídeo completo para receber a recompensa:: \n ",
    "Sie sollten das ganze Video sehen die Belohnung zu erhalten: \n ",
};

// Bumper finishes by material id; 0 and 7 have no finish of their own.
const Traducciones materialesParachoques[] = {
    /* 0 */ {"",         "",       "",       "",       ""},
    /* 1 */ {"Oxido",    "Oxide",  "Oxyde",  "Oxido",  "Oxid"},
    /* 2 */ {"Acero",    "Steel",  "Acier",  "Aço",    "Stahl"},
    /* 3 */ {"Cromo",    "Chrome", "Chrome", "cromo",  "Chrom"},
    /* 4 */ {"Oro",      "Gold",   "Or",     "ouro",   "Gold"},
    /* 5 */ {"Fibra",    "Fiber",  "Fibre",  "Fibra",  "Faser"},
    /* 6 */ {"Espacial", "Space",  "Espace", "espaço", "Raum"},
    /* 7 */ {"",         "",       "",       "",       ""},
};

// Skill descriptions by icon id. Only two sets exist: Spanish, and English for everyone else.
struct Mejora {
    const char* espanol;
    const char* ingles;
};
const Mejora mejoras[] = {
    /*  0 */ {"Control de nitro 1:\nAumenta la duracion del nitro en +1 segundo",
              "Control Nitro 1:\nIncreases the duration of nitro +1 seconds"},
    /*  1 */ {"Control de nitro 2:\nAumenta la duracion del nitro en +1 segundo",
              "Control Nitro 2:\nIncreases the duration of nitro +1 seconds"},
    /*  2 */ {"Control de nitro 3:\nAumenta la duracion del nitro en +1 segundo",
              "Control Nitro 3:\nIncreases the duration of nitro +1 seconds"},
    /*  3 */ {"Caja de herramientas 1:\nAumenta el efecto de la reparacion +5",
              "Toolbox 1:\nIncreases the effect of repair +5"},
    /*  4 */ {"Caja de herramientas 2:\nAumenta el efecto de la reparacion +5",
              "Toolbox 2:\nIncreases the effect of repair +5"},
    /*  5 */ {"Caja de herramientas 3:\nAumenta el efecto la reparacion +10",
              "Toolbox 3:\nIncreases the effect of repair +10"},
    /*  6 */ {"Resistencia a choques 1:\nAumenta la duracion del parachoques reforzado en +1 segundo",
              "Shock resistance 1:\nIncreases the duration of reinforced bumper +1 Seconds"},
    /*  7 */ {"Resistencia a choques 2:\nAumenta la duracion del parachoques reforzado en +2 segundos",
              "Shock resistance 2:\nIncreases the duration of reinforced bumper +2 Seconds"},
    /*  8 */ {"Resistencia a choques 3:\nAumenta la duracion del parachoques reforzado en +2 segundos",
              "Shock resistance 3:\nIncreases the duration of reinforced bumper +1 Seconds"},
    /*  9 */ {"Guantes de carrera:\nTodos los carros ganan un aumento de aceleracion",
              "Gloves race:\nAll cars gain increased acceleration"},
    /* 10 */ {"Pedales de carreras:\nTodos los carros ganan un aumento de aceleracion",
              "Racing pedals:\nAll cars gain increased acceleration"},
    /* 11 */ {"Computadora de carreras:\nTodos los carros ganan un aumento de aceleracion",
              "Computer racing:\nAll cars gain increased acceleration"},
    /* 12 */ {"Jaula antivuelco 1:\nTodos los los carros aumentan +4 de resistencia (vida)",
              "Roll cage 1:\nAll the cars increase resistance +4 (life)"},
    /* 13 */ {"Chasis Resistente 1:\nTodos los caros aumentan +6 de resistencia (vida)",
              "Resistant Chassis 1:\nAll the cars increase resistance +6 (life)"},
    /* 14 */ {"Jaula antivuelco 2:\nTodolos los carros aumentan +8 de resistencia (vida)",
              "Roll cage 2:\nAll the cars increase resistance +8 (life))"},
    /* 15 */ {"Chasis Resistente 2:\nTodos los caros aumentan +12 de resistencia (vida)",
              "Resistant Chassis 2:\nAll the cars increase resistance +12 (life))"},
    /* 16 */ {"Precision de manejo 1:\nTodos los carros aumentan la presicion de manejo +10%",
              "Precision driving 1:\nAll cars increase the precision driving + 10%"},
    /* 17 */ {"Precision de manejo 2:\nTodos los carros aumentan la presicion de manejo +10%",
              "Precision driving 2:\nAll cars increase the precision driving + 10%"},
    /* 18 */ {"Precision de manejo 3:\nTodos los carros aumentan la presicion de manejo +10%",
              "Precision driving 3:\nAll cars increase the precision driving + 10%"},
    /* 19 */ {"Mecanico: Contratas un mecanico que baja el tiempo de reparacion automatica en el garaje +5 segundos",
              "Mechanic: Hire a mechanic that improves time auto repair garage +5 seconds"},
    /* 20 */ {"Mecanico experto: Contratas un mecanico experto y su ayudante, ahora puedes reparar +1 carro en paralelo",
              "Expert mechanic: Hire an expert mechanic and his assistant, now you can repair car parallel +1"},
    /* 21 */ {"Mecanico profecional: Un mecanico con 2 ayudantes que bajan el tiempo de reparacion automatica +5 segundos",
              "Cadre mechanical: A mechanic with 2 assistants that improve auto repair time +5 seconds"},
    /* 22 */ {"Equipo de mecanicos: Contratas un equipo de mecanicos, ahora puedes reparar +1 carro en paralelo",
              "team of mechanics: Hire a team of mechanics, now you can repair car parallel +1"},
    /* 23 */ {"Reparacion Rapida +1:\nPuedes acumular +1 reparacion rapida",
              "Quick repair +1:\nYou can accumulate fast repair +1"},
    /* 24 */ {"Reparacion Rapida +1:\nPuedes acumular +1 reparacion rapida",
              "Quick repair +1:\nYou can accumulate fast repair +1"},
    /* 25 */ {"Reparacion Rapida +1:\nPuedes acumular +1 reparacion rapida",
              "Quick repair +1:\nYou can accumulate fast repair +1"},
};
// clang-format on

constexpr std::size_t entradasMejora = 30;

} // namespace

void idioma::cambiarIdiomaMejoras() {
    if (textos.textoMejora.size() < entradasMejora) textos.textoMejora.resize(entradasMejora);
    bool espanol = perfil.miIdioma == 0;
    for (std::size_t i = 0; i < std::size(mejoras); ++i)
        textos.textoMejora[i] = espanol ? mejoras[i].espanol : mejoras[i].ingles;
}

void idioma::cambiarIdioma() {
    cambiarIdiomaMejoras();

    int n = perfil.miIdioma;
    if (n < 0 || n >= numeroIdiomas) {
        // The rest of the table stays in whatever language it was; better than no text at all.
        Log::warn("cambiarIdioma", "idioma = " + std::to_string(n) +
                                       " is out of range, skill descriptions in English, other texts kept");
        return;
    }

    for (const Fila& fila : tablaTextos) *fila.campo = fila.texto[n];
    textos.desarrollador = std::string(etiquetaDesarrollador[n]) + "\n" + nombreDesarrollador;
    textos.disenno = std::string(etiquetaDisenno[n]) + "\n" + nombreDisenno;

    textos.textoMaterialParachoques.assign(std::size(materialesParachoques), std::string());
    for (std::size_t i = 0; i < std::size(materialesParachoques); ++i)
        textos.textoMaterialParachoques[i] = materialesParachoques[i][n];

    std::string oferta =
        std::to_string(precios.costoReparar) + " " + textos.creditos + " \n +1 " + textos.reparacionRapida;
    textos.videoRecompensasCorto = ofertaCorta[n] + oferta;
    textos.videoRecompensasDescripcion = ofertaLarga[n] + oferta + "\n";
}

void idioma::crearTabla() {
    textos.textoMejora.assign(entradasMejora, std::string());
    cambiarIdioma();
}
