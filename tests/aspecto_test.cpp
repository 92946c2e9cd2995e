// The race's look, where a slip would show on screen while every rule still passes: the sky
// turned away from the camera, a traffic look that changes what the car collides with, the
// speed effects moving the camera off its view or touching the view's own angle.
#include "support.h"

#include "contenido/Cielo.h"
#include "contenido/PiezasCamino.h"
#include "contenido/Trafico.h"
#include "contenido/Zonas.h"
#include "platform/core/Engine.h"
#include "platform/physics/Physics.h"
#include "platform/render/Render.h"
#include "race/camaraVelocidad.h"

#include <gtest/gtest.h>

#include "estado/Carrera.h"
#include <algorithm>
#include <set>
#include <string>

namespace {

const Zona zonas[] = {Zona::Autopista, Zona::Rural,         Zona::Ciudad,     Zona::Montana,
                      Zona::Desierto,  Zona::MontanaNevada, Zona::TransCiudad};

// The chase camera stands at x = -14 and draws up to 600 m ahead of itself.
TEST(AspectoCarrera, SkyAndBackdropFaceTheChaseCameraInsideItsFarPlane) {
    for (Zona zona : zonas) {
        const EstiloZona& estilo = estiloZona(zona);
        SCOPED_TRACE(estilo.nombre);
        for (const Mesh& m : {mallaCielo(estilo), mallaSiluetas(estilo)}) {
            for (size_t i = 0; i + 2 < m.indices.size(); i += 3) {
                const Vec3 a = m.vertices[m.indices[i]].position, b = m.vertices[m.indices[i + 1]].position,
                           c = m.vertices[m.indices[i + 2]].position;
                // Wound the other way, a triangle is culled and leaves a hole in the sky.
                EXPECT_LT(Vec3::cross(b - a, c - a).x, 0) << "triangle " << i / 3;
                for (Vec3 p : {a, b, c}) {
                    EXPECT_LT(p.x + 14, 600) << "triangle " << i / 3;
                    // Beyond the road the controller lays, so nothing of the race stands behind it.
                    EXPECT_GT(p.x, 300) << "triangle " << i / 3;
                }
            }
        }
        EXPECT_FALSE(mallaCielo(estilo).vertices.empty());
    }
}

// The bridge and the tunnel are drawn only: a piece that carries one has the colliders of one
// that does not, and nothing of them reaches into the room the cars and the chase camera
// (5 m up) pass through, from one end of the piece to the other.
class PasoAspecto : public ::testing::Test {
protected:
    PasoAspecto() {
        Engine::reset();
        Engine::useHeadless(1.0f / 60);
    }
    ~PasoAspecto() override { Engine::reset(); }
    FreshGame juegoNuevo;
};

TEST_F(PasoAspecto, BridgesAndTunnelsAddNoColliderAndLeaveTheRoadClear) {
    struct Caso {
        Zona zona;
        bool lleva;
    };
    const Caso casos[] = {{Zona::Autopista, true}, {Zona::Montana, true},   {Zona::Rural, false},
                          {Zona::Ciudad, false},   {Zona::Desierto, false}, {Zona::MontanaNevada, false}};
    auto colliders = [](GameObject* o) { return o->getComponentsInChildren<Collider>(true).size(); };
    for (const Caso& c : casos) {
        const EstiloZona& estilo = estiloZona(c.zona);
        SCOPED_TRACE(estilo.nombre);
        carrera.recorrido = 0;
        GameObject* llana = GameObject::instantiate(plantillaPieza(1, c.zona), {0, 0, 0}, Vec3{});
        carrera.recorrido = 3 * largoPieza;
        ASSERT_TRUE(llevaPaso(carrera.recorrido));
        GameObject* conPaso = GameObject::instantiate(plantillaPieza(1, c.zona), {0, 0, 0}, Vec3{});
        EXPECT_FALSE(llana->transform().find("Paso"));
        EXPECT_EQ(conPaso->transform().find("Paso") != nullptr, c.lleva);
        EXPECT_EQ(colliders(conPaso), colliders(llana));
        const Mesh m = mallaPaso(estilo);
        EXPECT_EQ(!m.vertices.empty(), c.lleva);
        for (size_t i = 0; i + 2 < m.indices.size(); i += 3) {
            Vec3 lo{1e9f, 1e9f, 1e9f}, hi{-1e9f, -1e9f, -1e9f};
            for (size_t k = 0; k < 3; ++k) {
                const Vec3 p = m.vertices[m.indices[i + k]].position;
                lo = {std::min(lo.x, p.x), std::min(lo.y, p.y), std::min(lo.z, p.z)};
                hi = {std::max(hi.x, p.x), std::max(hi.y, p.y), std::max(hi.z, p.z)};
            }
            auto entra = [&](float techo, float mitad) {
                return hi.x > -largoPieza / 2 && lo.x < largoPieza / 2 && hi.y > 0.05f && lo.y < techo &&
                       hi.z > -mitad && lo.z < mitad;
            };
            // The four lanes up to a lorry's roof, and the chase camera's path along the middle.
            EXPECT_FALSE(entra(4.2f, 4.6f) || entra(5.5f, 1.0f))
                << "triangle " << i / 3 << " from " << lo.x << "," << lo.y << "," << lo.z;
        }
    }
    // The first pieces of a race are bare, so the start line stands in the open.
    for (float d : {0.0f, largoPieza, 2 * largoPieza}) EXPECT_FALSE(llevaPaso(d)) << d;
}

class TraficoAspecto : public ::testing::Test {
protected:
    TraficoAspecto() {
        Engine::reset();
        Engine::useHeadless(1.0f / 60);
    }
    ~TraficoAspecto() override { Engine::reset(); }
    FreshGame juegoNuevo;
};

// The looks vary, but a touch is decided by the skin's box alone.
TEST_F(TraficoAspecto, EveryLookKeepsTheCollidersOfItsSkin) {
    struct Caso {
        int skin;
        Vec3 caja;
    };
    const Caso casos[] = {{0, {4.4f, 1.36f, 1.76f}}, {1, {5.0f, 2.19f, 1.95f}}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.skin);
        std::set<const Mesh*> aspectos;
        for (int i = 0; i < 12; ++i) {
            GameObject* o = GameObject::instantiate(plantillaTrafico(c.skin), {0, 0, 0}, Vec3{});
            ASSERT_NE(o, nullptr);
            auto* caja = o->getComponent<BoxCollider>();
            ASSERT_NE(caja, nullptr);
            EXPECT_NEAR(caja->size.x, c.caja.x, 1e-4f);
            EXPECT_NEAR(caja->size.y, c.caja.y, 1e-4f);
            EXPECT_NEAR(caja->size.z, c.caja.z, 1e-4f);
            EXPECT_NEAR(caja->center.y, c.caja.y * 0.5f, 1e-4f);
            // Nothing else of the look collides.
            EXPECT_EQ(o->getComponentsInChildren<Collider>(true).size(), 1u);
            aspectos.insert(
                o->transform().find("carroceria")->gameObject()->getComponent<MeshRenderer>()->mesh.get());
        }
        EXPECT_EQ(aspectos.size(), 3u) << "a hatchback, a saloon and a pickup; a van, a lorry and a minibus";
    }
}

class CamaraVelocidad : public ::testing::Test {
protected:
    CamaraVelocidad() {
        Engine::reset();
        Engine::useHeadless(1.0f / 60);
        restablecerTodo();
        GameObject* o = GameObject::create("Main Camera");
        o->transform().setPosition(vista);
        o->transform().setEulerAngles({13, 90, 0});
        camara = &o->addComponent<Camera>();
        camara->fieldOfView = 30;
        efecto = &o->addComponent<camaraVelocidad>();
    }
    ~CamaraVelocidad() override { Engine::reset(); }
    void frames(int n) {
        for (int i = 0; i < n; ++i) {
            carrera.tiempo += 1.0f / 60;
            Engine::step();
        }
    }
    const Vec3 vista{-14, 5, -0.5f};
    Camera* camara = nullptr;
    camaraVelocidad* efecto = nullptr;
};

TEST_F(CamaraVelocidad, TheViewWidensWithSpeedAndMoreOnNitroOnTopOfTheViewsAngle) {
    struct Caso {
        float velocidad;
        bool nitro;
        float grados;
    };
    const Caso casos[] = {{0, false, 0},   {6, false, 0},  {18, false, 5}, {30, false, 10},
                          {60, false, 10}, {30, true, 16}, {0, true, 6}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(testing::Message() << c.velocidad << " m/s, nitro " << c.nitro);
        carrera.velocidadActual = c.velocidad;
        carrera.nitroActivo = c.nitro;
        frames(240);
        EXPECT_NEAR(camara->fieldOfViewBoost, c.grados, 0.05f);
        EXPECT_EQ(camara->fieldOfView, 30);
    }
    // The race's end closes the view again.
    carrera.finJuego = true;
    frames(240);
    EXPECT_NEAR(camara->fieldOfViewBoost, 0, 0.05f);
}

TEST_F(CamaraVelocidad, AHitShakesTheCameraBrieflyAndLeavesItWhereItsViewPutIt) {
    frames(2);
    ASSERT_EQ(camara->transform().position(), vista);
    carrera.tiempoEfectoChoque = carrera.tiempo + 3;
    frames(5);
    EXPECT_GT((camara->transform().position() - vista).length(), 0.01f);
    frames(30);
    EXPECT_EQ(camara->transform().position(), vista);

    // A view chosen in the middle of a shake is where the camera comes to rest.
    carrera.tiempoEfectoChoque = carrera.tiempo + 3;
    frames(4);
    const Vec3 otra{5, 24, -25};
    camara->transform().setPosition(otra);
    frames(30);
    EXPECT_EQ(camara->transform().position(), otra);

    // With the bumper on, a touch does not shake it.
    carrera.paraChoquesActivo = true;
    carrera.tiempoEfectoChoque = carrera.tiempo + 3;
    frames(5);
    EXPECT_EQ(camara->transform().position(), otra);
}

} // namespace
