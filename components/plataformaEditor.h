#pragma once
// A level designer's guide: platform and jump-reach markers drawn only while editing; in the
// running game it does nothing.
#include "platform/core/Component.h"

class plataformaEditor : public Component {
public:
    float altoPlataforma = 0.2f;
    float base = 2;
    float alcanceMaximo = 5;
    float alcanceRecomendado = 3;
    float alturaUnSalto = 2;
    float alturaDosSaltos = 4;
};
