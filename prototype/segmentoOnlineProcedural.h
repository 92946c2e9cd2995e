#pragma once
// A mounted piece of track: its id in the chain and the points where it starts and ends
// (the next segment is mounted at its end).
#include "platform/core/Component.h"
#include "prototype/Mensajes.h"

class segmentoOnlineProcedural : public Component {
public:
    int v_idSegmento = 0;
    ObjectRef inicio;
    ObjectRef fin;

    // From its sensors: asks the builder above for the next segment, or to remove this one.
    void crear2();
    void destruir2();

    static void expose(Operations<segmentoOnlineProcedural>& ops) {
        ops.add(mensajes::crear2, &segmentoOnlineProcedural::crear2)
            .add(mensajes::destruir2, &segmentoOnlineProcedural::destruir2);
    }
};
