#pragma once
// One of the four icons of the level screen: what the current level asks and what it gives.
#include "estado/Mensajes.h"
#include "levels/Mensajes.h"
#include "platform/core/Component.h"

#include <string>
#include <vector>

class Image;

class iconoObjetivosRecompensas : public Component {
public:
    std::vector<std::string> iconos;
    std::vector<std::string> iconoNitro;
    std::vector<std::string> iconoParachoque;
    std::vector<std::string> iconoReparacion;
    // "objetivo1", "objetivo2", "recompensa1" or "recompensa2".
    std::string modoIcono;
    Image* icono = nullptr;

    void awake() override;
    void start() override { invokeRepeating(mensajes::actualizarIcono, 1, 1); }
    void show() { actualizarIcono(); }
    // The level screen's icons sit below its panel, which "show" does not reach; the
    // panel's "actualizarTexto" does, so the icons are right from its first frame.
    void actualizarTexto() { actualizarIcono(); }
    void actualizarIcono();
    std::string seleccionarIcono(const std::string& nombreIcono) const;

    // The pictures this game draws for the four tables.
    void usarImagenesDelJuego();

    static void expose(Operations<iconoObjetivosRecompensas>& ops) {
        ops.add(mensajes::show, &iconoObjetivosRecompensas::show)
            .add(mensajes::actualizarTexto, &iconoObjetivosRecompensas::actualizarTexto)
            .add(mensajes::actualizarIcono, &iconoObjetivosRecompensas::actualizarIcono);
    }
};
