#pragma once
// The 34 evaluation weights. Entry n (1..34) is weight n, the number by which the terms, the
// search and the learning mode's weight list refer to it; Bewertungsgewichte[0] is unused.
// Opening phase: 1 ZielRaumGegner, 2 GlinieFrei, 3 DameBeweg, 4 Schach, 5 ZugBauer (centre pawn).
// Replies and attack: 6 GegKoeBeweg, 7 GegKoeRand, 8 MaxAngreifr, 9 Angriff, 13 Bewegl,
// 19 and 20 EigKoeBedrae, 24 Gabel, 31 KleinGross.
// Search: 10 king distance (Sturm1), 11 checking move, 21 pawn of a king's shield (also the
// exchange evaluation), 26 to 29 threat levels above 300, 1200, 2400 and 3600.
// Position: 12 Roch, 14 Zentrum, 15 and 16 ZugBauer (maluses; per row of advance), 17 KetteBauer,
// 18 SicherEigKoe, 22 FesselFreund and FesselFeind, 23 Spiess, 25 TurmLoch, 30 Tausch,
// 32 DeckgFreund, 33 DeckgFeind, 34 Frequent.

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
