#pragma once
// FEN reading and writing in display numbering, for either orientation.
//
// Castling rights are passed in the order bottom short, bottom long, top short, top long (the
// game's gv_rochade_negK_offen, gv_rochade_negG_offen, gv_rochade_posK_offen,
// gv_rochade_posG_offen). An en-passant square is the display square of the pawn that has just
// made a double step, 0 for none, as the move generator takes it.

#include <QString>

#include "model/spieltypen.h"

namespace TTools {

enum class FenCheck {
    Lenient,  // any placement that promotions can reach: per colour one king at most, and the
              // pawns plus the pieces beyond the start's (one queen, two of each other kind) at
              // most eight
    SetUp,    // also no pawn on the first or last rank (the set-up dialog's import)
    Strict,   // also one king of each side
};

// Reads a FEN for the orientation (true = white at the bottom). Returns 0 on success, else the
// 1-based position of the character at which reading failed (the text's length + 1 when a
// required part is missing). Only on success are the outputs written: the playable squares of
// the position (its frame is left alone), whether the bottom side is to move, the castling
// rights (a right needs its king and rook on their starting squares) and, when asked for, the
// en-passant square (0 unless the field names one behind a pawn that can have made that step).
// Except in strict reading, a castling field of dashes only ("--", as in hand-written test
// positions) means no castling.
int FenLesen(bool weissUnten, bool& untenAmZug, Stellung& stellung, const QString& fen, bool& untenK,
             bool& untenG, bool& obenK, bool& obenG, FenCheck pruefung = FenCheck::Lenient,
             int* epFeld = nullptr);

// Writes the position as FEN. halbzuege is the number of half-moves played, weissBegann whether
// white made (or makes) the game's first half-move; together they give the full-move number.
// The en-passant field names the square behind epFeld when a pawn of the side to move stands
// beside it; otherwise it is "-". The half-move clock is written as 0.
QString FenSchreiben(const Stellung& stellung, bool weissUnten, bool untenAmZug, int halbzuege, bool untenK,
                     bool untenG, bool obenK, bool obenG, bool weissBegann, int epFeld = 0);
// The same for gv_Stellung.
QString FenSchreiben(bool weissUnten, bool untenAmZug, int halbzuege, bool untenK, bool untenG, bool obenK,
                     bool obenG, bool weissBegann, int epFeld = 0);

// The castling field: "K", "Q", "k", "q" for each right that is set and whose king and rook
// stand on their starting squares; "-" when there is none.
QString FenRochaden(const Stellung& stellung, bool weissUnten, bool untenK, bool untenG, bool obenK,
                    bool obenG);
// The same for gv_Stellung.
QString FenRochaden(bool weissUnten, bool untenK, bool untenG, bool obenK, bool obenG);

}  // namespace TTools
