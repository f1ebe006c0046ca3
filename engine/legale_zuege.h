#pragma once
// The legal moves of a position without a thread: a level -1 analysis, as the PGN reader, the
// opening viewer and the UCI link use it.

#include "model/spieltypen.h"

struct LegalMoveList {
    Zugliste Zuege{};  // moves 0 .. Anzahl - 1, sorted by their depth-2 values
    int Anzahl = 0;
    bool KeinZug = false;  // the side to move has no legal move
    bool Patt = false;     // no legal move and not in check
};

// The legal moves of the side to move (oben: the top side) in the position, with the check,
// promotion, castling and en-passant flags and the disambiguation marks 0x2000 (the text names
// the row) and 0x4000 (the column) on both moves of each pair. epFeld is the square of the pawn
// that has just made a double step, 0 for none; castling rights come from the gv_rochade_
// flags. Like every level -1 analysis it sets gv_MaterialUnten and gv_MaterialOben to 10800, so
// call it only while no analysis thread runs.
LegalMoveList LegalMoves(const Stellung& stellung, bool weissUnten, bool oben, int epFeld);
