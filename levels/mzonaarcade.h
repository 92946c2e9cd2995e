#pragma once
// The arcade zone-selection screen. The zone's parameters are built by the race screen
// itself; here only the zone id is chosen.
#include "platform/core/Component.h"

#include <string>

class mzonaarcade : public Component {
public:
    // `zona` is a zone name ("autopista", "rural", ...), which is also the scene opened.
    void IniciarJuego(const std::string& zona);
    void atras();

    static void expose(Operations<mzonaarcade>& ops) {
        ops.add("IniciarJuego", &mzonaarcade::IniciarJuego).add("atras", &mzonaarcade::atras);
    }
};
