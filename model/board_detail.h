#pragma once
// Small helpers shared by the board engine's source files.

#include <array>
#include <bit>
#include <cstdint>

#include "model/bewertungsgewichte.h"
#include "model/spieltypen.h"

namespace board_detail {

// Weight of a pawn of a king's pawn shield.
inline int pawnShieldWeight() {
    return Gewicht(21);
}

// Is the square among the (at most six) squares of a shield list ended by 0?
inline bool inShield(const std::array<int, 7>& schild, int feld) {
    for (int i = 0; i < 6 && schild[i] != 0; ++i) {
        if (schild[i] == feld) {
            return true;
        }
    }
    return false;
}

// The 64 playable squares as the bits 0 .. 63 of a mask, in increasing square order, so the
// lowest bit of a mask is its smallest square.
constexpr int squareOfBit(int bit) {
    const unsigned b = static_cast<unsigned>(bit);
    return static_cast<int>(21 + (b >> 3) * 10 + (b & 7));
}

struct SquareTables {
    std::array<uint64_t, 122> bit{};                // mask of square k - 1; 0 for the frame
    std::array<std::array<uint64_t, 8>, 64> ray{};  // squares beyond a square, per line direction
    std::array<uint64_t, 64> knight{};              // squares a knight step away
    std::array<uint64_t, 64> king{};                // squares a king step away
    // All squares beyond a square along the straight ([0]) and the diagonal ([1]) directions.
    std::array<std::array<uint64_t, 64>, 2> lines{};
    // The two squares a pawn of the top side ([0], moving towards higher squares) or of the
    // bottom side ([1]) captures on.
    std::array<std::array<uint64_t, 64>, 2> pawnCapture{};
    // The line direction (index of gc_AlleRichtungen) from one square to another, -1 when they
    // share no line.
    std::array<std::array<int8_t, 64>, 64> direction{};
};

constexpr SquareTables makeSquareTables() {
    SquareTables t;
    for (int b = 0; b < 64; ++b) {
        t.bit[squareOfBit(b) + 1] = uint64_t{1} << b;
    }
    for (int b = 0; b < 64; ++b) {
        const int feld = squareOfBit(b);
        for (int j = 0; j < 8; ++j) {
            t.king[b] |= t.bit[feld + gc_AlleRichtungen[j] + 1];
            for (int s = feld + gc_AlleRichtungen[j]; istBrettFeld(s); s += gc_AlleRichtungen[j]) {
                t.ray[b][j] |= t.bit[s + 1];
            }
            t.lines[j < 4 ? 0 : 1][b] |= t.ray[b][j];
        }
        for (int k = 8; k < 16; ++k) {
            const int s = feld + gc_AlleRichtungen[k];
            if (s >= -1 && s <= 120) {
                t.knight[b] |= t.bit[s + 1];
            }
        }
        for (int z = 0; z < 64; ++z) {
            t.direction[b][z] = -1;
        }
        for (int j = 0; j < 8; ++j) {
            for (int s = feld + gc_AlleRichtungen[j]; istBrettFeld(s); s += gc_AlleRichtungen[j]) {
                t.direction[b][s / 10 * 8 - 16 + s % 10 - 1] = static_cast<int8_t>(j);
            }
        }
        t.pawnCapture[0][b] = t.bit[feld + 9 + 1] | t.bit[feld + 11 + 1];
        t.pawnCapture[1][b] = t.bit[feld - 9 + 1] | t.bit[feld - 11 + 1];
    }
    return t;
}

inline constexpr SquareTables squareTables = makeSquareTables();

// The mask of a square of Stellung; 0 for a square of the frame.
inline uint64_t squareBit(int feld) {
    return squareTables.bit[feld + 1];
}

// istBrettFeld by the table, for any square.
inline bool onBoard(int feld) {
    return static_cast<unsigned>(feld + 1) < squareTables.bit.size() && squareTables.bit[feld + 1] != 0;
}

// The bit number of a playable square.
inline int bitOfSquare(int feld) {
    return std::countr_zero(squareTables.bit[feld + 1]);
}

// squareOfBit by a table.
inline constexpr std::array<int8_t, 64> squareOfBitTable = [] {
    std::array<int8_t, 64> t{};
    for (int b = 0; b < 64; ++b) {
        t[b] = static_cast<int8_t>(squareOfBit(b));
    }
    return t;
}();

// The square of a mask's lowest bit.
inline int lowestSquare(uint64_t maske) {
    return squareOfBitTable[std::countr_zero(maske)];
}

// The highest bit of a mask that is not 0.
inline uint64_t highestBit(uint64_t maske) {
    return uint64_t{1} << (63 - std::countl_zero(maske));
}

// The bit of the mask's square nearest to a square whose ray in line direction j the mask lies
// on: walking in a direction of increasing square numbers meets the lowest bit first.
inline uint64_t nearestBit(uint64_t maske, int j) {
    return gc_AlleRichtungen[j] > 0 ? maske & (0 - maske) : highestBit(maske);
}

inline int nearestSquare(uint64_t maske, int j) {
    return lowestSquare(nearestBit(maske, j));
}

}  // namespace board_detail
