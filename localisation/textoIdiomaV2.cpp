/*
 * Writes the text for tipoTexto, translated or as it stands, into the component's own label and,
 * if asked, into those of its children.
 */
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
    texto->text = noTraducir ? tipoTexto : idiomaV2::textoTraducido(tipoTexto);
    if (modificarTextoInChildren)
        for (Label* l : textoInChildren) l->text = texto->text;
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
