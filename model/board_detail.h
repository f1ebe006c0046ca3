#pragma once
// Small helpers shared by the board engine's source files.

#include <array>

#include "model/bewertungsgewichte.h"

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

}  // namespace board_detail
