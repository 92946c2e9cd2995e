#include "scenes/Monetizacion.h"

#include "estado/Pantallas.h"
#include "estado/Precios.h"
#include "monetisation/ControladorAnunciosPandel2019.h"
#include "monetisation/ControladorIAPPandel2019.h"
#include "monetisation/ItemIAPPandel2019.h"
#include "monetisation/enlaces.h"
#include "monetisation/respuestaVideoRecompesa2019.h"
#include "monetisation/tarjetaAnuncio.h"
#include "monetisation/textosAnuncios.h"
#include "platform/core/Engine.h"
#include "platform/core/Scene.h"
#include "platform/services/Purchases.h"
#include "platform/ui/Ui.h"
#include "scenes/Estilo.h"

#include <cstdlib>

using namespace estilo;

namespace monetizacion {

namespace {

// The ad service's game identifier: the environment may name another, else the scenes' own.
std::string idDelJuego() {
    if (const char* id = std::getenv("CARRIL_ANUNCIOS_ID"); id && *id) return id;
    return "carril-local";
}

std::string configurado(const char* variable, const char* siFalta) {
    if (const char* v = std::getenv(variable); v && *v) return v;
    return siFalta;
}

std::string& vuelveA() {
    static std::string v = pantallas::menuPrincipal;
    return v;
}

void configurarLocales() {
    if (LocalAds* l = Ads::local()) {
        l->configure(ControladorAnunciosPandel2019::rewardedVideo, {LocalAds::Kind::Rewarded, 15});
        l->configure(ControladorAnunciosPandel2019::interstitial, {LocalAds::Kind::Interstitial, 4});
        l->configure(ControladorAnunciosPandel2019::banner, {LocalAds::Kind::Banner, 0});
    }
}

// What another part of the game an interstitial invites to try, one after the other.
struct Invitacion {
    const char* titulo;
    const char* texto;
    Color color;
    const char* dibujo;
};
constexpr Invitacion kInvitaciones[] = {
    {"piqueTitulo", "piqueTexto", acentoNaranja, "nitro"},
    {"nevadaTitulo", "nevadaTexto", acentoAzul, "desafio"},
    {"arcadeTitulo", "arcadeTexto", acentoVerde, "trofeo"},
};

Label& traducida(Label& l, std::string clave) {
    return textoVivo(l, [clave] { return textosAnuncios::texto(clave); });
}

std::string cantidadOferta() {
    return std::to_string(5LL * precios.costoReparar);
}

GameObject* lienzoTarjeta(Scene& s, const std::string& nombre, int orden) {
    GameObject* canvas = s.create(nombre);
    auto& c = canvas->addComponent<Canvas>();
    c.screenMatch = Canvas::ScreenMatch::Expand;
    c.sortingOrder = orden;
    canvas->addComponent<RectTransform>().stretch();
    return canvas;
}

GameObject* tarjeta(const LocalAds::Show& show) {
    Scene s("anuncio");
    GameObject* canvas = lienzoTarjeta(s, "TarjetaAnuncio", 900);
    imagen(cubrir(s, canvas, "Fondo"), "", {0.02f, 0.03f, 0.05f, 0.94f});
    auto& t = canvas->addComponent<tarjetaAnuncio>();
    t.show = show.id;
    GameObject* caja = elemento(s, canvas, "Caja", centro, centro, {0, 0}, {880, 520});
    imagen(caja, "panel", panelOscuro).raycastTarget = false;
    GameObject* marca = elemento(s, caja, "Marca", arribaIzq, arribaIzq, {20, 16}, {420, 36});
    traducida(etiqueta(s, marca, "Texto", "", 22, TextAnchor::MiddleLeft, textoSuave), "anuncioLocal");
    if (show.kind == LocalAds::Kind::Rewarded) {
        traducida(
            etiqueta(s, elemento(s, caja, "Titulo", arriba, arriba, {0, 70}, {800, 64}), "Texto", "", 48),
            "videoTitulo");
        Label& oferta = etiqueta(s, elemento(s, caja, "Oferta", arriba, arriba, {0, 140}, {800, 48}), "Texto",
                                 "", 30, TextAnchor::MiddleCenter, acentoVerde);
        textoVivo(oferta, [] { return textosAnuncios::texto("videoOferta", cantidadOferta()); });
        t.cuenta = &etiqueta(s, elemento(s, caja, "Cuenta", centro, centro, {0, 10}, {400, 120}), "Texto", "",
                             96, TextAnchor::MiddleCenter, textoClaro);
        t.textoCuenta = [](int n) { return std::to_string(n); };
        GameObject* fondo = elemento(s, caja, "FondoBarra", centro, centro, {0, 100}, {640, 24});
        imagen(fondo, "barra", {0.2f, 0.2f, 0.22f, 1}).raycastTarget = false;
        auto& relleno = imagen(cubrir(s, fondo, "Barra"), "barra", acentoVerde);
        relleno.type = Image::Type::Filled;
        relleno.fillMethod = Image::FillMethod::Horizontal;
        relleno.raycastTarget = false;
        t.progreso = &relleno;
        Button& saltar = boton(s, caja, "ButtonSaltarVideo", abajo, abajo, {0, -24}, {460, 80}, acentoGris,
                               "x", [&t] { t.saltar(); });
        rotular(saltar, [] { return textosAnuncios::texto("saltar"); });
        t.cerrar = saltar.gameObject();
    } else {
        const Invitacion& inv = kInvitaciones[static_cast<size_t>(show.id) % std::size(kInvitaciones)];
        GameObject* franja = elemento(s, caja, "Franja", arriba, arriba, {0, 64}, {880, 200});
        imagen(franja, "", inv.color).raycastTarget = false;
        imagen(elemento(s, franja, "Dibujo", izq, izq, {40, 0}, {128, 128}), inv.dibujo, {1, 1, 1, 1})
            .raycastTarget = false;
        traducida(etiqueta(s, elemento(s, franja, "Titulo", izq, izq, {190, 0}, {650, 200}), "Texto", "", 60,
                           TextAnchor::MiddleLeft),
                  inv.titulo);
        Label& texto = etiqueta(s, elemento(s, caja, "Invitacion", centro, centro, {0, 60}, {760, 80}),
                                "Texto", "", 30, TextAnchor::MiddleCenter, textoSuave);
        traducida(texto, inv.texto);
        texto.wrap = true;
        t.cuenta = &etiqueta(s, elemento(s, caja, "Cuenta", abajo, abajo, {0, -40}, {600, 60}), "Texto", "",
                             26, TextAnchor::MiddleCenter, textoSuave);
        t.textoCuenta = [](int n) {
            return n > 0 ? textosAnuncios::texto("cerrarEn", std::to_string(n)) : std::string();
        };
        Button& cerrar = boton(s, caja, "ButtonCerrarAnuncio", abajo, abajo, {0, -24}, {320, 80}, acentoAzul,
                               "x", [&t] { t.cerrarAnuncio(); });
        rotular(cerrar, [] { return textosAnuncios::texto("cerrar"); });
        t.cerrar = cerrar.gameObject();
        t.cerrar->setActive(false);
    }
    return canvas;
}

GameObject* franjaBanner() {
    Scene s("banner");
    GameObject* canvas = lienzoTarjeta(s, "BannerAnuncio", 800);
    GameObject* franja = elemento(s, canvas, "Franja", arriba, arriba, {0, 0}, {728, 64});
    // Opaque, so the screen's own top bar under it does not show through the words.
    imagen(franja, "panel", {panelOscuro.r, panelOscuro.g, panelOscuro.b, 1}).raycastTarget = false;
    imagen(elemento(s, franja, "Acento", izq, izq, {0, 0}, {10, 64}), "", acentoNaranja).raycastTarget =
        false;
    traducida(etiqueta(s, elemento(s, franja, "Marca", izq, izq, {24, 0}, {120, 64}), "Texto", "", 20,
                       TextAnchor::MiddleLeft, textoSuave),
              "anuncio");
    traducida(etiqueta(s, elemento(s, franja, "Texto", centro, centro, {40, 0}, {560, 64}), "Texto", "", 26,
                       TextAnchor::MiddleCenter, acentoNaranja),
              "bannerTexto");
    return canvas;
}

// Keeps the cards in step with the local provider: one appears when a show starts (also again
// after a screen change) and goes when it ends.
void sincronizar() {
    static ObjectRef carta, banner;
    LocalAds* l = Ads::local();
    if (!l) return;
    const auto& show = l->current();
    GameObject* c = carta.get();
    auto* t = c ? c->getComponent<tarjetaAnuncio>() : nullptr;
    if (c && (!show || !t || t->show != show->id)) {
        GameObject::destroy(c);
        carta = {};
        c = nullptr;
    }
    if (show && !c) carta = ObjectRef(tarjeta(*show));
    GameObject* b = banner.get();
    if (b && !l->bannerShown()) {
        GameObject::destroy(b);
        banner = {};
    } else if (!b && l->bannerShown()) {
        banner = ObjectRef(franjaBanner());
    }
}

} // namespace

ControladorAnunciosPandel2019& publicidad(Scene& s, GameObject* objeto, bool pagarOferta) {
    GameObject* o = objeto ? objeto : s.create("publicidad");
    configurarLocales();
    o->addComponent<AdsTrakingTerminosYCondiciones>();
    auto& c = o->addComponent<ControladorAnunciosPandel2019>();
    c.AndroidAppIdAnuncios = idDelJuego();
    o->addComponent<respuestaVideoRecompesa2019>().pagarOferta = pagarOferta;
    return c;
}

Button& botonVideo(Scene& s, GameObject* padre, ControladorAnunciosPandel2019& c, Vec2 ancla, Vec2 pivote,
                   Vec2 pos, Vec2 tam) {
    Button& b = boton(s, padre, "ButtonVideoRecompensa", ancla, pivote, pos, tam, acentoVerde, "x",
                      [&c] { c.OnClickShowRewaredAds(); });
    rotular(b, [] { return textosAnuncios::texto("verVideo", cantidadOferta()); });
    if (Transform* t = b.transform().find("Texto"))
        if (auto* l = t->gameObject()->getComponent<Label>()) l->fontSize = 26;
    b.gameObject()->addComponent<CanvasGroup>();
    c.VideoRecompensaButton = &b;
    return b;
}

const std::vector<ItemIAPPandel2019>& paquetes() {
    static const std::vector<ItemIAPPandel2019> p = {
        {"carril.creditos.5000", "5000"},
        {"carril.creditos.25000", "25000"},
        {"carril.creditos.100000", "100000"},
    };
    return p;
}

const std::string& productoSinAnuncios() {
    static const std::string id = "carril.sin_anuncios";
    return id;
}

ControladorIAPPandel2019& compras(Scene& s, const std::string& nombre) {
    GameObject* o = s.create(nombre);
    auto& iap = o->addComponent<ControladorIAPPandel2019>();
    iap.kProductIdConsumableList = paquetes();
    iap.kProductIDRemoveAds = productoSinAnuncios();
    o->addComponent<respuestaIAPQLM2019>();
    publicidad(s, o, false);
    return iap;
}

std::string direccionCalificame() {
    return configurado("CARRIL_ENLACE_CALIFICAME", "https://play.google.com/store/apps/details?id=carril");
}

std::string direccionMasJuegos() {
    return configurado("CARRIL_ENLACE_MAS_JUEGOS", "https://play.google.com/store/apps/developer?id=Carril");
}

std::string direccionAppStore() {
    return configurado("CARRIL_ENLACE_APP_STORE", "https://apps.apple.com/app/carril");
}

void enlacesTienda(Scene& s, GameObject* padre, Vec2 ancla, Vec2 pivote, Vec2 pos) {
    GameObject* fila = elemento(s, padre, "Enlaces", ancla, pivote, pos, {580, 72});
    Button& calificar =
        boton(s, fila, "ButtonCalificanos", izq, izq, {0, 0}, {280, 72}, acentoNaranja, "x", {});
    auto& c = calificar.gameObject()->addComponent<calificanos>();
    c.urlCalificame = direccionCalificame();
    calificar.addListener([&c] { c.abrirCalificameTienda(); });
    rotular(calificar, [] { return textosAnuncios::texto("calificanos"); });
    Button& tienda = boton(s, fila, "ButtonMasJuegos", der, der, {0, 0}, {280, 72}, acentoVerde, "x", {});
    auto& e = tienda.gameObject()->addComponent<enlace_mobil>();
    e.urlGooglePlay = direccionMasJuegos();
    e.urlAppStore = direccionAppStore();
    tienda.addListener([&e] { e.abrirGooglePlayStore(); });
    rotular(tienda, [] { return textosAnuncios::texto("masJuegos"); });
}

void abrirTienda(const std::string& volverA) {
    vuelveA() = volverA;
    Scenes::load(pantallas::tienda);
}

const std::string& tiendaVuelveA() {
    return vuelveA();
}

void instalarTarjetas() {
    configurarLocales();
    Engine::addWork(FramePhase::Late, &sincronizar);
}

void instalarProveedores(const std::filesystem::path& datos) {
    Purchases::install(std::make_unique<LocalStore>(datos));
    instalarTarjetas();
}

} // namespace monetizacion
