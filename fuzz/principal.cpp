// One fuzzer binary per target; the build names the target (CARRIL_OBJETIVO).
#include "fuzz/objetivos.h"

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* datos, std::size_t tamano) {
    static const objetivosFuzz::Objetivo* objetivo = [] {
        for (const auto& o : objetivosFuzz::todos())
            if (o.nombre == CARRIL_OBJETIVO) return &o;
        std::abort();
    }();
    return objetivo->probar(datos, tamano);
}
