#include "scenes/PantallaPerfil.h"

#include "localisation/idioma.h"
#include "profile/PerfilJugador.h"
#include "profile/costo.h"
#include "race/variablesGolbales.h"
#include "scenes/Escenas.h"

namespace pantallaPerfil {

void globales(Scene& s) {
    GameObject* g = s.create("variablesGolbales");
    g->addComponent<variablesGolbales>();
    g->addComponent<costo>();
    g->addComponent<PerfilJugador>();
    g->addComponent<idioma>();
}

GameObject* lienzo(Scene& s, Color fondo) {
    GameObject* canvas = s.create("Canvas");
    canvas->addComponent<RectTransform>();
    auto& c = canvas->addComponent<Canvas>();
    c.screenMatch = Canvas::ScreenMatch::Expand;
    GameObject* f = s.create("Fondo", &canvas->transform());
    f->addComponent<RectTransform>().stretch();
    auto& img = f->addComponent<Image>();
    img.color = fondo;
    img.raycastTarget = false;
    return canvas;
}

GameObject* elemento(Scene& s, GameObject* padre, const std::string& nombre, Vec2 ancla, Vec2 pivote, Vec2 pos,
                     Vec2 tam) {
    GameObject* o = s.create(nombre, &padre->transform());
    o->addComponent<RectTransform>().place(ancla, pivote, pos, tam);
    return o;
}

Image& imagen(GameObject* o, const std::string& picture, Color color) {
    auto& img = o->addComponent<Image>();
    img.picture = picture;
    img.color = color;
    if (picture == "panel") {
        img.type = Image::Type::Sliced;
        img.sliceBorder = 0.25f;
        img.sliceSize = 18;
    }
    return img;
}

Label& etiqueta(Scene& s, GameObject* padre, const std::string& nombre, const std::string& texto, float tam,
                TextAnchor alineado, Color color) {
    GameObject* o = s.create(nombre, &padre->transform());
    o->addComponent<RectTransform>().stretch();
    auto& l = o->addComponent<Label>();
    l.text = texto;
    l.fontSize = tam;
    l.alignment = alineado;
    l.color = color;
    return l;
}

Button& boton(Scene& s, GameObject* padre, const std::string& nombre, Vec2 ancla, Vec2 pivote, Vec2 pos, Vec2 tam,
              Color color, const std::string& texto, std::function<void()> accion) {
    GameObject* o = elemento(s, padre, nombre, ancla, pivote, pos, tam);
    imagen(o, "panel", color);
    auto& b = o->addComponent<Button>();
    if (accion) b.addListener(std::move(accion));
    if (!texto.empty()) etiqueta(s, o, "Texto", texto, 30);
    return b;
}

void creditos(Scene& s, GameObject* padre) {
    GameObject* caja = elemento(s, padre, "Creditos", {1, 0}, {1, 0}, {-24, 24}, {300, 64});
    imagen(caja, "panel", panelOscuro);
    GameObject* moneda = elemento(s, caja, "Moneda", {0, 0.5f}, {0, 0.5f}, {14, 0}, {40, 40});
    imagen(moneda, "moneda", {1, 1, 1, 1}).raycastTarget = false;
    Label& l = etiqueta(s, caja, "Valor", "", 32, TextAnchor::MiddleRight);
    l.gameObject()->getComponent<RectTransform>()->anchoredPosition = {-16, 0};
    l.gameObject()->addComponent<textoVivo>().texto = [] { return std::to_string(PerfilJugador::credito); };
}

void titulo(Scene& s, GameObject* padre, const std::string* texto) {
    GameObject* t = elemento(s, padre, "Titulo", {0.5f, 0}, {0.5f, 0}, {0, 24}, {600, 64});
    etiqueta(s, t, "Texto", "", 44).gameObject()->addComponent<textoVivo>().texto = [texto] { return *texto; };
}

void volver(Scene& s, GameObject* padre) {
    Button& b = boton(s, padre, "Volver", {0, 0}, {0, 0}, {24, 24}, {200, 64}, acentoGris, "",
                      [] { Scenes::load(primeraEscena); });
    // The texts are built when the screen's own text table wakes, after this builder.
    etiqueta(s, b.gameObject(), "Texto", "", 30).gameObject()->addComponent<textoVivo>().texto = [] {
        return idioma::salir;
    };
}

} // namespace pantallaPerfil
