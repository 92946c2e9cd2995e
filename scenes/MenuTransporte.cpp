// The transport screen: the three delivery offers for the selected car, each with its cargo,
// distance, boxes, pay and price; tapping one prepares it and the start button pays for it
// and opens the delivery race.
#include "estado/Perfil.h"
#include "estado/PerfilJugador.h"
#include "estado/Textos.h"
#include "estado/Transporte.h"
#include "estado/idioma.h"
#include "estado/textosMenu.h"
#include "levels/mnivel.h"
#include "platform/core/Scene.h"
#include "profile/cargaVisible.h"
#include "profile/iconoCargaTransporte.h"
#include "profile/trasporte.h"
#include "scenes/PanelesMenu.h"
#include "scenes/PantallaPerfil.h"
#include "scenes/Vitrinas.h"

using namespace pantallaPerfil;

namespace {

// The offer prepared on this screen; -1 until one is tapped.
int ofertaElegida = -1;

bool hayOferta() {
    return transporte.pagoTeorico > 0;
}

constexpr Color rojo{1, 0.35f, 0.3f, 1};

void fila(Scene& s, GameObject* padre, const std::string& nombre, float y, const std::string& picture,
          std::function<std::string()> texto) {
    GameObject* f = elemento(s, padre, nombre, arribaIzq, arribaIzq, {24, y}, {312, 48});
    GameObject* icono = elemento(s, f, "Icono", izq, izq, {0, 0}, {40, 40});
    imagen(icono, picture, {1, 1, 1, 1}).raycastTarget = false;
    Label& l = etiqueta(s, f, "Valor", "", 30, TextAnchor::MiddleLeft);
    l.gameObject()->getComponent<RectTransform>()->anchoredPosition = {56, 0};
    textoVivo(l, std::move(texto));
}

void construirOferta(Scene& s, GameObject* canvas, int oferta) {
    static void (*const preparar[])() = {&trasporte::trasportePequeno, &trasporte::trasporteMediano,
                                         &trasporte::trasporteGrande};
    const float x = (static_cast<float>(oferta) - 1) * 390;
    Button& b = boton(s, canvas, "Oferta" + std::to_string(oferta), arriba, arriba, {x, 130}, {360, 420},
                      panelOscuro, "", [oferta] {
                          preparar[oferta]();
                          ofertaElegida = oferta;
                      });
    GameObject* o = b.gameObject();
    // The prepared offer is outlined in the accent colour.
    GameObject* borde = elemento(s, o, "Elegida", centro, centro, {0, 0}, {372, 432});
    imagen(borde, "panel", acentoNaranja).raycastTarget = false;
    regla(borde, [borde, oferta] {
        if (auto* i = borde->getComponent<Image>()) i->color.a = ofertaElegida == oferta ? 1.0f : 0.0f;
    });
    GameObject* fondo = elemento(s, o, "Fondo", centro, centro, {0, 0}, {360, 420});
    imagen(fondo, "panel", panelOscuro).raycastTarget = false;

    GameObject* marco = elemento(s, o, "Carga", arriba, arriba, {0, 20}, {150, 150});
    imagen(marco, "panel", {0.16f, 0.17f, 0.22f, 1}).raycastTarget = false;
    GameObject* icono = elemento(s, marco, "Icono", centro, centro, {0, 0}, {130, 130});
    imagen(icono, "", {1, 1, 1, 1}).raycastTarget = false;
    auto& ic = icono->addComponent<iconoCargaTransporte>();
    ic.id = oferta;
    ic.iconos = cargaVisible::iconosDeCarga();

    fila(s, o, "Distancia", 190, "avanza",
         [oferta] { return std::to_string(trasporte::calcularOferta(oferta).distancia) + " " + textos.mts; });
    fila(s, o, "Cajas", 244, "caja", [oferta] { return trasporte::calcularOferta(oferta).cajas; });
    fila(s, o, "Pago", 298, "moneda", [oferta] {
        return textos.recompensa + " " + std::to_string(trasporte::calcularOferta(oferta).pago);
    });
    // What starting it costs, in red while the credits do not cover it.
    fila(s, o, "Precio", 352, "moneda", [oferta] {
        return textosMenu::texto("precio") + " " + std::to_string(trasporte::calcularOferta(oferta).costo);
    });
    Transform* precio = o->transform().find("Precio/Valor");
    Label* lp = precio ? precio->gameObject()->getComponent<Label>() : nullptr;
    regla(o, [lp, oferta] {
        if (lp) lp->color = perfil.alcanzaPara(trasporte::calcularOferta(oferta).costo) ? textoClaro : rojo;
    });

    // Beside the cargo's picture, what that cargo is worth.
    GameObject* valor = elemento(s, o, "ValorCarga", arribaDer, arribaDer, {-12, 60}, {96, 70});
    palabra(etiqueta(s, elemento(s, valor, "Nombre", arriba, arriba, {0, 0}, {96, 30}), "Texto", "", 20,
                     TextAnchor::MiddleCenter, textoSuave),
            "carga");
    clave(etiqueta(s, elemento(s, valor, "Valor", abajo, abajo, {0, 0}, {96, 36}), "Texto", "", 26),
          "costoTrasporte" + std::to_string(oferta + 1));
}

void construirInicio(Scene& s, GameObject* canvas) {
    Button& b = boton(s, canvas, "IniciarTransporte", abajo, abajo, {0, -24}, {420, 80}, acentoVerde, "",
                      [] { trasporte::iniciarTransporte(&mnivel::elegirNivel); });
    GameObject* o = b.gameObject();
    GameObject* flecha = elemento(s, o, "Flecha", izq, izq, {18, 0}, {52, 52});
    imagen(flecha, "flecha_derecha", {1, 1, 1, 1}).raycastTarget = false;
    Label& l = etiqueta(s, o, "Texto", "", 30);
    l.gameObject()->getComponent<RectTransform>()->anchoredPosition = {-40, 0};
    textoVivo(l, [] { return textos.transporte; });
    // The prepared offer's price, once there is one.
    GameObject* precio = elemento(s, o, "Precio", der, der, {-16, 0}, {150, 56});
    auto* grupo = &precio->addComponent<CanvasGroup>();
    imagen(elemento(s, precio, "Moneda", izq, izq, {0, 0}, {40, 40}), "moneda", {1, 1, 1, 1}).raycastTarget =
        false;
    clave(etiqueta(s, elemento(s, precio, "Valor", der, der, {0, 0}, {100, 56}), "Texto", "", 30,
                   TextAnchor::MiddleLeft),
          "costoReal");
    Button* boton = &b;
    regla(o, [boton, grupo] {
        grupo->alpha = hayOferta() ? 1.0f : 0.0f;
        boton->interactable = hayOferta() && transporte.costoReal <= static_cast<float>(perfil.credito) &&
                              trasporte::hayCarroPropio();
    });
}

} // namespace

void construirMenuTransporte(Scene& escena) {
    globales(escena);
    ofertaElegida = -1;
    escena.create("trasporte")->addComponent<trasporte>().elegirNivel = &mnivel::elegirNivel;
    // Over the live road, veiled so the dense panels stay legible.
    vitrinas::fondoVivo(escena, Zona::TransCiudad);
    GameObject* canvas = lienzo(escena, {0.06f, 0.07f, 0.1f, 0.62f});
    titulo(escena, canvas, &textos.transporte);
    // The delivery's objective; once an offer is prepared, with the boxes it loads.
    GameObject* objetivo = elemento(escena, canvas, "Objetivo", arriba, arriba, {0, 84}, {900, 40});
    Label* general = &etiqueta(escena, objetivo, "Texto", "", 28, TextAnchor::MiddleCenter, textoSuave);
    textoVivo(*general, [] { return textos.entrega_mercancia_sin_dano; });
    Label* elegida = &clave(etiqueta(escena, objetivo, "Carga", "", 28, TextAnchor::MiddleCenter, textoSuave),
                            "cargaUsada");
    // A delivery is driven in the player's own car: with none, that is what the screen says.
    Label* sinCarro = &etiqueta(escena, objetivo, "SinCarro", "", 28, TextAnchor::MiddleCenter, rojo);
    textoVivo(*sinCarro, [] { return textosMenu::texto("sinCarroPropio"); });
    regla(objetivo, [general, elegida, sinCarro] {
        const bool conCarro = trasporte::hayCarroPropio();
        general->color.a = conCarro && !hayOferta() ? 1.0f : 0.0f;
        elegida->color.a = conCarro && hayOferta() ? 1.0f : 0.0f;
        sinCarro->color.a = conCarro ? 0.0f : 1.0f;
    });
    creditos(escena, canvas);
    volver(escena, canvas);
    for (int k = 0; k < 3; ++k) construirOferta(escena, canvas, k);
    construirInicio(escena, canvas);
}
