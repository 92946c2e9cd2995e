#include "app/Volcado.h"

#include "platform/core/ProcessState.h"
#include "platform/core/Scene.h"

nlohmann::json volcarEstado() {
    nlohmann::json j = ProcessState::dumpAll();
    // Which screen the run ended on, so a dump read alone says where the player was.
    j["escena"] = Scenes::activeName();
    return j;
}
