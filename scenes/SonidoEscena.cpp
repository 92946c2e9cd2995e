#include "scenes/SonidoEscena.h"

#include "components/ajustesSonidoGuardados.h"
#include "components/botonConSonidoV1.h"
#include "components/contenedorDeAudio.h"
#include "components/efectoSonidoV1.h"
#include "components/musicaFondo.h"
#include "components/musicaFondoV1.h"
#include "contenido/Sonidos.h"
#include "platform/core/Engine.h"
#include "platform/core/Scene.h"
#include "platform/ui/Ui.h"

namespace sonidoEscena {

void crearDatosAudio(Scene& s) {
    GameObject* o = s.create(contenedorDeAudio::nombreObjeto);
    o->addComponent<ajustesSonidoGuardados>();
    auto& c = o->addComponent<contenedorDeAudio>();
    c.clipBoton = {sonidos::click()};
    c.clipMusicaFondo = sonidos::musicaMenu();
    for (auto& pieza : sonidos::musicaCarrera()) c.clipMusicaFondo.push_back(pieza);
}

void clicsEnBotones(Scene&) {
    for (GameObject* o : Engine::objects())
        if (o->getComponent<Button>() && !o->getComponent<botonConSonidoV1>()) o->addComponent<botonConSonidoV1>();
}

void musicaMenu(Scene& s, Pieza pieza) {
    GameObject* o = s.create("MusicaFondo");
    auto& e = o->addComponent<efectoSonidoV1>();
    e.loop = true;
    o->addComponent<musicaFondoV1>().inicial = pieza;
}

void musicaCarrera(Scene& s) {
    GameObject* o = s.create("MusicaFondo");
    auto& fuente = o->addComponent<AudioSource>();
    fuente.playOnAwake = false;
    if (auto* c = contenedorDeAudio::buscar()) {
        fuente.mixerGroup = c->audioGroupMusicaFondo;
        o->addComponent<musicaFondo>().cancion = {c->clipMusicaFondo.begin() + Autopista, c->clipMusicaFondo.end()};
    } else {
        fuente.mixerGroup = "volumenMaster/volumenMusica";
        o->addComponent<musicaFondo>().cancion = sonidos::musicaCarrera();
    }
}

} // namespace sonidoEscena
