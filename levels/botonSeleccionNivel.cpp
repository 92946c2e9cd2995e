#include "levels/botonSeleccionNivel.h"

#include "estado/Perfil.h"
#include "estado/PerfilJugador.h"
#include "levels/Mensajes.h"
#include "levels/Nivel.h"
#include "levels/contarTrofeos.h"
#include "platform/ui/Ui.h"

namespace {
template <class T> T* hijo(const Component& c, const char* nombre) {
    Transform* t = c.transform().find(nombre);
    return t ? t->gameObject()->getComponent<T>() : nullptr;
}
} // namespace

void botonSeleccionNivel::start() {
    actualizar();
    invokeRepeating(mensajes::actualizar, 1, 1);
}

void botonSeleccionNivel::actualizar() {
    candadoNivel = hijo<Image>(*this, "Candado");
    nivelCompleto = hijo<Image>(*this, "Completo");
    texto = hijo<Label>(*this, "Numero");
    trofeosNivel = getComponentInChildren<contarTrofeos>();
    boton = getComponent<Button>();
    if (texto) texto->text = std::to_string(nivelBoton);
    if (trofeosNivel) {
        trofeosNivel->nivel = nivelBoton;
        trofeosNivel->actualizarNumeroTrofeos();
    }
    const bool hayRegistro = nivelBoton >= 0 && static_cast<std::size_t>(nivelBoton) < perfil.MiNivel.size();
    const registroNivel* r = hayRegistro ? &perfil.MiNivel[static_cast<std::size_t>(nivelBoton)] : nullptr;
    const bool bloqueado = !r || r->bloqueado;
    if (candadoNivel) candadoNivel->color.a = bloqueado ? 1.0f : 0.0f;
    if (boton) boton->interactable = !bloqueado;
    if (nivelCompleto) nivelCompleto->color.a = r && r->completo ? 1.0f : 0.0f;
}
