#include "monetisation/textosAnuncios.h"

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
    {"tienda",              {"Tienda", "Shop", "Boutique", "Loja", "Shop"}},
    {"avisoTienda",         {"Tienda local de prueba: confirmas cada compra y nunca se cobra dinero.",
                             "Local test store: you confirm every purchase and no money is ever charged.",
                             "Boutique locale d'essai : vous confirmez chaque achat, aucun argent n'est débité.",
                             "Loja local de teste: você confirma cada compra e nenhum dinheiro é cobrado.",
                             "Lokaler Testshop: Du bestätigst jeden Kauf, es wird nie Geld abgebucht."}},
    {"creditos",            {"créditos", "credits", "crédits", "créditos", "Credits"}},
    {"comprar",             {"Comprar", "Buy", "Acheter", "Comprar", "Kaufen"}},
    {"cancelar",            {"Cancelar", "Cancel", "Annuler", "Cancelar", "Abbrechen"}},
    {"quitarAnuncios",      {"Quitar anuncios", "Remove ads", "Supprimer les pubs", "Remover anúncios", "Werbung entfernen"}},
    {"sinAnuncios",         {"Sin anuncios ✓", "No ads ✓", "Sans pubs ✓", "Sem anúncios ✓", "Werbefrei ✓"}},
    {"restaurar",           {"Restaurar compras", "Restore purchases", "Restaurer les achats", "Restaurar compras", "Käufe wiederherstellen"}},
    {"tiendaLocal",         {"Tienda local de Carril", "Carril's local store", "Boutique locale de Carril", "Loja local do Carril", "Lokaler Shop von Carril"}},
    {"sinCobro",            {"Es una compra de prueba: no se cobra dinero.", "This is a test purchase: no money is charged.",
                             "C'est un achat d'essai : aucun argent n'est débité.", "É uma compra de teste: nenhum dinheiro é cobrado.",
                             "Das ist ein Testkauf: Es wird kein Geld abgebucht."}},
    {"calificanos",         {"Califícanos", "Rate us", "Note-nous", "Avalie-nos", "Bewerte uns"}},
    {"masJuegos",           {"Más juegos", "More games", "Plus de jeux", "Mais jogos", "Mehr Spiele"}},
    {"anuncio",             {"Anuncio", "Ad", "Pub", "Anúncio", "Werbung"}},
    {"anuncioLocal",        {"Anuncio · proveedor local de Carril", "Ad · Carril's local provider", "Pub · fournisseur local de Carril",
                             "Anúncio · fornecedor local do Carril", "Werbung · lokaler Anbieter von Carril"}},
    {"videoTitulo",         {"Video con recompensa", "Rewarded video", "Vidéo récompensée", "Vídeo com recompensa", "Video mit Belohnung"}},
    {"videoOferta",         {"Míralo hasta el final: +%s créditos y una reparación rápida", "Watch it to the end: +%s credits and a quick repair",
                             "Regardez jusqu'au bout : +%s crédits et une réparation rapide", "Assista até o fim: +%s créditos e um reparo rápido",
                             "Bis zum Ende ansehen: +%s Credits und eine Schnellreparatur"}},
    {"saltar",              {"Saltar (sin recompensa)", "Skip (no reward)", "Passer (sans récompense)", "Pular (sem recompensa)", "Überspringen (ohne Belohnung)"}},
    {"verVideo",            {"Ver video\n+%s créditos", "Watch video\n+%s credits", "Voir la vidéo\n+%s crédits", "Ver vídeo\n+%s créditos",
                             "Video ansehen\n+%s Credits"}},
    {"cerrarEn",            {"Podrás cerrarlo en %s s", "You can close it in %s s", "Fermeture possible dans %s s", "Você pode fechar em %s s",
                             "Schließen in %s s möglich"}},
    {"cerrar",              {"Cerrar", "Close", "Fermer", "Fechar", "Schließen"}},
    {"piqueTitulo",         {"Pique de 400 metros", "400-metre drag race", "Course de 400 mètres", "Arrancada de 400 metros", "400-Meter-Rennen"}},
    {"piqueTexto",          {"Cambia de marcha a tiempo y gánale la apuesta al rival.", "Shift on time and win the bet against your rival.",
                             "Passez les vitesses à temps et gagnez le pari contre votre rival.", "Troque de marcha na hora e ganhe a aposta do rival.",
                             "Schalte rechtzeitig und gewinne die Wette gegen deinen Rivalen."}},
    {"nevadaTitulo",        {"Montaña nevada", "Snowy mountain", "Montagne enneigée", "Montanha nevada", "Verschneiter Berg"}},
    {"nevadaTexto",         {"Curvas, hielo y tráfico: la zona más difícil de la historia.", "Bends, ice and traffic: the story's hardest zone.",
                             "Virages, glace et circulation : la zone la plus dure de l'histoire.", "Curvas, gelo e trânsito: a zona mais difícil da história.",
                             "Kurven, Eis und Verkehr: die schwerste Zone der Geschichte."}},
    {"arcadeTitulo",        {"Modo arcade", "Arcade mode", "Mode arcade", "Modo arcade", "Arcade-Modus"}},
    {"arcadeTexto",         {"Una carrera sin final por zona. ¿Hasta dónde llegas?", "One endless run per zone. How far can you go?",
                             "Une course sans fin par zone. Jusqu'où irez-vous ?", "Uma corrida sem fim por zona. Até onde você chega?",
                             "Ein endloses Rennen pro Zone. Wie weit kommst du?"}},
    {"bannerTexto",         {"Carril · Prueba el pique de 400 metros", "Carril · Try the 400-metre drag race", "Carril · Essayez la course de 400 mètres",
                             "Carril · Experimente a arrancada de 400 metros", "Carril · Probier das 400-Meter-Rennen"}},
    {"consentTitulo",       {"Anuncios y privacidad", "Ads and privacy", "Publicités et confidentialité", "Anúncios e privacidade", "Werbung und Datenschutz"}},
    {"consentTexto",        {"Carril es gratis y muestra anuncios entre carreras. Con tu permiso, el servicio de anuncios puede usar datos de este dispositivo para elegir anuncios que te interesen. Sin él verás anuncios igual, pero no personalizados. Puedes quitar los anuncios en la tienda.",
                             "Carril is free and shows ads between races. With your permission, the ad service may use data from this device to choose ads that interest you. Without it you still see ads, but not personalised ones. You can remove the ads in the shop.",
                             "Carril est gratuit et affiche des pubs entre les courses. Avec votre accord, le service de pub peut utiliser des données de cet appareil pour choisir des pubs qui vous intéressent. Sans lui, vous verrez des pubs non personnalisées. Vous pouvez supprimer les pubs dans la boutique.",
                             "Carril é grátis e mostra anúncios entre as corridas. Com sua permissão, o serviço de anúncios pode usar dados deste aparelho para escolher anúncios do seu interesse. Sem ela, você verá anúncios não personalizados. Você pode remover os anúncios na loja.",
                             "Carril ist kostenlos und zeigt Werbung zwischen den Rennen. Mit deiner Erlaubnis darf der Werbedienst Daten dieses Geräts nutzen, um passende Werbung zu wählen. Ohne sie siehst du trotzdem Werbung, aber keine personalisierte. Im Shop kannst du die Werbung entfernen."}},
    {"mayorDeEdad",         {"Tengo 16 años o más", "I am 16 or older", "J'ai 16 ans ou plus", "Tenho 16 anos ou mais", "Ich bin 16 oder älter"}},
    {"acepto",              {"Acepto", "I agree", "J'accepte", "Aceito", "Einverstanden"}},
    {"noGracias",           {"No, gracias", "No, thanks", "Non merci", "Não, obrigado", "Nein, danke"}},
};
// clang-format on

const Entrada* buscar(std::string_view clave) {
    for (const Entrada& e : entradas)
        if (e.clave == clave) return &e;
    return nullptr;
}

} // namespace

namespace textosAnuncios {

bool existe(std::string_view clave) {
    return buscar(clave) != nullptr;
}

std::string texto(std::string_view clave, std::string_view valor) {
    const Entrada* e = buscar(clave);
    if (!e) return "[" + std::string(clave) + "]";
    const int idioma = perfil.miIdioma;
    std::string t(e->texto[idioma >= 0 && idioma < 5 ? static_cast<std::size_t>(idioma) : 0]);
    if (const auto at = t.find("%s"); at != std::string::npos) t.replace(at, 2, valor);
    return t;
}

} // namespace textosAnuncios
