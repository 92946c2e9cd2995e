#include "monetisation/CloudBuildAndroid.h"

#include "platform/services/Log.h"

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <system_error>

const char* nombre(PandelBillingMode mode) {
    switch (mode) {
    case PandelBillingMode::UDP:
        return "UDP";
    case PandelBillingMode::GooglePlay:
        return "GooglePlay";
    case PandelBillingMode::SamsungApps:
        return "SamsungApps";
    case PandelBillingMode::AmazonAppStore:
        return "AmazonAppStore";
    }
    return "UDP";
}

CloudBuildAndroid& CloudBuildAndroid::GetInstance() {
    static CloudBuildAndroid instancia;
    return instancia;
}

bool CloudBuildAndroid::SetBillingMode(PandelBillingMode mode, const std::string& ruta) {
    Log::info("build", std::string("SetBillingMode: ") + nombre(mode) + " rutaBillingModeJson: " + ruta);
    std::string texto;
    if (std::ifstream in(ruta); in) {
        std::ostringstream s;
        s << in.rdbuf();
        texto = s.str();
    }
    if (texto.empty()) {
        Log::error("build", "No se el json de billing en: " + ruta);
        return false;
    }
    auto json = nlohmann::json::parse(texto, nullptr, false);
    if (!json.is_object()) {
        Log::error("build", "the billing file " + ruta + " is not a JSON object; it is left as it is");
        return false;
    }
    if (mode != PandelBillingMode::UDP) json["androidStore"] = nombre(mode);
    const std::string nuevo = json.dump(2) + "\n";
    const std::filesystem::path destino(ruta);
    std::filesystem::path aparte = destino;
    aparte += ".tmp";
    bool escrito = false;
    {
        std::ofstream out(aparte, std::ios::trunc);
        out << nuevo;
        out.flush();
        escrito = static_cast<bool>(out);
    }
    std::error_code ec;
    if (escrito) std::filesystem::rename(aparte, destino, ec);
    if (!escrito || ec) {
        std::filesystem::remove(aparte, ec);
        Log::error("build", "cannot write " + ruta + "; it is left as it was");
        return false;
    }
    Log::info("build", "Prebuild end ok");
    Log::info("build", "Prebuild IAP Ruta:\n\t " + ruta);
    Log::info("build", "Prebuild IAP Json:\n\t " + nuevo);
    return true;
}
