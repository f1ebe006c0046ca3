#pragma once
// The 34 evaluation weights. Entries are numbered from 1 as in their documentation;
// Bewertungsgewichte[0] is unused.

#include <array>
#include <cstdint>

using GewichtTabelle = std::array<int32_t, 35>;

constexpr GewichtTabelle gc_BewertungsgewichteStandard{
    0,  70, 70,  100, 140, 50,  80,  30, 40,  14,  6,   202, 200, 8,   80, 50, 40, 70,
    50, 80, 150, 500, 100, 100, 200, 25, 100, 150, 170, 200, 200, 100, 50, 30, 3};

// The weights in force; the learning mode replaces some of them before a game.
inline GewichtTabelle Bewertungsgewichte = gc_BewertungsgewichteStandard;

// Weight n (1..34).
inline int32_t Gewicht(int n) {
    return Bewertungsgewichte[n];
}
