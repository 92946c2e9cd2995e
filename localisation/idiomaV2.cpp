#include "localisation/idiomaV2.h"

#include "platform/core/ProcessState.h"
#include "platform/services/Log.h"
#include "platform/services/Prefs.h"
#include "platform/services/SystemLanguage.h"

#include "estado/Traduccion.h"
#include <algorithm>
#include <array>
#include <cctype>

namespace {

// Works byte by byte on its own copy. The cast to unsigned char is needed because toupper is
// undefined for negative values, which the bytes of accented UTF-8 letters can be.
std::string mayusculas(std::string s) {
    for (char& c : s) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return s;
}

// The codes detection knows, with the device language each stands for.
constexpr std::array<std::pair<const char*, const char*>, 8> reconocidos{{{"ES", "es"},
                                                                          {"EN", "en"},
                                                                          {"AR", "ar"},
                                                                          {"IT", "it"},
                                                                          {"DE", "de"},
                                                                          {"FR", "fr"},
                                                                          {"ID", "id"},
                                                                          {"PT", "pt"}}};

// Walks the tree depth first and copies each node named exactly `codigo`, the root included, so
// sections may sit at any depth and come out in document order. Copies are needed because the
// parsed document dies with cargaManual.
void secciones(const XmlNode& n, const std::string& codigo, std::vector<XmlNode>& out) {
    if (n.name == codigo) out.push_back(n);
    for (const XmlNode& h : n.children) secciones(h, codigo, out);
}

// The document the game's screens use.
constexpr const char* documentoDelJuego = R"(<?xml version="1.0" encoding="UTF-8"?>
<traducciones>
  <ES>
    <texto id="comprar">Comprar</texto>
    <texto id="cancelar">Cancelar</texto>
    <texto id="confirmarCompra">¿Comprar por este precio?</texto>
    <texto id="sinCreditos">No tienes créditos suficientes</texto>
    <texto id="precio">Precio</texto>
    <texto id="comprarCarro">Comprar carro</texto>
    <texto id="tusCreditos">Tus créditos</texto>
    <texto id="comprarPaquete5000">¿Comprar el paquete de 5.000 créditos?</texto>
    <texto id="comprarPaquete25000">¿Comprar el paquete de 25.000 créditos?</texto>
    <texto id="comprarPaquete100000">¿Comprar el paquete de 100.000 créditos?</texto>
    <texto id="comprarSinAnuncios">¿Quitar los anuncios para siempre?</texto>
    <texto id="descripcionPaquete">Los créditos se suman a tu perfil al momento.</texto>
    <texto id="descripcionSinAnuncios">Ni anuncios entre carreras ni banner, en este dispositivo.</texto>
  </ES>
  <EN>
    <texto id="comprar">Buy</texto>
    <texto id="cancelar">Cancel</texto>
    <texto id="confirmarCompra">Buy for this price?</texto>
    <texto id="sinCreditos">You do not have enough credits</texto>
    <texto id="precio">Price</texto>
    <texto id="comprarCarro">Buy car</texto>
    <texto id="tusCreditos">Your credits</texto>
    <texto id="comprarPaquete5000">Buy the pack of 5,000 credits?</texto>
    <texto id="comprarPaquete25000">Buy the pack of 25,000 credits?</texto>
    <texto id="comprarPaquete100000">Buy the pack of 100,000 credits?</texto>
    <texto id="comprarSinAnuncios">Remove the ads for good?</texto>
    <texto id="descripcionPaquete">The credits are added to your profile at once.</texto>
    <texto id="descripcionSinAnuncios">No ads between races and no banner, on this device.</texto>
  </EN>
  <FR>
    <texto id="comprar">Acheter</texto>
    <texto id="cancelar">Annuler</texto>
    <texto id="confirmarCompra">Acheter à ce prix ?</texto>
    <texto id="sinCreditos">Tu n'as pas assez de crédits</texto>
    <texto id="precio">Prix</texto>
    <texto id="comprarCarro">Acheter la voiture</texto>
    <texto id="tusCreditos">Tes crédits</texto>
    <texto id="comprarPaquete5000">Acheter le pack de 5 000 crédits ?</texto>
    <texto id="comprarPaquete25000">Acheter le pack de 25 000 crédits ?</texto>
    <texto id="comprarPaquete100000">Acheter le pack de 100 000 crédits ?</texto>
    <texto id="comprarSinAnuncios">Supprimer les pubs pour toujours ?</texto>
    <texto id="descripcionPaquete">Les crédits sont ajoutés à ton profil tout de suite.</texto>
    <texto id="descripcionSinAnuncios">Plus de pubs entre les courses ni de bannière, sur cet appareil.</texto>
  </FR>
  <PT>
    <texto id="comprar">Comprar</texto>
    <texto id="cancelar">Cancelar</texto>
    <texto id="confirmarCompra">Comprar por este preço?</texto>
    <texto id="sinCreditos">Você não tem créditos suficientes</texto>
    <texto id="precio">Preço</texto>
    <texto id="comprarCarro">Comprar carro</texto>
    <texto id="tusCreditos">Seus créditos</texto>
    <texto id="comprarPaquete5000">Comprar o pacote de 5.000 créditos?</texto>
    <texto id="comprarPaquete25000">Comprar o pacote de 25.000 créditos?</texto>
    <texto id="comprarPaquete100000">Comprar o pacote de 100.000 créditos?</texto>
    <texto id="comprarSinAnuncios">Remover os anúncios para sempre?</texto>
    <texto id="descripcionPaquete">Os créditos entram no seu perfil na hora.</texto>
    <texto id="descripcionSinAnuncios">Sem anúncios entre as corridas nem banner, neste aparelho.</texto>
  </PT>
  <DE>
    <texto id="comprar">Kaufen</texto>
    <texto id="cancelar">Abbrechen</texto>
    <texto id="confirmarCompra">Zu diesem Preis kaufen?</texto>
    <texto id="sinCreditos">Du hast nicht genug Credits</texto>
    <texto id="precio">Preis</texto>
    <texto id="comprarCarro">Auto kaufen</texto>
    <texto id="tusCreditos">Deine Credits</texto>
    <texto id="comprarPaquete5000">Das Paket mit 5.000 Credits kaufen?</texto>
    <texto id="comprarPaquete25000">Das Paket mit 25.000 Credits kaufen?</texto>
    <texto id="comprarPaquete100000">Das Paket mit 100.000 Credits kaufen?</texto>
    <texto id="comprarSinAnuncios">Die Werbung für immer entfernen?</texto>
    <texto id="descripcionPaquete">Die Credits kommen sofort in dein Profil.</texto>
    <texto id="descripcionSinAnuncios">Keine Werbung zwischen den Rennen und kein Banner, auf diesem Gerät.</texto>
  </DE>
</traducciones>
)";

} // namespace

// Only sets the inputs; nothing is parsed until cargaManual runs. The codes have to match the
// section names in the document, upper case included.
void idiomaV2::usarTraduccionesDelJuego() {
    GameAsset = documentoDelJuego;
    TraduccionDisponible = {"ES", "EN", "FR", "PT", "DE"};
}

void idiomaV2::awake() {
    detectarIdioma();
    cargaManual();
}

void idiomaV2::detectarIdioma() {
    const std::string guardado = Prefs::getString("idiomaV2", "");
    if (!guardado.empty()) {
        traduccion.idiomaActual = guardado;
        return;
    }
    const std::string sistema = SystemLanguage::code();
    for (const std::string& codigo : TraduccionDisponible)
        for (const auto& [c, lengua] : reconocidos)
            if (codigo == c && sistema == lengua) traduccion.idiomaActual = codigo;
}

void idiomaV2::cargaManual() {
    std::string error;
    const std::optional<XmlNode> doc = Xml::parse(GameAsset, error);
    if (!doc) {
        // The words in force stay; missing ones show their marker.
        Log::warn("idiomaV2", "the translation document was not loaded: " + error);
        return;
    }
    std::vector<XmlNode> lista;
    secciones(*doc, traduccion.idiomaActual, lista);
    traduccion.listaPalabrasEnXML = std::move(lista);
}

std::string idiomaV2::textoTraducido(const std::string& textoId) {
    const std::string clave = mayusculas(textoId);
    for (const XmlNode& seccion : traduccion.listaPalabrasEnXML)
        for (const XmlNode& entrada : seccion.children) {
            if (entrada.name != "texto") continue;
            auto id = entrada.attributes.find("id");
            if (id != entrada.attributes.end() && mayusculas(id->second) == clave) return entrada.text;
        }
    return "[" + traduccion.idiomaActual + "]" + textoId;
}

std::string idiomaV2::codigoDe(int indiceIdioma) {
    static constexpr std::array<const char*, 5> codigos{"ES", "EN", "FR", "PT", "DE"};
    // The check comes before the cast to size_t, which would turn -1 into a huge index.
    if (indiceIdioma < 0 || indiceIdioma >= static_cast<int>(codigos.size())) return "";
    return codigos[static_cast<size_t>(indiceIdioma)];
}

void idiomaV2::seguirIdiomaDelJuego(int indiceIdioma) {
    const std::string codigo = codigoDe(indiceIdioma);
    if (codigo.empty() || codigo == traduccion.idiomaActual) return;
    onClickCambiarIdioma(codigo);
}

void idiomaV2::onClickCambiarIdioma() {
    traduccion.idiomaActual = traduccion.idiomaActual == "ES" ? "EN" : "ES";
    Prefs::setString("idiomaV2", traduccion.idiomaActual);
}

void idiomaV2::onClickCambiarIdioma(const std::string& idiomaISO) {
    for (const std::string& codigo : TraduccionDisponible)
        if (codigo == idiomaISO) {
            traduccion.idiomaActual = codigo;
            Prefs::setString("idiomaV2", traduccion.idiomaActual);
            cargaManual();
            return;
        }
}
