// The first start's question about ads and privacy. What the player answers is kept in the
// preference store and is what the ad service is told; nothing is told before they answer.
#include "estado/Pantallas.h"
#include "menus/manejadorMenu.h"
#include "monetisation/ControladorAnunciosPandel2019.h"
#include "monetisation/textosAnuncios.h"
#include "platform/core/Scene.h"
#include "platform/ui/BackKey.h"
#include "platform/ui/Ui.h"
#include "scenes/EstadoGlobal.h"
#include "scenes/Estilo.h"
#include "scenes/Monetizacion.h"

#include <memory>

using namespace estilo;

namespace {
void elegir(bool acepta, bool mayor) {
    AdsTrakingTerminosYCondiciones::elegir(acepta, mayor);
    Scenes::load(pantallas::menuPrincipal);
}

// Back on this screen is the cautious answer, not a way round the question.
class atrasConsentimiento : public Component, public BackHandler {
public:
    std::shared_ptr<bool> mayor;
    bool alPulsarAtras() override {
        elegir(false, mayor && *mayor);
        return false;
    }
};
} // namespace

void construirConsentimiento(Scene& escena) {
    crearEstadoGlobal(escena);
    monetizacion::compras(escena, "compras");
    GameObject* canvas = lienzo(escena);
    auto mayor = std::make_shared<bool>(false);
    escena.create("atras")->addComponent<atrasConsentimiento>().mayor = mayor;
    textoVivo(titulo(escena, canvas, ""), [] { return textosAnuncios::texto("consentTitulo"); });
    GameObject* c = elemento(escena, canvas, "Caja", centro, centro, {0, 30}, {900, 520});
    imagen(c, "panel", panelOscuro).raycastTarget = false;
    Label& texto = etiqueta(escena, elemento(escena, c, "Texto", arriba, arriba, {0, 32}, {820, 240}),
                            "Texto", "", 28, TextAnchor::MiddleCenter, textoClaro);
    textoVivo(texto, [] { return textosAnuncios::texto("consentTexto"); });
    texto.wrap = true;

    Button& edad =
        boton(escena, c, "ButtonMayorDeEdad", centro, centro, {0, 40}, {700, 72}, acentoGris, "x", {});
    edad.addListener([mayor, &edad] {
        *mayor = !*mayor;
        edad.gameObject()->getComponent<Image>()->color = *mayor ? acentoAzul : acentoGris;
    });
    rotular(edad,
            [mayor] { return std::string(*mayor ? "✓  " : "○  ") + textosAnuncios::texto("mayorDeEdad"); });

    rotular(boton(escena, c, "ButtonAceptarAnuncios", abajo, abajo, {-200, -32}, {360, 88}, acentoVerde, "x",
                  [mayor] { elegir(true, *mayor); }),
            [] { return textosAnuncios::texto("acepto"); });
    rotular(boton(escena, c, "ButtonRechazarAnuncios", abajo, abajo, {200, -32}, {360, 88}, acentoGris, "x",
                  [mayor] { elegir(false, *mayor); }),
            [] { return textosAnuncios::texto("noGracias"); });
}
