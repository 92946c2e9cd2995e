#include "monetisation/otorgamiento.h"

#include "estado/PerfilJugador.h"
#include "platform/services/Ledger.h"
#include "platform/services/Log.h"
#include "platform/services/Prefs.h"

#include <algorithm>
#include <charconv>

namespace otorgamiento {

namespace {
bool enLista(const std::string& lista, const std::string& id) {
    size_t desde = 0;
    while (desde <= lista.size()) {
        const size_t coma = std::min(lista.find(',', desde), lista.size());
        if (lista.compare(desde, coma - desde, id) == 0 && coma - desde == id.size()) return true;
        desde = coma + 1;
    }
    return false;
}
} // namespace

std::optional<int> cantidadValida(std::string_view texto) {
    if (texto.empty() || texto.size() > 9 || texto[0] == '0') return std::nullopt;
    if (!std::all_of(texto.begin(), texto.end(), [](char c) { return c >= '0' && c <= '9'; }))
        return std::nullopt;
    int n = 0;
    auto [ptr, ec] = std::from_chars(texto.data(), texto.data() + texto.size(), n);
    if (ec != std::errc() || ptr != texto.data() + texto.size() || n <= 0 || n >= kMaximoCreditos)
        return std::nullopt;
    return n;
}

bool idValido(std::string_view id) {
    return !id.empty() && id.size() <= 200 &&
           std::all_of(id.begin(), id.end(), [](char c) { return c > ' ' && c != ',' && c != 127; });
}

bool yaOtorgada(const std::string& id) {
    if (auto fila = Ledger::find(id); fila && fila->granted) return true;
    return enLista(Prefs::getString(kClaveOtorgadas), id);
}

Resultado otorgarUnaVez(const std::string& id, const std::string& producto, const std::string& tiempo,
                        const std::function<void()>& conceder) {
    if (yaOtorgada(id)) {
        // The save has the grant but the ledger missed it (a crash between the two).
        if (auto fila = Ledger::find(id); !fila || !fila->granted) {
            Ledger::record(id, producto, tiempo);
            Ledger::markGranted(id);
        }
        return Resultado::YaOtorgada;
    }
    Ledger::record(id, producto, tiempo);
    bool enDisco = false;
    {
        Prefs::Transaction grant;
        conceder();
        std::string lista = Prefs::getString(kClaveOtorgadas);
        Prefs::setString(kClaveOtorgadas, lista.empty() ? id : lista + "," + id);
        PerfilJugador::guardarPerfil();
        enDisco = grant.commit();
    }
    if (!enDisco || Prefs::hasPending()) {
        Log::warn("purchases",
                  "granted " + id + " (" + producto +
                      ") in this run, but the save did not reach the disk; it is granted again at the "
                      "next start that can save");
        return Resultado::Pendiente;
    }
    Ledger::markGranted(id);
    return Resultado::Otorgada;
}

} // namespace otorgamiento
