#include "scenes/Estilo.h"

#include "estado/textosMenu.h"
#include "localisation/ActualizarTexto.h"
#include "menus/menu.h"
#include "platform/core/Scene.h"
#include "platform/render/Render.h"
#include "platform/ui/Ui.h"

namespace estilo {

namespace {
class seguirEstado : public Component {
public:
    std::function<void()> regla;
    void lateUpdate() override {
        if (regla) regla();
    }
};
} // namespace

GameObject* elemento(Scene& s, GameObject* padre, const std::string& nombre, Vec2 ancla, Vec2 pivote,
                     Vec2 pos, Vec2 tam) {
    GameObject* o = s.create(nombre, &padre->transform());
    o->addComponent<RectTransform>().place(ancla, pivote, pos, tam);
    return o;
}

GameObject* cubrir(Scene& s, GameObject* padre, const std::string& nombre) {
    GameObject* o = s.create(nombre, &padre->transform());
    o->addComponent<RectTransform>().stretch();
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
    GameObject* o = cubrir(s, padre, nombre);
    auto& l = o->addComponent<Label>();
    l.text = texto;
    l.fontSize = tam;
    l.alignment = alineado;
    l.color = color;
    return l;
}

Label& textoVivo(Label& l, std::function<std::string()> leer) {
    l.source = std::move(leer);
    return l;
}

Label& clave(Label& l, const std::string& tipo) {
    auto& a = l.gameObject()->addComponent<ActualizarTexto>();
    a.texto = &l;
    a.tipo = tipo;
    a.actualizar();
    return l;
}

Label& palabra(Label& l, const std::string& clave) {
    return textoVivo(l, [clave] { return textosMenu::texto(clave); });
}

Button& boton(Scene& s, GameObject* padre, const std::string& nombre, Vec2 ancla, Vec2 pivote, Vec2 pos,
              Vec2 tam, Color color, const std::string& texto, std::function<void()> accion) {
    GameObject* o = elemento(s, padre, nombre, ancla, pivote, pos, tam);
    imagen(o, "panel", color);
    auto& b = o->addComponent<Button>();
    if (accion) b.addListener(std::move(accion));
    if (!texto.empty()) etiqueta(s, o, "Texto", texto, 30);
    return b;
}

void rotular(Button& b, std::function<std::string()> leer) {
    if (Transform* t = b.transform().find("Texto"))
        if (auto* l = t->gameObject()->getComponent<Label>()) textoVivo(*l, std::move(leer));
}

void regla(GameObject* o, std::function<void()> regla) {
    o->addComponent<seguirEstado>().regla = std::move(regla);
}

GameObject* panelMenu(Scene& s, GameObject* canvas, const std::string& nombre, bool abierto) {
    GameObject* o = cubrir(s, canvas, nombre);
    o->addComponent<CanvasGroup>();
    menu::prepararAnimador(o->addComponent<Animator>());
    o->addComponent<menu>().isOpen = abierto;
    return o;
}

GameObject* caja(Scene& s, GameObject* padre, Vec2 tam) {
    GameObject* fondo = cubrir(s, padre, "Fondo");
    imagen(fondo, "", fondoMenu);
    GameObject* c = elemento(s, padre, "Caja", centro, centro, {0, 0}, tam);
    imagen(c, "panel", panelOscuro);
    return c;
}

GameObject* lienzo(Scene& s) {
    GameObject* canvas = s.create("Canvas");
    canvas->addComponent<Canvas>().screenMatch = Canvas::ScreenMatch::Expand;
    canvas->addComponent<RectTransform>().stretch();
    imagen(cubrir(s, canvas, "FondoPantalla"), "", fondoPantalla).raycastTarget = false;
    return canvas;
}

Label& titulo(Scene& s, GameObject* padre, const std::string& texto) {
    GameObject* o = elemento(s, padre, "Titulo", arriba, arriba, {0, 24}, {640, 72});
    return etiqueta(s, o, "Texto", texto, 52);
}

GameObject* contadorCreditos(Scene& s, GameObject* padre) {
    GameObject* o = elemento(s, padre, "Creditos", arribaDer, arribaDer, {-24, 24}, {240, 56});
    imagen(o, "panel", panelOscuro).raycastTarget = false;
    imagen(elemento(s, o, "Moneda", {0, 0.5f}, {0, 0.5f}, {10, 0}, {40, 40}), "moneda", {1, 1, 1, 1})
        .raycastTarget = false;
    GameObject* cuenta = elemento(s, o, "Cuenta", {0, 0.5f}, {0, 0.5f}, {58, 0}, {176, 56});
    // The figure is the profile's credits as every screen's keyed label shows them.
    clave(etiqueta(s, cuenta, "Texto", "", 28, TextAnchor::MiddleLeft), "creditosActuales");
    return o;
}

} // namespace estilo
