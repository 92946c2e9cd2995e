// The menus' look, read from what they draw: no screen is one flat colour, the pictures on
// the choices are made once and then read from the data folder, and buttons sink and
// bounce back.
#include "estado/Garaje.h"
#include "estado/textosMenu.h"
#include "garage/NavegarCarros.h"
#include "garage/encuadreCarro.h"
#include "menus/cuentaAscendente.h"
#include "menus/destelloBarra.h"
#include "menus/pulsoCifra.h"
#include "platform/backends/Headless.h"
#include "platform/backends/SdlBackend.h"
#include "platform/core/Engine.h"
#include "platform/core/Scene.h"
#include "platform/render/Draw2D.h"
#include "platform/render/Pictures.h"
#include "platform/render/Png.h"
#include "platform/render/Render.h"
#include "platform/ui/Ui.h"
#include "scenes/Escenas.h"
#include "support.h"
#include "tools/colorDominante.h"
#include "tools/sesionCarrera.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <iostream>
#include <string>
#include <vector>

namespace {

TEST(ColorDominante, SharesOfTheMostCommonColour) {
    struct Caso {
        const char* nombre;
        std::vector<uint8_t> rgba;
        double proporcion;
    };
    const std::vector<uint8_t> rojo{255, 0, 0, 255}, azul{0, 0, 255, 255}, rojoTransparente{255, 0, 0, 0};
    auto pixeles = [](std::initializer_list<std::vector<uint8_t>> ps) {
        std::vector<uint8_t> out;
        for (const auto& p : ps) out.insert(out.end(), p.begin(), p.end());
        return out;
    };
    const Caso casos[] = {
        {"one colour", pixeles({rojo, rojo, rojo, rojo}), 1.0},
        {"three of four", pixeles({rojo, azul, rojo, rojo}), 0.75},
        {"alpha does not make another colour", pixeles({rojo, rojoTransparente, azul, azul}), 0.5},
        {"all different", pixeles({rojo, azul, {0, 255, 0, 255}, {1, 1, 1, 255}}), 0.25},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        EXPECT_DOUBLE_EQ(colorDominante(2, 2, c.rgba).proporcion, c.proporcion);
    }
    EXPECT_EQ(colorDominante(0, 0, {}).proporcion, 0);
}

class EstiloMenus : public ::testing::Test {
protected:
    FreshGame juegoNuevo;
    SdlBackend* ventana = nullptr;
    void SetUp() override {
        Engine::reset();
        registerGameScenes();
        std::string error;
        auto b = SdlBackend::create(ventanaDePrueba(1280, 720), error);
        if (!b) GTEST_SKIP() << "no window can be made on this machine: " << error;
        ventana = b.get();
        ventana->keepFrames(true);
        Engine::setBackend(std::move(b));
    }
    void TearDown() override { Engine::reset(); }

    void abrir(const std::string& escena) {
        std::string error;
        ASSERT_TRUE(sesionCarrera::preparar(escena, {}, {}, error)) << error;
        Engine::runFrames(30);
    }
    std::filesystem::path miniaturas() const { return juegoNuevo.dir.path() / "miniaturas"; }
};

TEST_F(EstiloMenus, NoColourCoversMoreThanAQuarterOfAChoiceScreen) {
    for (const char* escena : {"MenuPrincipal", "menuModoJuego", "MenuSeleccionNivel", "MenuSeleccionZona"}) {
        SCOPED_TRACE(escena);
        abrir(escena);
        const ColorDominante d =
            colorDominante(ventana->drawableWidth(), ventana->drawableHeight(), ventana->lastFrame());
        EXPECT_LE(d.proporcion, 0.25) << "rgb " << int(d.r) << ' ' << int(d.g) << ' ' << int(d.b);
        std::cout << "[ share    ] " << escena << ": " << d.proporcion * 100 << " %\n";
    }
}

TEST_F(EstiloMenus, ZonePicturesAreMadeOnceAndThenReadFromTheDataFolder) {
    abrir("menuModoJuego");
    const auto archivo = miniaturas() / "autopista-1.png";
    ASSERT_TRUE(std::filesystem::exists(archivo));
    int w = 0, h = 0;
    std::vector<uint8_t> rgba;
    ASSERT_TRUE(png::read(archivo.string(), w, h, rgba));
    // A picture of the road, not a blank: several colours, none of them most of it.
    EXPECT_LT(colorDominante(w, h, rgba).proporcion, 0.5);
    EXPECT_GT(w, h);

    // The next start finds it there and draws it as it was kept, without making it again.
    std::vector<uint8_t> marca(static_cast<std::size_t>(w) * h * 4, 0);
    for (std::size_t i = 0; i < marca.size(); i += 4) marca[i] = marca[i + 2] = marca[i + 3] = 255;
    ASSERT_TRUE(png::write(archivo.string(), w, h, marca));
    Engine::reset();
    registerGameScenes();
    abrir("menuModoJuego");
    const Textures::Image* t = Textures::get(Textures::find("miniatura_autopista"));
    ASSERT_TRUE(t);
    EXPECT_EQ(t->rgba, marca);
}

TEST(EstiloMenusSinVentana, ChoicesShowPaintedCardsAndWriteNothing) {
    FreshGame juegoNuevo;
    Engine::reset();
    registerGameScenes();
    Engine::useHeadless();
    std::string error;
    ASSERT_TRUE(sesionCarrera::preparar("MenuSeleccionZona", {}, {}, error)) << error;
    Engine::runFrames(5);
    GameObject* boton = objetoLlamado("ButtonZona_rural");
    ASSERT_TRUE(boton);
    const Image* foto = boton->getComponent<Image>();
    ASSERT_TRUE(foto);
    EXPECT_EQ(foto->picture, "miniatura_rural");
    EXPECT_NE(Pictures::texture(foto->picture), 0u);
    EXPECT_FALSE(std::filesystem::exists(juegoNuevo.dir.path() / "miniaturas"));
    Engine::reset();
}

TEST(EstiloMenusSinVentana, APressedButtonSinksAndBouncesBackToItsSize) {
    FreshGame juegoNuevo;
    Engine::reset();
    registerGameScenes();
    auto& headless = Engine::useHeadless();
    std::string error;
    ASSERT_TRUE(sesionCarrera::preparar("MenuPrincipal", {}, {}, error)) << error;
    Engine::runFrames(3);
    GameObject* boton = objetoLlamado("ButtonCreditos");
    ASSERT_TRUE(boton);
    auto* rt = boton->getComponent<RectTransform>();
    EXPECT_EQ(rt->scale.x, 1.0f);
    const Rect r = rt->screenRect();
    headless.queue(InputEvent::pointerDown(r.x + r.w / 2, r.y + r.h / 2));
    Engine::runFrames(12);
    EXPECT_LT(rt->scale.x, 0.96f) << "held down, it sinks";
    // Let go off the button, so nothing else on the screen changes meanwhile.
    headless.queue(InputEvent::pointerUp(4, 4));
    float mayor = 0;
    for (int i = 0; i < 20; ++i) {
        Engine::step();
        mayor = std::max(mayor, rt->scale.x);
    }
    EXPECT_GT(mayor, 1.0f) << "let go, it springs past its size";
    Engine::runFrames(60);
    EXPECT_EQ(rt->scale.x, 1.0f) << "and settles exactly";
    Engine::reset();
}

// Where a world point falls on a 1280x720 screen through the camera.
Vec2 enPantalla(const Camera& cam, Vec3 p) {
    const Transform& t = cam.transform();
    const Vec3 v = p - t.position();
    const float z = Vec3::dot(v, t.forward());
    const float tanV = std::tan(cam.fieldOfView * 0.5f * 3.14159265f / 180), tanH = tanV * 1280.0f / 720;
    return {640 + Vec3::dot(v, t.right()) / (z * tanH) * 640, 360 - Vec3::dot(v, t.up()) / (z * tanV) * 360};
}

TEST(EncuadreGaraje, EveryModelStaysWholeBelowTheTitleInEveryView) {
    FreshGame juegoNuevo;
    Engine::reset();
    registerGameScenes();
    Engine::useHeadless();
    std::string error;
    ASSERT_TRUE(sesionCarrera::preparar("MenuCarro", {}, {}, error)) << error;
    Engine::runFrames(3);
    GameObject* rig = GameObject::find("CamaraGaraje");
    auto* nav = GameObject::find("Soporte")->getComponent<NavegarCarros>();
    Camera* cam = Camera::main();
    ASSERT_TRUE(rig && nav && cam);
    // The rig's places of the main view, the statistics, paint, rims, nitro and repairs.
    const Vec3 vistas[] = {{0, 0, -6},  {-1, 0, -6},       {-1.4f, 0, -6}, {1, -0.2f, -5},
                           {0, -1, -4}, {0, -0.5f, -4.2f}, {1, 0, -5}};
    for (int id : EstadoGaraje::idsConModelo()) {
        GameObject* carro = nav->selecconarCarro(id, true);
        ASSERT_TRUE(carro) << id;
        for (const Vec3& vista : vistas) {
            rig->transform().setPosition(vista);
            Engine::runFrames(90);
            float arriba = 1e9f, abajo = -1e9f, izquierda = 1e9f, derecha = -1e9f;
            for (MeshRenderer* r : carro->getComponentsInChildren<MeshRenderer>()) {
                if (!r->isVisible() || !r->mesh) continue;
                for (const Vertex& v : r->mesh->vertices) {
                    const Vec2 p = enPantalla(*cam, r->transform().transformPoint(v.position));
                    arriba = std::min(arriba, p.y);
                    abajo = std::max(abajo, p.y);
                    izquierda = std::min(izquierda, p.x);
                    derecha = std::max(derecha, p.x);
                }
            }
            SCOPED_TRACE("car " + std::to_string(id) + " view " + std::to_string(vista.x) + "," +
                         std::to_string(vista.y) + "," + std::to_string(vista.z));
            // Below the title bar, above the foot of the screen, clear of the side arrows.
            EXPECT_GT(arriba, 76);
            EXPECT_LT(abajo, 720);
            EXPECT_GT(izquierda, 104);
            EXPECT_LT(derecha, 1176);
        }
    }
    Engine::reset();
}

// A box on a canvas, run headless: enough to watch a counter react.
class ReaccionHud : public ::testing::Test {
protected:
    GameObject* caja = nullptr;
    void SetUp() override {
        Engine::reset();
        Engine::useHeadless();
        GameObject* canvas = GameObject::create("Canvas");
        canvas->addComponent<Canvas>();
        canvas->addComponent<RectTransform>().stretch();
        caja = GameObject::create("Caja", &canvas->transform());
        caja->addComponent<RectTransform>().place({0, 0}, {0, 0}, {20, 20}, {150, 44});
        GameObject* texto = GameObject::create("Texto", &caja->transform());
        texto->addComponent<RectTransform>().stretch();
        texto->addComponent<Label>().fontSize = 26;
    }
    void TearDown() override { Engine::reset(); }
    int flotantes() const {
        int n = 0;
        for (Transform* h : caja->transform().children())
            if (h->gameObject()->name == "Flotante" && !h->gameObject()->isDestroyed()) ++n;
        return n;
    }
};

TEST_F(ReaccionHud, ACounterPopsWhenItChangesAndRisesAsPlusNOnlyWhenItGrows) {
    int creditos = 170;
    auto& pulso = caja->addComponent<pulsoCifra>();
    pulso.leer = [&] { return creditos; };
    Engine::runFrames(5);
    EXPECT_EQ(pulso.escala(), 1.0f) << "nothing changed, nothing moves";
    EXPECT_EQ(flotantes(), 0);

    creditos = 220;
    float mayor = 1;
    for (int i = 0; i < 10; ++i) {
        Engine::step();
        mayor = std::max(mayor, pulso.escala());
    }
    EXPECT_GT(mayor, 1.1f);
    ASSERT_EQ(flotantes(), 1);
    const Label* mas = caja->transform().find("Flotante")->gameObject()->getComponent<Label>();
    EXPECT_EQ(mas->text, "+50");
    Engine::runFor(1.5f);
    EXPECT_EQ(flotantes(), 0) << "the +50 fades and goes";
    EXPECT_EQ(pulso.escala(), 1.0f) << "and the box is back at rest";

    creditos = 20;
    Engine::runFrames(3);
    EXPECT_EQ(flotantes(), 0) << "a spend pops the box but rises no figure";
}

TEST_F(ReaccionHud, TheLifeBarFlashesOnAHitAndFadesAndNotOnARepair) {
    float vida = 20;
    GameObject* o = GameObject::create("Destello", &caja->transform());
    o->addComponent<RectTransform>().stretch();
    auto& imagen = o->addComponent<Image>();
    imagen.color = {1, 0.3f, 0.3f, 0};
    auto& d = caja->addComponent<destelloBarra>();
    d.leer = [&] { return vida; };
    d.destello = &imagen;
    Engine::runFrames(3);
    EXPECT_EQ(imagen.color.a, 0);
    vida = 7;
    Engine::step();
    EXPECT_GT(imagen.color.a, 0.6f);
    Engine::runFor(0.7f);
    EXPECT_EQ(imagen.color.a, 0);
    EXPECT_EQ(caja->getComponent<RectTransform>()->anchoredPosition.x, 20) << "the shake ends where it began";
    vida = 20;
    Engine::runFrames(2);
    EXPECT_EQ(imagen.color.a, 0);
}

TEST_F(ReaccionHud, AResultFigureCountsUpWhileItsLabelKeepsTheTrueText) {
    Label* valor = caja->transform().find("Texto")->gameObject()->getComponent<Label>();
    auto& cuenta = valor->gameObject()->addComponent<cuentaAscendente>();
    valor->text = "1629";
    Engine::runFrames(2);
    ASSERT_TRUE(cuenta.contando());
    Engine::runFor(0.3f);
    const Label* gemela = caja->transform().find("Cuenta")->gameObject()->getComponent<Label>();
    EXPECT_EQ(valor->text, "1629") << "whoever reads the result reads the figure";
    EXPECT_EQ(valor->tint.a, 0);
    const int aMedias = std::stoi(gemela->text);
    EXPECT_GT(aMedias, 0);
    EXPECT_LT(aMedias, 1629);
    Engine::runFor(1);
    EXPECT_FALSE(cuenta.contando());
    EXPECT_EQ(valor->tint.a, 1);
    EXPECT_FALSE(gemela->gameObject()->activeSelf());

    struct Caso {
        const char* texto;
        bool cuenta;
    };
    for (const Caso c :
         {Caso{"800 m", true}, Caso{"01:08.33", false}, Caso{"0", false}, Caso{"Max", false}}) {
        SCOPED_TRACE(c.texto);
        valor->text = c.texto;
        Engine::runFrames(2);
        EXPECT_EQ(cuenta.contando(), c.cuenta);
        Engine::runFor(1);
    }
}

TEST(PanelCarga, ShowsThePictureOfTheZoneChosenAndATipInThePlayersLanguage) {
    FreshGame juegoNuevo;
    Engine::reset();
    registerGameScenes();
    auto& headless = Engine::useHeadless();
    std::string error;
    ASSERT_TRUE(sesionCarrera::preparar("MenuSeleccionZona", {}, {}, error)) << error;
    Engine::runFrames(3);
    const Rect r = objetoLlamado("ButtonZona_desierto")->getComponent<RectTransform>()->screenRect();
    headless.queue(InputEvent::tap(r.x + r.w / 2, r.y + r.h / 2));
    Engine::runFrames(10);
    GameObject* panel = objetoLlamado("PanelCarga");
    ASSERT_TRUE(panel && panel->activeInHierarchy());
    EXPECT_EQ(objetoLlamado("Imagen")->getComponent<Image>()->picture, "miniatura_desierto");
    const Label* tip =
        panel->transform().find("Caja/Consejo/Texto/Texto")->gameObject()->getComponent<Label>();
    bool esConsejo = false;
    for (int i = 0; i < 5; ++i)
        esConsejo = esConsejo || tip->text == textosMenu::texto("consejo" + std::to_string(i));
    EXPECT_TRUE(esConsejo) << tip->text;
    Engine::reset();

    // Every tip is written in each of the five languages, none left as another's words.
    for (int i = 0; i < 5; ++i) {
        const std::string clave = "consejo" + std::to_string(i);
        ASSERT_TRUE(textosMenu::existe(clave));
        for (int idioma = 1; idioma < 5; ++idioma)
            EXPECT_NE(textosMenu::texto(clave, idioma), textosMenu::texto(clave, 0))
                << clave << " " << idioma;
    }
}

} // namespace
