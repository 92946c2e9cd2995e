// The shop: credit packs and the ad removal. The local store asks through the game's purchase
// dialog before it grants, and never charges money.
#include "estado/Perfil.h"
#include "estado/textosMenu.h"
#include "garage/Item.h"
#include "garage/menuCompra.h"
#include "localisation/idiomaV2.h"
#include "localisation/textoIdiomaV2.h"
#include "menus/menuManager.h"
#include "monetisation/ControladorAnunciosPandel2019.h"
#include "monetisation/ControladorIAPPandel2019.h"
#include "monetisation/compraTienda.h"
#include "monetisation/textosAnuncios.h"
#include "platform/core/Scene.h"
#include "platform/services/Prefs.h"
#include "platform/ui/Ui.h"
#include "scenes/EstadoGlobal.h"
#include "scenes/Estilo.h"
#include "scenes/Monetizacion.h"
#include "scenes/PanelesMenu.h"

#include <optional>

using namespace estilo;

namespace {

// Thousands grouped as the language writes them, as the purchase dialog's question does.
std::string miles(const std::string& n) {
    // The game's language (0 Spanish, 1 English, 2 French...), which the dialog follows when it opens.
    const int lengua = perfil.miIdioma;
    const std::string separador = lengua == 1 ? "," : lengua == 2 ? "\u00a0" : ".";
    std::string s;
    for (size_t i = 0; i < n.size(); ++i) {
        if (i > 0 && (n.size() - i) % 3 == 0) s += separador;
        s += n[i];
    }
    return s;
}

// What the purchase dialog shows for a product: the packs in the shop's order, then the ad
// removal. The local store charges nothing, so the price is 0.
std::optional<Item> itemDe(const std::string& producto) {
    const auto& packs = monetizacion::paquetes();
    for (size_t k = 0; k < packs.size(); ++k)
        if (packs[k].kProductId == producto)
            return Item(static_cast<int>(k), "comprarPaquete" + packs[k].value, "descripcionPaquete", 0);
    if (producto == monetizacion::productoSinAnuncios())
        return Item(static_cast<int>(packs.size()), "comprarSinAnuncios", "descripcionSinAnuncios", 0);
    return std::nullopt;
}

// A label bound to a key of the translation document.
Label& palabraClave(Scene& s, GameObject* padre, const std::string& nombre, const std::string& clave,
                    float tam, TextAnchor a = TextAnchor::MiddleCenter, Color color = textoClaro) {
    Label& l = etiqueta(s, padre, "Texto", "", tam, a, color);
    l.gameObject()->name = nombre;
    l.gameObject()->addComponent<textoIdiomaV2>().tipoTexto = clave;
    return l;
}

// A keyed name and a figure on one row of the dialog, with a coin when it counts credits.
Label& cifra(Scene& s, GameObject* padre, const std::string& nombre, const std::string& clave, float y,
             bool moneda, const std::string& nombreCifra) {
    GameObject* fila = elemento(s, padre, nombre, arriba, arriba, {0, y}, {520, 48});
    palabraClave(s, elemento(s, fila, "Nombre", izq, izq, {0, 0}, {300, 48}), "Texto", clave, 28,
                 TextAnchor::MiddleLeft, textoSuave);
    if (moneda)
        imagen(elemento(s, fila, "Moneda", der, der, {-176, 0}, {40, 40}), "moneda", {1, 1, 1, 1})
            .raycastTarget = false;
    Label& l = etiqueta(s, elemento(s, fila, "Cifra", der, der, {0, 0}, {168, 48}), "Texto", "0", 30,
                        TextAnchor::MiddleLeft);
    l.gameObject()->name = nombreCifra;
    return l;
}

Label& traducida(Label& l, std::string clave) {
    return textoVivo(l, [clave] { return textosAnuncios::texto(clave); });
}

void rotularCon(Button& b, std::string clave) {
    rotular(b, [clave] { return textosAnuncios::texto(clave); });
}

} // namespace

void construirTienda(Scene& escena) {
    crearEstadoGlobal(escena);
    paneles::controlador(escena, monetizacion::tiendaVuelveA());
    GameObject* canvas = lienzo(escena);
    traducida(titulo(escena, canvas, ""), "tienda");
    contadorCreditos(escena, canvas);
    traducida(etiqueta(escena, elemento(escena, canvas, "Aviso", arriba, arriba, {0, 100}, {1000, 40}),
                       "Texto", "", 24, TextAnchor::MiddleCenter, textoSuave),
              "avisoTienda");

    auto& iap = monetizacion::compras(escena, "tienda");
    auto& anuncios = *iap.gameObject()->getComponent<ControladorAnunciosPandel2019>();

    GameObject* fila = elemento(escena, canvas, "Paquetes", centro, centro, {0, -30}, {1120, 300});
    const Color colores[] = {acentoVerde, acentoAzul, acentoNaranja};
    int k = 0;
    for (const auto& p : monetizacion::paquetes()) {
        const float x = (static_cast<float>(k) - 1) * 380;
        GameObject* tarjeta = elemento(escena, fila, "Paquete" + p.value, centro, centro, {x, 0}, {340, 300});
        imagen(tarjeta, "panel", panelOscuro).raycastTarget = false;
        imagen(elemento(escena, tarjeta, "Moneda", arriba, arriba, {0, 24}, {88, 88}), "moneda", {1, 1, 1, 1})
            .raycastTarget = false;
        etiqueta(escena, elemento(escena, tarjeta, "Cantidad", arriba, arriba, {0, 124}, {320, 56}), "Texto",
                 miles(p.value), 44);
        traducida(etiqueta(escena, elemento(escena, tarjeta, "Creditos", arriba, arriba, {0, 176}, {320, 32}),
                           "Texto", "", 24, TextAnchor::MiddleCenter, textoSuave),
                  "creditos");
        const std::string id = p.kProductId;
        rotularCon(boton(escena, tarjeta, "ButtonComprar" + p.value, abajo, abajo, {0, -20}, {280, 68},
                         colores[k % 3], "x", [&iap, id] { iap.OnClickBuyProductID(id); }),
                   "comprar");
        ++k;
    }

    GameObject* abajoFila = elemento(escena, canvas, "Opciones", abajo, abajo, {0, -40}, {1120, 80});
    Button& quitar =
        boton(escena, abajoFila, "ButtonQuitarAnuncios", centro, centro, {0, 0}, {420, 80}, acentoNaranja,
              "x", [&iap] { iap.OnClickBuyProductID(monetizacion::productoSinAnuncios()); });
    rotularCon(quitar, "quitarAnuncios");
    anuncios.RemoveAdsButton = quitar.gameObject();
    GameObject* sinAnuncios = elemento(escena, abajoFila, "SinAnuncios", centro, centro, {0, 0}, {420, 80});
    traducida(etiqueta(escena, sinAnuncios, "Texto", "", 30, TextAnchor::MiddleCenter, acentoVerde),
              "sinAnuncios");
    regla(sinAnuncios, [sinAnuncios, q = quitar.gameObject()] {
        if (Transform* t = sinAnuncios->transform().find("Texto"))
            t->gameObject()->setActive(!q->activeSelf());
    });
    rotularCon(boton(escena, abajoFila, "ButtonRestaurar", der, der, {0, 0}, {300, 80}, acentoGris, "x",
                     [&iap] { iap.RestorePurchases(); }),
               "restaurar");
    rotular(boton(escena, abajoFila, "ButtonAtras", izq, izq, {0, 0}, {240, 80}, acentoGris, "x",
                  [] { Scenes::load(monetizacion::tiendaVuelveA()); }),
            [] { return textosMenu::texto("atras"); });

    // The purchase dialog, over the shop, while the local store asks about a product.
    GameObject* compra = cubrir(escena, canvas, "Compra");
    GameObject* panel = cubrir(escena, compra, "DialogoCompra");
    imagen(panel, "", {0, 0, 0, 0.6f});
    GameObject* c = caja(escena, panel, {720, 500});
    traducida(etiqueta(escena, elemento(escena, c, "Marca", arriba, arriba, {0, 16}, {660, 32}), "Texto", "",
                       22, TextAnchor::MiddleCenter, textoSuave),
              "tiendaLocal");
    Label& tituloCompra =
        palabraClave(escena, elemento(escena, c, "Titulo", arriba, arriba, {0, 52}, {660, 96}),
                     "menuCompra_titulo_texto", "", 34);
    tituloCompra.wrap = true;
    Label& descripcion =
        palabraClave(escena, elemento(escena, c, "Descripcion", arriba, arriba, {0, 150}, {640, 64}),
                     "menuCompra_descripcion_texto", "", 24, TextAnchor::MiddleCenter, textoSuave);
    descripcion.wrap = true;
    auto& dialogo = panel->addComponent<menuCompra>();
    dialogo.v_costoMoneda1 =
        &cifra(escena, c, "Precio", "precio", 226, false, "menuCompra_costo_moneda1_texto");
    dialogo.v_totalMoneda1Texto =
        &cifra(escena, c, "Total", "tusCreditos", 280, true, "menuCompra_total_moneda1_texto");
    Label& sinCobro = etiqueta(escena, elemento(escena, c, "SinCobro", arriba, arriba, {0, 336}, {660, 48}),
                               "Texto", "", 22, TextAnchor::MiddleCenter, acentoVerde);
    sinCobro.wrap = true;
    traducida(sinCobro, "sinCobro");
    Button& confirmar =
        boton(escena, c, "ButtonConfirmarCompra", abajo, abajo, {160, -24}, {280, 80}, acentoVerde, "x", {});
    rotularCon(confirmar, "comprar");
    dialogo.v_botonComprar = &confirmar;

    auto& receptor = compra->addComponent<compraTienda>();
    receptor.panel = panel;
    rotularCon(boton(escena, c, "ButtonCancelarCompra", abajo, abajo, {-160, -24}, {280, 80}, acentoGris, "x",
                     [&receptor] { receptor.cancelar(); }),
               "cancelar");
    GameObject* servicio = escena.create("idiomaV2");
    servicio->addComponent<idiomaV2>().usarTraduccionesDelJuego();
    receptor.traducciones = servicio;
    receptor.mostrar = [&dialogo](const std::string& producto) {
        const auto item = itemDe(producto);
        if (!item) return -1;
        dialogo.setItem(*item);
        dialogo.setTotalMonedas(perfil.credito, 0);
        return item->v_id;
    };
    // The credits shown are the ones the purchase adds to.
    regla(c, [&dialogo] {
        if (dialogo.v_totalMoneda1 != perfil.credito) dialogo.setTotalMonedas(perfil.credito, 0);
    });
    panel->setActive(false);
}
