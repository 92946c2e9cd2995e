// The transport screen: the three delivery offers for the selected car, each with its cargo,
// distance, boxes, pay and price; tapping one prepares it and the start button pays for it
// and opens the delivery race.
#include "localisation/idioma.h"
#include "platform/core/Scene.h"
#include "profile/PerfilJugador.h"
#include "profile/cargaVisible.h"
#include "profile/iconoCargaTransporte.h"
#include "profile/trasporte.h"
#include "scenes/PantallaPerfil.h"

using namespace pantallaPerfil;

namespace {

// The offer prepared on this screen; -1 until one is tapped.
int ofertaElegida = -1;

void fila(Scene& s, GameObject* padre, const std::string& nombre, float y, const std::string& picture,
          std::function<std::string()> texto) {
    GameObject* f = elemento(s, padre, nombre, {0, 0}, {0, 0}, {24, y}, {312, 48});
    GameObject* icono = elemento(s, f, "Icono", {0, 0.5f}, {0, 0.5f}, {0, 0}, {40, 40});
    imagen(icono, picture, {1, 1, 1, 1}).raycastTarget = false;
    Label& l = etiqueta(s, f, "Valor", "", 30, TextAnchor::MiddleLeft);
    l.gameObject()->getComponent<RectTransform>()->anchoredPosition = {56, 0};
    l.gameObject()->addComponent<textoVivo>().texto = std::move(texto);
}

void construirOferta(Scene& s, GameObject* canvas, int oferta) {
    static void (*const preparar[])() = {&trasporte::trasportePequeno, &trasporte::trasporteMediano,
                                          &trasporte::trasporteGrande};
    const float x = (static_cast<float>(oferta) - 1) * 390;
    Button& b = boton(s, canvas, "Oferta" + std::to_string(oferta), {0.5f, 0}, {0.5f, 0}, {x, 130}, {360, 420},
                      panelOscuro, "", [oferta] {
                          preparar[oferta]();
                          ofertaElegida = oferta;
                      });
    GameObject* o = b.gameObject();
    // The prepared offer is outlined in the accent colour.
    GameObject* borde = elemento(s, o, "Elegida", {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {372, 432});
    imagen(borde, "panel", acentoNaranja).raycastTarget = false;
    borde->addComponent<alCuadro>().accion = [borde, oferta] {
        if (auto* i = borde->getComponent<Image>()) i->color.a = ofertaElegida == oferta ? 1.0f : 0.0f;
    };
    GameObject* fondo = elemento(s, o, "Fondo", {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {360, 420});
    imagen(fondo, "panel", panelOscuro).raycastTarget = false;

    GameObject* marco = elemento(s, o, "Carga", {0.5f, 0}, {0.5f, 0}, {0, 20}, {150, 150});
    imagen(marco, "panel", {0.16f, 0.17f, 0.22f, 1}).raycastTarget = false;
    GameObject* icono = elemento(s, marco, "Icono", {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {130, 130});
    imagen(icono, "", {1, 1, 1, 1}).raycastTarget = false;
    auto& ic = icono->addComponent<iconoCargaTransporte>();
    ic.id = oferta;
    ic.iconos = cargaVisible::iconosDeCarga();

    fila(s, o, "Distancia", 190, "avanza", [oferta] {
        return std::to_string(trasporte::calcularOferta(oferta).distancia) + " " + idioma::mts;
    });
    fila(s, o, "Cajas", 244, "caja", [oferta] { return trasporte::calcularOferta(oferta).cajas; });
    fila(s, o, "Pago", 298, "moneda", [oferta] {
        return idioma::recompensa + " " + std::to_string(trasporte::calcularOferta(oferta).pago);
    });
    fila(s, o, "Precio", 352, "candado", [oferta] {
        return "-" + std::to_string(trasporte::calcularOferta(oferta).costo);
    });
}

void construirInicio(Scene& s, GameObject* canvas) {
    Button& b = boton(s, canvas, "IniciarTransporte", {0.5f, 1}, {0.5f, 1}, {0, -24}, {420, 80}, acentoVerde, "",
                      [] { trasporte::iniciarTransporte(); });
    GameObject* o = b.gameObject();
    GameObject* flecha = elemento(s, o, "Flecha", {0, 0.5f}, {0, 0.5f}, {18, 0}, {52, 52});
    imagen(flecha, "flecha_derecha", {1, 1, 1, 1}).raycastTarget = false;
    Label& l = etiqueta(s, o, "Texto", "", 30);
    l.gameObject()->addComponent<textoVivo>().texto = [] {
        if (!(trasporte::pagoTeorico > 0)) return idioma::transporte;
        return idioma::transporte + "  -" + std::to_string(static_cast<long long>(trasporte::costoReal));
    };
    Button* boton = &b;
    o->addComponent<alCuadro>().accion = [boton] {
        boton->interactable =
            trasporte::pagoTeorico > 0 && trasporte::costoReal <= static_cast<float>(PerfilJugador::credito);
    };
}

} // namespace

void construirMenuTransporte(Scene& escena) {
    globales(escena);
    ofertaElegida = -1;
    escena.create("trasporte")->addComponent<trasporte>();
    GameObject* canvas = lienzo(escena, {0.1f, 0.11f, 0.15f, 1});
    titulo(escena, canvas, &idioma::transporte);
    GameObject* objetivo = elemento(escena, canvas, "Objetivo", {0.5f, 0}, {0.5f, 0}, {0, 84}, {900, 40});
    etiqueta(escena, objetivo, "Texto", "", 28, TextAnchor::MiddleCenter, textoSuave)
        .gameObject()
        ->addComponent<textoVivo>()
        .texto = [] { return idioma::entrega_mercancia_sin_dano; };
    creditos(escena, canvas);
    volver(escena, canvas);
    for (int k = 0; k < 3; ++k) construirOferta(escena, canvas, k);
    construirInicio(escena, canvas);
}
