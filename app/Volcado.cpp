#include "app/Volcado.h"

#include "platform/core/ProcessState.h"

nlohmann::json volcarEstado() {
    return ProcessState::dumpAll();
}
