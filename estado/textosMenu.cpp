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
    {"ajustes",        {"Ajustes",            "Settings",          "Réglages",            "Ajustes",             "Einstellungen"}},
    {"conduccion",     {"Conducción",         "Steering",          "Conduite",            "Direção",             "Lenkung"}},
    {"inclinar",       {"Inclinar",           "Tilt",              "Incliner",            "Inclinar",            "Neigen"}},
    {"botones",        {"Botones",            "Buttons",           "Boutons",             "Botões",              "Tasten"}},
    {"arrastrar",      {"Deslizar",           "Swipe",             "Glisser",             "Deslizar",            "Wischen"}},
    {"menusSuaves",    {"Menús fluidos",      "Smooth menus",      "Menus fluides",       "Menus fluidos",       "Flüssige Menüs"}},
    {"idioma",         {"Idioma",             "Language",          "Langue",              "Idioma",              "Sprache"}},
    {"creditosJuego",  {"Créditos",           "Credits",           "Crédits",             "Créditos",            "Mitwirkende"}},
    {"atras",          {"Atrás",              "Back",              "Retour",              "Voltar",              "Zurück"}},
    {"cerrar",         {"Cerrar",             "Close",             "Fermer",              "Fechar",              "Schließen"}},
    {"descHistoria",   {"40 niveles con objetivos; cada uno abre el siguiente", "40 levels with objectives; each one opens the next", "40 niveaux à objectifs ; chacun ouvre le suivant", "40 níveis com objetivos; cada um abre o próximo", "40 Level mit Zielen; jedes öffnet das nächste"}},
    {"descArcade",     {"Una zona sin meta hasta que choques: bate tu récord", "A zone with no finish until you crash: beat your best", "Une zone sans arrivée jusqu'au crash : battez votre record", "Uma zona sem chegada até bater: supere seu recorde", "Eine Zone ohne Ziel bis zum Crash: schlag deinen Rekord"}},
    {"descJuegoRapido", {"Una zona al azar, ya, sin pasar por el garaje", "A random zone at once, straight past the garage", "Une zone au hasard, tout de suite, sans garage", "Uma zona aleatória, já, sem passar pela garagem", "Eine zufällige Zone, sofort, ohne Garage"}},
    {"ayudaBloqueo",   {"El nivel {a} se abre al cumplir los objetivos del nivel {b}.", "Level {a} opens when you meet level {b}'s objectives.", "Le niveau {a} s'ouvre quand vous atteignez les objectifs du niveau {b}.", "O nível {a} abre quando você cumpre os objetivos do nível {b}.", "Level {a} öffnet sich, wenn du die Ziele von Level {b} erreichst."}},
    {"ayudaTrofeos",   {"Trofeos: con los objetivos cumplidos, repite el nivel para ganar hasta 5 (monedas, toques, poderes).", "Trophies: once its objectives are met, race a level again to win up to 5 (coins, hits, power-ups).", "Trophées : objectifs atteints, rejouez le niveau pour en gagner jusqu'à 5 (pièces, touches, bonus).", "Troféus: com os objetivos cumpridos, repita o nível para ganhar até 5 (moedas, toques, poderes).", "Trophäen: Sind die Ziele erreicht, fahre das Level erneut für bis zu 5 (Münzen, Treffer, Extras)."}},
    {"pistaCarril",    {"Cambia de carril: toca la mitad izquierda o derecha de la pantalla, o pulsa A/D o ←/→", "Change lane: tap the left or right half of the screen, or press A/D or ←/→", "Changez de voie : touchez la moitié gauche ou droite de l'écran, ou appuyez sur A/D ou ←/→", "Mude de faixa: toque na metade esquerda ou direita da tela, ou aperte A/D ou ←/→", "Spur wechseln: tippe auf die linke oder rechte Bildschirmhälfte oder drücke A/D oder ←/→"}},
    {"pistaPoder",     {"Recoge poderes en la carretera y úsalos desde sus casillas de abajo (teclas 1–4 o Espacio)", "Pick up power-ups on the road and use them from the slots below (keys 1–4 or Space)", "Ramassez des bonus sur la route et utilisez-les depuis les cases du bas (touches 1–4 ou Espace)", "Pegue poderes na estrada e use-os nos espaços abaixo (teclas 1–4 ou Espaço)", "Sammle Extras auf der Straße und nutze sie über die Felder unten (Tasten 1–4 oder Leertaste)"}},
    {"avisoDanos",     {"Tu carro quedó con {a} de {b} de vida; repetir así conserva el daño. Repáralo y repite:", "Your car has {a} of {b} life left; repeating keeps the damage. Repair it and repeat:", "Votre voiture a {a} sur {b} de vie ; rejouer garde les dégâts. Réparez et rejouez :", "Seu carro ficou com {a} de {b} de vida; repetir mantém o dano. Conserte e repita:", "Dein Auto hat noch {a} von {b} Leben; Wiederholen behält den Schaden. Reparieren und wiederholen:"}},
    {"nuevo",          {"Nuevo: {a}",         "New: {a}",          "Nouveau : {a}",       "Novo: {a}",           "Neu: {a}"}},
    {"nivelDesbloqueado", {"Nivel {a} desbloqueado", "Level {a} unlocked", "Niveau {a} débloqué", "Nível {a} desbloqueado", "Level {a} freigeschaltet"}},
    {"teclaEspacio",   {"Espacio",            "Space",             "Espace",              "Espaço",              "Leertaste"}},
    {"calidad",        {"Calidad",            "Quality",           "Qualité",             "Qualidade",           "Qualität"}},
    {"automatica",     {"Automática",         "Automatic",         "Automatique",         "Automática",          "Automatisch"}},
    {"continuar",      {"Continuar",          "Continue",          "Continuer",           "Continuar",           "Weiter"}},
    {"iniciar",        {"Iniciar",            "Start",             "Commencer",           "Iniciar",             "Starten"}},
    {"nivelPerfil",    {"Nivel de perfil",    "Profile level",     "Niveau du profil",    "Nível do perfil",     "Profilstufe"}},
    {"seleccionNivel", {"Elige un nivel",     "Choose a level",    "Choisis un niveau",   "Escolha um nível",    "Wähle ein Level"}},
    {"seleccionZona",  {"Elige una zona",     "Choose a zone",     "Choisis une zone",    "Escolha uma zona",    "Wähle eine Zone"}},
    {"proximamente",   {"Muy pronto",         "Coming soon",       "Bientôt disponible",  "Em breve",            "Demnächst"}},
    {"proximamenteTexto", {"Esta carrera llega en una próxima versión.", "This race arrives in a coming version.", "Cette course arrive dans une prochaine version.", "Esta corrida chega numa próxima versão.", "Dieses Rennen kommt in einer nächsten Version."}},
    {"consejo0", {"Cambia de carril a tiempo: los toques de frente quitan vida.", "Change lanes early: front touches cost life.", "Change de voie à temps : les chocs de face coûtent de la vie.", "Muda de faixa a tempo: os toques de frente tiram vida.", "Wechsle rechtzeitig die Spur: Zusammenstöße von vorn kosten Leben."}},
    {"consejo1", {"Las monedas del camino suman créditos para el garaje.", "Coins on the road add up to credits for the garage.", "Les pièces sur la route rapportent des crédits pour le garage.", "As moedas da estrada somam créditos para a garagem.", "Münzen auf der Straße bringen Credits für die Garage."}},
    {"consejo2", {"El nitro te saca de un apuro: úsalo cuando el tráfico se cierra.", "Nitro gets you out of a tight spot: use it when traffic closes in.", "Le nitro te sort d'un mauvais pas : utilise-le quand le trafic se resserre.", "O nitro tira-te de um aperto: usa-o quando o trânsito fecha.", "Nitro hilft aus der Klemme: nutze es, wenn der Verkehr dicht wird."}},
    {"consejo3", {"Cumple los objetivos de un nivel para ganar sus trofeos.", "Meet a level's objectives to win its trophies.", "Remplis les objectifs d'un niveau pour gagner ses trophées.", "Cumpre os objetivos de um nível para ganhar os seus troféus.", "Erfülle die Ziele eines Levels, um seine Trophäen zu gewinnen."}},
    {"consejo4", {"Un carro reparado aguanta más choques: pasa por el garaje.", "A repaired car takes more hits: stop by the garage.", "Une voiture réparée encaisse plus de chocs : passe au garage.", "Um carro reparado aguenta mais batidas: passa pela garagem.", "Ein reparierter Wagen hält mehr Treffer aus: schau in der Garage vorbei."}},
    {"consejo",  {"Consejo",            "Tip",               "Astuce",              "Dica",                "Tipp"}},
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
    {"faltanCreditos", {"No tienes créditos suficientes", "Not enough credits", "Pas assez de crédits", "Créditos insuficientes", "Nicht genug Geld"}},
    {"bloqueado",      {"Bloqueado",          "Locked",            "Verrouillé",          "Bloqueado",           "Gesperrt"}},
    {"desbloqueaNivel", {"Bloqueado: se gana en el nivel", "Locked: unlocked at level", "Verrouillé : débloqué au niveau", "Bloqueado: desbloqueado no nível", "Gesperrt: freigeschaltet in Level"}},
    {"bloqueadoHistoria", {"Bloqueado: se gana en las carreras de historia", "Locked: won in story races", "Verrouillé : à gagner en mode histoire", "Bloqueado: ganhe nas corridas da história", "Gesperrt: in Story-Rennen zu gewinnen"}},
    {"compraPrimero",  {"Compra el carro primero", "Buy the car first", "Achète d'abord la voiture", "Compre o carro primeiro", "Kauf zuerst das Auto"}},
    {"sinDano",        {"El carro no tiene daños", "The car is not damaged", "La voiture n'est pas abîmée", "O carro não tem danos", "Das Auto ist nicht beschädigt"}},
    {"repararPrimero", {"El carro está destruido: repáralo primero", "The car is wrecked: repair it first", "La voiture est détruite : répare-la d'abord", "O carro está destruído: conserte-o primeiro", "Das Auto ist zerstört: repariere es zuerst"}},
    {"nivelMaximo",    {"Ya está al nivel máximo", "Already at the top level", "Déjà au niveau maximum", "Já está no nível máximo", "Schon auf der höchsten Stufe"}},
    {"confirmarCambio", {"¿Dejar tu carro como estaba?", "Keep your car as it was?", "Laisser ta voiture comme avant ?", "Deixar seu carro como estava?", "Dein Auto so lassen, wie es war?"}},
    {"cambioSinPagar", {"El cambio que ves no está pagado", "The change you see is not paid for", "Le changement affiché n'est pas payé", "A mudança que você vê não foi paga", "Die gezeigte Änderung ist nicht bezahlt"}},
    {"propio",         {"Tuyo",               "Owned",             "À toi",               "Seu",                 "Deins"}},
    {"enVenta",        {"En venta",           "For sale",          "À vendre",            "À venda",             "Zu verkaufen"}},
    {"tuCarro",        {"Tu carro",           "Your car",          "Ta voiture",          "Seu carro",           "Dein Auto"}},
    {"sinCarroPropio", {"No tienes carro: compra uno en el garaje", "You have no car: buy one in the garage", "Tu n'as pas de voiture : achètes-en une au garage", "Você não tem carro: compre um na garagem", "Du hast kein Auto: kauf eins in der Garage"}},
    {"sinGuardar",     {"Tu progreso no se está guardando", "Your progress is not being saved", "Ta progression n'est pas sauvegardée", "Seu progresso não está sendo salvo", "Dein Fortschritt wird nicht gespeichert"}},
    {"discoLleno",     {"el disco está lleno", "the disk is full", "le disque est plein", "o disco está cheio", "der Datenträger ist voll"}},
    {"soloLectura",    {"el archivo o el disco es de solo lectura", "the file or the disk is read-only", "le fichier ou le disque est en lecture seule", "o arquivo ou o disco é somente leitura", "Datei oder Datenträger ist schreibgeschützt"}},
    {"sinPermiso",     {"no hay permiso para escribir el archivo", "no permission to write the file", "pas le droit d'écrire le fichier", "sem permissão para gravar o arquivo", "keine Berechtigung, die Datei zu schreiben"}},
    {"otroPrograma",   {"otro programa está usando el archivo", "another program is holding the file", "un autre programme utilise le fichier", "outro programa está usando o arquivo", "ein anderes Programm hält die Datei"}},
    {"errorDisco",     {"el disco no pudo leer o escribir", "the disk failed to read or write", "le disque n'a pas pu lire ou écrire", "o disco não conseguiu ler ou gravar", "der Datenträger konnte nicht lesen oder schreiben"}},
    {"guardadoIlegible", {"Tu partida guardada no se puede leer ahora", "Your saved game cannot be read now", "Ta partie sauvegardée ne peut pas être lue pour l'instant", "Seu jogo salvo não pode ser lido agora", "Dein Spielstand kann gerade nicht gelesen werden"}},
    {"volveraIntacta", {"sigue intacta y volverá cuando se pueda leer; esta sesión no se guarda", "it is kept as it is and comes back once it can be read; this session is not saved", "elle reste intacte et reviendra dès qu'elle pourra être lue ; cette session n'est pas sauvegardée", "ele fica intacto e volta quando puder ser lido; esta sessão não é salva", "er bleibt unverändert und kommt zurück, sobald er lesbar ist; diese Sitzung wird nicht gespeichert"}},
    {"reintentar",     {"Reintentar",         "Try again",         "Réessayer",           "Tentar de novo",      "Erneut versuchen"}},
    {"salirSinGuardar", {"Salir sin guardar", "Quit without saving", "Quitter sans sauvegarder", "Sair sem salvar",  "Ohne Speichern beenden"}},
    {"entrega",        {"Entrega",            "Delivery",          "Livraison",           "Entrega",             "Lieferung"}},
    {"cargaDestrozada", {"carga destrozada",  "cargo wrecked",     "cargaison détruite",  "carga destruída",     "Ladung zerstört"}},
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
    {"sinApuesta",     {"Te faltan créditos para apostar: la apuesta menor es de", "Not enough credits to bet: the smallest bet is", "Pas assez de crédits pour miser : la plus petite mise est de", "Créditos insuficientes para apostar: a menor aposta é de", "Zu wenig Geld für eine Wette: der kleinste Einsatz ist"}},
    {"motorPasado",    {"El motor se pasó de vueltas: saca la aguja de la zona roja", "The engine over-revved: keep the needle out of the red zone", "Le moteur a pris trop de tours : sors l'aiguille de la zone rouge", "O motor passou do giro: tire o ponteiro da zona vermelha", "Der Motor hat überdreht: halte die Nadel aus dem roten Bereich"}},
    {"carroDestruido", {"Carro destruido",    "Car destroyed",     "Voiture détruite",    "Carro destruído",     "Auto zerstört"}},
    {"objetivoNoCumplido", {"Objetivo no cumplido", "Objective not met", "Objectif non atteint", "Objetivo não cumprido", "Ziel nicht erreicht"}},
    {"meta",           {"META",               "FINISH",            "ARRIVÉE",             "CHEGADA",             "ZIEL"}},
    {"guardarRepeticion", {"Guardar repetición", "Save replay",     "Enregistrer le replay", "Salvar replay",     "Wiederholung speichern"}},
    {"repeticionGuardada", {"Repetición guardada", "Replay saved",  "Replay enregistré",   "Replay salvo",        "Wiederholung gespeichert"}},
    {"repeticionFallida", {"No se pudo guardar", "Could not save",  "Échec de l'enregistrement", "Não foi possível salvar", "Speichern fehlgeschlagen"}},
    {"repeticiones",   {"Repeticiones guardadas", "Saved replays",  "Replays enregistrés", "Replays salvos",      "Gespeicherte Wiederholungen"}},
    {"sinRepeticiones", {"No hay repeticiones guardadas", "No saved replays", "Aucun replay enregistré", "Nenhum replay salvo", "Keine gespeicherten Wiederholungen"}},
    {"verNivel",       {"Ver nivel",          "Watch level",       "Voir le niveau",      "Ver nível",           "Level ansehen"}},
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
