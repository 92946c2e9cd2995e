#pragma once
// The one random generator of the game. Everything draws from here so that a seed
// plus an input script replays a race exactly. The mapping from bits to ranges is our
// own (not <random>'s distributions), so a seed gives the same numbers on every build.
#include <cstdint>

class Random {
public:
    static void seed(uint64_t s);
    static uint64_t currentSeed();
    // Integers in [a, b): b is never drawn; when b <= a the result is a.
    static int range(int a, int b);
    // Floats in [a, b]: both ends can be drawn.
    static float range(float a, float b);
    // A float in [0, 1].
    static float value();
    static uint64_t next();
};
