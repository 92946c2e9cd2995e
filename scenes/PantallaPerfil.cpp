#include "scenes/PantallaPerfil.h"

#include "estado/Perfil.h"
#include "estado/PerfilJugador.h"
#include "estado/textosMenu.h"
#include "menus/manejadorMenu.h"
#include "scenes/Escenas.h"
#include "scenes/EstadoGlobal.h"

namespace pantallaPerfil {

void globales(Scene& s) {
    crearEstadoGlobal(s);
}

GameObject* lienzo(Scene& s, Color fondo) {
    GameObject* canvas = s.create("Canvas");
    canvas->addComponent<RectTransform>();
    auto& c = canvas->addComponent<Canvas>();
    c.screenMatch = Canvas::ScreenMatch::Expand;
    imagen(cubrir(s, canvas, "Fondo"), "", fondo).raycastTarget = false;
    return canvas;
}

void creditos(Scene& s, GameObject* padre) {
    GameObject* caja = elemento(s, padre, "Creditos", arribaDer, arribaDer, {-24, 24}, {300, 64});
    imagen(caja, "panel", panelOscuro);
    GameObject* moneda = elemento(s, caja, "Moneda", izq, izq, {14, 0}, {40, 40});
    imagen(moneda, "moneda", {1, 1, 1, 1}).raycastTarget = false;
    Label& l = etiqueta(s, caja, "Valor", "", 32, TextAnchor::MiddleRight);
    l.gameObject()->getComponent<RectTransform>()->anchoredPosition = {-16, 0};
    textoVivo(l, [] { return std::to_string(perfil.credito); });
}

void titulo(Scene& s, GameObject* padre, const std::string* texto) {
    GameObject* t = elemento(s, padre, "Titulo", arriba, arriba, {0, 24}, {600, 64});
    textoVivo(etiqueta(s, t, "Texto", "", 44), [texto] { return *texto; });
}

void volver(Scene& s, GameObject* padre) {
    Button& b = boton(s, padre, "Volver", arribaIzq, arribaIzq, {24, 24}, {200, 64}, acentoGris, "",
                      [] { Scenes::load(primeraEscena); });
    // The back key leads where the button does.
    s.create("manejadorMenu")->addComponent<manejadorMenu>().atras = primeraEscena;
    // The texts are built when the screen's own text table wakes, after this builder.
    palabra(etiqueta(s, b.gameObject(), "Texto", "", 30), "atras");
}

} // namespace pantallaPerfil
