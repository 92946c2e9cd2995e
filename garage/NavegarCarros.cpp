#include "garage/NavegarCarros.h"

#include "estado/Mensajes.h"
#include "estado/PerfilJugador.h"
#include "estado/costo.h"
#include "estado/variablesGolbales.h"
#include "garage/Mensajes.h"
#include "platform/core/ProcessState.h"

#include <nlohmann/json.hpp>

#include "estado/Garaje.h"
#include "estado/Global.h"
#include "estado/Perfil.h"
#include "estado/Precios.h"

void NavegarCarros::awake() {
    rotando = true;
    perfil.juegoActivo = false;
    inicializarDatos();
    acualizarCarro();
    invokeRepeating(mensajes::RotarBase, 0, 0.05f);
}

void NavegarCarros::inicializarDatos() {
    posXDrag = 0;
    garaje.construirLista();
    sendMessage(mensajes::ActualizarUI);
}

void NavegarCarros::siguienteCarro() {
    if (garaje.actual < perfil.limiteCarrosDesbloqueados - 1) {
        ++garaje.actual;
        acualizarCarro();
    }
    sendMessage(mensajes::ActualizarUI);
}

void NavegarCarros::atrasCarro() {
    if (garaje.actual <= 0) return;
    --garaje.actual;
    acualizarCarro();
    sendMessage(mensajes::ActualizarUI);
}

void NavegarCarros::RotarBase() {
    GameObject* modelo = carroActual.get();
    if (!rotando || !modelo) return;
    transform().rotate({0, 2, 0}, Space::World);
    // The model takes the stand's rotation outright, so the two cannot drift apart.
    modelo->transform().setRotation(transform().rotation());
}

void NavegarCarros::comprarCarro() {
    registroCarro* c = garaje.carroSeleccionado();
    if (!c || !c->bloqueado) return;
    // The price of the day of the car on the stand, not whatever another screen left in
    // the pending price since play was pressed.
    const std::optional<int> precio = precios.precioCarro(c->id);
    if (!precio || !perfil.alcanzaPara(*precio)) return;
    PerfilJugador::sumarCredito(-static_cast<long long>(*precio));
    global.costoEquipar = 0;
    c->bloqueado = false;
    PerfilJugador::guardarPerfil();
    sendMessage(mensajes::ActualizarUI);
}

void NavegarCarros::alPresionar(float x) {
    posXDrag = x;
}

// The direction is judged from where the press began, as posXDrag is not updated here. Pressed at
// 100, a drag to 150 and back to 120 keeps turning the same way, one fixed step per call.
void NavegarCarros::alArrastrar(float x) {
    rotando = false;
    if (x == posXDrag) return;
    transform().rotate({0, x > posXDrag ? -2.0f : 2.0f, 0}, Space::World);
    if (GameObject* modelo = carroActual.get()) modelo->transform().setRotation(transform().rotation());
}
