// The menus' look, read from what they draw: no screen is one flat colour, the pictures on
// the choices are made once and then read from the data folder, and buttons sink and
// bounce back.
#include "estado/Garaje.h"
#include "garage/NavegarCarros.h"
#include "garage/encuadreCarro.h"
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

} // namespace
