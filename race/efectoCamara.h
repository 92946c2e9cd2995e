#pragma once
// Full-screen flashes over the race: a hit, and the three power-ups. Each fades out from
// the moment the director sets its end time.
#include "platform/core/Component.h"

#include <string>
#include <vector>

class Image;

class efectoCamara : public Component {
public:
    Image* imagen = nullptr;
    void start() override;
    void update() override;
};

class efectoCamaraNitro : public Component {
public:
    Image* imagen = nullptr;
    void start() override;
    void update() override;
};

class efectoCamaraReparacion : public Component {
public:
    Image* imagen = nullptr;
    void start() override;
    void update() override;
};

class efectoCamaraPArachoque : public Component {
public:
    Image* imagen = nullptr;
    // One overlay picture per bumper id.
    std::vector<std::string> parachoquesSkin;
    int parachoquesActual = 0;
    void start() override;
    void update() override;
};
