#include "race/barraDinamica.h"

#include "estado/PerfilJugador.h"
#include "estado/variablesGolbales.h"
#include "platform/ui/Ui.h"
#include "race/carro.h"
#include "race/juego.h"

#include "estado/Carrera.h"
#include "estado/Garaje.h"
#include "estado/Global.h"
#include "estado/Perfil.h"
#include "estado/Transporte.h"
#include <cmath>

namespace {

// Full life of a story car: its resistance, the profile's extra life and its upgrades.
float vidaCompleta(const registroCarro& c) {
    return c.resitencia + static_cast<float>(perfil.vidaCuenta) +
           c.resitencia * static_cast<float>(c.nivelResistencia) * 0.25f;
}

float sinNegativos(float f) {
    // NaN compares false with everything, so it needs its own test.
    return std::isnan(f) || f < 0 ? 0 : f;
}

} // namespace

Color barraDinamica::colorVida(float f) {
    // Red grows as life falls: 0.4 gives red 0.6 with full green, 0.2 gives red 0.8 alone, and
    // from 0.5 up the bar is plain green.
    if (f < 0.25f) return {1 - f, 0, 0, 1};
    if (f < 0.5f) return {1 - f, 1, 0, 1};
    return {0, 1, 0, 1};
}

void barraDinamica::start() {
    imagen = getComponent<Image>();
    if (imagen) {
        imagen->type = Image::Type::Filled;
        imagen->fillMethod = Image::FillMethod::Horizontal;
    }
}

void barraDinamica::update() {
    auto* rt = getComponent<RectTransform>();
    const registroCarro* car = garaje.carroSeleccionado();
    // Bars of the next upgrade level stop at the last level there is.
    auto mostrar = [&](float valor, float escala) {
        actual = valor;
        scala = valor / escala;
        if (imagen) imagen->setFillAmount(scala);
    };

    if (modoBarra == "ExperienciaPerfil") {
        // The fill alone shows the share; scaling the bar as well would show its square.
        actual = scala = perfil.porcentajeNivel;
        if (imagen)
            imagen->setFillAmount(scala);
        else if (rt)
            rt->scale.x = scala;
    } else if (modoBarra == "vidaTrasporte") {
        actual = std::max(transporte.vidaActualTrasporte, 0.0f);
        scala = sinNegativos(actual / transporte.vidaTrasporte);
        if (rt) rt->scale.x = scala;
    } else if (modoBarra == "vidaActual") {
        float f = 1;
        if (global.modoJuego == ModoJuego::Historia) {
            actual = car ? car->resitenciaActual : 0;
            f = car ? actual / vidaCompleta(*car) : 0;
        } else if (perfil.juegoActivo || juego::director()) {
            // Paused or over, the race still shows what its car has left.
            actual = static_cast<float>(carrera.vida);
            f = actual / static_cast<float>(carrera.vidaBase);
        } else {
            actual = car ? vidaCompleta(*car) : 0;
            f = actual / actual;
        }
        scala = sinNegativos(f);
        if (imagen) {
            imagen->setFillAmount(scala);
            imagen->color = colorVida(scala);
        }
    } else if (!car) {
        return;
    } else if (modoBarra == "mejoraVidaActual") {
        mostrar(car->resitencia + car->resitencia * car->nivelResistencia * 0.25f, 200);
    } else if (modoBarra == "mejoraVidaProximo") {
        if (car->nivelResistencia <= 2)
            mostrar(car->resitencia + car->resitencia * (car->nivelResistencia + 1) * 0.25f, 200);
    } else if (modoBarra == "mojoraVelocidadActual") {
        const float v = static_cast<float>(car->velocidadMaxima);
        mostrar(v + v * car->nivelVelocidad * 0.1f, 200);
    } else if (modoBarra == "mejoraVelocidadProximo") {
        const float v = static_cast<float>(car->velocidadMaxima);
        if (car->nivelVelocidad <= 2) mostrar(v + v * (car->nivelVelocidad + 1) * 0.1f, 200);
    } else if (modoBarra == "mejoraManejoActual") {
        mostrar(car->manejo + car->manejo * car->nivelManejo * 0.25f, 3);
    } else if (modoBarra == "mejoraManejoProximo") {
        if (car->nivelManejo <= 2) mostrar(car->manejo + car->manejo * (car->nivelManejo + 1) * 0.25f, 3);
    }
}
