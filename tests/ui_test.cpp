// The interface toolkit: layout against the screen size, where taps land through nested
// groups, what filled images draw, and the pictures drawn by code.
#include "platform/ui/Ui.h"

#include "platform/input/Actions.h"
#include "platform/ui/KeyFocus.h"

#include "contenido/Dibujos.h"
#include "platform/backends/Headless.h"
#include "platform/core/Engine.h"
#include "platform/core/Scene.h"
#include "platform/render/Pictures.h"
#include "scenes/Escenas.h"
#include "support.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

namespace {

class Ui_ : public ::testing::Test {
protected:
    FreshGame game;
    Ui_() {
        Engine::reset();
        registerGameScenes();
        Draw2D::setScreenSize({1280, 720});
        canvas = GameObject::create("Canvas");
        canvas->addComponent<RectTransform>().stretch();
        lienzo = &canvas->addComponent<Canvas>();
    }
    ~Ui_() override {
        Engine::reset();
        Draw2D::setScreenSize({1280, 720});
    }

    GameObject* hijo(GameObject* padre, const std::string& nombre, Rect r) {
        GameObject* o = GameObject::create(nombre, &padre->transform());
        o->addComponent<RectTransform>().place({0, 0}, {0, 0}, {r.x, r.y}, {r.w, r.h});
        return o;
    }
    GameObject* grupo(GameObject* padre, const std::string& nombre) {
        GameObject* o = GameObject::create(nombre, &padre->transform());
        o->addComponent<RectTransform>().stretch();
        o->addComponent<CanvasGroup>();
        return o;
    }
    Button& boton(GameObject* padre, const std::string& nombre, Rect r, std::string& ultimo) {
        GameObject* o = hijo(padre, nombre, r);
        o->addComponent<Image>();
        auto& b = o->addComponent<Button>();
        b.addListener([&ultimo, nombre] { ultimo = nombre; });
        return b;
    }

    GameObject* canvas = nullptr;
    Canvas* lienzo = nullptr;
};

TEST_F(Ui_, CanvasScalesFromItsReferenceResolution) {
    using M = Canvas::ScreenMatch;
    struct Caso {
        Vec2 pantalla;
        M modo;
        float match;
        float escala;
    };
    const Caso casos[] = {
        {{1280, 720}, M::WidthOrHeight, 0.5f, 1},
        {{2560, 1440}, M::WidthOrHeight, 0.5f, 2},
        {{640, 720}, M::WidthOrHeight, 0, 0.5f},
        {{640, 720}, M::WidthOrHeight, 1, 1},
        {{1920, 720}, M::WidthOrHeight, 0.5f, 1.2247449f},
        // A 4:3 tablet and a 21:9 phone: the smaller of the two scales.
        {{900, 700}, M::Expand, 0.5f, 900.0f / 1280},
        {{2520, 1080}, M::Expand, 0.5f, 1.5f},
    };
    GameObject* esquina = hijo(canvas, "Esquina", {});
    esquina->getComponent<RectTransform>()->place({1, 1}, {1, 1}, {-10, -10}, {100, 50});
    for (const Caso& c : casos) {
        SCOPED_TRACE(testing::Message() << c.pantalla.x << "x" << c.pantalla.y << " match " << c.match);
        Draw2D::setScreenSize(c.pantalla);
        lienzo->matchWidthOrHeight = c.match;
        lienzo->screenMatch = c.modo;
        EXPECT_NEAR(lienzo->scaleFactor(), c.escala, 1e-5f);
        // An element anchored to the bottom right corner stays there at every size.
        const Rect r = esquina->getComponent<RectTransform>()->screenRect();
        EXPECT_NEAR(r.x + r.w, c.pantalla.x - 10 * c.escala, 1e-3f);
        EXPECT_NEAR(r.y + r.h, c.pantalla.y - 10 * c.escala, 1e-3f);
        EXPECT_NEAR(r.w, 100 * c.escala, 1e-3f);
    }
}

TEST_F(Ui_, TapsGoToTheTopMostElementThroughNestedGroups) {
    // A full-screen button at the back, and over its middle a panel group holding a button
    // with a nested group holding another button on top of it.
    std::string ultimo;
    boton(canvas, "Fondo", {0, 0, 1280, 720}, ultimo);
    GameObject* exterior = grupo(canvas, "Exterior");
    boton(exterior, "Medio", {540, 260, 200, 200}, ultimo);
    GameObject* interior = grupo(exterior, "Interior");
    boton(interior, "Arriba", {590, 310, 100, 100}, ultimo);
    auto* gExt = exterior->getComponent<CanvasGroup>();
    auto* gInt = interior->getComponent<CanvasGroup>();

    struct Caso {
        const char* nombre;
        bool extBloquea, extInteractua, intBloquea, intInteractua, intIgnora;
        const char* esperado;
    };
    const Caso casos[] = {
        {"all open", true, true, true, true, false, "Arriba"},
        {"inner lets taps through", true, true, false, true, false, "Medio"},
        {"outer lets taps through, so does everything in it", false, true, true, true, false, "Fondo"},
        {"inner not interactable swallows the tap", true, true, true, false, false, ""},
        {"outer not interactable reaches the inner button too", true, false, true, true, false, ""},
        {"inner ignores the outer group", false, false, true, true, true, "Arriba"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        gExt->blocksRaycasts = c.extBloquea;
        gExt->interactable = c.extInteractua;
        gInt->blocksRaycasts = c.intBloquea;
        gInt->interactable = c.intInteractua;
        gInt->ignoreParentGroups = c.intIgnora;
        ultimo.clear();
        Ui::routeTap({640, 360});
        EXPECT_EQ(ultimo, c.esperado);
    }

    // Alpha multiplies down the groups.
    gExt->alpha = 0.5f;
    gInt->alpha = 0.5f;
    gInt->ignoreParentGroups = false;
    const auto* arriba = interior->transform().find("Arriba")->gameObject()->getComponent<Image>();
    EXPECT_FLOAT_EQ(Ui::effectiveAlpha(*arriba), 0.25f);

    // An inactive element is not there for taps.
    gExt->blocksRaycasts = gExt->interactable = gInt->blocksRaycasts = gInt->interactable = true;
    interior->setActive(false);
    ultimo.clear();
    Ui::routeTap({640, 360});
    EXPECT_EQ(ultimo, "Medio");
}

TEST_F(Ui_, EngineTapsReachButtonsInScreenPixelsAndPressingShows) {
    auto& headless = Engine::useHeadless(1.0f / 60);
    Draw2D::setScreenSize({2560, 1440}); // the backend's screen: after installing it
    std::string ultimo;
    Button& b = boton(canvas, "Boton", {100, 100, 200, 100}, ultimo);
    Engine::step();
    const Color normal = b.targetGraphic->tint;

    // Twice the reference size: the button covers 200..600 x 200..400 on screen.
    headless.script({{0.0f, InputEvent::pointerDown(400, 300)}});
    Engine::runFrames(2);
    EXPECT_TRUE(b.isPressed());
    EXPECT_EQ(b.targetGraphic->tint, b.pressedTint);
    EXPECT_TRUE(ultimo.empty());

    headless.script({{0.0f, InputEvent::pointerUp(400, 300)}, {0.0f, InputEvent::tap(400, 300)}});
    Engine::runFrames(2);
    EXPECT_EQ(ultimo, "Boton");
    EXPECT_FALSE(b.isPressed());
    EXPECT_EQ(b.targetGraphic->tint, normal);

    ultimo.clear();
    headless.script({{0.0f, InputEvent::tap(150, 150)}});
    Engine::runFrames(2);
    EXPECT_TRUE(ultimo.empty()) << "a tap outside the scaled button reached it";
    EXPECT_TRUE(Ui::pointerOverUi({400, 300}));
    EXPECT_FALSE(Ui::pointerOverUi({150, 150}));
}

// Writes every pointer event its element gets: "name down 1 @x" and so on.
class Seguidor : public Component, public PointerHandler {
public:
    std::vector<std::string>* log = nullptr;
    void nota(const char* que, const PointerEvent& e) {
        log->push_back(objectName() + " " + que + " " + std::to_string(e.pointer) + " @" +
                       std::to_string(int(e.position.x)) + (e.over ? "" : " fuera"));
    }
    void onPointerDown(const PointerEvent& e) override { nota("down", e); }
    void onDrag(const PointerEvent& e) override { nota("drag", e); }
    void onPointerUp(const PointerEvent& e) override { nota("up", e); }
};

TEST_F(Ui_, EachPointerIsHeldByTheElementItWentDownOn) {
    auto& headless = Engine::useHeadless(1.0f / 60);
    std::string ultimo;
    std::vector<std::string> log;
    Button& a = boton(canvas, "A", {0, 0, 200, 200}, ultimo);
    Button& b = boton(canvas, "B", {400, 0, 200, 200}, ultimo);
    for (Button* x : {&a, &b}) x->gameObject()->addComponent<Seguidor>().log = &log;
    // A handler with no button of its own, under a label that lets taps through.
    GameObject* zona = hijo(canvas, "Zona", {800, 0, 200, 200});
    zona->addComponent<Image>();
    zona->addComponent<Seguidor>().log = &log;
    hijo(zona, "Texto", {0, 0, 200, 200})->addComponent<Image>();
    Engine::step();
    auto paso = [&](std::vector<InputEvent> eventos, std::vector<std::string> esperado) {
        for (const InputEvent& e : eventos) headless.queue(e);
        log.clear();
        Engine::step();
        EXPECT_EQ(log, esperado);
    };

    // Events come pointer by pointer, in the order the pointers went down.
    paso({InputEvent::pointerDown(100, 100), InputEvent::pointerDown(500, 100, 1)},
         {"A down 0 @100", "B down 1 @500"});
    EXPECT_TRUE(a.isPressed());
    EXPECT_TRUE(b.isPressed());
    // A pointer dragged off its element stays with it; the other finger on A is A's too.
    paso({InputEvent::pointerMove(300, 100), InputEvent::pointerDown(150, 100, 2)},
         {"A drag 0 @300 fuera", "A down 2 @150"});
    paso({InputEvent::pointerUp(300, 100)}, {"A up 0 @300 fuera"});
    EXPECT_TRUE(a.isPressed()) << "the second finger still holds it";
    paso({InputEvent::pointerUp(150, 100, 2), InputEvent::pointerUp(500, 100, 1)},
         {"B up 1 @500", "A up 2 @150"});
    EXPECT_FALSE(a.isPressed());
    EXPECT_FALSE(b.isPressed());
    EXPECT_TRUE(ultimo.empty()) << "downs and ups are no taps";

    paso({InputEvent::pointerDown(900, 100, 3)}, {"Zona down 3 @900"});
    EXPECT_EQ(Ui::pointerTarget(3), zona);
    // A button that cannot be pressed takes no pointer. A handler disabled meanwhile hears no
    // drags, but still the up of a pointer it heard go down.
    b.interactable = false;
    paso({InputEvent::pointerDown(500, 100, 4), InputEvent::pointerDown(100, 100, 5)}, {"A down 5 @100"});
    EXPECT_EQ(Ui::pointerTarget(4), nullptr);
    EXPECT_EQ(Ui::pointerTarget(5), a.gameObject());
    a.getComponent<Seguidor>()->enabled = false;
    paso({InputEvent::pointerMove(120, 100, 5)}, {});
    paso({InputEvent::pointerUp(120, 100, 5), InputEvent::pointerUp(910, 100, 3)},
         {"Zona drag 3 @910", "Zona up 3 @910", "A up 5 @120"});
}

TEST_F(Ui_, FilledImagesDrawTheFilledPartOnly) {
    GameObject* o = hijo(canvas, "Barra", {100, 100, 200, 50});
    auto& img = o->addComponent<Image>();
    img.picture = "barra";
    img.type = Image::Type::Filled;
    struct Caso {
        Image::FillMethod metodo;
        Image::Origin origen;
        float fill;
        Rect esperado;
    };
    const Caso casos[] = {
        {Image::FillMethod::Horizontal, Image::Origin::Start, 0.4f, {100, 100, 80, 50}},
        {Image::FillMethod::Horizontal, Image::Origin::End, 0.25f, {250, 100, 50, 50}},
        {Image::FillMethod::Vertical, Image::Origin::Start, 0.5f, {100, 125, 200, 25}},
        {Image::FillMethod::Horizontal, Image::Origin::Start, 7, {100, 100, 200, 50}},
    };
    for (const Caso& c : casos) {
        img.fillMethod = c.metodo;
        img.fillOrigin = c.origen;
        img.setFillAmount(c.fill);
        const auto lista = Ui::collectDrawList();
        ASSERT_EQ(lista.size(), 1u);
        EXPECT_EQ(lista[0].rect, c.esperado) << "fill " << c.fill;
    }
    // Nothing to draw, and nothing below zero.
    img.setFillAmount(-1);
    EXPECT_EQ(img.fillAmount(), 0);
    EXPECT_TRUE(Ui::collectDrawList().empty());
}

// Dials fill as wedges from the top, with a point at every corner they pass; a turned image
// turns about its pivot, counter-clockwise on screen.
TEST_F(Ui_, RadialFillsAndRotationDrawFans) {
    GameObject* o = hijo(canvas, "Dial", {100, 100, 200, 100});
    auto& img = o->addComponent<Image>();
    img.type = Image::Type::Filled;
    img.fillMethod = Image::FillMethod::Radial360;
    struct Caso {
        Image::Origin origen;
        float fill;
        std::vector<Vec2> puntos;
    };
    const Caso casos[] = {
        {Image::Origin::Start, 0.25f, {{200, 150}, {200, 100}, {300, 100}, {300, 150}}},
        {Image::Origin::End, 0.25f, {{200, 150}, {200, 100}, {100, 100}, {100, 150}}},
        {Image::Origin::Start, 0.5f, {{200, 150}, {200, 100}, {300, 100}, {300, 200}, {200, 200}}},
        {Image::Origin::Start, 0.1f, {{200, 150}, {200, 100}, {200 + 50 * std::tan(0.6283185f), 100}}},
    };
    for (const Caso& c : casos) {
        img.fillOrigin = c.origen;
        img.setFillAmount(c.fill);
        const auto lista = Ui::collectDrawList();
        ASSERT_EQ(lista.size(), 1u);
        ASSERT_EQ(lista[0].kind, Draw2D::Kind::Fan);
        ASSERT_EQ(lista[0].points.size(), c.puntos.size()) << "fill " << c.fill;
        for (std::size_t i = 0; i < c.puntos.size(); ++i) {
            EXPECT_NEAR(lista[0].points[i].x, c.puntos[i].x, 0.01f) << "fill " << c.fill << " point " << i;
            EXPECT_NEAR(lista[0].points[i].y, c.puntos[i].y, 0.01f) << "fill " << c.fill << " point " << i;
        }
    }
    img.setFillAmount(1);
    EXPECT_EQ(Ui::collectDrawList().at(0).kind, Draw2D::Kind::Quad);

    // A bar 200 x 50 pivoting on its top left corner (100, 100), turned a quarter: it stands
    // up from there, its far end at the top.
    img.type = Image::Type::Simple;
    o->getComponent<RectTransform>()->sizeDelta = {200, 50};
    o->getComponent<RectTransform>()->rotation = 90;
    const auto lista = Ui::collectDrawList();
    ASSERT_EQ(lista.size(), 1u);
    ASSERT_EQ(lista[0].points.size(), 4u);
    const Vec2 esperados[] = {{100, 100}, {100, -100}, {150, -100}, {150, 100}};
    for (int i = 0; i < 4; ++i) {
        EXPECT_NEAR(lista[0].points[i].x, esperados[i].x, 0.01f) << i;
        EXPECT_NEAR(lista[0].points[i].y, esperados[i].y, 0.01f) << i;
    }
    EXPECT_EQ(lista[0].uvs[0], (Vec2{0, 0}));
}

// A development panel in the shape of the old end panel: a backing box, an area, three
// labels, then three buttons, the first tapped one acting.
class panelPrueba : public ImmediatePanel {
public:
    std::vector<std::string> pulsados;
    void onGui() override {
        const Vec2 pantalla = Draw2D::screenSize();
        box({0, 0, pantalla.x, pantalla.y});
        beginArea({pantalla.x * 0.25f, pantalla.y * 0.2f, pantalla.x * 0.5f, pantalla.y * 0.6f});
        for (const char* e : {"Fin nivel ", "Estado: ", "Credito: "}) label(e);
        for (const char* b : {"Salir", "Repetir", "Continuar"})
            if (button(b)) {
                pulsados.push_back(b);
                break;
            }
        endArea();
    }
};

// The immediate panel lays out its labels, then its buttons, and a tap on one of them does
// what it says.
TEST_F(Ui_, ImmediatePanelShowsItsLabelsAndItsButtonsAct) {
    auto& headless = Engine::useHeadless(1.0f / 60);
    auto& panel = GameObject::create("fin")->addComponent<panelPrueba>();
    Engine::step();
    std::vector<std::string> textos;
    Rect repetir{};
    const auto& cmds = Draw2D::commands();
    for (std::size_t i = 0; i < cmds.size(); ++i)
        if (cmds[i].kind == Draw2D::Kind::Text) {
            textos.push_back(cmds[i].text);
            if (cmds[i].text == "Repetir" && i > 0) repetir = cmds[i - 1].rect;
        }
    EXPECT_EQ(textos, (std::vector<std::string>{"Fin nivel ", "Estado: ", "Credito: ", "Salir", "Repetir",
                                                "Continuar"}));
    ASSERT_GT(repetir.w, 0);
    headless.script({{0.0f, InputEvent::tap(repetir.x + 5, repetir.y + repetir.h / 2)}});
    Engine::runFrames(3);
    EXPECT_EQ(panel.pulsados, (std::vector<std::string>{"Repetir"}));
}

TEST_F(Ui_, LabelsWrapAtSpacesToTheirWidth) {
    GameObject* o = hijo(canvas, "Texto", {0, 0, 0, 100});
    auto& l = o->addComponent<Label>();
    l.fontSize = 20;
    l.text = "uno dos tres\ncuatro";
    l.wrap = true;
    // Headless text advances 11 pixels a character at this size: "uno dos" is 77.
    o->getComponent<RectTransform>()->sizeDelta = {80, 100};
    EXPECT_EQ(l.lines(), (std::vector<std::string>{"uno dos", "tres", "cuatro"}));
    l.wrap = false;
    EXPECT_EQ(l.lines(), (std::vector<std::string>{"uno dos tres", "cuatro"}));
}

// Counts in its update, before or after the label in the frame's order.
class cuentaCuadros : public Component {
public:
    int* cuenta = nullptr;
    void update() override { ++*cuenta; }
};

// A label that shows a value reads it after the frame's updates, whichever ran first; one
// its owner refreshes keeps its text until told; one woken with a panel shows its value then.
TEST_F(Ui_, ALabelShowsItsSourceAfterTheFramesUpdates) {
    Engine::useHeadless(1.0f / 60);
    int cuenta = 0;
    GameObject* antes = hijo(canvas, "Antes", {});
    auto& a = antes->addComponent<Label>();
    a.source = [&cuenta] { return std::to_string(cuenta); };
    antes->addComponent<cuentaCuadros>().cuenta = &cuenta;
    GameObject* propia = hijo(canvas, "Propia", {});
    auto& p = propia->addComponent<Label>();
    p.text = "fija";
    p.source = [&cuenta] { return "n" + std::to_string(cuenta); };
    p.refreshEveryFrame = false;
    Engine::runFrames(3);
    EXPECT_EQ(cuenta, 3);
    EXPECT_EQ(a.text, "3") << "the count of this frame, not the one before";
    EXPECT_EQ(p.text, "fija");
    p.refresh();
    EXPECT_EQ(p.text, "n3");

    // Built under a hidden panel, it wakes with the panel and shows its value in that frame.
    GameObject* panel = hijo(canvas, "Panel", {});
    panel->setActive(false);
    GameObject* dentro = GameObject::create("Dentro", &panel->transform());
    dentro->addComponent<RectTransform>();
    auto& d = dentro->addComponent<Label>();
    d.source = [&cuenta] { return "d" + std::to_string(cuenta); };
    Engine::runFrames(1);
    panel->setActive(true);
    EXPECT_EQ(d.text, "d4");
}

// The menus by keyboard: the first key focuses the main (largest) button, the arrows and Tab
// move between what a tap could reach, Enter and Space press as a tap on it would, a pointer
// hides the focus, and a screen that keeps the keys for itself gets no focus at all.
TEST_F(Ui_, KeysMoveAFocusBetweenWhatATapCouldReachAndPressIt) {
    auto& headless = Engine::useHeadless(1.0f / 60);
    std::string ultimo;
    boton(canvas, "A", {100, 100, 150, 60}, ultimo);
    boton(canvas, "B", {400, 100, 150, 60}, ultimo);
    Button& c = boton(canvas, "C", {700, 100, 150, 60}, ultimo);
    boton(canvas, "Grande", {350, 300, 300, 100}, ultimo);
    boton(canvas, "Tapado", {100, 500, 150, 60}, ultimo);
    hijo(canvas, "Panel", {50, 450, 300, 200})->addComponent<Image>();
    std::string rechazo;
    c.interactable = false;
    c.onRefusedTap.push_back([&] { rechazo = "C"; });
    bool libre = true;
    KeyFocus::setAllowed([&] { return libre; });
    Engine::step();
    auto enfocado = [] {
        const Selectable* s = KeyFocus::focused();
        return s ? s->gameObject()->name : std::string("-");
    };
    struct Paso {
        Key tecla;
        const char* foco;
        const char* pulsado;
    };
    const Paso pasos[] = {
        {Key::Enter, "Grande", ""}, // the first key only shows where the focus is
        {Key::Enter, "Grande", "Grande"},
        {Key::Up, "B", ""},
        {Key::Left, "A", ""},
        {Key::Left, "A", ""}, // nothing further that way
        {Key::Tab, "B", ""},
        {Key::Tab, "C", ""},
        {Key::Space, "C", ""}, // refused, and says why
        {Key::Tab, "Grande", ""},
        {Key::Tab, "A", ""}, // round again, past the covered button
        {Key::Down, "Grande", ""},
    };
    for (const Paso& p : pasos) {
        SCOPED_TRACE(keyName(p.tecla));
        ultimo.clear();
        headless.script({{0.0f, InputEvent::press(p.tecla)}});
        Engine::runFrames(2);
        EXPECT_EQ(enfocado(), p.foco);
        EXPECT_EQ(ultimo, p.pulsado);
    }
    EXPECT_EQ(rechazo, "C");
    const auto anillo = [] {
        Draw2D::take();
        Ui::record();
        return Draw2D::take().size();
    };
    const std::size_t conAnillo = anillo();

    headless.script({{0.0f, InputEvent::tap(20, 20)}});
    Engine::runFrames(2);
    EXPECT_EQ(enfocado(), "-") << "a tap leaves the focus shown";
    EXPECT_EQ(anillo(), conAnillo - 4) << "the focus is drawn as four edges, and only while it shows";

    // The gamepad moves and presses as the keys do.
    const auto pad = [](PadButton b) {
        Actions::injectPad(b, true);
        Engine::runFrames(2);
        Actions::injectPad(b, false);
        Engine::runFrames(2);
    };
    pad(PadButton::DPadDown);
    EXPECT_EQ(enfocado(), "Grande");
    pad(PadButton::DPadUp);
    pad(PadButton::A);
    EXPECT_EQ(enfocado(), "B");
    EXPECT_EQ(ultimo, "B");

    ultimo.clear();
    libre = false;
    headless.script({{0.0f, InputEvent::press(Key::Tab)}, {0.1f, InputEvent::press(Key::Enter)}});
    Engine::runFor(0.3f);
    EXPECT_EQ(enfocado(), "-");
    EXPECT_TRUE(ultimo.empty());
    KeyFocus::setAllowed(nullptr);
}

// A slider with the focus takes the arrows along its axis, a tenth at a time, and a press leaves
// it as it was; the arrows across it still move the focus on.
TEST_F(Ui_, AFocusedSliderMovesATenthPerArrow) {
    auto& headless = Engine::useHeadless(1.0f / 60);
    std::string ultimo;
    GameObject* s = hijo(canvas, "Volumen", {200, 100, 600, 200});
    s->addComponent<Image>();
    auto& barra = s->addComponent<Scrollbar>();
    barra.setValue(0.5f);
    boton(canvas, "Debajo", {200, 400, 200, 60}, ultimo);
    KeyFocus::setAllowed(nullptr);
    Engine::step();
    struct Paso {
        Key tecla;
        float valor;
        const char* foco;
    };
    // The first key goes to the button, smaller as it is: a slider is nobody's main control.
    const Paso pasos[] = {{Key::Tab, 0.5f, "Debajo"},    {Key::Up, 0.5f, "Volumen"},
                          {Key::Right, 0.6f, "Volumen"}, {Key::Right, 0.7f, "Volumen"},
                          {Key::Left, 0.6f, "Volumen"},  {Key::Enter, 0.6f, "Volumen"},
                          {Key::Down, 0.6f, "Debajo"}};
    for (const Paso& p : pasos) {
        SCOPED_TRACE(keyName(p.tecla));
        headless.script({{0.0f, InputEvent::press(p.tecla)}});
        Engine::runFrames(2);
        EXPECT_NEAR(barra.value(), p.valor, 1e-5f);
        const Selectable* f = KeyFocus::focused();
        EXPECT_EQ(f ? f->gameObject()->name : "-", p.foco);
    }
}

TEST_F(Ui_, TogglesFlipAndScrollbarsFollowTheTap) {
    GameObject* t = hijo(canvas, "Toggle", {0, 0, 100, 100});
    t->addComponent<Image>();
    GameObject* marca = hijo(t, "Marca", {10, 10, 80, 80});
    auto& toggle = t->addComponent<Toggle>();
    toggle.graphic = &marca->addComponent<Image>();
    toggle.graphic->raycastTarget = false;
    std::vector<bool> cambios;
    toggle.onValueChanged.push_back([&](bool on) { cambios.push_back(on); });
    Ui::routeTap({50, 50});
    Ui::routeTap({50, 50});
    EXPECT_EQ(cambios, (std::vector<bool>{false, true}));
    EXPECT_TRUE(toggle.graphic->enabled);

    // A 500-wide track with a handle a fifth of it: the handle's centre runs from 50 to 450.
    GameObject* s = hijo(canvas, "Barra", {200, 300, 500, 40});
    s->addComponent<Image>();
    auto& barra = s->addComponent<Scrollbar>();
    struct Caso {
        float x;
        int pasos;
        float valor;
    };
    const Caso casos[] = {{450, 0, 0.5f}, {250, 0, 0}, {699, 0, 1}, {370, 0, 0.3f}, {370, 3, 0.5f}};
    for (const Caso& c : casos) {
        barra.numberOfSteps = c.pasos;
        Ui::routeTap({c.x, 320});
        EXPECT_NEAR(barra.value(), c.valor, 1e-5f) << "tap at " << c.x << " with " << c.pasos << " steps";
    }
}

TEST(Pictures, EveryPictureIsDrawnWithShapeAndClearSpace) {
    registrarDibujos();
    for (const std::string& nombre : Pictures::names()) {
        SCOPED_TRACE(nombre);
        const Pictures::Bitmap b = Pictures::draw(nombre);
        ASSERT_GT(b.width, 0);
        int opacos = 0, claros = 0;
        for (int y = 0; y < b.height; ++y)
            for (int x = 0; x < b.width; ++x) {
                const float a = b.at(x, y).a;
                opacos += a > 0.8f;
                claros += a < 0.05f;
            }
        // Flashes are a soft glow and the empty slot a shadow; everything else has solid parts.
        if (nombre.rfind("flash_", 0) != 0 && nombre != "slot_vacio") {
            EXPECT_GT(opacos, b.width * b.height / 20);
        }
        // Bars, panels and the faces of a 3D box fill their whole picture.
        if (nombre != "barra" && nombre != "panel" && nombre.rfind("cajaCarga", 0) != 0) {
            EXPECT_GT(claros, 0);
        }
    }
    // A stored bumper id past the pictures there are still draws one; unknown names draw nothing.
    EXPECT_GT(Pictures::draw("flash_parachoques42").width, 0);
    EXPECT_EQ(Pictures::draw("no_existe").width, 0);
    EXPECT_EQ(Pictures::texture("no_existe"), 0u);
    // The level catalogue's numbered icons share their family's drawing.
    EXPECT_TRUE(Pictures::known("nitro3"));
    EXPECT_TRUE(Pictures::known("reparacion6"));
}

// Which spellings of a name reach a drawer, and with which number, by how the name carries it.
TEST(Pictures, NamesReachTheirDrawerByTheirNumbering) {
    // Two pixels a step, one solid and one clear, so the width says the number drawn.
    const auto porNumero = [](int n) {
        Pictures::Bitmap b{2 * (n + 1), 1, {}};
        for (int i = 0; i < b.width; ++i)
            b.rgba.insert(b.rgba.end(), {255, 255, 255, uint8_t(i % 2 ? 0 : 255)});
        return b;
    };
    Pictures::add("pruebaFija", porNumero);
    Pictures::add("pruebaNumero", porNumero, Pictures::Numbering::Required);
    Pictures::add("pruebaOpcional", porNumero, Pictures::Numbering::Optional);
    struct Caso {
        const char* nombre;
        int numero; // -1: no picture
    };
    const Caso casos[] = {{"pruebaFija", 0},     {"pruebaFija3", -1},    {"pruebaNumero", -1},
                          {"pruebaNumero0", 0},  {"pruebaNumero12", 12}, {"pruebaNumero123", -1},
                          {"pruebaOpcional", 0}, {"pruebaOpcional7", 7}};
    for (const Caso& c : casos) {
        EXPECT_EQ(Pictures::known(c.nombre), c.numero >= 0) << c.nombre;
        EXPECT_EQ(Pictures::draw(c.nombre).width, 2 * (c.numero + 1)) << c.nombre;
    }
    const std::vector<std::string> nombres = Pictures::names();
    for (const char* n : {"pruebaFija", "pruebaNumero0", "pruebaOpcional"})
        EXPECT_NE(std::find(nombres.begin(), nombres.end(), n), nombres.end()) << n;
}

} // namespace
