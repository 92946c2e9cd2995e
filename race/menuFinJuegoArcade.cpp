#include "race/menuFinJuegoArcade.h"

#include "platform/ui/Ui.h"
#include "race/juego.h"

#include "estado/Carrera.h"
#include <cmath>
#include <cstdio>

std::string menuFinJuegoArcade::formatoTiempo(float segundos) {
    // Rounding once to whole milliseconds, before splitting, keeps the parts consistent: 65.25 s
    // is 65250 ms and gives 01:05:250, and 59.9996 s carries over to a full minute instead of
    // showing 60 seconds.
    const long long ms = std::llround(static_cast<double>(segundos) * 1000.0);
    char buf[48];
    std::snprintf(buf, sizeof buf, "%02lld:%02lld:%02lld", ms / 60000, ms / 1000 % 60, ms % 1000);
    return buf;
}

void menuFinJuegoArcade::mostrarMenuFinJuegoArcade(float _tiempo, float _distancia, int _toques,
                                                   int _habilidades, int _creditos, int _puntos) {
    auto poner = [](Label* l, std::string s) {
        if (l) l->text = std::move(s);
    };
    // One decimal, halves away from zero (12.25 shows 12.3), not to the even digit.
    char distancia[48];
    std::snprintf(distancia, sizeof distancia, "%.1f",
                  std::round(static_cast<double>(_distancia) * 10.0) / 10.0);
    poner(v_textTiempo, formatoTiempo(_tiempo));
    poner(v_textDistancia, distancia);
    poner(v_textToques, std::to_string(_toques));
    poner(v_textHabilidades, std::to_string(_habilidades));
    poner(v_textCreditos, std::to_string(_creditos));
    poner(v_textPuntos, std::to_string(_puntos));
}

void menuFinJuegoArcade::mostrarDesdeCarrera() {
    mostrarMenuFinJuegoArcade(carrera.tiempo, carrera.recorrido, carrera.toquesPartida,
                              carrera.poderesPartida, carrera.creditosPartida, carrera.puntosPartida);
}
