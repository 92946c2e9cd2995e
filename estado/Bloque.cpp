#include "estado/Bloque.h"

#include "platform/core/Utf8.h"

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

// Stored text may hold bytes that are not UTF-8, and JSON refuses them.
void textosValidos(nlohmann::json& j) {
    if (j.is_string()) {
        j = validUtf8(j.get_ref<const std::string&>());
    } else if (j.is_object()) {
        nlohmann::json limpio = nlohmann::json::object();
        for (auto& [k, v] : j.items()) {
            textosValidos(v);
            limpio[validUtf8(k)] = std::move(v);
        }
        j = std::move(limpio);
    } else if (j.is_array()) {
        for (auto& v : j) textosValidos(v);
    }
}
} // namespace

nlohmann::json legible(nlohmann::json j) {
    floatsLegibles(j);
    textosValidos(j);
    return j;
}

void to_json(nlohmann::json& j, const Color& c) {
    j = {c.r, c.g, c.b, c.a};
}

void to_json(nlohmann::json& j, const XmlNode& n) {
    j = {{"name", n.name}, {"attributes", n.attributes}, {"text", n.text}, {"children", n.children}};
}
