#pragma once
// The built-in driver of the lane-runner prototype. It plays through the same lane-change
// actions as a person: every frame it measures, lane by lane, how much road is clear ahead
// of the car up to the nearest barrier, crate or slow car, and heads (one lane at a time)
// for the lane with the most clear road, passing only through lanes clear enough to cross.
#include "platform/core/Component.h"

#include <array>
#include <string>

class pilotoPrototipo : public Component {
public:
    // Seconds a lane press is given to show up in the car's target lane before we press again.
    float esperaTecla = 0.1f;
    // Clear road beyond this counts as open.
    float horizonte = 150;

    void update() override;

    // Clear metres ahead of the car's nose in each lane.
    const std::array<float, 4>& libre() const { return libre_; }

    // "prototipo: segments=.. distance=..m time=..s restarts=.. ending=finish|none"
    static std::string resumen();

private:
    void medir(const Transform& carro, float mitadLargo);
    std::array<float, 4> libre_{};
    float ultimaTecla_ = -10;
};
