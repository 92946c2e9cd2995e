#include "localisation/idioma.h"

#include "platform/core/ProcessState.h"
#include "platform/services/Log.h"
#include "profile/PerfilJugador.h"
#include "profile/costo.h"

#include <nlohmann/json.hpp>

#include <array>
#include <string>

// The two credit texts have no row in textos: cambiarIdioma builds them from a translated label
// and fixed lines, so restablecer has to clear them by name.
std::string idioma::desarrollador;
std::string idioma::disenno;
// From here to VerVideo each field is the target of one row in textos, apart from the two composed
// offer texts. A field added without a row stays empty in every language, and the compiler does
// not complain.
std::string idioma::modoDeJuegoTitulo;
std::string idioma::cargando;
std::string idioma::juegoRapido;
std::string idioma::arcade;
std::string idioma::desafio;
std::string idioma::mts;
std::string idioma::km;
std::string idioma::km_h;
std::string idioma::max;
std::string idioma::montado;
std::string idioma::probando;
std::string idioma::aplicar_cambios;
std::string idioma::comprar_carro;
std::string idioma::garaje;
std::string idioma::repetir;
std::string idioma::salir;
std::string idioma::tiempo;
std::string idioma::distancia;
std::string idioma::toques;
std::string idioma::habilidades;
// Also a building block: both reward offers embed this word and reparacionRapida, so editing
// either row changes the offers too.
std::string idioma::creditos;
std::string idioma::puntos;
std::string idioma::recompensa;
std::string idioma::finDeJuego;
std::string idioma::pausa;
// The language's name in that language, "Deutsch" for number 4, so it tells which column was
// copied last. It can disagree with miIdioma: if that is set to 9, the fill is refused and the
// earlier name stays.
std::string idioma::idiomaActual;
std::string idioma::zonaCiudad;
std::string idioma::zonaAutoPista;
std::string idioma::zonaCampo;
std::string idioma::zonaMontana;
std::string idioma::nivel;
std::string idioma::objetivo;
// This and the next five are sentence openings that stop before the amount, such as "Avanza mas
// de", so they are incomplete until the reader of the field appends a figure.
std::string idioma::avanzaMasDe;
std::string idioma::capturaMasDe;
std::string idioma::chocaMasDe;
std::string idioma::chocaMenosDe;
std::string idioma::activaMasDe;
std::string idioma::activaMenosDe;
std::string idioma::metros;
std::string idioma::nitro;
std::string idioma::reparacion;
std::string idioma::parachoques;
std::string idioma::carriles;
std::string idioma::dobleVia;
std::string idioma::trafico;
std::string idioma::alto;
std::string idioma::medio;
std::string idioma::bajo;
std::string idioma::desbloqueado;
std::string idioma::disponible;
std::string idioma::si;
std::string idioma::no;
std::string idioma::carros;
std::string idioma::pintura;
std::string idioma::rin;
std::string idioma::pique;
std::string idioma::apuesta;
std::string idioma::transporte;
std::string idioma::automatico;
std::string idioma::manual;
std::string idioma::entrega_mercancia_sin_dano;
std::string idioma::reparacionRapida;
std::string idioma::mejoraPerfil;
std::string idioma::videoRecompensas;
// This text and the next are composed after the table loop, since they contain creditos and
// reparacionRapida. They carry the repair cost as it was at that moment; a different cost would
// show only after another cambiarIdioma.
std::string idioma::videoRecompensasCorto;
std::string idioma::videoRecompensasDescripcion;
std::string idioma::VerVideo;
// Indexed by bumper material id. It has no entries until a valid language has been applied, so a
// reader that may run earlier must check the size before indexing.
std::vector<std::string> idioma::textoMaterialParachoques;
// Indexed by skill icon id. After crearTabla it has 30 entries, of which the first 26 get a
// description; the rest are empty strings, so ids 26 to 29 read as blank instead of running past
// the end.
std::vector<std::string> idioma::textoMejora;

namespace {

// One text in every language, in language-number order.
using Traducciones = std::array<const char*, idioma::numeroIdiomas>;

// Ties a destination field to its translations. Because the row holds the field's address,
// cambiarIdioma can fill and restablecer can clear the whole set with one loop each, without
// naming the fields.
struct Fila {
    // Must not be null, since both loops dereference it unchecked. Only the address of a static
    // string is stored, so building the table does not read the string.
    std::string* campo;
    // Needs a text for each language. A short initialiser list compiles and leaves the remaining
    // pointers null, and assigning a null pointer to a std::string is undefined behaviour. Raising
    // numeroIdiomas therefore means extending every row here, and also the credit labels, the
    // offers and the bumper finishes.
    Traducciones texto;
};

// The translator's table: one row per field, columns Spanish, English, French, Portuguese,
// German. Odd spellings and spaces are the game's own and stay as they are.
// clang-format off
const Fila textos[] = {
    {&idioma::modoDeJuegoTitulo,          {"Seleccione Modo de Juego",      "Select Game Mode",                "Choisissez le mode de jeu",         "Selecione o Modo de Jogo",        "Spielmodus wählen"}},
    {&idioma::cargando,                   {"Cargando...",                   "Loading ...",                     "Chargement...",                     "Carregando...",                   "Wird geladen..."}},
    {&idioma::juegoRapido,                {"Juego Rapido",                  "Quick Play",                      "Partie rapide",                     "Jogo Rápido",                     "Schnelles Spiel"}},
    {&idioma::arcade,                     {"Clasico",                       "Arcade",                          "Clasico",                           "Clasico",                         "Klassiker"}},
    {&idioma::desafio,                    {"Desafio",                       "Challenge",                       "Desafio",                           "Desafio",                         " Herausforderung"}},
    {&idioma::mts,                        {"mts",                           "mts",                             "mts",                               "mts",                             "mts"}},
    {&idioma::km,                         {"km",                            "km",                              "km",                                "km",                              "km"}},
    {&idioma::km_h,                       {"km/h",                          "km/h",                            "km/h",                              "km/h",                            "km/h"}},
    {&idioma::max,                        {"Max",                           "Max",                             "Max",                               "Max",                             "Max"}},
    {&idioma::montado,                    {"Equipado",                      "Equipped",                        "Équipé",                            "Equipado",                        "Ausgerüstet"}},
    {&idioma::probando,                   {"Probando",                      "Testing",                         "En essai",                          "Testando",                        "Probefahrt"}},
    {&idioma::aplicar_cambios,            {"¿Aplicar Cambios?",             "Apply Changes?",                  "Appliquer les changements ?",       "Aplicar Alterações?",             "Änderungen übernehmen?"}},
    {&idioma::comprar_carro,              {"¿Comprar Carro?",               "Buy Car??",                       "Acheter la voiture ?",              "Comprar Carro?",                  "Auto kaufen?"}},
    {&idioma::garaje,                     {"Garaje",                        "Garage",                          "Garage",                            "Garagem",                         "Garaje"}},
    {&idioma::repetir,                    {"Repetir",                       "Repeat",                          "Rejouer",                           "Repetir",                         "Wiederholen"}},
    {&idioma::salir,                      {"Salir",                         "Exit",                            "sortez",                            "Sair",                            "aussteigen"}},
    {&idioma::tiempo,                     {"Tiempo",                        "Time",                            "Temps",                             "Tempo",                           "Zeit"}},
    {&idioma::distancia,                  {"Distancia",                     "Distance",                        "Distance",                          "Distância",                       "Strecke"}},
    {&idioma::toques,                     {"Toques",                        "Beeps",                           "Contacts",                          "Toques",                          "Berührungen"}},
    {&idioma::habilidades,                {"Habilidades",                   "Skills",                          "Compétences",                       "Habilidades",                     "Fähigkeiten"}},
    {&idioma::creditos,                   {"Creditos",                      "Credits",                         "Crédits",                           "Creditos",                        "Geld"}},
    {&idioma::puntos,                     {"Total",                         "Total",                           "Total",                             "Total",                           "Gesamt"}},
    {&idioma::recompensa,                 {"Recompensa",                    "Reward",                          "Récompense",                        "Recompensa",                      "Belohnung"}},
    {&idioma::finDeJuego,                 {"Fin de Juego",                  "Game Over",                       "Fin de partie",                     "Fim de Jogo",                     "Spiel vorbei"}},
    {&idioma::pausa,                      {"Pausa",                         "Pause",                           "Pause",                             "Pausa",                           "Pause"}},
    {&idioma::idiomaActual,               {"Español",                       "English",                         "français",                          "Português",                       "Deutsch"}},
    {&idioma::zonaCiudad,                 {"Ciudad",                        "City",                            "Ville",                             "Cidade",                          "Stadt"}},
    {&idioma::zonaAutoPista,              {"Autopista",                     "Highway",                         "Autoroute",                         "Rodovia",                         "Autobahn"}},
    {&idioma::zonaCampo,                  {"Campo",                         "Field",                           "Campagne",                          "Campo",                           "Land"}},
    {&idioma::zonaMontana,                {"Montana",                       "Mountain",                        "Montagne",                          "Montanha",                        "Berge"}},
    {&idioma::nivel,                      {"Nivel",                         "Level",                           "Niveau",                            "Nível",                           "Stufe"}},
    {&idioma::objetivo,                   {"Objetivo",                      "Target",                          "Objectif",                          "Objetivo",                        "Ziel"}},
    {&idioma::avanzaMasDe,                {"Avanza mas de",                 "Runs over",                       "Parcours plus de",                  "Avance mais de",                  "Fahre mehr als"}},
    {&idioma::capturaMasDe,               {"Captura mas de",                "Capture more than",               "Attrape plus de",                   "Capture mais de",                 "Sammle mehr als"}},
    {&idioma::chocaMasDe,                 {"Choca mas de",                  "Clashes over",                    "Percute plus de",                   "Bata em mais de",                 "Ramme mehr als"}},
    {&idioma::chocaMenosDe,               {"Choca menos de",                "Less collides",                   "Percute moins de",                  "Bata em menos de",                "Ramme weniger als"}},
    {&idioma::activaMasDe,                {"Activa mas de",                 "Active over",                     "Active plus de",                    "Ative mais de",                   "Aktiviere mehr als"}},
    {&idioma::activaMenosDe,              {"Activa menos de",               "Less active",                     "Active moins de",                   "Ative menos de",                  "Aktiviere weniger als"}},
    {&idioma::metros,                     {"Metros",                        "Meters",                          "Mètres",                            "Metros",                          "Meter"}},
    {&idioma::nitro,                      {"Nitro",                         "Nitro",                           "Nitro",                             "Nitro",                           "Nitro"}},
    {&idioma::reparacion,                 {"Reparaciones",                  "Repairs",                         "Réparations",                       "Reparos",                         "Reparaturen"}},
    {&idioma::parachoques,                {"Parachoques",                   "Bumper",                          "Pare-chocs",                        "Para-choque",                     "Stoßstange"}},
    {&idioma::carriles,                   {"Carriles",                      "Lane",                            "Voies",                             "Faixas",                          "Fahrspuren"}},
    {&idioma::dobleVia,                   {"Doble Via",                     "Double",                          "Double sens",                       "Mão dupla",                       "Gegenverkehr"}},
    {&idioma::trafico,                    {"Trafico",                       "Traffic",                         "Trafic",                            "Trânsito",                        "Verkehr"}},
    {&idioma::alto,                       {"Alto",                          "High",                            "Élevé",                             "Alto",                            "Hoch"}},
    {&idioma::medio,                      {"Medio",                         "Middle",                          "Moyen",                             "Médio",                           "Mittel"}},
    {&idioma::bajo,                       {"Bajo",                          "Low",                             "Faible",                            "Baixo",                           "Niedrig"}},
    {&idioma::desbloqueado,               {"Desbloqueado",                  "Unlocked",                        "Débloqué",                          "Desbloqueado",                    "Freigeschaltet"}},
    {&idioma::disponible,                 {"Disponible",                    "Available",                       "Disponible",                        "Disponível",                      "Verfügbar"}},
    {&idioma::si,                         {"Si",                            "Yes",                             "Oui",                               "Sim",                             "Ja"}},
    {&idioma::no,                         {"No",                            "No",                              "Non",                               "Não",                             "Nein"}},
    {&idioma::carros,                     {"Carros",                        "Cars",                            "Voitures",                          "Carros",                          "Autos"}},
    {&idioma::pintura,                    {"Pintura",                       "Painting",                        "Peinture",                          "Pintura",                         "Lackierung"}},
    {&idioma::rin,                        {"Rin",                           "Wheel",                           "Jantes",                            "Rodas",                           "Felgen"}},
    {&idioma::pique,                      {"Arrancon",                      "Drag Race",                       "Course de Dragsters",               "Drag Race",                       "Drag Race"}},
    {&idioma::apuesta,                    {"¿ Apuesta ?",                   "Bit ?",                           "Pari ?",                            "Aposta?",                         "Wette?"}},
    {&idioma::transporte,                 {"Transporte",                    "Transportation",                  "Transport",                         "Transporte",                      "Transport"}},
    {&idioma::automatico,                 {"Auto",                          "Auto",                            "Auto",                              "Auto",                            "Auto"}},
    {&idioma::manual,                     {"Manual",                        "Manual",                          "Manuel",                            "Manual",                          "Manuell"}},
    {&idioma::entrega_mercancia_sin_dano, {"Entrega la mercancia sin daño", "Deliver packages without damage", "Livre la marchandise sans dommage", "Entregue a mercadoria sem danos", "Liefere die Ware ohne Schaden"}},
    {&idioma::reparacionRapida,           {"Reparacion Rapida",             "Quick Repair",                    "Réparation rapide",                 "Reparo Rápido",                   "Schnellreparatur"}},
    {&idioma::mejoraPerfil,               {"Mejora Perfil",                 "Improve Profile",                 "Améliorer le profil",               "Melhorar Perfil",                 "Profil verbessern"}},
    {&idioma::videoRecompensas,           {"Video Recompensas",             "Video Rewards",                   "Vidéos récompenses",                "Vídeos com Recompensa",           "Video-Belohnungen"}},
    {&idioma::VerVideo,                   {"Ver Video",                     "Watch video",                     "Voir la Vidéo",                     "Ver vídeo",                       "Video ansehen"}},
};

// The credit lines: a label per language, then the person's name and address, which are the
// same everywhere.
const Traducciones etiquetaDesarrollador = {"Desarrollador:", "Developer:", "Développeur:", "Programador:", "Entwickler:"};
// Picked with the same n as the label above, so the column order must match. The colon is part of
// the text, while the line break after it is added in cambiarIdioma.
const Traducciones etiquetaDisenno       = {"Diseño:",        "Design:",    "Design:",      "projeto:",     "Design:"};
// Already two lines joined by a line break, so the finished credit takes three lines with its
// label. One edit here changes it in all languages.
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
// Ends with a line break and a space, so the price starts on a new line. The short openings end
// with a plain space instead; both endings matter, because cambiarIdioma adds no separator before
// the price.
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
    // Used for language number 0 and no other.
    const char* espanol;
    // Used for any number except 0, even one out of range, so a French or German player reads
    // English here.
    const char* ingles;
};
// The position is the id: entry i lands in textoMejora[i], so inserting or removing a row in the
// middle shifts the descriptions after it. There is room for 30; past that, entradasMejora must
// grow too, or the fill would write beyond the vector. Rows 19 to 22 separate title and
// description with a colon only, so code that splits at the line break would find no title there.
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

// Fills the skill descriptions alone. It needs no valid language number and no earlier crearTabla,
// because any number selects one of the two sets and the list is enlarged here when it is too
// short.
void idioma::cambiarIdiomaMejoras() {
    // The loop below writes by index, which does not extend a vector, and restablecer leaves this
    // one with no entries. The resize only grows the list: a longer one keeps its length and its
    // extra entries.
    if (textoMejora.size() < entradasMejora) textoMejora.resize(entradasMejora);
    // A test against 0 instead of a column index, so both 2 and -1 simply give false and select
    // English.
    bool espanol = PerfilJugador::miIdioma == 0;
    // Covers ids 0 to 25. Entries from 26 on are not touched and keep what they held, which is an
    // empty string when the resize or crearTabla has just made them.
    for (std::size_t i = 0; i < std::size(mejoras); ++i)
        textoMejora[i] = espanol ? mejoras[i].espanol : mejoras[i].ingles;
}

void idioma::cambiarIdioma() {
    cambiarIdiomaMejoras();

    int n = PerfilJugador::miIdioma;
    if (n < 0 || n >= numeroIdiomas) {
        // The rest of the table stays in whatever language it was; better than no text at all.
        Log::warn("cambiarIdioma", "idioma = " + std::to_string(n) +
                                       " is out of range, skill descriptions in English, other texts kept");
        return;
    }

    for (const Fila& fila : textos) *fila.campo = fila.texto[n];
    desarrollador = std::string(etiquetaDesarrollador[n]) + "\n" + nombreDesarrollador;
    disenno = std::string(etiquetaDisenno[n]) + "\n" + nombreDisenno;

    textoMaterialParachoques.assign(std::size(materialesParachoques), std::string());
    for (std::size_t i = 0; i < std::size(materialesParachoques); ++i)
        textoMaterialParachoques[i] = materialesParachoques[i][n];

    std::string oferta = std::to_string(costo::costoReparar) + " " + creditos + " \n +1 " + reparacionRapida;
    videoRecompensasCorto = ofertaCorta[n] + oferta;
    videoRecompensasDescripcion = ofertaLarga[n] + oferta + "\n";
}

// Prepares the table from scratch as far as the skill list goes, then does a normal fill. The
// other texts are not cleared first: if it is called again while miIdioma is out of range, they
// keep their old language.
void idioma::crearTabla() {
    // Sets the size to exactly 30 and blanks every entry, including those past the last
    // description, which the resize in cambiarIdiomaMejoras would leave as they are.
    textoMejora.assign(entradasMejora, std::string());
    cambiarIdioma();
}

// Takes a snapshot without changing anything, so it can be called at any time, even before the
// first fill. Having idiomaActual next to miIdioma makes a refused language visible: the name then
// belongs to an earlier number, or is empty.
nlohmann::json idioma::volcarEstado() {
    // Each inner pair begins with a string, which makes nlohmann::json build an object and not an
    // array of arrays. The last pair tests for an empty list first, because indexing entry 0 of an
    // empty vector is undefined; the list is empty before the first fill and after restablecer.
    return {
        {"idiomaActual", idiomaActual},
        {"miIdioma", PerfilJugador::miIdioma},
        {"juegoRapido", juegoRapido},
        {"garaje", garaje},
        {"creditos", creditos},
        {"videoRecompensasCorto", videoRecompensasCorto},
        {"textoMejora0", textoMejora.empty() ? std::string() : textoMejora[0]},
    };
}

// Puts the texts back to their state before the first fill. It leaves miIdioma alone, so a
// following crearTabla brings back the texts of whichever language is then selected; until that
// call, labels reading these fields get empty strings.
void idioma::restablecer() {
    // Uses the fill table as the list of fields to clear, so a new row in textos needs no edit
    // here.
    for (const Fila& fila : textos) fila.campo->clear();
    // From here on come the fields that have no row in textos. A new composed text needs its own
    // line here, or its old value would survive the reset.
    desarrollador.clear();
    disenno.clear();
    videoRecompensasCorto.clear();
    videoRecompensasDescripcion.clear();
    // This removes the entries themselves, not just their text, so an index that worked before the
    // reset is out of range until the next fill. The same goes for textoMejora.
    textoMaterialParachoques.clear();
    textoMejora.clear();
}

namespace {
// The variable exists for the side effect of its initialiser, which registers both functions
// during static initialisation, without a call from elsewhere. It stands below the static strings
// and vectors, and since a file's dynamic initialisation follows definition order, they are
// already constructed when the registration is made.
[[maybe_unused]] const bool registrado = ProcessState::add({"idioma", &idioma::restablecer, &idioma::volcarEstado});
} // namespace
