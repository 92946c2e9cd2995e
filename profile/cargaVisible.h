#pragma once
// One cargo box on a car model: shown only while a delivery runs and the contract loads at
// least this many boxes, wearing the picture of the contract's cargo kind.
#include "platform/core/Component.h"

#include <string>
#include <vector>

class MeshRenderer;

class cargaVisible : public Component {
public:
    // One texture per cargo kind.
    std::vector<std::string> tipoDeCarga;
    // This box's number, 0..5.
    int idCaja = 0;
    MeshRenderer* mesh = nullptr;

    void awake() override;

    // The picture of cargo kind k.
    static std::string nombreIcono(int k);
    static std::vector<std::string> iconosDeCarga();
    // The sides of a box of cargo kind k, one per kind (planks that repeat across a face).
    static std::vector<std::string> texturasDeCaja();
};
