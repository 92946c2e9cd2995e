#include "estado/textosMenu.h"

#include "estado/PerfilJugador.h"

#include "estado/Perfil.h"
#include <array>

namespace {

struct Entrada {
    std::string_view clave;
    // Spanish, English, French, Portuguese, German.
    std::array<std::string_view, 5> texto;
};

// clang-format off
constexpr Entrada entradas[] = {
    {"jugar",          {"Jugar",              "Play",              "Jouer",               "Jogar",               "Spielen"}},
    {"historia",       {"Historia",           "Story",             "Histoire",            "História",            "Geschichte"}},
    {"sonido",         {"Sonido",             "Sound",             "Son",                 "Som",                 "Ton"}},
    {"activado",       {"Sí",                 "On",                "Oui",                 "Sim",                 "An"}},
    {"desactivado",    {"No",                 "Off",               "Non",                 "Não",                 "Aus"}},
    {"volumen",        {"Volumen",            "Volume",            "Volume",              "Volume",              "Lautstärke"}},
    {"musica",         {"Música",             "Music",             "Musique",             "Música",              "Musik"}},
    {"efectos",        {"Efectos",            "Effects",           "Effets",              "Efeitos",             "Effekte"}},
    {"ajustesSonido",  {"Ajustes de sonido",  "Sound settings",    "Réglages du son",     "Ajustes de som",      "Toneinstellungen"}},
    {"idioma",         {"Idioma",             "Language",          "Langue",              "Idioma",              "Sprache"}},
    {"creditosJuego",  {"Créditos",           "Credits",           "Crédits",             "Créditos",            "Mitwirkende"}},
    {"atras",          {"Atrás",              "Back",              "Retour",              "Voltar",              "Zurück"}},
    {"cerrar",         {"Cerrar",             "Close",             "Fermer",              "Fechar",              "Schließen"}},
    {"calidad",        {"Calidad",            "Quality",           "Qualité",             "Qualidade",           "Qualität"}},
    {"automatica",     {"Automática",         "Automatic",         "Automatique",         "Automática",          "Automatisch"}},
    {"continuar",      {"Continuar",          "Continue",          "Continuer",           "Continuar",           "Weiter"}},
    {"iniciar",        {"Iniciar",            "Start",             "Commencer",           "Iniciar",             "Starten"}},
    {"nivelPerfil",    {"Nivel de perfil",    "Profile level",     "Niveau du profil",    "Nível do perfil",     "Profilstufe"}},
    {"seleccionNivel", {"Elige un nivel",     "Choose a level",    "Choisis un niveau",   "Escolha um nível",    "Wähle ein Level"}},
    {"seleccionZona",  {"Elige una zona",     "Choose a zone",     "Choisis une zone",    "Escolha uma zona",    "Wähle eine Zone"}},
    {"proximamente",   {"Muy pronto",         "Coming soon",       "Bientôt disponible",  "Em breve",            "Demnächst"}},
    {"proximamenteTexto", {"Esta carrera llega en una próxima versión.", "This race arrives in a coming version.", "Cette course arrive dans une prochaine version.", "Esta corrida chega numa próxima versão.", "Dieses Rennen kommt in einer nächsten Version."}},
    {"objetivos",      {"Objetivos",          "Objectives",        "Objectifs",           "Objetivos",           "Ziele"}},
    {"recompensas",    {"Recompensas",        "Rewards",           "Récompenses",         "Recompensas",         "Belohnungen"}},
    {"trofeos",        {"Trofeos",            "Trophies",          "Trophées",            "Troféus",             "Trophäen"}},
    {"zonaDesierto",   {"Desierto",           "Desert",            "Désert",              "Deserto",             "Wüste"}},
    {"zonaNevada",     {"Montaña nevada",     "Snowy mountain",    "Montagne enneigée",   "Montanha nevada",     "Verschneiter Berg"}},
    {"vida",           {"Vida",               "Life",              "Vie",                 "Vida",                "Leben"}},
    {"carga",          {"Carga",              "Cargo",             "Cargaison",           "Carga",               "Ladung"}},
    {"continuarJuego", {"Continuar",          "Resume",            "Reprendre",           "Continuar",           "Fortsetzen"}},
    {"menuPrincipal",  {"Menú",               "Menu",              "Menu",                "Menu",                "Menü"}},
    {"siguiente",      {"Siguiente",          "Next",              "Suivant",             "Próximo",             "Weiter"}},
    {"siguienteNivel", {"Siguiente nivel",    "Next level",        "Niveau suivant",      "Próximo nível",       "Nächstes Level"}},
    {"otroCarro",      {"Otro carro",         "Another car",       "Autre voiture",       "Outro carro",         "Anderes Auto"}},
    {"reparar",        {"Reparar",            "Repair",            "Réparer",             "Reparar",             "Reparieren"}},
    {"reparacionTotal", {"Todo reparado en",  "All repaired in",   "Tout réparé dans",    "Tudo reparado em",    "Alles repariert in"}},
    {"nivelCompleto",  {"¡Nivel completado!", "Level complete!",   "Niveau terminé !",    "Nível concluído!",    "Level geschafft!"}},
    {"choques",        {"Choques",            "Hits",              "Chocs",               "Batidas",             "Treffer"}},
    {"poderes",        {"Poderes",            "Power-ups",         "Bonus",               "Poderes",             "Power-ups"}},
    {"monedas",        {"Monedas",            "Coins",             "Pièces",              "Moedas",              "Münzen"}},
    {"garaje",         {"Garaje",             "Garage",            "Garage",              "Garagem",             "Garage"}},
    {"estadisticas",   {"Estadísticas",       "Stats",             "Stats",               "Estatísticas",        "Werte"}},
    {"equipar",        {"Equipar",            "Equip",             "Équiper",             "Equipar",             "Ausrüsten"}},
    {"velocidad",      {"Velocidad",          "Speed",             "Vitesse",             "Velocidade",          "Tempo"}},
    {"manejo",         {"Manejo",             "Handling",          "Maniabilité",         "Direção",             "Handling"}},
    {"precio",         {"Precio",             "Price",             "Prix",                "Preço",               "Preis"}},
    {"pique400",       {"Arrancón de 400 m",  "400 m drag race",   "Course de 400 m",     "Arrancada de 400 m",  "400-m-Rennen"}},
    {"rival",          {"Rival",              "Rival",             "Adversaire",          "Rival",               "Gegner"}},
    {"otroRival",      {"Otro rival",         "Another rival",     "Autre adversaire",    "Outro rival",         "Anderer Gegner"}},
    {"tusCreditos",    {"Tus créditos",       "Your credits",      "Tes crédits",         "Seus créditos",       "Dein Geld"}},
    {"manualEmbrague", {"Manual (con embrague)", "Manual (with clutch)", "Manuelle (avec embrayage)", "Manual (com embreagem)", "Manuell (mit Kupplung)"}},
    {"ayudaApuesta",   {"Gana y cobras el doble de tu apuesta", "Win and you get twice your bet", "Gagne et tu touches le double de ta mise", "Vença e receba o dobro da sua aposta", "Gewinne und du bekommst deinen Einsatz doppelt"}},
    {"apuesta",        {"Apuesta",            "Bet",               "Mise",                "Aposta",              "Einsatz"}},
    {"cobras",         {"Cobras",             "You get",           "Tu touches",          "Você recebe",         "Du bekommst"}},
    {"salidaEn",       {"Salida en",          "Start in",          "Départ dans",         "Largada em",          "Start in"}},
    {"ya",             {"¡Ya!",               "Go!",               "Partez !",            "Já!",                 "Los!"}},
    {"faltan",         {"Faltan",             "To go",             "Reste",               "Faltam",              "Noch"}},
    {"ventaja",        {"Ventaja",            "Lead",              "Avance",              "Vantagem",            "Vorsprung"}},
    {"embrague",       {"EMBRAGUE",           "CLUTCH",            "EMBRAYAGE",           "EMBREAGEM",           "KUPPLUNG"}},
    {"acelerador",     {"ACELERADOR",         "ACCELERATOR",       "ACCÉLÉRATEUR",        "ACELERADOR",          "GASPEDAL"}},
    {"cambio",         {"CAMBIO",             "SHIFT",             "VITESSE",             "MARCHA",              "SCHALTEN"}},
    {"ganastePique",   {"¡Ganaste el arrancón!", "You won the drag race!", "Course gagnée !", "Você venceu a arrancada!", "Rennen gewonnen!"}},
    {"perdistePique",  {"Perdiste el arrancón", "You lost the drag race", "Course perdue",   "Você perdeu a arrancada", "Rennen verloren"}},
    {"carroDestruido", {"Carro destruido",    "Car destroyed",     "Voiture détruite",    "Carro destruído",     "Auto zerstört"}},
    {"objetivoNoCumplido", {"Objetivo no cumplido", "Objective not met", "Objectif non atteint", "Objetivo não cumprido", "Ziel nicht erreicht"}},
    {"meta",           {"META",               "FINISH",            "ARRIVÉE",             "CHEGADA",             "ZIEL"}},
};
// clang-format on

const Entrada* buscar(std::string_view clave) {
    for (const Entrada& e : entradas)
        if (e.clave == clave) return &e;
    return nullptr;
}

} // namespace

bool textosMenu::existe(std::string_view clave) {
    return buscar(clave) != nullptr;
}

std::string textosMenu::texto(std::string_view clave, int idioma) {
    const Entrada* e = buscar(clave);
    if (!e) return "[" + std::string(clave) + "]";
    const auto i = idioma >= 0 && idioma < 5 ? static_cast<std::size_t>(idioma) : 0;
    return std::string(e->texto[i]);
}

std::string textosMenu::texto(std::string_view clave) {
    return texto(clave, perfil.miIdioma);
}
