#pragma once
// The engine's source of chance: seedable, so tests and benchmarks are reproducible.

#include <cstdint>

class RandomSource {
public:
    explicit RandomSource(uint64_t seed = 0) { Seed(seed); }

    void Seed(uint64_t seed);
    // A uniformly drawn integer 0 .. n - 1; 0 when n is 0 or less.
    int Below(int n);
    // The next 64 raw bits.
    uint64_t Next();

private:
    uint64_t zustand[4]{};
};

// The source the engine draws from. Seeded from the clock at program start; tests seed it.
RandomSource& EngineRandom();
// A seed from the wall clock in nanoseconds: each program start draws other terms.
uint64_t ClockSeed();
