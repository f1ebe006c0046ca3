// xoshiro256** seeded through splitmix64.

#include "engine/zufall.h"

#include <chrono>

namespace {

uint64_t splitmix(uint64_t& x) {
    uint64_t z = (x += 0x9e3779b97f4a7c15ULL);
    z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ULL;
    z = (z ^ (z >> 27)) * 0x94d049bb133111ebULL;
    return z ^ (z >> 31);
}

constexpr uint64_t rotl(uint64_t x, int k) {
    return (x << k) | (x >> (64 - k));
}

}  // namespace

void RandomSource::Seed(uint64_t seed) {
    uint64_t x = seed;
    for (uint64_t& z : zustand) {
        z = splitmix(x);
    }
}

uint64_t RandomSource::Next() {
    const uint64_t ergebnis = rotl(zustand[1] * 5, 7) * 9;
    const uint64_t t = zustand[1] << 17;
    zustand[2] ^= zustand[0];
    zustand[3] ^= zustand[1];
    zustand[1] ^= zustand[2];
    zustand[0] ^= zustand[3];
    zustand[2] ^= t;
    zustand[3] = rotl(zustand[3], 45);
    return ergebnis;
}

int RandomSource::Below(int n) {
    if (n <= 0) {
        return 0;
    }
    // Rejection keeps every value equally likely.
    const uint64_t grenze = UINT64_MAX - UINT64_MAX % static_cast<uint64_t>(n);
    uint64_t r;
    do {
        r = Next();
    } while (r >= grenze);
    return static_cast<int>(r % static_cast<uint64_t>(n));
}

RandomSource& EngineRandom() {
    static RandomSource quelle;
    return quelle;
}

uint64_t ClockSeed() {
    return static_cast<uint64_t>(std::chrono::system_clock::now().time_since_epoch().count());
}
