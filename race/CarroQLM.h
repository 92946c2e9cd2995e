#pragma once
// Fits the car's rims: at the start it tells every mount point of the car which rim to
// build, the garage's choice for the selected car or the model's own rim.
#include "platform/core/Component.h"

#include <string>

class CarroQLM : public Component {
public:
    int Id = 0;
    std::string Nombre;
    std::string RuedaId = "101";

    void start() override;
    // The rim id the car shows now.
    std::string rinElegido() const;
};
