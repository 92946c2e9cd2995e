/*
 * Picks the hide flag of the running platform at start and, if it is set, disables the button and
 * makes its image transparent.
 */
#include "menus/ButtonHide.h"

#include "platform/ui/Ui.h"

bool ButtonHide::ocultaEn(plataforma::Tipo t) const {
    switch (t) {
    case plataforma::Tipo::Android:
        return hideAndroid;
    case plataforma::Tipo::Ios:
        return hideIos;
    case plataforma::Tipo::WebGL:
        return hideWebgl;
    default:
        return hideDesktop;
    }
}

void ButtonHide::start() {
    // Pointers assigned beforehand are kept, and either may remain null.
    if (!button) button = getComponent<Button>();
    if (!image) image = getComponent<Image>();
    if (!ocultaEn(plataforma::actual())) return;
    if (button) button->interactable = false;
    if (image) image->color.a = 0;
}
