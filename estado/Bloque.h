#pragma once
// A state block is a plain struct whose members carry their fresh-process values, with one
// instance that everyone reads and writes directly. Registering it once gives the tests'
// reset (assignment from a fresh instance) and the --dump-state entry (its field list), so
// no value is listed by hand anywhere else.
#include "platform/core/Color.h"
#include "platform/core/ProcessState.h"
#include "platform/services/Xml.h"

#include <nlohmann/json.hpp>

void to_json(nlohmann::json& j, const Color& c);
void to_json(nlohmann::json& j, const XmlNode& n);

// A dump as a person reads it: floats as their shortest decimal text, stored text that is not
// UTF-8 repaired so that JSON takes it.
nlohmann::json legible(nlohmann::json j);

template <class Bloque> nlohmann::json volcar(const Bloque& bloque) {
    return legible(nlohmann::json(bloque));
}

template <class Bloque> bool registrarBloque(const char* nombre, Bloque& bloque) {
    return ProcessState::add(
        {nombre, [&bloque] { bloque = Bloque{}; }, [&bloque] { return volcar(bloque); }});
}

// Inside a to_json(nlohmann_json_j, nlohmann_json_t): each field under its own name. Up to 63
// fields per use; a longer block uses it more than once.
#define VOLCAR_CAMPOS(...) NLOHMANN_JSON_EXPAND(NLOHMANN_JSON_PASTE(NLOHMANN_JSON_TO, __VA_ARGS__))
