#include "race/vistaResultadoHistoria.h"

#include "estado/Carrera.h"
#include "estado/Perfil.h"
#include "estado/PerfilJugador.h"
#include "estado/Precios.h"
#include "estado/Textos.h"
#include "estado/costo.h"
#include "estado/textosMenu.h"
#include "platform/core/Numeric.h"
#include "platform/ui/Ui.h"
#include "race/juego.h"

void vistaResultadoHistoria::showMenu() {
    update();
}

void vistaResultadoHistoria::update() {
    const bool vivo = carrera.vida > 0;
    auto mostrar = [&](const char* nombre, bool visible, bool puede = true) {
        Transform* t = transform().find(std::string("Caja/") + nombre);
        if (!t) return;
        t->gameObject()->setActive(visible);
        if (auto* b = t->gameObject()->getComponent<Button>()) b->interactable = puede;
    };
    mostrar("ButtonHistoriaSiguienteNivel", vivo, juego::haySiguienteNivel());
    mostrar("ButtonRepetirNivelHistoria", vivo);
    mostrar("ReparacionRapida", !vivo, perfil.reparacionRapida > 0.99f);
    mostrar("PagarReparacion", !vivo, perfil.alcanzaPara(precios.costoReparar));
    mostrar("buttonContinuarConOtroCarro", !vivo);
    if (Transform* t = transform().find("Caja/PagarReparacion/Texto"))
        if (auto* l = t->gameObject()->getComponent<Label>())
            l->text = textosMenu::texto("reparar") + " (" + std::to_string(precios.costoReparar) + " C)";
    if (Transform* t = transform().find("Caja/ReparacionRapida/Texto"))
        if (auto* l = t->gameObject()->getComponent<Label>())
            l->text =
                textos.reparacionRapida + " (" + std::to_string(truncToInt(perfil.reparacionRapida)) + ")";
    if (Transform* t = transform().find("Caja/Titulo/Texto"))
        if (auto* l = t->gameObject()->getComponent<Label>())
            l->text = textosMenu::texto(!vivo                        ? "carroDestruido"
                                        : carrera.ObjetivoCompletado ? "nivelCompleto"
                                                                     : "objetivoNoCumplido");
}
