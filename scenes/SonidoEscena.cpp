#include "scenes/SonidoEscena.h"

#include "components/ajustesSonidoGuardados.h"
#include "components/botonConSonidoV1.h"
#include "components/contenedorDeAudio.h"
#include "components/efectoSonidoV1.h"
#include "components/musicaFondo.h"
#include "components/musicaFondoV1.h"
#include "components/sonidoCompras.h"
#include "components/sonidoMotor.h"
#include "contenido/Sonidos.h"
#include "estado/Carrera.h"
#include "estado/Perfil.h"
#include "estado/Pique.h"
#include "platform/core/Engine.h"
#include "platform/core/Scene.h"
#include "platform/ui/Ui.h"
#include "race/sonidosCarrera.h"

namespace sonidoEscena {

void crearDatosAudio(Scene& s) {
    GameObject* o = s.create(contenedorDeAudio::nombreObjeto);
    o->addComponent<ajustesSonidoGuardados>();
    auto& c = o->addComponent<contenedorDeAudio>();
    c.clipBoton = {sonidos::click(), sonidos::efecto("rechazo")};
    o->addComponent<sonidoCompras>().compra = sonidos::efecto("compra");
    c.clipMusicaFondo = sonidos::musicaMenu();
    for (auto& pieza : sonidos::musicaCarrera()) c.clipMusicaFondo.push_back(pieza);
}

void clicsEnBotones(Scene& s) {
    // A screen that brings up no process-wide state still has its sounds.
    if (!contenedorDeAudio::buscar()) crearDatosAudio(s);
    for (GameObject* o : Engine::objects())
        if (o->getComponent<Button>() && !o->getComponent<botonConSonidoV1>())
            o->addComponent<botonConSonidoV1>();
}

namespace {
constexpr const char* nombreMusica = "MusicaFondo";

// The menus' music outlives its screen, so going from menu to menu does not start the piece
// over; a screen with other music ends it.
GameObject* musicaAnterior() {
    GameObject* o = GameObject::find(nombreMusica);
    return o && o->getComponent<musicaFondoV1>() ? o : nullptr;
}
} // namespace

void musicaMenu(Scene& s, Pieza pieza) {
    if (GameObject* previa = musicaAnterior()) {
        if (previa->getComponent<musicaFondoV1>()->inicial == pieza) return;
        GameObject::destroy(previa);
    }
    GameObject* o = s.create(nombreMusica);
    auto& e = o->addComponent<efectoSonidoV1>();
    e.loop = true;
    o->addComponent<musicaFondoV1>().inicial = pieza;
    GameObject::dontDestroyOnLoad(o);
}

void musicaCarrera(Scene& s) {
    if (GameObject* previa = musicaAnterior()) GameObject::destroy(previa);
    GameObject* o = s.create(nombreMusica);
    auto& fuente = o->addComponent<AudioSource>();
    fuente.playOnAwake = false;
    if (auto* c = contenedorDeAudio::buscar()) {
        fuente.mixerGroup = c->audioGroupMusicaFondo;
        o->addComponent<musicaFondo>().cancion = {c->clipMusicaFondo.begin() + Autopista,
                                                  c->clipMusicaFondo.end()};
    } else {
        fuente.mixerGroup = "volumenMaster/volumenMusica";
        o->addComponent<musicaFondo>().cancion = sonidos::musicaCarrera();
    }
}

namespace {
sonidoMotor& motor(Scene& s) {
    auto& m = s.create("SonidoMotor")->addComponent<sonidoMotor>();
    m.bajo = sonidos::motorBajo();
    m.alto = sonidos::motorAlto();
    m.soplido = sonidos::nitroSoplido();
    m.cambio = sonidos::efecto("cambio");
    m.embrague = sonidos::efecto("embrague");
    return m;
}

sonidosCarrera& alrededor(Scene& s) {
    auto& r = s.create("SonidosCarrera")->addComponent<sonidosCarrera>();
    r.choque = sonidos::efecto("choque");
    r.rozon = sonidos::efecto("rozon");
    r.victoria = sonidos::victoria();
    r.derrota = sonidos::derrota();
    if (GameObject* m = GameObject::find("MusicaFondo")) r.musica = m->getComponent<AudioSource>();
    return r;
}
} // namespace

void motorCarrera(Scene& s) {
    alrededor(s);
    motor(s).leer = [] {
        sonidoMotor::Lectura l;
        l.revoluciones = carrera.velocidadActual * 3.6f / kmhLineaRoja;
        l.nitro = carrera.nitroActivo;
        l.encendido = perfil.juegoActivo && !carrera.finJuego;
        return l;
    };
}

void motorPique(Scene& s) {
    auto& r = alrededor(s);
    r.conChoque = false;
    r.gano = [] { return pique.resultadoPique; };
    motor(s).leer = [] {
        sonidoMotor::Lectura l;
        // The needle stops at 1.2 times the base revs: that is the red line.
        l.revoluciones = pique.porcentajeTacometro / 1.2f;
        l.nitro = carrera.nitroActivo;
        l.marcha = pique.velocidadCaja;
        l.embrague = pique.embrague;
        l.encendido = !carrera.finJuego;
        return l;
    };
}

} // namespace sonidoEscena
