#pragma once
// A result's figure counts up from zero when it is shown, the way a score is added up.
// The label keeps its true text all along (whoever reads it gets the figure); while the
// count runs, a twin label over it shows the rising number and the true one is hidden.
// Texts with more than one number in them (times) are shown as they are.
#include "platform/core/Component.h"

#include <string>

class Label;

class cuentaAscendente : public Component {
public:
    float duracion = 0.9f;

    void start() override;
    void lateUpdate() override;
    bool contando() const { return edad_ < duracion && objetivo_ != 0; }

private:
    Label* propia_ = nullptr;
    Label* gemela_ = nullptr;
    std::string visto_;
    std::string antes_, despues_;
    long long objetivo_ = 0;
    float edad_ = 1e9f;
};
