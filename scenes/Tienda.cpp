// The shop: credit packs and the ad removal, bought in the local store, which asks before it
// grants and never charges money.
#include "estado/textosMenu.h"
#include "menus/menuManager.h"
#include "monetisation/ControladorAnunciosPandel2019.h"
#include "monetisation/ControladorIAPPandel2019.h"
#include "monetisation/dialogoTiendaLocal.h"
#include "monetisation/textosAnuncios.h"
#include "platform/core/Scene.h"
#include "platform/services/Prefs.h"
#include "platform/ui/Ui.h"
#include "scenes/EstadoGlobal.h"
#include "scenes/Estilo.h"
#include "scenes/Monetizacion.h"
#include "scenes/PanelesMenu.h"

using namespace estilo;

namespace {

std::string miles(const std::string& n) {
    std::string s;
    for (size_t i = 0; i < n.size(); ++i) {
        if (i > 0 && (n.size() - i) % 3 == 0) s += '.';
        s += n[i];
    }
    return s;
}

std::string pregunta(const std::string& producto) {
    if (producto == monetizacion::productoSinAnuncios()) return textosAnuncios::texto("preguntaSinAnuncios");
    for (const auto& p : monetizacion::paquetes())
        if (p.kProductId == producto) return textosAnuncios::texto("preguntaPaquete", miles(p.value));
    return producto;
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

    // The local store's own dialog, over the shop.
    GameObject* panel = cubrir(escena, canvas, "DialogoCompra");
    GameObject* c = caja(escena, panel, {700, 360});
    traducida(etiqueta(escena, elemento(escena, c, "Marca", arriba, arriba, {0, 20}, {640, 36}), "Texto", "",
                       24, TextAnchor::MiddleCenter, textoSuave),
              "tiendaLocal");
    auto& dialogo = escena.create("dialogoTienda")->addComponent<dialogoTiendaLocal>();
    dialogo.panel = panel;
    dialogo.pregunta = &etiqueta(escena, elemento(escena, c, "Pregunta", centro, centro, {0, -50}, {640, 80}),
                                 "Texto", "", 36);
    dialogo.pregunta->wrap = true;
    dialogo.textoPregunta = &pregunta;
    traducida(etiqueta(escena, elemento(escena, c, "SinCobro", centro, centro, {0, 20}, {640, 40}), "Texto",
                       "", 24, TextAnchor::MiddleCenter, textoSuave),
              "sinCobro");
    rotularCon(boton(escena, c, "ButtonConfirmarCompra", abajo, abajo, {-160, -24}, {280, 80}, acentoVerde,
                     "x", [&dialogo] { dialogo.confirmar(); }),
               "comprar");
    rotularCon(boton(escena, c, "ButtonCancelarCompra", abajo, abajo, {160, -24}, {280, 80}, acentoGris, "x",
                     [&dialogo] { dialogo.cancelar(); }),
               "cancelar");
    panel->setActive(false);
}
