#include "levels/iconoObjetivosRecompensas.h"

#include "levels/Nivel.h"
#include "platform/ui/Ui.h"

#include "estado/NivelEnCurso.h"
#include <array>
#include <charconv>

namespace {
// The position of a name here is the index of its picture in iconos, so both lists must keep the
// same order.
const std::array<const char*, 14> nombresIconos{"avanza",
                                                "nitroPoder",
                                                "parachoquesPoder",
                                                "repararPoder",
                                                "creditos",
                                                "pintura",
                                                "rin",
                                                "especial",
                                                "desafio",
                                                "objetivoMaxToques",
                                                "objetivoMinPoderes",
                                                "objetivoMinToques",
                                                "objetivoMinMonedas",
                                                "objetivoMaxPoderes"};

// An index outside the table gives an empty string; it is static so the returned reference stays
// valid.
const std::string& de(const std::vector<std::string>& tabla, std::size_t i) {
    static const std::string nada;
    return i < tabla.size() ? tabla[i] : nada;
}

// "nitro3" with family "nitro" gives 3; -1 when the name is not the family and a number.
int numeroDe(const std::string& nombre, std::string_view familia) {
    if (nombre.size() <= familia.size() || nombre.compare(0, familia.size(), familia) != 0) return -1;
    int n = -1;
    const char* a = nombre.data() + familia.size();
    const char* b = nombre.data() + nombre.size();
    auto [fin, ec] = std::from_chars(a, b, n);
    // Trailing characters and leading zeros are refused: "nitro3x" and "nitro03" give -1, while
    // "nitro0" gives 0.
    if (ec != std::errc{} || fin != b || (b - a > 1 && *a == '0')) return -1;
    return n;
}
} // namespace

void iconoObjetivosRecompensas::awake() {
    if (!icono) icono = getComponent<Image>();
}

std::string iconoObjetivosRecompensas::seleccionarIcono(const std::string& nombre) const {
    for (std::size_t i = 0; i < nombresIconos.size(); ++i)
        if (nombre == nombresIconos[i]) return de(iconos, i);
    struct Familia {
        std::string_view nombre;
        const std::vector<std::string>& tabla;
        int mayor;
    };
    const std::array<Familia, 3> familias{
        {{"nitro", iconoNitro, 5}, {"parachoques", iconoParachoque, 7}, {"reparacion", iconoReparacion, 11}}};
    for (const Familia& f : familias) {
        const int k = numeroDe(nombre, f.nombre);
        // Numbers start at 1 and table positions at 0, so "nitro3" reads entry 2; 0 shares entry 0
        // with 1. A number above mayor, such as "nitro6", falls through to the first icon.
        if (k >= 0 && k <= f.mayor) return de(f.tabla, static_cast<std::size_t>(k == 0 ? 0 : k - 1));
    }
    return de(iconos, 0);
}

void iconoObjetivosRecompensas::actualizarIcono() {
    const std::string* nombre = nullptr;
    if (modoIcono == "objetivo1")
        nombre = &nivelEnCurso.iconoObjetivo1;
    else if (modoIcono == "objetivo2")
        nombre = &nivelEnCurso.iconoObjetivo2;
    else if (modoIcono == "recompensa1")
        nombre = &nivelEnCurso.iconoRecompensa1;
    else if (modoIcono == "recompensa2")
        nombre = &nivelEnCurso.iconoRecompensa2;
    if (!nombre) return;
    if (icono) icono->picture = seleccionarIcono(*nombre);
}

void iconoObjetivosRecompensas::usarImagenesDelJuego() {
    iconos = {"avanza",
              "slot_nitro",
              "slot_parachoques",
              "slot_reparacion",
              "moneda",
              "pintura",
              "rin",
              "especial",
              "desafio",
              "objetivoMaxToques",
              "objetivoMinPoderes",
              "objetivoMinToques",
              "objetivoMinMonedas",
              "objetivoMaxPoderes"};
    // Emptied first, so a second call does not append duplicates.
    iconoNitro.clear();
    iconoParachoque.clear();
    iconoReparacion.clear();
    // These limits equal the mayor values in seleccionarIcono, so each accepted number has an
    // entry.
    for (int k = 1; k <= 5; ++k) iconoNitro.push_back("nitro" + std::to_string(k));
    for (int k = 1; k <= 7; ++k) iconoParachoque.push_back("parachoques" + std::to_string(k));
    for (int k = 1; k <= 11; ++k) iconoReparacion.push_back("reparacion" + std::to_string(k));
}
