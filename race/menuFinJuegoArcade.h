#pragma once
// The arcade result panel: time, distance and the run's counters.
#include "platform/core/Component.h"
#include "race/Mensajes.h"

#include <string>

class Label;

class menuFinJuegoArcade : public Component {
public:
    Label* v_textTitulo = nullptr;
    Label* v_textTiempo = nullptr;
    Label* v_textDistancia = nullptr;
    Label* v_textToques = nullptr;
    Label* v_textHabilidades = nullptr;
    Label* v_textCreditos = nullptr;
    Label* v_textPuntos = nullptr;

    void mostrarMenuFinJuegoArcade(float _tiempo, float _distancia, int _toques, int _habilidades,
                                   int _creditos, int _puntos);
    // The same from the race's own counters, for the director's message.
    void mostrarDesdeCarrera();

    // Minutes, seconds and milliseconds of a race time, each at least two digits.
    static std::string formatoTiempo(float segundos);

    static void expose(Operations<menuFinJuegoArcade>& ops) {
        ops.add(mensajes::mostrarMenuFinJuegoArcade, &menuFinJuegoArcade::mostrarDesdeCarrera);
    }
};
