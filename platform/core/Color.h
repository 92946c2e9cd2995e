#pragma once

// Channels are stored as given: values above 1 are allowed and mean an over-bright colour.
struct Color {
    float r = 0, g = 0, b = 0, a = 1;
    constexpr bool operator==(const Color&) const = default;
};
