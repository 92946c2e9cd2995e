#include "scenes/Estilo.h"

#include "estado/Perfil.h"
#include "estado/textosMenu.h"
#include "localisation/ActualizarTexto.h"
#include "menus/menu.h"
#include "menus/pulsoCifra.h"
#include "platform/core/Scene.h"
#include "platform/core/Time.h"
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
constexpr Vec2 desplazamientoSombra{2, 3};

// Keeps a label's shadow showing the same words at the same size, after the label's own
// refresh in the same frame.
class copiaSombra : public Component {
public:
    Label* de = nullptr;
    Label* a = nullptr;
    void awake() override { copiar(); }
    void lateUpdate() override { copiar(); }
    void copiar() {
        if (!de || !a) return;
        a->text = de->text;
        a->fontSize = de->fontSize;
        a->alignment = de->alignment;
        a->wrap = de->wrap;
        a->lineSpacing = de->lineSpacing;
        a->color.a = sombraTexto.a * de->color.a;
    }
};

// A pressed button sinks a little; let go, it springs back past its size and settles.
class rebote : public Component {
public:
    void start() override {
        boton_ = getComponent<Selectable>();
        rect_ = getComponent<RectTransform>();
        if (Transform* t = transform().find("Texto")) texto_ = t->gameObject()->getComponent<Label>();
        if (texto_) tamTexto_ = texto_->fontSize;
    }
    void lateUpdate() override {
        if (!boton_ || !rect_) return;
        const float objetivo = boton_->isPressed() ? 0.93f : 1.0f;
        const float dt = std::min(Time::unscaledDeltaTime, 1.0f / 30);
        velocidad_ += (objetivo - escala_) * 900 * dt;
        velocidad_ *= std::max(0.0f, 1 - 22 * dt);
        escala_ += velocidad_ * dt;
        if (std::abs(escala_ - objetivo) < 0.001f && std::abs(velocidad_) < 0.01f) {
            escala_ = objetivo;
            velocidad_ = 0;
        }
        rect_->scale = {escala_, escala_};
        if (texto_) texto_->fontSize = tamTexto_ * escala_;
    }

private:
    Selectable* boton_ = nullptr;
    RectTransform* rect_ = nullptr;
    Label* texto_ = nullptr;
    float tamTexto_ = 0, escala_ = 1, velocidad_ = 0;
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
    // Only the panel picture is nine-sliced, stretching its middle while the corners hold; any
    // other picture, including the empty name, keeps the Image defaults.
    if (picture == "panel") {
        img.type = Image::Type::Sliced;
        img.sliceBorder = 0.25f;
        img.sliceSize = 18;
    }
    return img;
}

Label& etiqueta(Scene& s, GameObject* padre, const std::string& nombre, const std::string& texto, float tam,
                TextAnchor alineado, Color color) {
    // The label goes on a child that covers the parent, so gameObject() of the returned label is
    // that child; moving it shifts the text and leaves the parent's picture in place.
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
    // The sheen over the accent colour gives the button a face and a lip.
    imagen(cubrir(s, o, "Brillo"), "brillo", {1, 1, 1, 0.55f}).raycastTarget = false;
    if (!texto.empty()) etiquetaResaltada(s, o, "Texto", texto, letraBoton);
    rebotar(o);
    return b;
}

void rebotar(GameObject* o) {
    if (!o->getComponent<rebote>()) o->addComponent<rebote>();
}

Label& etiquetaResaltada(Scene& s, GameObject* padre, const std::string& nombre, const std::string& texto,
                         float tam, TextAnchor alineado, Color color) {
    // The shadow comes first so it is drawn under the words.
    GameObject* o = cubrir(s, padre, nombre + "Sombra");
    o->getComponent<RectTransform>()->anchoredPosition = desplazamientoSombra;
    auto& ls = o->addComponent<Label>();
    ls.fontSize = tam;
    ls.alignment = alineado;
    ls.color = sombraTexto;
    Label& l = etiqueta(s, padre, nombre, texto, tam, alineado, color);
    auto& copia = l.gameObject()->addComponent<copiaSombra>();
    copia.de = &l;
    copia.a = &ls;
    return l;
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
    // Backdrop and box are siblings under the parent; the backdrop is created first so that it
    // dims what lies behind without covering the box.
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

GameObject* lienzoSobreEscena(Scene& s) {
    GameObject* canvas = s.create("Canvas");
    canvas->addComponent<Canvas>().screenMatch = Canvas::ScreenMatch::Expand;
    canvas->addComponent<RectTransform>().stretch();
    // Shade only where titles and the back button sit: a software renderer pays for every
    // blended pixel, and a whole-screen veil costs as much as the road behind it.
    imagen(elemento(s, canvas, "SombraArriba", arriba, arriba, {0, 0}, {4000, 150}), "degradado",
           {1, 1, 1, 1})
        .raycastTarget = false;
    GameObject* abajo = elemento(s, canvas, "SombraAbajo", estilo::abajo, estilo::abajo, {0, 0}, {4000, 130});
    abajo->getComponent<RectTransform>()->rotation = 180;
    imagen(abajo, "degradado", {1, 1, 1, 1}).raycastTarget = false;
    return canvas;
}

Label& titulo(Scene& s, GameObject* padre, const std::string& texto) {
    GameObject* o = elemento(s, padre, "Titulo", arriba, arriba, {0, 24}, {640, 72});
    return etiquetaResaltada(s, o, "Texto", texto, letraTitulo);
}

GameObject* logo(Scene& s, GameObject* padre, Vec2 ancla, Vec2 pivote, Vec2 pos, float alto) {
    const float anchoNombre = alto * 3.1f;
    GameObject* o = elemento(s, padre, "Logo", ancla, pivote, pos, {alto + 12 + anchoNombre, alto});
    imagen(elemento(s, o, "Emblema", izq, izq, {0, 0}, {alto, alto}), "logo", {1, 1, 1, 1}).raycastTarget =
        false;
    GameObject* nombre = elemento(s, o, "Nombre", der, der, {0, -alto * 0.04f}, {anchoNombre, alto});
    etiquetaResaltada(s, nombre, "Texto", "CARRIL", alto * 0.82f, TextAnchor::MiddleLeft, textoClaro);
    // The orange underline that carries the emblem's colour into the name.
    imagen(elemento(s, nombre, "Raya", abajoIzq, abajoIzq, {4, -alto * 0.06f},
                    {anchoNombre * 0.9f, alto * 0.07f}),
           "panel", acentoNaranja)
        .raycastTarget = false;
    return o;
}

Image& icono(Scene& s, GameObject* padre, const std::string& picture, float lado, float x) {
    Image& i = imagen(elemento(s, padre, "Icono", izq, izq, {x, 0}, {lado, lado}), picture, {1, 1, 1, 1});
    i.raycastTarget = false;
    i.preserveAspect = true;
    return i;
}

Button& botonConImagen(Scene& s, GameObject* padre, const std::string& nombre, Vec2 ancla, Vec2 pivote,
                       Vec2 pos, Vec2 tam, const std::string& picture, const std::string& texto,
                       std::function<void()> accion) {
    GameObject* o = elemento(s, padre, nombre, ancla, pivote, pos, tam);
    auto& foto = imagen(o, picture, {1, 1, 1, 1});
    foto.cropToFill = true;
    auto& b = o->addComponent<Button>();
    b.targetGraphic = &foto;
    // A locked choice stays a solid picture, only darker.
    b.disabledTint = {0.42f, 0.42f, 0.46f, 1};
    if (accion) b.addListener(std::move(accion));
    imagen(cubrir(s, o, "Brillo"), "brillo", {1, 1, 1, 1}).raycastTarget = false;
    // A thin light frame, so the picture reads as a card on any backdrop.
    GameObject* marco = cubrir(s, o, "Marco");
    imagen(marco, "panel", {1, 1, 1, 0.0f}).raycastTarget = false;
    if (!texto.empty()) {
        // The caption sits on the picture's darker foot; it is the button's own "Texto", as
        // rotular() finds it.
        const Vec2 pie{tam.x - 16, std::min(56.0f, tam.y * 0.35f)};
        Label& l = etiquetaResaltada(s, o, "Texto", texto, std::min(letraBoton, tam.y * 0.22f));
        l.gameObject()->getComponent<RectTransform>()->place(abajo, abajo, {0, -6}, pie);
        o->transform()
            .find("TextoSombra")
            ->gameObject()
            ->getComponent<RectTransform>()
            ->place(abajo, abajo, Vec2{0, -6} + desplazamientoSombra, pie);
    }
    rebotar(o);
    return b;
}

GameObject* contadorCreditos(Scene& s, GameObject* padre) {
    GameObject* o = elemento(s, padre, "Creditos", arribaDer, arribaDer, {-24, 24}, {240, 56});
    imagen(o, "panel", panelOscuro).raycastTarget = false;
    imagen(elemento(s, o, "Moneda", {0, 0.5f}, {0, 0.5f}, {10, 0}, {40, 40}), "moneda", {1, 1, 1, 1})
        .raycastTarget = false;
    GameObject* cuenta = elemento(s, o, "Cuenta", {0, 0.5f}, {0, 0.5f}, {58, 0}, {176, 56});
    // The figure is the profile's credits as every screen's keyed label shows them.
    clave(etiqueta(s, cuenta, "Texto", "", 28, TextAnchor::MiddleLeft), "creditosActuales");
    // A purchase or a reward pops the counter; no "+N" here, the screens say what was paid.
    auto& pulso = o->addComponent<pulsoCifra>();
    pulso.leer = [] { return perfil.credito; };
    pulso.flotante = false;
    return o;
}

} // namespace estilo
