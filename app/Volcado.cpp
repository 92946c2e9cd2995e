#include "app/Volcado.h"

#include "platform/core/ProcessState.h"

#include <charconv>
#include <cstdlib>

namespace {
// The game's numbers are floats; printed as doubles they would read 0.18000000715255737.
// Each is rewritten as the double nearest to the float's shortest decimal text.
void floatsLegibles(nlohmann::json& j) {
    if (j.is_number_float()) {
        const float f = static_cast<float>(j.get<double>());
        char buf[32];
        auto [end, ec] = std::to_chars(buf, buf + sizeof buf, f);
        if (ec == std::errc()) j = std::strtod(std::string(buf, end).c_str(), nullptr);
    } else if (j.is_structured()) {
        for (auto& v : j) floatsLegibles(v);
    }
}
} // namespace

nlohmann::json volcarEstado() {
    nlohmann::json estado = ProcessState::dumpAll();
    floatsLegibles(estado);
    return estado;
}
