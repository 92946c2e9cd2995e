#pragma once
// Texts looked up by key in a translation document with one section per language code. The
// language is the stored choice ("idiomaV2"), else the device's language among those the
// document provides, else what it was ("ES" at start).
#include "estado/Mensajes.h"
#include "platform/core/Component.h"
#include "platform/services/Xml.h"

#include <string>
#include <vector>

class idiomaV2 : public Component {
public:
    // The translation document's text (scene data) and the codes it provides.
    std::string GameAsset;
    std::vector<std::string> TraduccionDisponible;

    void awake() override;
    void detectarIdioma();
    void cargaManual();
    void onClickCambiarIdioma();
    void onClickCambiarIdioma(const std::string& idiomaISO);

    static std::string textoTraducido(const std::string& textoId);
    // The document's code for a language of the language tables (0 Spanish ... 4 German),
    // "" for an index that names none.
    static std::string codigoDe(int indiceIdioma);
    // Follows the language chosen with the game's language button, if it differs.
    void seguirIdiomaDelJuego(int indiceIdioma);
    // The game's own document and its languages.
    void usarTraduccionesDelJuego();

    static void expose(Operations<idiomaV2>& ops) {
        ops.add("onClickCambiarIdioma", static_cast<void (idiomaV2::*)()>(&idiomaV2::onClickCambiarIdioma))
            .add("onClickCambiarIdioma",
                 static_cast<void (idiomaV2::*)(const std::string&)>(&idiomaV2::onClickCambiarIdioma))
            .add(mensajes::seguirIdiomaDelJuego, &idiomaV2::seguirIdiomaDelJuego);
    }
};
