#pragma once
// The buttons that open store pages. The addresses are scene configuration; only https ones open.
#include "platform/core/Component.h"

#include <string>

class calificanos : public Component {
public:
    std::string urlCalificame;
    void abrirCalificameTienda();
    static void expose(Operations<calificanos>& ops) {
        ops.add("abrirCalificameTienda", &calificanos::abrirCalificameTienda);
    }
};

class enlace_mobil : public Component {
public:
    std::string urlGooglePlay;
    std::string urlAppStore;
    void abrirGooglePlayStore();
    void abrirAppStore();
    static void expose(Operations<enlace_mobil>& ops) {
        ops.add("abrirGooglePlayStore", &enlace_mobil::abrirGooglePlayStore)
            .add("abrirAppStore", &enlace_mobil::abrirAppStore);
    }
};
