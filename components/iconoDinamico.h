#pragma once
// A picture that shows the icon of a kind of target: coins, rivals or bosses.
#include "components/Mensajes.h"
#include "platform/core/Component.h"
#include "platform/ui/Ui.h"

#include <string>
#include <vector>

class iconoDinamico : public Component {
public:
    std::vector<std::string> iconos;
    Image* imagen = nullptr;

    void awake() override {
        if (!imagen) imagen = getComponent<Image>();
    }
    void cambiarIcono(const std::string& icono);

    static void expose(Operations<iconoDinamico>& ops) {
        ops.add(mensajes::cambiarIcono, &iconoDinamico::cambiarIcono);
    }

private:
    bool avisoIconos_ = false;
};
