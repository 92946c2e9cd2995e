#pragma once
// The generic label of every screen: its key (tipo) picks a race value, a profile or garage
// value, a level description, a drag-race or delivery figure or a caption of the language
// table, and the label reads it again every 0.17 s (or only when its menu opens), so
// language and state changes show without anyone else writing to it.
#include "estado/Mensajes.h"
#include "localisation/Mensajes.h"
#include "platform/core/Component.h"

#include <optional>
#include <string>

class Label;

class ActualizarTexto : public Component {
public:
    std::string tipo;
    bool actualizaEnMostrarMenu = false;
    Label* texto = nullptr;
    // The objective text last shown in the story: an objective that differs from it is new.
    std::string textoAnterior;

    void awake() override;
    void start() override;
    void demonioActualizaTexto();
    void showMenu() { actualizar(); }
    void actualizar();

    // What a label with this key shows now; no value for a key that leaves the label as it
    // is (an unknown key, quick play's car count, a garage option without a price).
    static std::optional<std::string> textoDe(const std::string& tipo);

    // "mm:ss.ff" (truncated hundredths), or "mm:ss" for a whole number of seconds.
    static std::string formatoTiempo(float segundos);
    // A float in its shortest general decimal text.
    static std::string textoFloat(float v);

    static void expose(Operations<ActualizarTexto>& ops) {
        ops.add(mensajes::demonioActualizaTexto, &ActualizarTexto::demonioActualizaTexto)
            .add(mensajes::showMenu, &ActualizarTexto::showMenu)
            .add(mensajes::actualizar, &ActualizarTexto::actualizar);
    }
};
