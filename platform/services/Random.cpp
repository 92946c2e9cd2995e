/*
 * Turns one 64-bit seed into a repeatable stream of numbers: splitmix spreads the seed over the
 * four state words and next() steps them. Both range() overloads and value() draw through next()
 * from that shared state, so one extra or missing draw shifts all later results. A static Seeder
 * seeds with 0 at start-up.
 */
#include "platform/services/Random.h"

namespace {
uint64_t state[4];
uint64_t seedValue = 0;

uint64_t splitmix(uint64_t& x) {
    uint64_t z = (x += 0x9e3779b97f4a7c15ULL);
    z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ULL;
    z = (z ^ (z >> 27)) * 0x94d049bb133111ebULL;
    return z ^ (z >> 31);
}

uint64_t rotl(uint64_t x, int k) {
    return (x << k) | (x >> (64 - k));
}

struct Seeder {
    Seeder() { Random::seed(0); }
} seeder;
} // namespace

void Random::seed(uint64_t s) {
    seedValue = s;
    uint64_t x = s;
    for (auto& w : state) w = splitmix(x);
}

uint64_t Random::currentSeed() {
    return seedValue;
}

uint64_t Random::next() {
    // xoshiro256**
    const uint64_t result = rotl(state[1] * 5, 7) * 9;
    const uint64_t t = state[1] << 17;
    state[2] ^= state[0];
    state[3] ^= state[1];
    state[1] ^= state[2];
    state[0] ^= state[3];
    state[2] ^= t;
    state[3] = rotl(state[3], 45);
    return result;
}

int Random::range(int a, int b) {
    // An empty or reversed range returns without using up a draw.
    if (b <= a) return a;
    const uint64_t span = static_cast<uint64_t>(static_cast<int64_t>(b) - static_cast<int64_t>(a));
    // Rejection keeps the draw uniform for spans that do not divide 2^64.
    const uint64_t limit = UINT64_MAX - UINT64_MAX % span;
    // With a span of 10, limit is 18446744073709551610, a multiple of 10; the six values from
    // there up are drawn again.
    uint64_t r;
    do r = next();
    while (r >= limit);
    return static_cast<int>(static_cast<int64_t>(a) + static_cast<int64_t>(r % span));
}

float Random::value() {
    // 24 bits over 2^24 - 1 so that both 0 and 1 are reachable.
    const uint32_t bits = static_cast<uint32_t>(next() >> 40);
    return static_cast<float>(bits) / static_cast<float>((1u << 24) - 1u);
}

float Random::range(float a, float b) {
    const float t = value();
    // Returned directly because a + (b - a) can round to something other than b.
    if (t >= 1.0f) return b;
    return a + (b - a) * t;
}
