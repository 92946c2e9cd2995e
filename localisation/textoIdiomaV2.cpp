#include "localisation/textoIdiomaV2.h"

#include "localisation/idiomaV2.h"
#include "platform/ui/Ui.h"

void textoIdiomaV2::buscarEtiquetas() {
    texto = getComponent<Label>();
    textoInChildren = getComponentsInChildren<Label>();
}

void textoIdiomaV2::awake() {
    buscarEtiquetas();
    actualizarTexto();
}

void textoIdiomaV2::actualizarTexto() {
    if (!texto) return;
    // No key is no text, not the marker of a missing one.
    auto leer = [clave = tipoTexto, literal = noTraducir] {
        return literal || clave.empty() ? clave : idiomaV2::textoTraducido(clave);
    };
    auto mostrar = [&](Label& l) {
        l.source = leer;
        l.refreshEveryFrame = false;
        l.refresh();
    };
    mostrar(*texto);
    if (modificarTextoInChildren)
        for (Label* l : textoInChildren) mostrar(*l);
}

void textoIdiomaV2::setTextoID(const std::string& idTexto) {
    tipoTexto = idTexto;
    actualizarTexto();
}

void textoIdiomaV2::setTexotLiteral(const std::string& mensaje) {
    // This may be called before awake has found the labels, and actualizarTexto does nothing while
    // texto is null.
    if (!texto) buscarEtiquetas();
    tipoTexto = mensaje;
    actualizarTexto();
}
