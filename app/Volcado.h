#pragma once
// The whole process-wide state as one JSON object, with the screen showing, for --dump-state.
#include <nlohmann/json.hpp>

nlohmann::json volcarEstado();
