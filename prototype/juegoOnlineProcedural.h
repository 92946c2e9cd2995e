#pragma once
// The track builder: keeps the schedule of segments, mounts the next one at the end of the
// last one through its own mount point, and removes segments when they ask. A schedule
// index with no entry ends the track with the finish barrier.
#include "estado/Mensajes.h"
#include "platform/core/Component.h"
#include "prototype/Mensajes.h"

#include <map>
#include <optional>
#include <vector>

class puntoDeMontaje;
class segmentoOnlineProcedural;

class juegoOnlineProcedural : public Component {
public:
    enum class modo { secuencial = 0, aleatorio = 1, mixto = 2 };
    modo v_modo = modo::secuencial;
    int v_contSegmentoActual = 0;
    ObjectRef posPuntoDeMontajeInicial;
    ObjectRef posPuntoDeMontajeActual;
    bool usarIDdelPuntoDeMontaje = true;
    std::vector<int> v_listaID;
    puntoDeMontaje* v_puntoDeMontaje = nullptr;
    ObjectRef v_segmentoActual;
    // Schedule index to segment id; none until set or until start fills the default one.
    std::optional<std::map<int, int>> v_listaIdSegmentos;
    // Built where the schedule runs out (scene data; empty: the track just stops).
    Template meta;

    void crear(int id);
    void destruir(int id);
    void limpiar();
    void reiniciar();
    int getProximoID(int id);
    void setListaIdSegmentos(const std::map<int, int>& lista);
    void iniciar() {}
    void segmentoCreado(int) {}

    // The 20 entries a builder starts with when nobody set a schedule.
    static std::map<int, int> listaPorDefecto();
    // The segments below the builder that are not on their way out.
    std::vector<segmentoOnlineProcedural*> segmentosVivos() const;
    segmentoOnlineProcedural* segmentoActual() const;
    bool pistaTerminada() const { return static_cast<bool>(meta_); }

    void start() override;

    static void expose(Operations<juegoOnlineProcedural>& ops) {
        ops.add(mensajes::crear, &juegoOnlineProcedural::crear)
            .add(mensajes::destruir, &juegoOnlineProcedural::destruir)
            .add(mensajes::segmentoCreado, &juegoOnlineProcedural::segmentoCreado)
            .add("limpiar", &juegoOnlineProcedural::limpiar)
            .add("reiniciar", &juegoOnlineProcedural::reiniciar)
            .add("iniciar", &juegoOnlineProcedural::iniciar);
    }

private:
    void terminarPista(int id);
    ObjectRef meta_;
};
