#pragma once
// Puts another picture on the first image of its object or below when it appears.
#include "platform/core/Component.h"
#include "platform/ui/Ui.h"

#include <string>
#include <vector>

class prueba_cambio_imagen : public Component {
public:
    std::string nuevoSprite;
    std::vector<Image*> images;

    void awake() override {
        images = getComponentsInChildren<Image>(true);
        if (!images.empty()) images.front()->picture = nuevoSprite;
    }
};
