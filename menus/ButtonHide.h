#pragma once
// A button that the running platform does not offer: it takes no taps and is not seen.
#include "menus/plataforma.h"
#include "platform/core/Component.h"

class Button;
class Image;

class ButtonHide : public Component {
public:
    bool hideWebgl = false;
    bool hideAndroid = false;
    bool hideIos = false;
    // Desktop builds read their own flag.
    bool hideDesktop = false;
    Button* button = nullptr;
    Image* image = nullptr;

    void start() override;
    bool ocultaEn(plataforma::Tipo t) const;
};
