#include "prototype/segmentoOnlineProcedural.h"

#include "estado/Mensajes.h"
#include "estado/Prototipo.h"

void segmentoOnlineProcedural::crear2() {
    // The car has driven into this segment.
    ++prototipo.segmentos;
    sendMessageUpwards(mensajes::crear, v_idSegmento);
}

void segmentoOnlineProcedural::destruir2() {
    sendMessageUpwards(mensajes::destruir, v_idSegmento);
}
