#include "race/poder.h"

#include "components/ObjetoCapturableEfectoMasSonido.h"
#include "components/efectoMagnetico.h"
#include "estado/PerfilJugador.h"
#include "platform/audio/Audio.h"
#include "platform/core/Time.h"
#include "platform/render/Render.h"
#include "race/juego.h"

#include "estado/Carrera.h"
#include "estado/Perfil.h"
#include <string>

namespace {
constexpr int idCredito = 100;
// Long enough for the pickup's sound and sparks; the floating count goes with it.
constexpr float esperaDestruir = 2;
} // namespace

void poder::start() {
    velocidadPoder = 0;
}

void poder::fixedUpdate() {
    if (!perfil.juegoActivo) return;
    // A coin on its way into the car no longer rides with the road.
    if (capturado && getComponent<efectoMagnetico>()) return;
    transform().translate(Vec3::left() * ((carrera.velocidadActual + velocidadPoder) * Time::fixedDeltaTime));
}

void poder::contactoDelantero() {
    capturar();
}

void poder::contactoTracero() {
    capturar();
}

void poder::destruir() {
    destroy(gameObject(), esperaDestruir);
}

void poder::capturar() {
    if (capturado) return;
    capturado = true;
    juego::capturaPoder(id);
    destruir();
    if (auto* iman = getComponent<efectoMagnetico>())
        iman->activo = true;
    else if (auto* r = getComponentInChildren<MeshRenderer>())
        r->enabled = false;
    if (auto* efectos = getComponent<ObjetoCapturableEfectoMasSonido>()) {
        efectos->activarEfectos();
    } else {
        if (auto* ps = getComponentInChildren<ParticleSystem>(); ps && !ps->isPlaying()) ps->play();
        if (auto* sonido = getComponent<AudioSource>()) sonido->play();
    }
    if (id != idCredito || !TextoFlotante) return;
    GameObject* texto =
        instantiate(TextoFlotante, transform().position() + Vec3::up(), TextoFlotante.eulerAngles);
    if (!texto) return;
    texto->transform().rotate(Vec3::up(), 90);
    if (auto* etiqueta = texto->getComponentInChildren<TextMesh>())
        etiqueta->text = "x" + std::to_string(carrera.creditosPartida);
    destroy(texto, esperaDestruir);
}
