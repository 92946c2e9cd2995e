#include "race/oponente.h"

#include "estado/PerfilJugador.h"
#include "estado/variablesGolbales.h"
#include "platform/audio/Audio.h"
#include "platform/core/Time.h"
#include "platform/physics/Physics.h"
#include "platform/render/Render.h"
#include "platform/services/Log.h"
#include "platform/services/Random.h"
#include "race/juego.h"

#include "estado/Carrera.h"
#include "estado/Global.h"
#include "estado/NivelEnCurso.h"
#include "estado/Perfil.h"
#include <algorithm>
#include <cmath>
#include <limits>
#include <string>

void oponente::start() {
    velocidadOponente = Random::range(nivelEnCurso.velocidadMinimaOponeneteEstatica,
                                      nivelEnCurso.velocidadMaximaOponeneteEstatica);
    const float z = transform().position().z;
    miCarril = 0;
    for (int i = 3; i >= 1; --i) {
        if (static_cast<std::size_t>(i) < global.carril.size() && z <= global.carril[i]) {
            miCarril = i;
            break;
        }
    }
    dano = 13;
    golpeDelantero = false;
    activo = true;
    tiemoParaMorir = 2;
    Rbody = getComponent<RigidBody>();
}

namespace {

// How near the road's centre line the car's body comes, from its colliders as they stand now;
// 0 while it straddles the centre line.
float ladoInterior(const GameObject& o) {
    float cerca = std::numeric_limits<float>::max();
    float signo = 0;
    for (const BoxCollider* c : o.getComponentsInChildren<BoxCollider>()) {
        const Transform& t = c->transform();
        for (float dx : {-0.5f, 0.5f})
            for (float dz : {-0.5f, 0.5f}) {
                const float z = t.transformPoint(c->center + Vec3{dx * c->size.x, 0, dz * c->size.z}).z;
                if (signo == 0) signo = z < 0 ? -1.0f : 1.0f;
                if (z * signo <= 0) return 0;
                cerca = std::min(cerca, std::fabs(z));
            }
    }
    return signo == 0 ? 0 : cerca;
}

} // namespace

void oponente::fixedUpdate() {
    if (!perfil.juegoActivo) return;
    // A knocked car drives on the way it now points; once it is wholly past the road's edge it
    // is done driving and stays where it left the road, pushing nothing, while the world
    // carries it away like the scenery.
    if (!fueraDelCamino_ && Rbody && !Rbody->isKinematic &&
        std::fabs(transform().position().z) > bordeFueraDelCamino &&
        ladoInterior(*gameObject()) > bordeFueraDelCamino) {
        fueraDelCamino_ = true;
        Rbody->isKinematic = true;
        Rbody->contactResponse = false;
    }
    if (fueraDelCamino_) {
        transform().translate(Vec3::left() * (carrera.velocidadActual * Time::fixedDeltaTime), Space::World);
        return;
    }
    transform().translate(Vec3::left() *
                          ((carrera.velocidadActual - velocidadOponente) * Time::fixedDeltaTime));
}

void oponente::update() {
    if (!perfil.juegoActivo) return;
    // Once is enough: a touched car has exactly one end, tiemoParaMorir after the touch.
    if (!activo && !muerteProgramada_) {
        muerteProgramada_ = true;
        destroy(gameObject(), tiemoParaMorir);
    }
}

void oponente::soltar() {
    if (!Rbody || !Rbody->isKinematic) return;
    Rbody->isKinematic = false;
    Rbody->contactResponse = true;
    // The road keeps carrying it; the lane speed the kinematic body had is not added on top.
    Rbody->setVelocity(Vec3::zero());
}

void oponente::contactoDelantero() {
    soltar();
    if (activo) {
        if (carrera.paraChoquesActivo) {
            salirDespedido(true);
            sonar(1);
        } else {
            sonar(0);
        }
        carrera.danoDeChoque(dano);
        activo = false;
        soltarEscombros();
        carrera.toquesPartida += 1;
        carrera.tiempoEfectoChoque = carrera.tiempo + 3;
        mostrarToques();
    }
    golpeDelantero = true;
}

void oponente::contactoTracero() {
    Log::debug("race", "Empuja");
    soltar();
    if (!activo) return;
    sonar(1);
    carrera.danoDeChoque(1);
    activo = false;
    soltarEscombros();
    salirDespedido(false);
    carrera.toquesPartida += 1;
    mostrarToques();
}

void oponente::soltarEscombros() const {
    if (!escombros) return;
    // Long enough to rise and fall back past the road.
    constexpr float vidaEscombro = 1.6f;
    const Vec3 aqui = transform().position() + Vec3::up();
    for (int i = 0; i < 3; ++i)
        if (GameObject* pieza = instantiate(escombros, aqui, Vec3{0, 40.0f * static_cast<float>(i), 0}))
            destroy(pieza, vidaEscombro);
}

void oponente::destruir() {
    destroy(gameObject());
}

// Replays the car's animation from its first state.
void oponente::animacion() {
    Animator* a = getComponentInChildren<Animator>();
    if (a && !a->states().empty()) a->play(a->states().front());
}

void oponente::sonar(std::size_t indice) const {
    if (indice < sonidos.size() && sonidos[indice])
        Audio::playClipAtPoint(sonidos[indice], Vec3::zero(), 1, grupoSonidos);
}

void oponente::salirDespedido(bool girando) {
    if (!Rbody) return;
    Rbody->drag = 1;
    Rbody->angularDrag = 0;
    Rbody->addForce({0, 15, 0}, ForceMode::Impulse);
    if (girando) Rbody->addRelativeTorque({0, 15, 0}, ForceMode::Impulse);
}

void oponente::mostrarToques() const {
    if (!TextoFlotante) return;
    GameObject* texto = instantiate(TextoFlotante, transform().position() + Vec3{0, 1, 0}, Vec3::zero());
    if (!texto) return;
    texto->transform().rotate(0, 90, 0);
    if (auto* etiqueta = texto->getComponentInChildren<TextMesh>())
        etiqueta->text = "x" + std::to_string(carrera.toquesPartida);
    // Nothing else takes the text away; it leaves with the car.
    destroy(texto, tiemoParaMorir);
}
