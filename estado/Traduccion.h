#pragma once
// The keyed translation service: the current language code and the entries of the loaded
// document.
#include <nlohmann/json_fwd.hpp>

#include "platform/services/Xml.h"

#include <string>
#include <vector>

struct EstadoTraduccion {
    // idiomaV2
    std::string idiomaActual = "ES";
    // The sections of the current language, shared by every label.
    std::vector<XmlNode> listaPalabrasEnXML;
};

inline EstadoTraduccion traduccion;

void to_json(nlohmann::json& j, const EstadoTraduccion& bloque);

// Reset and --dump-state entry, made by the first file that includes this header.
bool registrarTraduccion();
inline const bool registradoTraduccion = registrarTraduccion();
