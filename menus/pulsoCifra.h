#pragma once
// A counter that reacts when its figure changes: the box pops (grows and springs back)
// and, when the figure went up, a "+N" rises from it and fades, so a coin caught or
// credits earned are seen without reading the number.
#include "platform/core/Component.h"

#include <functional>
#include <vector>

class Label;

class pulsoCifra : public Component {
public:
    std::function<int()> leer;
    bool flotante = true;
    // Seconds a "+N" takes to rise and fade.
    float duracionFlotante = 0.9f;

    void start() override;
    void lateUpdate() override;
    // How large the box is drawn now (1 at rest).
    float escala() const { return escala_; }

private:
    void lanzarFlotante(int cuanto);
    int ultimo_ = 0;
    bool visto_ = false;
    float escala_ = 1, velocidad_ = 0;
    std::vector<Label*> etiquetas_;
    std::vector<float> tamanos_;
    struct Flotante {
        GameObject* objeto;
        float edad;
    };
    std::vector<Flotante> flotantes_;
};
