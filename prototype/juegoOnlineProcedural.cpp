#include "prototype/juegoOnlineProcedural.h"

#include "platform/core/GameObject.h"
#include "platform/services/Log.h"
#include "platform/services/Random.h"
#include "prototype/puntoDeMontaje.h"
#include "prototype/segmentoOnlineProcedural.h"

#include <algorithm>
#include <string>

std::map<int, int> juegoOnlineProcedural::listaPorDefecto() {
    std::map<int, int> lista;
    // Pairs of 201 and 202 alternating after the first.
    for (int i = 0; i < 20; ++i) lista[i] = ((i + 1) / 2) % 2 == 0 ? 201 : 202;
    return lista;
}

void juegoOnlineProcedural::start() {
    v_puntoDeMontaje = getComponent<puntoDeMontaje>();
    if (v_puntoDeMontaje) {
        v_puntoDeMontaje->v_DestruirAlMontar = false;
        v_puntoDeMontaje->usarPuntoDeMontajeExterno = true;
        v_listaID = v_puntoDeMontaje->objetosValidos;
    } else {
        Log::warn("prototype", "juegoOnlineProcedural: no tengo puntoDeMontaje");
    }
    if (!posPuntoDeMontajeInicial)
        Log::warn("prototype", "juegoOnlineProcedural: no tengo posDeMontaje inicial");
    if (!v_listaIdSegmentos) v_listaIdSegmentos = listaPorDefecto();
    v_contSegmentoActual = 0;
    limpiar();
    crear(1);
}

void juegoOnlineProcedural::setListaIdSegmentos(const std::map<int, int>& lista) {
    v_listaIdSegmentos = lista;
}

void juegoOnlineProcedural::limpiar() {
    posPuntoDeMontajeActual = posPuntoDeMontajeInicial;
    if (v_puntoDeMontaje)
        v_puntoDeMontaje->setNuevoPuntoDeMontaje(
            posPuntoDeMontajeInicial ? &posPuntoDeMontajeInicial->transform() : nullptr);
    for (segmentoOnlineProcedural* s : segmentosVivos()) destroy(s->gameObject());
    destroy(meta_.get());
    meta_ = ObjectRef{};
    v_segmentoActual = ObjectRef{};
}

void juegoOnlineProcedural::reiniciar() {
    v_contSegmentoActual = 0;
    limpiar();
    crear(1);
}

void juegoOnlineProcedural::crear(int id) {
    if (v_listaIdSegmentos && v_listaIdSegmentos->empty()) return;
    if (!v_puntoDeMontaje) {
        Log::warn("prototype",
                  "juegoOnlineProcedural: sin puntoDeMontaje no se crea el segmento " + std::to_string(id));
        return;
    }
    // In order, an index past the schedule is the end of the track.
    if (v_modo == modo::secuencial && v_listaIdSegmentos && !v_listaIdSegmentos->contains(id)) {
        terminarPista(id);
        return;
    }
    const int siguiente = getProximoID(id);
    GameObject* o = v_puntoDeMontaje->montarObjeto(siguiente);
    auto* segmento = o ? o->getComponent<segmentoOnlineProcedural>() : nullptr;
    if (!segmento) {
        // The track stays as it is: the last segment keeps its end point for the next try.
        Log::warn("prototype", "juegoOnlineProcedural: no se monto ningun segmento para el id " +
                                   std::to_string(siguiente) + " (indice " + std::to_string(id) + ")");
        destroy(o);
        return;
    }
    o->transform().setParent(&transform());
    v_segmentoActual = ObjectRef{o};
    segmento->v_idSegmento = id + 1;
    if (GameObject* fin = segmento->fin.get()) {
        posPuntoDeMontajeActual = ObjectRef{fin};
        v_puntoDeMontaje->setNuevoPuntoDeMontaje(&fin->transform());
    }
    sendMessage(mensajes::segmentoCreado, id + 1);
}

void juegoOnlineProcedural::terminarPista(int id) {
    if (meta_) return;
    Log::info("prototype", "juegoOnlineProcedural: la pista termina en el indice " + std::to_string(id));
    if (!meta) return;
    Transform* fin = posPuntoDeMontajeActual ? &posPuntoDeMontajeActual->transform() : nullptr;
    const Vec3 lugar = fin ? fin->position() : transform().position();
    const Vec3 giro = fin ? fin->eulerAngles() : Vec3{};
    if (GameObject* o = instantiate(meta, lugar, giro, &transform())) meta_ = ObjectRef{o};
}

int juegoOnlineProcedural::getProximoID(int id) {
    const bool hay = v_listaIdSegmentos && v_listaIdSegmentos->contains(id);
    const int entrada = hay ? v_listaIdSegmentos->at(id) : 0;
    Log::debug("prototype", "get diccionario index" + std::to_string(id) +
                                " id: " + (hay ? std::to_string(entrada) : std::string("(ninguno)")));
    const std::vector<int> validos = v_puntoDeMontaje ? v_puntoDeMontaje->objetosValidos : v_listaID;
    auto alAzar = [&] {
        return validos.empty()
                   ? 0
                   : validos[static_cast<size_t>(Random::range(0, static_cast<int>(validos.size())))];
    };
    switch (v_modo) {
    case modo::secuencial:
        return entrada;
    case modo::aleatorio:
        return alAzar();
    case modo::mixto:
        if (hay && entrada != -1 && std::find(validos.begin(), validos.end(), entrada) != validos.end())
            return entrada;
        return alAzar();
    }
    return 5001;
}

void juegoOnlineProcedural::destruir(int id) {
    Log::debug("prototype", "Destruir id " + std::to_string(id));
    for (segmentoOnlineProcedural* s : segmentosVivos()) {
        Log::debug("prototype", "Encontre id id " + std::to_string(s->v_idSegmento));
        if (s->v_idSegmento != id) continue;
        Log::debug("prototype", "Destrui id " + std::to_string(id));
        destroy(s->gameObject(), 0.5f);
    }
}

std::vector<segmentoOnlineProcedural*> juegoOnlineProcedural::segmentosVivos() const {
    std::vector<segmentoOnlineProcedural*> vivos;
    for (Transform* h : transform().children())
        if (GameObject* o = h->gameObject(); o && !o->isDestroyed())
            if (auto* s = o->getComponent<segmentoOnlineProcedural>()) vivos.push_back(s);
    return vivos;
}

segmentoOnlineProcedural* juegoOnlineProcedural::segmentoActual() const {
    GameObject* o = v_segmentoActual.get();
    return o ? o->getComponent<segmentoOnlineProcedural>() : nullptr;
}
