#pragma once
// The legal moves of a position without a thread: a level -1 analysis, as the PGN reader, the
// opening viewer and the UCI link use it.

#include "model/spieltypen.h"

struct LegalMoveList {
    Zugliste Zuege{};  // moves 0 .. Anzahl - 1, sorted by their depth-2 values
    int Anzahl = 0;
    bool KeinZug = false;  // the side to move has no legal move
    bool Patt = false;     // no legal move and not in check
    // The material the analysis counted (10800 each, as every level -1 analysis counts): the
    // caller stores it where the draw rules read it.
    int MaterialUnten = 0;
    int MaterialOben = 0;
};

// The legal moves of the side to move (oben: the top side) in the position, with the check,
// promotion, castling and en-passant flags and the disambiguation marks 0x2000 (the text names
// the row) and 0x4000 (the column) on both moves of each pair. epFeld is the square of the pawn
// that has just made a double step, 0 for none; castling moves only for the open rights.
LegalMoveList LegalMoves(const Stellung& stellung, bool weissUnten, bool oben, int epFeld,
                         const TTools::CastlingState& rochade);
